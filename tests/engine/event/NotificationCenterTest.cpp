/*
 * Checks how the shared notification centre delivers a named post while its observers change, how
 * the posted object is filtered and handed on, and what becomes of an observation when its node
 * dies. The parameterised cases post twice: the first post shows what a change made in
 * mid-delivery does at once, the second shows the list it left behind. The tests go through one
 * process-wide instance, so an observation left over from one test could be heard by a later one.
 * Each test therefore drops its own observations or expects them to go with the node.
 */
#include "engine/event/NotificationCenter.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/base/AutoreleasePool.h"
#include "engine/base/Integer.h"
#include "engine/scene/Node.h"

namespace {

using engine::NotificationCenter;
using engine::Ref;

// An observer that is only a Ref (lives on the stack; never released).
struct Observer : Ref {};

// Three observers a, b, c of "ping"; a (called first) changes the observers during every post.
struct ChangeCase {
    const char* name;
    std::function<void(NotificationCenter*, std::vector<std::string>* log, Observer* a, Observer* b,
                       Observer* c)>
        actionOfA;
    // The tags logged during one post, joined in call order: "ac" means a was called, then c, and
    // b was not.
    std::string firstPost, secondPost;
};

class NotificationChangeTest : public testing::TestWithParam<ChangeCase> {
protected:
    // The centre outlives the fixture, while the registered callbacks capture this and write to
    // its log. d is cleared too, because one case registers it from inside a post.
    void TearDown() override {
        for (Observer* t : {&a, &b, &c, &d}) center->removeAllObservers(t);
    }
    // The tag is logged before extra runs, so a's letter comes ahead of whatever its change
    // causes. An empty std::function throws when called, hence the test on extra.
    void observe(Observer* target, const std::string& tag, std::function<void()> extra = {}) {
        center->addObserver(
            target,
            [this, tag, extra](Ref*) {
                log.push_back(tag);
                if (extra) extra();
            },
            "ping");
    }
    NotificationCenter* center = NotificationCenter::getInstance();
    std::vector<std::string> log;
    Observer a, b, c, d;
};

TEST_P(NotificationChangeTest, DeliversAsDocumentedWhileObserversChange) {
    const ChangeCase& cs = GetParam();
    // The action runs in both posts, so the second expected string includes the effect of
    // repeating it on an already changed list.
    observe(&a, "a", [this, &cs] { cs.actionOfA(center, &log, &b, &c, &d); });
    observe(&b, "b");
    observe(&c, "c");
    auto post = [this] {
        log.clear();
        center->postNotification("ping");
        std::string joined;
        for (const auto& s : log) joined += s;
        return joined;
    };
    EXPECT_EQ(post(), cs.firstPost);
    EXPECT_EQ(post(), cs.secondPost);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, NotificationChangeTest,
    testing::Values(ChangeCase{"Nothing", [](auto*, auto*, Observer*, Observer*, Observer*) {}, "abc", "abc"},
                    ChangeCase{"RemovesALaterOne",
                               [](NotificationCenter* n, auto*, Observer* b, Observer*, Observer*) {
                                   // b is still waiting for its turn when a removes it, so even
                                   // the post in progress skips it.
                                   n->removeObserver(b, "ping");
                               },
                               "ac", "ac"},
                    ChangeCase{"RemovesEveryoneOfATarget",
                               [](NotificationCenter* n, auto*, Observer*, Observer* c, Observer*) {
                                   n->removeAllObservers(c);
                               },
                               "ab", "ab"},
                    ChangeCase{"AddsANewOne",
                               [](NotificationCenter* n, std::vector<std::string>* log, Observer*, Observer*,
                                  Observer* d) {
                                   // An observer added in mid-post waits for the next one: "abc"
                                   // first, then "abcd".
                                   n->addObserver(
                                       d, [log](Ref*) { log->push_back("d"); }, "ping");
                               },
                               "abc", "abcd"},
                    ChangeCase{"RemovesAndAddsBackAnEarlierOne",
                               [](NotificationCenter* n, std::vector<std::string>* log, Observer* b,
                                  Observer*, Observer*) {
                                   // The re-added b counts as new, so the current post passes it
                                   // over. In the second post a removes that "B" observation
                                   // before its turn and adds another, so "B" is never logged and
                                   // both posts give "ac".
                                   n->removeObserver(b, "ping");
                                   n->addObserver(
                                       b, [log](Ref*) { log->push_back("B"); }, "ping");
                               },
                               "ac", "ac"}),
    [](const auto& p) { return std::string(p.param.name); });

TEST(NotificationCenterTest, ObserversRemovingThemselvesHearOneDelivery) {
    NotificationCenter* center = NotificationCenter::getInstance();
    Observer self;
    int heard = 0;
    center->addObserver(
        &self,
        [&](Ref*) {
            ++heard;
            // The observation is removed while its own callback is running. The second post then
            // finds nobody, which keeps heard at 1.
            center->removeObserver(&self, "once");
        },
        "once");
    center->postNotification("once");
    center->postNotification("once");
    EXPECT_EQ(heard, 1);
    EXPECT_FALSE(center->hasObserver(&self, "once"));
}

TEST(NotificationCenterTest, TheObjectFilterAndTheObjectReachTheObserver) {
    NotificationCenter* center = NotificationCenter::getInstance();
    auto* wanted = engine::Integer::create(7);
    auto* other = engine::Integer::create(8);
    Observer any, filtered;
    std::vector<int> values;
    // A post without an object hands over null, logged here as -1.
    center->addObserver(
        &any, [&](Ref* o) { values.push_back(o ? static_cast<engine::Integer*>(o)->getValue() : -1); }, "n");
    // With wanted as its filter, this one is called only for posts that carry that very object.
    center->addObserver(
        &filtered, [&](Ref*) { values.push_back(100); }, "n", wanted);
    center->addObserver(
        &filtered, [&](Ref*) { values.push_back(200); }, "n");  // same target and name: ignored
    center->postNotification("n", other);
    center->postNotification("n", wanted);
    center->postNotification("n");
    // Posting other gives 8; posting wanted gives 7 and then 100; posting no object gives -1 and
    // does not pass the filter. A stored duplicate would have added 200s.
    EXPECT_EQ(values, (std::vector<int>{8, 7, 100, -1}));
    // One observation for each target: the ignored second registration of filtered is not counted.
    EXPECT_EQ(center->removeAllObservers(&any) + center->removeAllObservers(&filtered), 2);
    engine::AutoreleasePool::getInstance()->drain();
}

}  // namespace

