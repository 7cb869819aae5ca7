// The cleaning set played through real touches, from the home screen back to the selection scene.
#include <gtest/gtest.h>

#include <GLES2/gl2.h>

#include <algorithm>
#include <string>
#include <vector>

#include "activities/BedroomLayer.h"
#include "activities/KitchenLayer.h"
#include "effects/DaubSprite.h"
#include "engine/Director.h"
#include "engine/render/Image.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItem.h"
#include "engine/scene/Sprite.h"
#include "kit/TargetRectMoveItem.h"
#include "scenes/CleanScene.h"
#include "scenes/MainScene.h"
#include "scenes/SelectScene.h"
#include "shell/GameNotifications.h"
#include "support/GameHarness.h"
#include "tests/e2e/SceneSteps.h"

using engine::Point;
using engine::Rect;

namespace {

// The notifications the cleaning set's own objects post.
const std::vector<std::string> kCleaningNotifications = {
    GameNotifications::bedroomPickCount,       GameNotifications::mopActionDone,
    GameNotifications::bedroomLayerDone,       GameNotifications::kitchenDismissHand,
    GameNotifications::kitchenTowelActionDone, GameNotifications::kitchenLayerDone};

std::vector<std::string> cleaningNotifications(const GameHarness& game) {
    return scenesteps::postedAmong(game, kCleaningNotifications);
}

int countOf(const GameHarness& game, const std::string& name) {
    return scenesteps::count(cleaningNotifications(game), name);
}

// Where a child lets go of an item: the middle of the part of its target that the item can reach
// (its centre never leaves its move rectangle).
Point dropPoint(TargetRectMoveItem* item) {
    const Rect& target = item->getTargetRects()[0];
    const Rect& reach = item->getMoveRect();
    const float minX = std::max(target.getMinX(), reach.getMinX()),
                maxX = std::min(target.getMaxX(), reach.getMaxX());
    const float minY = std::max(target.getMinY(), reach.getMinY()),
                maxY = std::min(target.getMaxY(), reach.getMaxY());
    return Point((minX + maxX) * 0.5f, (minY + maxY) * 0.5f);
}

// The touchable items of the activity on screen, sorted by tag.
template <typename Layer>
std::vector<TargetRectMoveItem*> itemsOf(GameHarness& game) {
    std::vector<TargetRectMoveItem*> items;
    if (Layer* layer = game.find<Layer>()) {
        for (engine::Node* child : layer->getChildren())
            if (auto* item = dynamic_cast<TargetRectMoveItem*>(child)) items.push_back(item);
    }
    return items;
}

// The one item of the activity that can be grabbed now.
template <typename Layer>
TargetRectMoveItem* touchableItem(GameHarness& game) {
    for (TargetRectMoveItem* item : itemsOf<Layer>(game))
        if (item->getTouchable()) return item;
    return nullptr;
}

// A stroke that grabs `tool` where it is and sweeps its anchor in a zigzag over `area` (world points).
void scrub(GameHarness& game, TargetRectMoveItem* tool, const Rect& area, int rows, float offsetX) {
    std::vector<Point> path{GameHarness::worldCenter(tool)};
    const Point start = path.front();
    Point at = start;
    auto lineTo = [&](Point goal) {
        const float length = goal.getDistance(at);
        const int moves = std::max(1, static_cast<int>(length / 12));
        for (int i = 1; i <= moves; ++i) path.push_back(at + (goal - at) * (static_cast<float>(i) / moves));
        at = goal;
    };
    for (int row = 0; row <= rows; ++row) {
        const float y =
            area.getMinY() + area.size.height * static_cast<float>(row) / static_cast<float>(rows);
        const bool leftToRight = row % 2 == 0;
        lineTo(Point((leftToRight ? area.getMinX() : area.getMaxX()) + offsetX, y));
        lineTo(Point((leftToRight ? area.getMaxX() : area.getMinX()) + offsetX, y));
    }
    game.dragAlong(path);
}

// Scrubs until `done` is posted; returns the number of strokes.
int scrubUntil(GameHarness& game, TargetRectMoveItem* tool, const Rect& area, const std::string& done) {
    int strokes = 0;
    while (countOf(game, done) == 0 && strokes < 20) {
        scrub(game, tool, area, 6, (strokes % 2) * 12.0f);
        ++strokes;
    }
    return strokes;
}

// Where the dirt of a surface shows, in world points.
Rect dirtArea(DaubSprite* dirt) {
    engine::Sprite* target = dirt->getTarget();
    const Point centre = dirt->getParent()->convertToWorldSpace(dirt->getPosition());
    const engine::Size size = target->getContentSize();
    return Rect(centre.x - size.width * 0.5f, centre.y - size.height * 0.5f, size.width, size.height);
}

TEST(CleaningSetTest, AChildPlaysTheWholeSetFromTheHomeScreen) {
    GameHarness game;
    // Home: play opens the selection, which scrolls in to page 1 and then takes touches.
    ASSERT_NE(game.find<MainScene>(), nullptr);
    auto* play = dynamic_cast<engine::MenuItem*>(game.find<MainScene>()->getMenu()->getChildByTag(0));
    ASSERT_NE(play, nullptr);
    game.tapNode(play);
    game.advance(1.1 + 3.1);
    SelectScene* selection = game.find<SelectScene>();
    ASSERT_NE(selection, nullptr);
    ASSERT_EQ(selection->getCurrentPage(), 1);
    const size_t selectionTextureBytes = engine::TextureCache::getInstance()->getTotalMemoryBytes();
    // Two swipes to the left reach page 3, the cleaning set; a tap picks it.
    for (int swipe = 0; swipe < 2; ++swipe) {
        game.drag(Point(700, 384), Point(450, 384), 12);
        game.advance(0.4);
    }
    ASSERT_EQ(selection->getCurrentPage(), 3);
    game.tap(Point(512, 384));
    game.advance(1.2);
    ASSERT_NE(game.find<CleanScene>(), nullptr);
    ASSERT_NE(game.find<BedroomLayer>(), nullptr);

    // The bin rises and the four balls roll in; they become touchable once they lie still.
    game.advance(3.2);
    std::vector<TargetRectMoveItem*> balls = itemsOf<BedroomLayer>(game);
    ASSERT_EQ(balls.size(), 4u);
    for (auto* ball : balls) ASSERT_TRUE(ball->getTouchable());

    // The first ball dropped beside the bin lies flat where it fell and can be picked again.
    TargetRectMoveItem* first = balls[0];
    const Point beside = GameHarness::worldCenter(first) + Point(0, -120);
    game.drag(GameHarness::worldCenter(first), beside, 10);
    game.step(2);
    EXPECT_TRUE(first->getTouchable());
    EXPECT_TRUE(first->isVisible());
    EXPECT_EQ(first->getZOrder(), 0);
    EXPECT_NE(first->getTexture()->getPath().find("bedroom/spitball_1_1.png"), std::string::npos);
    EXPECT_TRUE(GameHarness::worldCenter(first).fuzzyEquals(beside, 1));
    EXPECT_EQ(countOf(game, GameNotifications::bedroomPickCount), 0);

    for (size_t i = 0; i < balls.size(); ++i) {
        TargetRectMoveItem* ball = balls[i];
        game.drag(GameHarness::worldCenter(ball), dropPoint(ball), 20);
        game.advance(0.7);  // the jump into the bin
        EXPECT_FALSE(ball->isVisible()) << "ball " << i;
        EXPECT_EQ(countOf(game, GameNotifications::bedroomPickCount), static_cast<int>(i + 1));
        // The mop comes only after the fourth ball.
        EXPECT_EQ(itemsOf<BedroomLayer>(game).size(), i < 3 ? 4u : 5u) << "after ball " << i;
    }

    // The mop slides in; its head sits left of and below its anchor, so the anchor sweeps above and right.
    game.advance(0.6);
    TargetRectMoveItem* mop = touchableItem<BedroomLayer>(game);
    ASSERT_NE(mop, nullptr);
    DaubSprite* blot = game.find<DaubSprite>();
    ASSERT_NE(blot, nullptr);
    Rect sweep = dirtArea(blot);
    sweep.origin += Point(60, 162);
    const int mopStrokes = scrubUntil(game, mop, sweep, GameNotifications::mopActionDone);
    EXPECT_EQ(countOf(game, GameNotifications::mopActionDone), 1);
    EXPECT_FALSE(blot->isVisible());
    EXPECT_FALSE(mop->getTouchable());
    std::printf("strokes to clean the blot: %d\n", mopStrokes);

    // 3 s later the kitchen counter takes the bedroom's place in the same scene.
    game.advance(3.1);
    EXPECT_EQ(countOf(game, GameNotifications::bedroomLayerDone), 1);
    ASSERT_NE(game.find<KitchenLayer>(), nullptr);
    EXPECT_EQ(game.find<BedroomLayer>(), nullptr);
    game.advance(0.4);
    std::vector<TargetRectMoveItem*> tools = itemsOf<KitchenLayer>(game);
    ASSERT_EQ(tools.size(), 1u);
    DaubSprite* smear = game.find<DaubSprite>();
    ASSERT_NE(smear, nullptr);
    const int towelStrokes =
        scrubUntil(game, tools[0], dirtArea(smear), GameNotifications::kitchenTowelActionDone);
    EXPECT_EQ(countOf(game, GameNotifications::kitchenTowelActionDone), 1);
    std::printf("strokes to clean the smear: %d\n", towelStrokes);

    // The end of the set fades to the selection, on the next set's page.
    game.advance(3.1 + 1.1);
    SelectScene* after = game.find<SelectScene>();
    ASSERT_NE(after, nullptr);
    EXPECT_EQ(after->getCurrentPage(), 4);
    // The set's pictures went with its scene: the cache holds the selection's own again.
    EXPECT_EQ(engine::TextureCache::getInstance()->getTotalMemoryBytes(), selectionTextureBytes);

    // Each notification once, in order (the towel's grab notice comes with every grab).
    std::vector<std::string> order = cleaningNotifications(game);
    order.erase(std::remove(order.begin(), order.end(), GameNotifications::kitchenDismissHand), order.end());
    EXPECT_EQ(order, (std::vector<std::string>{
                         GameNotifications::bedroomPickCount, GameNotifications::bedroomPickCount,
                         GameNotifications::bedroomPickCount, GameNotifications::bedroomPickCount,
                         GameNotifications::mopActionDone, GameNotifications::bedroomLayerDone,
                         GameNotifications::kitchenTowelActionDone, GameNotifications::kitchenLayerDone}));
    EXPECT_EQ(countOf(game, GameNotifications::kitchenDismissHand), towelStrokes);
}

// Erases the top `rows` rows of the surface's pixels, as if the brush had rubbed them off.
void eraseTopRows(DaubSprite* surface, int rows) {
    static const uint8_t white[4] = {255, 255, 255, 255};
    engine::Texture2D* texture =
        engine::Texture2D::createWithImage(engine::Image::createWithRGBA(1, 1, white));
    engine::Sprite* eraser = engine::Sprite::createWithTexture(texture);
    eraser->setBlendFunc({GL_ZERO, GL_ONE_MINUS_SRC_ALPHA});
    eraser->setAnchorPoint(Point(0, 0));
    const engine::Size size = surface->getSprite()->getContentSize();
    eraser->setScale(size.width, static_cast<float>(rows));
    eraser->setPosition(Point(0, size.height - static_cast<float>(rows)));
    surface->begin();
    eraser->visit();
    surface->end();
}

// Makes the blot show exactly so much rubbed off (between `low` and `high`), measured on the real picture.
float rubTo(DaubSprite* blot, float low, float high) {
    const int height = static_cast<int>(blot->getSprite()->getContentSize().height);
    for (int rows = 1; rows < height; ++rows) {
        blot->show();
        eraseTopRows(blot, rows);
        const float cleaned = blot->easePercent();
        if (cleaned >= low && cleaned <= high) return cleaned;
        if (cleaned > high) break;
    }
    return -1;
}

TEST(CleaningSetTest, TheMopFinishesOnlyAboveNinetySevenPercentOnTheRealBlot) {
    GameHarness game;
    engine::Director::getInstance()->replaceScene(CleanScene::scene());
    game.advance(3.5);
    // The four balls binned: the mop slides in.
    for (int i = 0; i < 4; ++i) game.post(GameNotifications::bedroomPickCount);
    game.advance(0.6);
    TargetRectMoveItem* mop = nullptr;
    for (TargetRectMoveItem* item : itemsOf<BedroomLayer>(game))
        if (item->getStillName().find("bedroom/mop.png") != std::string::npos) mop = item;
    ASSERT_NE(mop, nullptr);
    DaubSprite* blot = game.find<DaubSprite>();
    ASSERT_NE(blot, nullptr);
    ASSERT_TRUE(mop->getTouchable());
    const Point away = GameHarness::worldCenter(mop) + Point(80, 60);  // the head stays off the blot

    const float almost = rubTo(blot, 0.96f, 0.97f);
    ASSERT_GT(almost, 0) << "no row count leaves 96-97 % rubbed off";
    game.drag(GameHarness::worldCenter(mop), away, 5);
    EXPECT_EQ(countOf(game, GameNotifications::mopActionDone), 0) << "ended at " << almost;
    EXPECT_TRUE(blot->isVisible());

    const float enough = rubTo(blot, 0.9701f, 0.99f);
    ASSERT_GT(enough, 0);
    game.drag(GameHarness::worldCenter(mop), away + Point(-40, 0), 5);
    EXPECT_EQ(countOf(game, GameNotifications::mopActionDone), 1) << "ended at " << enough;
    EXPECT_FALSE(blot->isVisible());
    EXPECT_FALSE(mop->getTouchable());
}

}  // namespace
