/*
 * Drives menus with made-up touches and checks which item is selected, which callbacks run and
 * where the items are placed. Most tests call the menu's touch methods directly, in the order
 * began, moved, ended; the last one goes through the Director's dispatcher to check who is asked
 * first. TwoButtonMenu is the shared setup, and its `activated` list records the callbacks in the
 * order they ran. No pixels are drawn, so plain nodes with a size are enough as images.
 */
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/Director.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/RefPtr.h"
#include "engine/event/Touch.h"
#include "engine/event/TouchDispatcher.h"
#include "engine/event/TouchHandler.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItemSprite.h"

using namespace engine;

namespace {

Node* image(float w, float h) {
    Node* n = Node::create();
    n->setContentSize(Size(w, h));
    return n;
}

// Two 100 x 50 items, 20 apart, centred on the menu's origin: "a" spans x -110..-10, "b" 10..110.
struct TwoButtonMenu {
    // Holds a reference of its own, so the menu outlives a drain of the autorelease pool. `a` and
    // `b` are plain pointers and keep nothing alive.
    RefPtr<Menu> menu;
    MenuItemSprite* a = nullptr;
    MenuItemSprite* b = nullptr;
    std::vector<std::string> activated;

    // The callbacks capture `this`, so the object has to stay where it was built; in a copy they
    // would still write to the list of the original.
    TwoButtonMenu() {
        a = MenuItemSprite::create(image(100, 50), image(100, 50), nullptr,
                                   [this](Ref*) { activated.push_back("a"); });
        b = MenuItemSprite::create(image(100, 50), image(100, 50), nullptr,
                                   [this](Ref*) { activated.push_back("b"); });
        menu = Menu::create({a, b});
        menu->setPosition(Point(0, 0));
        menu->alignItemsHorizontallyWithPadding(20);
    }
};

// The row is 100 + 20 + 100 = 220 wide and starts at -110, which puts the centres of the items at
// -60 and 60. With the menu at (0, 0) these serve directly as touch points.
const Point kOnA(-60, 0), kOnB(60, 0), kOutside(0, 200);

struct MenuCase {
    const char* name;
    Point began;
    // Left empty when the finger ends its touch without a move being reported.
    std::optional<Point> moved;
    Point ended;
    bool menuEnabled;
    bool itemAEnabled;
    bool expectClaimed;
    std::vector<std::string> expectActivated;
};
void PrintTo(const MenuCase& c, std::ostream* os) {
    *os << c.name;
}

class MenuTouchTest : public testing::TestWithParam<MenuCase> {};

TEST_P(MenuTouchTest, TheItemUnderTheFingerIsSelectedAndActivatedWhenTheTouchEndsOverIt) {
    const MenuCase& c = GetParam();
    TwoButtonMenu m;
    m.menu->setEnabled(c.menuEnabled);
    m.a->setEnabled(c.itemAEnabled);

    Touch touch(1, c.began);
    EXPECT_EQ(m.menu->onTouchBegan(&touch), c.expectClaimed);
    // A touch that was refused gets no move or end, and the checks after this block must then find
    // nothing activated.
    if (c.expectClaimed) {
        MenuItemSprite* pressed = c.began == kOnA ? m.a : m.b;
        EXPECT_TRUE(pressed->isSelected());
        EXPECT_TRUE(pressed->getSelectedImage()->isVisible());
        EXPECT_FALSE(pressed->getNormalImage()->isVisible());
        if (c.moved) {
            touch.moveTo(*c.moved);
            m.menu->onTouchMoved(&touch);
        }
        // The end point is set without a call to onTouchMoved(). In EndingOffTheItem the menu
        // therefore first learns at the end that the finger has left, and must not rely on the
        // last move.
        touch.moveTo(c.ended);
        m.menu->onTouchEnded(&touch);
    }
    EXPECT_EQ(m.activated, c.expectActivated);
    // Runs for refused touches as well: whatever happened, both items must be back to their normal
    // image.
    for (MenuItemSprite* item : {m.a, m.b}) {
        EXPECT_FALSE(item->isSelected());
        EXPECT_TRUE(item->getNormalImage()->isVisible());
    }
    AutoreleasePool::getInstance()->drain();
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MenuTouchTest,
    testing::Values(
        MenuCase{"TapOnAnItem", kOnA, std::nullopt, kOnA, true, true, true, {"a"}},
        MenuCase{"EndingOffTheItem", kOnA, std::nullopt, kOutside, true, true, true, {}},
        MenuCase{"SlidingOffAndBack", kOnA, kOutside, kOnA, true, true, true, {"a"}},
        MenuCase{"SlidingOntoTheOtherItem", kOnA, kOnB, kOnB, true, true, true, {"b"}},
        MenuCase{"TouchBesideTheItems", kOutside, std::nullopt, kOutside, true, true, false, {}},
        MenuCase{"DisabledMenu", kOnA, std::nullopt, kOnA, false, true, false, {}},
        MenuCase{"DisabledItem", kOnA, std::nullopt, kOnA, true, false, false, {}},
        MenuCase{"DisabledItemBesideAnEnabledOne", kOnB, std::nullopt, kOnB, true, false, true, {"b"}}),
    [](const testing::TestParamInfo<MenuCase>& p) { return std::string(p.param.name); });

TEST(MenuTest, ASecondTouchIsRefusedWhileTheFirstIsDown) {
    TwoButtonMenu m;
    Touch first(1, kOnA), second(2, kOnB);
    EXPECT_TRUE(m.menu->onTouchBegan(&first));
    // The second touch lies on an enabled item, so the first touch still being down is the one
    // reason to refuse it.
    EXPECT_FALSE(m.menu->onTouchBegan(&second));
    m.menu->onTouchEnded(&first);
    EXPECT_EQ(m.activated, std::vector<std::string>{"a"});
    AutoreleasePool::getInstance()->drain();
}

TEST(MenuTest, AnItemRemovedByItsOwnCallbackIsSafe) {
    TwoButtonMenu m;
    // Replaces the callback set by TwoButtonMenu. The item leaves its parent while onTouchEnded()
    // is still running, and the lambda uses its capture afterwards, so the item and its callback
    // must survive until the call returns.
    m.a->setCallback([&](Ref* sender) {
        static_cast<Node*>(sender)->removeFromParent();
        m.activated.push_back("a");
    });
    Touch touch(1, kOnA);
    ASSERT_TRUE(m.menu->onTouchBegan(&touch));
    m.menu->onTouchEnded(&touch);
    EXPECT_EQ(m.activated, std::vector<std::string>{"a"});
    EXPECT_EQ(m.menu->getChildrenCount(), 1u);
    AutoreleasePool::getInstance()->drain();
}

TEST(MenuTest, HorizontalAlignmentCentresTheRowOnTheMenu) {
    Menu* menu = Menu::create({MenuItemSprite::create(image(40, 10), nullptr),
                               MenuItemSprite::create(image(60, 10), nullptr),
                               MenuItemSprite::create(image(100, 10), nullptr)});
    menu->alignItemsHorizontallyWithPadding(50);
    std::vector<float> xs;
    // The positions are centres: -150 + 20 = -130, then -110 + 50 + 30 = -30, then 0 + 50 + 50 =
    // 100.
    for (Node* item : menu->getChildren()) xs.push_back(item->getPositionX());
    // Total 40 + 60 + 100 + 2 * 50 = 300: left edge -150.
    EXPECT_EQ(xs, (std::vector<float>{-130, -30, 100}));
    AutoreleasePool::getInstance()->drain();
}

// A handler that claims and swallows every touch, like a scene's own swipe handler.
class Recorder : public TouchHandler {
public:
    bool onTouchBegan(Touch*) override {
        ++began;
        return true;
    }
    int began = 0;
};

TEST(MenuTest, OnStageTheMenuSeesTouchesBeforeAnEarlierHandlerOfTheSamePriority) {
    TouchDispatcher* dispatcher = Director::getInstance()->getTouchDispatcher();
    Recorder scene;
    // Registered first and swallowing, at the menu's own priority: if it were asked first, the
    // menu would not see the touch at all.
    dispatcher->addTargetedHandler(&scene, Menu::kDefaultTouchPriority, true);
    TwoButtonMenu m;
    m.menu->onEnter();
    EXPECT_TRUE(dispatcher->isRegistered(m.menu.get()));

    dispatcher->handleTouch(TouchDispatcher::Phase::Began, 1, kOnA);
    dispatcher->handleTouch(TouchDispatcher::Phase::Ended, 1, kOnA);
    EXPECT_EQ(m.activated, std::vector<std::string>{"a"});
    EXPECT_EQ(scene.began, 0);

    // Beside both items the menu refuses, so the touch reaches the scene. This shows that the
    // handler does work and that the menu's claim kept the first touch from it.
    dispatcher->handleTouch(TouchDispatcher::Phase::Began, 2, kOutside);
    dispatcher->handleTouch(TouchDispatcher::Phase::Ended, 2, kOutside);
    EXPECT_EQ(scene.began, 1);

    m.menu->onExit();
    EXPECT_FALSE(dispatcher->isRegistered(m.menu.get()));
    // The dispatcher is shared and outlives this test, while `scene` is a local, so it has to be
    // taken out before it goes out of scope.
    dispatcher->removeHandler(&scene);
    AutoreleasePool::getInstance()->drain();
}

}  // namespace
