// Every draggable item of every activity, on every screen shape: the item rests inside its own move area,
// and its target can be reached from it (a drop target touched by the item, a rubbed surface covered by the
// tool). The move area, the item and its targets are all read in world (touch) points.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "effects/DaubSprite.h"
#include "engine/Director.h"
#include "engine/scene/Sprite.h"
#include "handlers/ScribbleHandler.h"
#include "kit/TargetRectMoveItem.h"
#include "scenes/ChoreScene.h"
#include "scenes/CleanScene.h"
#include "scenes/KitchenScene.h"
#include "scenes/MarketScene.h"
#include "scenes/WashScene.h"
#include "shell/DesignSpace.h"
#include "shell/GameNotifications.h"
#include "support/GameHarness.h"
#include "tests/e2e/SceneSteps.h"

using engine::Point;
using engine::Rect;
namespace names = GameNotifications;

namespace {

struct ScreenShape {
    const char* name;
    int width, height;
    int platform;
};

const ScreenShape kScreens[] = {
    {"4_3", 1024, 768, engine::Application::kPlatformAndroid},
    {"16_9", 1920, 1080, engine::Application::kPlatformAndroid},
    {"18_9", 2160, 1080, engine::Application::kPlatformAndroid},
    {"19_5_9", 2340, 1080, engine::Application::kPlatformAndroid},
    {"20_9", 2400, 1080, engine::Application::kPlatformAndroid},
    {"1_1", 1080, 1080, engine::Application::kPlatformAndroid},
    {"3_4_portrait", 1536, 2048, engine::Application::kPlatformAndroid},
    {"ipad_hd", 2048, 1536, engine::Application::kPlatformIPad},
};

// How the item meets its target.
enum class Reach {
    Drop,  // dropped onto a picture: the item's centre (its anchor) can be brought into it
    Rub,   // rubbed over a picture: the tool's contact point reaches all of it but a brush's half at the rim
    DropArea,  // dropped into an area given by numbers (no picture of its own): as Drop
};

struct ItemRow {
    const char* name;
    engine::Scene* (*scene)();
    int stage;                       // 1-based; the stages before it are passed by their done names
    std::vector<const char*> posts;  // posted in the stage, in order, to bring the item on
    double settle;                   // seconds for the item to come to rest after that
    // The item's content picture: tells it from the others. A folder (ending in '/') or a numbered family
    // (ending in '_') stands for the first touchable item of it that has a target: the one a child can play
    // now, when the game draws it or brings one at a time.
    const char* picture;
    Reach reach;
    double before = 0;  // seconds in the stage before the posts
};

std::vector<const char*> times(int n, const char* name) {
    return std::vector<const char*>(static_cast<size_t>(n), name);
}

// One line per item (or per family of items that come one at a time, see `picture`).
const ItemRow kItems[] = {
    {"bedroom ball 1", &CleanScene::scene, 1, {}, 3.5, "bedroom/spitball_1.png", Reach::Drop},
    {"bedroom ball 2", &CleanScene::scene, 1, {}, 3.5, "bedroom/spitball_2.png", Reach::Drop},
    {"bedroom ball 3", &CleanScene::scene, 1, {}, 3.5, "bedroom/spitball_3.png", Reach::Drop},
    {"bedroom ball 4", &CleanScene::scene, 1, {}, 3.5, "bedroom/spitball_4.png", Reach::Drop},
    {"bedroom mop", &CleanScene::scene, 1, times(4, names::bedroomPickCount), 1.0, "bedroom/mop.png",
     Reach::Rub},
    {"kitchen towel", &CleanScene::scene, 2, {}, 1.0, "dining_table/towel.png", Reach::Rub},
    {"dining food on the tray", &KitchenScene::scene, 1, {}, 3.0, "dining_table/food_", Reach::Drop},
    {"dish on the hand", &KitchenScene::scene, 2, {}, 3.0, "wash_dishes/plate_", Reach::DropArea},
    {"plate on the hand", &KitchenScene::scene, 3, {}, 3.0, "put_plate/plate_", Reach::Drop},
    {"laundry dirty clothes", &WashScene::scene, 1, {}, 4.0, "washing_place/dirty_clothes_", Reach::Drop},
    {"laundry detergent", &WashScene::scene, 1, times(8, names::nextDirtyClothes), 2.0,
     "washing_place/detergent_1.png", Reach::Drop},
    {"ironing clothes", &WashScene::scene, 2, {}, 3.0, "washing_place/cleaned_clothes_", Reach::Drop},
    {"market good on the card", &MarketScene::scene, 1, {}, 3.6, "vegetables/buy_vegetables/", Reach::Drop},
    {"fridge good out of the car",
     &MarketScene::scene,
     2,
     {},
     1.2,
     "vegetables/put_vegetables/",
     Reach::DropArea},
    {"washing sponge 1",
     &KitchenScene::scene,
     2,
     {names::spongeNotice},
     0.5,
     "wash_dishes/sponge_1.png",
     Reach::Rub,
     1.2},
    {"washing sponge 2",
     &KitchenScene::scene,
     2,
     {names::spongeNotice},
     0.5,
     "wash_dishes/sponge_2.png",
     Reach::Rub,
     1.2},
    {"washing sponge 3",
     &KitchenScene::scene,
     2,
     {names::spongeNotice},
     0.5,
     "wash_dishes/sponge_3.png",
     Reach::Rub,
     1.2},
    // The dirty clothes at the corners of their heap (8 is handed out first; each post skips one).
    {"laundry dirty clothes 8",
     &WashScene::scene,
     1,
     {},
     2.0,
     "washing_place/dirty_clothes_8.png",
     Reach::Drop},
    {"laundry dirty clothes 7", &WashScene::scene, 1, times(1, names::nextDirtyClothes), 2.0,
     "washing_place/dirty_clothes_7.png", Reach::Drop},
    {"laundry dirty clothes 2", &WashScene::scene, 1, times(6, names::nextDirtyClothes), 2.0,
     "washing_place/dirty_clothes_2.png", Reach::Drop},
    {"laundry dirty clothes 1", &WashScene::scene, 1, times(7, names::nextDirtyClothes), 2.0,
     "washing_place/dirty_clothes_1.png", Reach::Drop},
    {"laundry detergent", &WashScene::scene, 1, {}, 2.0, "washing_place/detergent_1.png", Reach::Drop},
    {"ironing clothes 8", &WashScene::scene, 2, {}, 2.6, "washing_place/cleaned_clothes_8.png", Reach::Drop},
    {"ironing clothes 1", &WashScene::scene, 2, times(7, names::nextIronClothes), 2.6,
     "washing_place/cleaned_clothes_1.png", Reach::Drop},
};

bool endsWith(const std::string& s, const std::string& tail) {
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

TargetRectMoveItem* findItem(GameHarness& game, const char* picture) {
    const std::string name = picture;
    const bool folder = endsWith(name, "/") || endsWith(name, "_");
    for (TargetRectMoveItem* item : game.findAll<TargetRectMoveItem>()) {
        if (folder) {
            if (item->getStillName().find("/" + name) != std::string::npos && item->getTouchable() &&
                !item->getTargetRects().empty())
                return item;
        } else if (endsWith(item->getStillName(), "/" + name)) {
            return item;
        }
    }
    return nullptr;
}

// Some node of the scene is drawn exactly over `target` (its content rectangle in world points, as the kit
// takes a node's rectangle): the kit tests the place where the target is seen.
bool marksANode(GameHarness& game, const Rect& target) {
    auto near = [](float a, float b) { return std::abs(a - b) < 0.5f; };
    for (engine::Node* node : game.findAll<engine::Node>()) {
        const Point corner = node->convertToWorldSpace(Point(0, 0));
        const engine::Size size = node->getContentSize();
        if (near(corner.x, target.origin.x) && near(corner.y, target.origin.y) &&
            near(size.width, target.size.width) && near(size.height, target.size.height))
            return true;
    }
    return false;
}

// A finger's first step from the rest point: an item resting just past the area's edge (the bedroom's
// fourth ball lies 5 points beyond the screen's right edge, by design) still follows a drag inwards.
constexpr float kFirstStep = 10;

Rect grown(const Rect& r, float dx, float dy) {
    return Rect(r.origin.x - dx, r.origin.y - dy, r.size.width + 2 * dx, r.size.height + 2 * dy);
}

bool inside(const Rect& inner, const Rect& outer) {
    return outer.containsPoint(inner.origin) && outer.containsPoint(Point(inner.getMaxX(), inner.getMaxY()));
}

std::string str(const Rect& r) {
    return "(" + std::to_string(r.origin.x) + ", " + std::to_string(r.origin.y) + ", " +
           std::to_string(r.size.width) + " x " + std::to_string(r.size.height) + ")";
}

}  // namespace

class MoveAreaTest : public testing::TestWithParam<ScreenShape> {};

TEST_P(MoveAreaTest, EveryItemStartsInsideItsMoveAreaAndCanReachItsTarget) {
    const ScreenShape& screen = GetParam();
    for (const ItemRow& row : kItems) {
        SCOPED_TRACE(row.name);
        GameHarness::Options options;
        options.width = screen.width;
        options.height = screen.height;
        options.platform = screen.platform;
        GameHarness game(options);
        scenesteps::show(game, row.scene());
        auto* chores = game.find<ChoreScene>();
        if (!chores) {
            ADD_FAILURE() << "no chore scene";
            continue;
        }
        for (int i = 1; i < row.stage; ++i)
            game.post(chores->getStages()[static_cast<size_t>(i - 1)].doneNotification);
        game.step();
        game.advance(row.before);
        for (const char* name : row.posts) game.post(name);
        game.advance(row.settle);
        TargetRectMoveItem* item = findItem(game, row.picture);
        if (!item) {
            std::string seen;
            for (TargetRectMoveItem* any : game.findAll<TargetRectMoveItem>())
                seen += " " + any->getStillName() + "(" + std::to_string(any->getTargetRects().size()) + ")";
            ADD_FAILURE() << "no item " << row.picture << "; items:" << seen;
            continue;
        }
        const Rect area = item->getMoveRect();
        const Point start = GameHarness::worldCenter(item);
        EXPECT_TRUE(grown(area, hd(kFirstStep), hd(kFirstStep)).containsPoint(start))
            << "rests at (" << start.x << ", " << start.y << "), area " << str(area);
        EXPECT_FALSE(item->getTargetRects().empty());
        for (const Rect& target : item->getTargetRects()) {
            if (row.reach != Reach::DropArea) {
                EXPECT_TRUE(marksANode(game, target))
                    << "no picture where the target is tested: " << str(target);
            }
            if (row.reach != Reach::Rub) {
                EXPECT_TRUE(target.intersectsRect(area))
                    << "target " << str(target) << ", area " << str(area);
            } else {
                // The rubbed picture as drawn, and where on the tool it is rubbed with.
                Rect surface = target;
                Point contact;
                if (auto* rubber = dynamic_cast<ScribbleHandler*>(item->getTargetDelegate())) {
                    contact = rubber->getContactOffset();
                    const engine::Size size = rubber->getDirt()->getTarget()->getContentSize();
                    const Point centre = rubber->getDirt()->convertToWorldSpace(Point(0, 0));
                    surface =
                        Rect(centre.x - size.width / 2, centre.y - size.height / 2, size.width, size.height);
                }
                // Where the tool's centre must go for its contact point to pass over all of the surface but
                // a brush's half at the rim.
                const float brushHalf = hd(48);
                Rect centres = grown(surface, -brushHalf, -brushHalf);
                centres.origin = centres.origin + contact;
                EXPECT_TRUE(inside(centres, area))
                    << "surface for the centre " << str(centres) << ", area " << str(area);
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, MoveAreaTest, testing::ValuesIn(kScreens),
                         [](const testing::TestParamInfo<ScreenShape>& s) {
                             return std::string(s.param.name);
                         });
