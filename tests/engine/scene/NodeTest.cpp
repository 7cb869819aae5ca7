/*
 * Checks the scene tree through small trees built by hand: sibling order, conversion of points
 * between a node and the world, cascaded opacity and colour, stage calls, removal during a walk,
 * and cleanup. Nodes come from create() as raw pointers that the tests do not release, and objects
 * made by Recorder and Remover hand their first reference to the autorelease pool. Director is a
 * singleton shared by the tests, so the NodeTest fixture resets it after each one. Recorder and
 * Remover hook into the stage calls, one to log their order, the other to change the tree while
 * its parent is still walking it.
 */
#include "engine/scene/Node.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Director.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/RefPtr.h"
#include "engine/scene/Scene.h"

namespace {

using engine::Node;
using engine::Point;
using engine::Size;

class NodeTest : public testing::Test {
protected:
    void TearDown() override { engine::Director::getInstance()->reset(); }
};

// Records the stage calls it hears, with its name, into a shared log.
class Recorder : public Node {
public:
    // The log is borrowed, and the reference from `new` goes to the autorelease pool, so the
    // caller owns nothing and must not release the result.
    static Recorder* create(const std::string& name, std::vector<std::string>* log) {
        auto* r = new Recorder(name, log);
        r->autorelease();
        return r;
    }
    void onEnter() override {
        // Logged before the base call because the base passes the call on to the children: that
        // puts "a.enter" ahead of "a1.enter". Logging afterwards would turn the order round.
        log_->push_back(name_ + ".enter");
        Node::onEnter();
    }
    void onEnterTransitionDidFinish() override {
        log_->push_back(name_ + ".finish");
        Node::onEnterTransitionDidFinish();
    }
    void onExitTransitionDidStart() override {
        log_->push_back(name_ + ".start");
        Node::onExitTransitionDidStart();
    }
    void onExit() override {
        log_->push_back(name_ + ".exit");
        Node::onExit();
    }

private:
    Recorder(std::string name, std::vector<std::string>* log) : name_(std::move(name)), log_(log) {}
    std::string name_;
    // Not owned: the vector must outlive any recorder that can still get a stage call.
    std::vector<std::string>* log_;
};

TEST_F(NodeTest, ChildrenAreOrderedByZThenByArrival) {
    Node* parent = Node::create();
    std::vector<Node*> made;
    // By index the z values are 0:1, 1:-1, 2:0, 3:1, 4:-1. Sorted by z, with ties in order of
    // arrival, that gives 1, 4 (z -1), then 2 (z 0), then 0, 3 (z 1).
    for (int z : {1, -1, 0, 1, -1}) {
        made.push_back(Node::create());
        parent->addChild(made.back(), z);
    }
    // Gives the children as indices into `made`, so an expected order reads as numbers instead of
    // pointers.
    auto order = [&] {
        std::vector<int> indices;
        for (Node* c : parent->getChildren())
            indices.push_back(static_cast<int>(std::find(made.begin(), made.end(), c) - made.begin()));
        return indices;
    };
    EXPECT_EQ(order(), (std::vector<int>{1, 4, 2, 0, 3}));
    parent->reorderChild(made[0], 1);  // a reorder is a new arrival: behind its equals
    EXPECT_EQ(order(), (std::vector<int>{1, 4, 2, 3, 0}));
    // -5 lies below both nodes at -1, so index 2 goes to the front while the others keep their
    // order.
    made[2]->setZOrder(-5);
    EXPECT_EQ(order(), (std::vector<int>{2, 1, 4, 3, 0}));
}

// One node setup with a pair of matching points: `local` in the node's own space and `world` after
// the node's transform and the parent's offset of (10, 20).
struct ConversionCase {
    const char* name;
    Point position, anchor;
    bool ignoreAnchor;
    float scaleX, scaleY, rotation;
    Point local, world;
};

class NodeConversionTest : public NodeTest, public testing::WithParamInterface<ConversionCase> {};

TEST_P(NodeConversionTest, ConvertsBothWaysThroughTheParentChain) {
    const ConversionCase& c = GetParam();
    Node* parent = Node::create();
    parent->setPosition(10, 20);  // anchor (0, 0), size 0: a plain offset
    Node* node = Node::create();
    parent->addChild(node);
    // The anchor is a fraction of this size, so (0.5, 0.5) means the local point (20, 10).
    node->setContentSize(Size(40, 20));
    node->setAnchorPoint(c.anchor);
    node->ignoreAnchorPointForPosition(c.ignoreAnchor);
    node->setPosition(c.position);
    node->setScale(c.scaleX, c.scaleY);
    node->setRotation(c.rotation);
    // Compared with a tolerance, since the sine and cosine of a rotation are not exact in floats.
    EXPECT_TRUE(node->convertToWorldSpace(c.local).fuzzyEquals(c.world, 1e-3f)) << c.name;
    EXPECT_TRUE(node->convertToNodeSpace(c.world).fuzzyEquals(c.local, 1e-3f)) << c.name;
}

// With the anchor at (20, 10) and scale (2, 3), local (40, 20) lies (20, 10) from the anchor,
// which becomes (40, 30), then (140, 130) in the parent and (150, 150) in the world. Turned 90
// degrees clockwise, (40, 10) goes from (20, 0) right of the anchor to (0, -20) below it: (100,
// 80), then (110, 100). When the anchor is ignored, the corner sits at (100, 100) but the pivot is
// at (120, 110), so half a turn takes the corner to (140, 120), then (150, 140).
INSTANTIATE_TEST_SUITE_P(
    Cases, NodeConversionTest,
    testing::Values(
        ConversionCase{"anchor at the centre sits on the position",
                       {100, 100},
                       {0.5f, 0.5f},
                       false,
                       1,
                       1,
                       0,
                       {20, 10},
                       {110, 120}},
        ConversionCase{"ignored anchor puts the corner on the position",
                       {100, 100},
                       {0.5f, 0.5f},
                       true,
                       1,
                       1,
                       0,
                       {0, 0},
                       {110, 120}},
        ConversionCase{
            "scale turns about the anchor", {100, 100}, {0.5f, 0.5f}, false, 2, 3, 0, {40, 20}, {150, 150}},
        ConversionCase{"rotation is clockwise in degrees",
                       {100, 100},
                       {0.5f, 0.5f},
                       false,
                       1,
                       1,
                       90,
                       {40, 10},
                       {110, 100}},
        ConversionCase{"ignored anchor still turns about it",
                       {100, 100},
                       {0.5f, 0.5f},
                       true,
                       1,
                       1,
                       180,
                       {0, 0},
                       {150, 140}}),
    [](const auto& p) { return "case" + std::to_string(p.index); });

TEST_F(NodeTest, ConversionsFollowAParentMovedAfterTheLastLook) {
    Node* parent = Node::create();
    Node* child = Node::create();
    parent->addChild(child);
    child->setPosition(5, 5);
    // This first conversion matters: a transform remembered here and not renewed when the parent
    // changes would give (5, 5) again below.
    EXPECT_EQ(child->convertToWorldSpace(Point()), Point(5, 5));
    parent->setPosition(100, 0);
    parent->setScale(2);
    // The parent's scale acts before its offset: 5 * 2 + 100 = 110 and 5 * 2 + 0 = 10.
    EXPECT_EQ(child->convertToWorldSpace(Point()), Point(110, 10));
    EXPECT_EQ(child->convertToNodeSpace(Point(110, 10)), Point());
}

TEST_F(NodeTest, OpacityAndColourCascadeOnlyWhenTheParentAsks) {
    Node* parent = Node::create();
    Node* child = Node::create();
    parent->addChild(child);
    parent->setOpacity(128);
    parent->setColor({255, 0, 128});
    child->setOpacity(128);
    EXPECT_EQ(child->getDisplayedOpacity(), 128);
    EXPECT_EQ(child->getDisplayedColor(), engine::Color3B::white());
    // Switched on after the values were set, so enabling the cascade must itself bring the child
    // up to date.
    parent->setCascadeOpacityEnabled(true);
    parent->setCascadeColorEnabled(true);
    // The two opacities multiply: 128 * 128 / 255 = 64.25, stored as 64. The child is white, so
    // its displayed colour equals the parent's.
    EXPECT_EQ(child->getDisplayedOpacity(), 64);
    EXPECT_EQ(child->getDisplayedColor(), (engine::Color3B{255, 0, 128}));
}

TEST_F(NodeTest, StageCallsReachTheSubtreeAndNewChildrenOfARunningNode) {
    std::vector<std::string> log;
    engine::Scene* scene = engine::Scene::create();
    Recorder* a = Recorder::create("a", &log);
    a->addChild(Recorder::create("a1", &log));
    scene->addChild(a);
    engine::Director::getInstance()->runWithScene(scene);
    EXPECT_EQ(log, (std::vector<std::string>{"a.enter", "a1.enter", "a.finish", "a1.finish"}));
    log.clear();
    // The scene is already running, so "b" gets both its enter and its finish from addChild
    // itself.
    scene->addChild(Recorder::create("b", &log));
    // Removal sends the start call through the whole subtree before the first exit, and "b" hears
    // nothing of it.
    a->removeFromParent();
    EXPECT_EQ(log,
              (std::vector<std::string>{"b.enter", "b.finish", "a.start", "a1.start", "a.exit", "a1.exit"}));
    // The scene still holds recorders that write into `log`: take it down while `log` lives.
    engine::Director::getInstance()->reset();
}

// A child that removes its siblings and itself while the parent walks the children.
class Remover : public Node {
public:
    static Remover* create() {
        auto* r = new Remover();
        r->autorelease();
        return r;
    }
    void onEnter() override {
        // The base call comes first, so this node has entered by the time it is removed from its
        // parent.
        Node::onEnter();
        ++entered;
        getParent()->removeAllChildren();
    }
    // Read after the node has left its parent: the pool's reference keeps it alive until the
    // drain.
    int entered = 0;
};

TEST_F(NodeTest, RemovingChildrenDuringAWalkIsSafeAndStops) {
    size_t before = Node::liveNodeCount();
    {
        Node* parent = Node::create();
        Remover* first = Remover::create();
        Remover* second = Remover::create();
        parent->addChild(first);
        parent->addChild(second);
        // Called by hand, as no director runs this tree; the onExit below balances it.
        parent->onEnter();
        EXPECT_EQ(first->entered, 1);
        EXPECT_EQ(second->entered, 0);  // removed before its turn: it is not entered
        EXPECT_EQ(parent->getChildrenCount(), 0u);
        parent->onExit();
    }
    // The drain gives up the pool's references. A reference leaked by the interrupted walk would
    // keep a node alive and leave the count above `before`.
    engine::AutoreleasePool::getInstance()->drain();
    EXPECT_EQ(Node::liveNodeCount(), before);
}

TEST_F(NodeTest, CleanupStopsActionsAndTimersOfTheSubtree) {
    // Held by a RefPtr so that the tree lasts through the main loop turns, whatever becomes of the
    // pool's reference.
    engine::RefPtr<Node> parent = Node::create();
    Node* child = Node::create();
    parent->addChild(child);
    parent->onEnter();
    int calls = 0;
    child->schedule([&](float) { ++calls; }, "tick");
    engine::Director::getInstance()->mainLoop(1 / 60.0f, false);
    EXPECT_EQ(calls, 1);
    parent->onExit();  // paused
    engine::Director::getInstance()->mainLoop(1 / 60.0f, false);
    EXPECT_EQ(calls, 1);
    parent->onEnter();  // resumed
    engine::Director::getInstance()->mainLoop(1 / 60.0f, false);
    EXPECT_EQ(calls, 2);
    // Called on the parent, yet it removes the child's timer, where onExit had just paused it. The
    // parent is still entered here, so the unchanged count below shows a timer that is gone and
    // not one that is waiting.
    parent->cleanup();
    EXPECT_FALSE(child->isScheduled("tick"));
    engine::Director::getInstance()->mainLoop(1 / 60.0f, false);
    EXPECT_EQ(calls, 2);
    parent->onExit();
}

}  // namespace