TEST(NotificationCenterTest, ANodeThatDiesStillObservingIsForgotten) {
    auto* centre = engine::NotificationCenter::getInstance();
    int heard = 0;
    engine::Node* node = engine::Node::create();
    node->retain();
    centre->addObserver(
        node, [&heard](engine::Ref*) { ++heard; }, "nodeGoneProbe");
    centre->postNotification("nodeGoneProbe");
    EXPECT_EQ(heard, 1);
    // Drops the pool's reference, which leaves the one from retain() as the last, so the release
    // below destroys the node.
    engine::AutoreleasePool::getInstance()->drain();
    node->release();  // dies without removing its observation
    EXPECT_FALSE(centre->hasObserver(node, "nodeGoneProbe"));
    centre->postNotification("nodeGoneProbe");
    EXPECT_EQ(heard, 1);
}

namespace {
// Seen through its first base, this node's address is not its Ref's: its observations must still end
// with it.
struct Listener {
    virtual ~Listener() = default;
    virtual void heard() {}
    int count = 0;
};
// Listener has a virtual table pointer and an int, so as first base it fills the start of the
// object and the Node part begins further on.
struct ListenerFirstNode : Listener, engine::Node {
    static ListenerFirstNode* create() {
        auto* node = new ListenerFirstNode();
        node->autorelease();
        return node;
    }
};
}  // namespace

TEST(NotificationCenterTest, ANodeWhoseFirstBaseIsNotItsRefIsForgottenWhenItDies) {
    auto* centre = engine::NotificationCenter::getInstance();
    int heard = 0;
    ListenerFirstNode* node = ListenerFirstNode::create();
    // Both sides are cast to void* first, since comparing the typed pointers would convert them to
    // a common base and find them equal.
    ASSERT_NE(static_cast<void*>(node), static_cast<void*>(static_cast<Ref*>(node))) << "the case under test";
    node->retain();
    centre->addObserver(
        node, [&heard](engine::Ref*) { ++heard; }, "firstBaseProbe");
    engine::AutoreleasePool::getInstance()->drain();
    node->release();
    // If the observation had been kept under the wrong address, this post would still reach the
    // callback and raise heard to 1.
    centre->postNotification("firstBaseProbe");
    EXPECT_EQ(heard, 0);
}
