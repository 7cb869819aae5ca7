/*
 * Drives the back and menu keys through the dispatcher, using listeners that count their calls and
 * an entry that is a Ref but no KeypadDelegate. The back key is tried from the newest entry
 * downwards until a delegate takes it, while the menu key reaches no one. The dispatcher is a
 * singleton that outlives a test, so the fixture takes its entries out again.
 */
#include "shell/KeypadDispatchCenter.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/event/KeypadDelegate.h"
#include "game/shell/LogLines.h"

namespace {

struct Plain : engine::Ref {};

struct Listener : engine::Ref, engine::KeypadDelegate {
    int backs = 0;
    int menus = 0;
    // Runs during the Back key (a scene leaving as it handles it).
    std::function<void()> onBack;
    void keyBackClicked() override {
        ++backs;
        if (onBack) onBack();
    }
    void keyMenuClicked() override { ++menus; }
};

class KeypadDispatchCenterTest : public ::testing::Test {
protected:
    void TearDown() override {
        // Removal comes before release, so the fixture's own reference keeps an entry valid while
        // the dispatcher handles it. Entries that a test has already removed are ignored here.
        for (engine::Ref* entry : added_) center().removeDelegate(entry);
        for (engine::Ref* entry : added_) entry->release();
    }
    KeypadDispatchCenter& center() { return *KeypadDispatchCenter::getInstance(); }
    template <typename T>
    T* add() {
        // The new object starts with one reference, which belongs to the fixture; addDelegate adds
        // the list's own, which makes two.
        T* entry = new T();
        added_.push_back(entry);
        center().addDelegate(entry);
        return entry;
    }

private:
    std::vector<engine::Ref*> added_;
};

TEST_F(KeypadDispatchCenterTest, BackGoesToTheNewestKeypadDelegateSkippingOthers) {
    Listener* older = add<Listener>();
    Listener* newer = add<Listener>();
    add<Plain>();
    EXPECT_EQ(center().count(), 3u);
    LogLines log;
    center().keyBackClicked();
    EXPECT_EQ(newer->backs, 1);
    EXPECT_EQ(older->backs, 0);
    // Index 2 is the Plain entry, whose delegate comes out null, so the walk goes on to index 1,
    // `newer`. It stops there: no line for index 0 is expected.
    const std::vector<std::string> expected = {
        "==== m_pDelegates->count():3 ====", "==== i : 2 ====",
        "==== lpDelegate : 0 ====",          "==== Delegate is null ====",
        "==== m_pDelegates->count():3 ====", "==== i : 1 ====",
        "==== lpDelegate : 1 ====",          "==== KeyBackClidked ====",
    };
    EXPECT_EQ(log.lines, expected);
}

TEST_F(KeypadDispatchCenterTest, EmptyListAndMenuKeyDoNothing) {
    LogLines log;
    center().keyBackClicked();
    EXPECT_TRUE(log.lines.empty());
    Listener* only = add<Listener>();
    center().keyMenuClicked();
    EXPECT_EQ(only->menus, 0);
    EXPECT_EQ(only->backs, 0);
}

TEST_F(KeypadDispatchCenterTest, EntriesAreHeldWhileListedAndMayLeaveWhileHandlingBack) {
    Listener* scene = add<Listener>();
    EXPECT_EQ(scene->getReferenceCount(), 2u);
    // The list gives up its reference while the listener's own callback is still running; the
    // fixture's reference keeps the object alive through it.
    scene->onBack = [&] { center().removeDelegate(scene); };
    center().keyBackClicked();
    EXPECT_EQ(scene->backs, 1);
    EXPECT_EQ(center().count(), 0u);
    EXPECT_EQ(scene->getReferenceCount(), 1u);
    center().keyBackClicked();  // gone: nobody hears it
    EXPECT_EQ(scene->backs, 1);
    center().removeDelegate(scene);  // unknown entries are ignored
    EXPECT_EQ(scene->getReferenceCount(), 1u);
}

}  // namespace
