// The market set played through real touches: the shopping at the stall, then the fridge, from the home
// screen to the selection; its picks from visit to visit, its layout files gone wrong, and the HD set.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "activities/BuyVegetableLayer.h"
#include "activities/PutVegetableLayer.h"
#include "config/LayoutFiles.h"
#include "e2e/SceneSteps.h"
#include "engine/base/Log.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "kit/TargetRectMoveItem.h"
#include "scenes/MainScene.h"
#include "scenes/MarketScene.h"
#include "scenes/SelectScene.h"
#include "shell/GameNotifications.h"
#include "shell/ScreenValues.h"
#include "support/GameHarness.h"
#include "support/TempDir.h"

using engine::Point;
using engine::Rect;
using namespace scenesteps;

namespace {

const char* const kPut = "Sounds/purchase/put.mp3";
// From the layer's start to the moment the goods can be dragged (the card is down at about 3.3 s).
constexpr double kShopOpens = 3.5;
// A drop on the car: 0.2 s into it, 0.2 s back home.
constexpr double kIntoCarAndBack = 0.5;
// From the fridge's start to the first good out of the car (0.8 s and its 0.3 s hop).
constexpr double kFirstGoodOut = 1.2;
// The selection scrolls to its page before it settles.
constexpr double kSelectionScrolls = 3.1;
// A good dropped in its place: 0.3 s glide and two 0.1 s pops; the next one hops out in 0.3 s.
constexpr double kIntoPlace = 0.9;

// The log lines written while it lives.
struct CapturedLog {
    std::vector<std::string> lines;
    CapturedLog() {
        engine::Log::setStderrEnabled(false);
        engine::Log::setListener(
            [this](engine::LogLevel, const std::string& line) { lines.push_back(line); });
    }
    ~CapturedLog() {
        engine::Log::setListener({});
        engine::Log::setStderrEnabled(true);
    }
    int naming(const std::string& text) const {
        return static_cast<int>(std::count_if(lines.begin(), lines.end(),
                                              [&](const std::string& l) { return l.find(text) != l.npos; }));
    }
};

int posted(const GameHarness& game, const std::string& name) {
    return static_cast<int>(std::count_if(game.notifications().begin(), game.notifications().end(),
                                          [&](const GameHarness::Posted& p) { return p.name == name; }));
}

template <typename Layer>
std::vector<TargetRectMoveItem*> itemsOf(const Layer* layer) {
    std::vector<TargetRectMoveItem*> items;
    if (!layer) return items;
    for (engine::Node* child : layer->getChildren())
        if (auto* item = dynamic_cast<TargetRectMoveItem*>(child)) items.push_back(item);
    return items;
}

TargetRectMoveItem* goodOnTheDesk(const BuyVegetableLayer* layer, int id) {
    for (TargetRectMoveItem* item : itemsOf(layer))
        if (item->getTag() == id) return item;
    return nullptr;
}

Point middle(const Rect& r) {
    return Point(r.getMidX(), r.getMidY());
}

// The car where it stands, in world points.
Point carCentre(const BuyVegetableLayer* layer) {
    engine::Sprite* car = layer->getCar();
    const engine::Size size = car->getContentSize();
    return car->convertToWorldSpace(Point(size.width * 0.5f, size.height * 0.5f));
}

// A finger takes the good from the desk and lets go of it over the car; the good flies in and back.
void dropOnCar(GameHarness& game, const BuyVegetableLayer* layer, TargetRectMoveItem* good) {
    game.drag(GameHarness::worldCenter(good), carCentre(layer), 16);
    game.advance(kIntoCarAndBack);
}

// Buys every row of the card, one good after another; returns the drops made.
int buyEverything(GameHarness& game, const BuyVegetableLayer* layer) {
    int drops = 0;
    for (const HintData& row : layer->getHintRows()) {
        while (row.inUse() && !row.done() && drops < 40) {
            dropOnCar(game, layer, goodOnTheDesk(layer, row.id));
            ++drops;
        }
    }
    return drops;
}

TargetRectMoveItem* goodOutOfTheCar(const PutVegetableLayer* layer) {
    for (TargetRectMoveItem* item : itemsOf(layer))
        if (item->getTouchable()) return item;
    return nullptr;
}

// Puts every good the car brings into its place; returns how many.
int stockEverything(GameHarness& game, const PutVegetableLayer* layer) {
    int placed = 0;
    while (TargetRectMoveItem* good = goodOutOfTheCar(layer)) {
        game.drag(GameHarness::worldCenter(good), middle(good->getTargetRects()[0]), 16);
        game.advance(kIntoPlace);
        if (++placed > PutVegetableLayer::kDrawn) break;
    }
    return placed;
}

bool shows(const engine::Sprite* sprite, const std::string& picture) {
    return sprite && sprite->getTexture() && sprite->getTexture()->getPath().ends_with(picture);
}

// How many sprites of the layer show `picture` at `at` (layer points).
int shownAt(const engine::Node* layer, const std::string& picture, const Point& at) {
    int found = 0;
    for (engine::Node* child : layer->getChildren()) {
        auto* sprite = dynamic_cast<engine::Sprite*>(child);
        if (shows(sprite, "put_vegetables/" + picture) && sprite->getPosition().fuzzyEquals(at, 0.5f))
            ++found;
    }
    return found;
}

float hd(float v) {
    return resourceType == 1 ? v * 2 : v;
}

TEST(MarketSetTest, AChildPlaysTheWholeSetFromTheHomeScreen) {
    GameHarness game;
    auto* play = item(game.find<MainScene>()->getMenu(), MainScene::kTagPlay);
    ASSERT_NE(play, nullptr);
    game.tapNode(play);
    game.advance(1.1 + 3.1);
    SelectScene* selection = game.find<SelectScene>();
    ASSERT_NE(selection, nullptr);
    ASSERT_EQ(selection->getCurrentPage(), MarketScene::kPage);
    game.tap(Point(512, 384));
    game.advance(1.2);
    ASSERT_NE(game.find<MarketScene>(), nullptr);
    BuyVegetableLayer* shop = game.find<BuyVegetableLayer>();
    ASSERT_NE(shop, nullptr);
    game.advance(kShopOpens);

    // Three different goods, each 2 to 5.
    const auto& rows = shop->getHintRows();
    std::vector<int> ids;
    for (const HintData& row : rows) {
        EXPECT_TRUE(row.inUse());
        EXPECT_GE(row.count, 2);
        EXPECT_LE(row.count, 5);
        ids.push_back(row.id);
    }
    std::sort(ids.begin(), ids.end());
    EXPECT_EQ(std::unique(ids.begin(), ids.end()), ids.end());

    // A good not on the card goes back to the desk: no count, no sound of the shop.
    int offTheList = 1;
    while (std::find(ids.begin(), ids.end(), offTheList) != ids.end()) ++offTheList;
    TargetRectMoveItem* stranger = goodOnTheDesk(shop, offTheList);
    ASSERT_NE(stranger, nullptr);
    double since = game.now();
    dropOnCar(game, shop, stranger);
    EXPECT_EQ(posted(game, GameNotifications::updateHintData), 0);
    EXPECT_EQ(count(game.effects(since), kPut), 0);
    EXPECT_EQ(stranger->getPosition(), stranger->getStartLocation());
    EXPECT_FALSE(stranger->isVisible());

    // The first row bought to the end: the put sound for every drop, the last one included; then the
    // car takes no more of that good.
    const HintData& first = rows[0];
    const int wanted = first.count;
    since = game.now();
    for (int i = 0; i < wanted; ++i) dropOnCar(game, shop, goodOnTheDesk(shop, first.id));
    EXPECT_EQ(count(game.effects(since), kPut), wanted);
    EXPECT_TRUE(first.done());
    EXPECT_FALSE(first.countLabel->isVisible());
    game.advance(0.3);
    EXPECT_EQ(first.cancelMark->getOpacity(), 255);
    EXPECT_TRUE(goodOnTheDesk(shop, first.id)->getTargetRects().empty());
    since = game.now();
    const int countsBefore = posted(game, GameNotifications::updateHintData);
    const int others[] = {rows[1].count, rows[2].count};
    dropOnCar(game, shop, goodOnTheDesk(shop, first.id));
    EXPECT_EQ(posted(game, GameNotifications::updateHintData), countsBefore);
    EXPECT_EQ(count(game.effects(since), kPut), 0);
    EXPECT_EQ(rows[1].count, others[0]);
    EXPECT_EQ(rows[2].count, others[1]);

    // The rest bought: car and card leave together and the finish comes once.
    buyEverything(game, shop);
    game.advance(0.3 + 0.3 + 0.3 + 0.1);
    EXPECT_EQ(posted(game, GameNotifications::buyFinish), 1);
    PutVegetableLayer* fridge = game.find<PutVegetableLayer>();
    ASSERT_NE(fridge, nullptr);
    EXPECT_EQ(game.find<BuyVegetableLayer>(), nullptr);
    EXPECT_EQ(game.find<MarketScene>()->getStage(), 2);

    // The fridge: a good dropped outside its drop area hops back and brings no next one.
    game.advance(kFirstGoodOut);
    TargetRectMoveItem* good = goodOutOfTheCar(fridge);
    ASSERT_NE(good, nullptr);
    const Rect reach = good->getMoveRect();
    const Point outside(reach.getMidX(), reach.getMaxY() - 10);
    ASSERT_FALSE(good->getTargetRects()[0].containsPoint(outside));
    game.drag(GameHarness::worldCenter(good), outside, 16);
    game.advance(kIntoPlace);
    EXPECT_EQ(good->getPosition(), good->getStartLocation());
    EXPECT_TRUE(good->getTouchable());
    EXPECT_EQ(fridge->getShownCount(), 1);
    EXPECT_EQ(posted(game, GameNotifications::showNextItem), 0);

    // Five goods in their places; the fridge holds all seventeen and the five fixed contents.
    EXPECT_EQ(stockEverything(game, fridge), PutVegetableLayer::kDrawn);
    EXPECT_EQ(posted(game, GameNotifications::showNextItem), PutVegetableLayer::kDrawn);
    for (const PutVegetableConfig& g : fridge->getGoods())
        EXPECT_EQ(shownAt(fridge, g.stillName, Point(g.x, g.y)), 1) << g.stillName;
    EXPECT_EQ(fridge->getGoods().size(), 17u);
    for (const auto& fixed : PutVegetableLayer::kFixedContents)
        EXPECT_EQ(shownAt(fridge, fixed.picture, Point(fixed.x, fixed.y)), 1) << fixed.picture;

    // The set ends 2 s after the last good is in its place (0.5 s after its drop), on the selection's
    // page 2, once the selection has scrolled there.
    game.advance(2.0 - (kIntoPlace - 0.5) - 0.2);
    EXPECT_NE(game.find<MarketScene>(), nullptr);
    EXPECT_FALSE(game.inTransition());
    game.advance(0.3 + kFade + kSelectionScrolls);
    SelectScene* after = game.find<SelectScene>();
    ASSERT_NE(after, nullptr);
    EXPECT_EQ(after->getCurrentPage(), MarketScene::kNextPage);
    EXPECT_EQ(posted(game, GameNotifications::buyFinish), 1);
}

// Home confirmed in the 2 s between the last good and the end of the set goes home, and stays there.
TEST(MarketSetTest, HomeConfirmedBeforeTheSetEndsGoesHome) {
    GameHarness game;
    show(game, MarketScene::scene());
    game.post(GameNotifications::buyFinish);
    PutVegetableLayer* fridge = game.find<PutVegetableLayer>();
    ASSERT_NE(fridge, nullptr);
    game.advance(kFirstGoodOut);
    ASSERT_EQ(stockEverything(game, fridge), PutVegetableLayer::kDrawn);
    MarketScene* market = game.find<MarketScene>();
    game.tapNode(item(market->getMenu(), BaseScene::kTagHome));
    answer(game, true);
    game.advance(2.5 + kFade);
    EXPECT_NE(game.find<MainScene>(), nullptr);
    EXPECT_EQ(game.find<SelectScene>(), nullptr);
    EXPECT_FALSE(game.inTransition());
}

// The last good of a row tapped again while it flies into the car: it counts once, the row is done once,
// and nothing else changes (a second count used to take away a car the good no longer had).
TEST(MarketSetTest, AGoodTappedAgainOnItsWayIntoTheCarCountsOnce) {
    GameHarness game;
    show(game, MarketScene::scene());
    BuyVegetableLayer* shop = game.find<BuyVegetableLayer>();
    ASSERT_NE(shop, nullptr);
    game.advance(kShopOpens);
    const HintData& row = shop->getHintRows()[0];
    const int wanted = row.count;
    const int others[] = {shop->getHintRows()[1].count, shop->getHintRows()[2].count};
    TargetRectMoveItem* good = goodOnTheDesk(shop, row.id);
    for (int i = 0; i < wanted; ++i) {
        game.drag(GameHarness::worldCenter(good), carCentre(shop), 16);
        for (int tap = 0; tap < 3; ++tap) game.tap(GameHarness::worldCenter(good));  // within 0.1 s
        game.advance(kIntoCarAndBack);
    }
    EXPECT_EQ(posted(game, GameNotifications::updateHintData), wanted);
    EXPECT_TRUE(row.done());
    EXPECT_TRUE(good->getTargetRects().empty());
    EXPECT_EQ(shop->getHintRows()[1].count, others[0]);
    EXPECT_EQ(shop->getHintRows()[2].count, others[1]);
}

struct Visit {
    std::vector<int> rows;  // ids and counts of the card
    std::vector<int> fridge;
};

Visit visit(GameHarness& game) {
    Visit v;
    show(game, MarketScene::scene());
    for (const HintData& row : game.find<BuyVegetableLayer>()->getHintRows()) {
        v.rows.push_back(row.id);
        v.rows.push_back(row.count);
    }
    game.post(GameNotifications::buyFinish);
    v.fridge = game.find<PutVegetableLayer>()->getPicks();
    return v;
}

TEST(MarketSetTest, EachVisitPicksAfresh) {
    GameHarness game;
    const Visit one = visit(game);
    const Visit two = visit(game);
    EXPECT_NE(one.rows, two.rows);
    EXPECT_NE(one.fridge, two.fridge);
    for (const Visit& v : {one, two}) {
        ASSERT_EQ(v.fridge.size(), 5u);
        std::vector<int> ids = v.fridge;
        std::sort(ids.begin(), ids.end());
        EXPECT_EQ(std::unique(ids.begin(), ids.end()), ids.end());
        EXPECT_GE(ids.front(), 1);
        EXPECT_LE(ids.back(), 17);
    }
}

// --- the layout files gone wrong ------------------------------------------------------------------

// A layout text of `records`, each written with the keys the game reads.
template <typename Config>
std::string layoutText(const std::vector<Config>& records, const char* rectKey) {
    std::string text = "{\"vegetable\": [";
    for (size_t i = 0; i < records.size(); ++i) {
        const Config& r = records[i];
        char rect[96];
        std::snprintf(rect, sizeof rect, "%d %d %d %d", static_cast<int>(r.x - 58),
                      static_cast<int>(r.y - 58), 117, 117);
        text += (i ? ", " : "") + std::string("{\"id\": ") + std::to_string(r.id) +
                ", \"x\": " + std::to_string(r.x) + ", \"y\": " + std::to_string(r.y) + ", \"" + rectKey +
                "\": \"" + rect + "\", \"stillName\": \"" + r.stillName + "\", \"handMovingName\": \"" +
                r.handMovingName + "\", \"selectEffect\": \"" + r.selectEffect + "\"}";
    }
    return text + "]}";
}

// The game's records changed as a case says: the first `keep`, then more ids past the last (with the
// first good's pictures) until there are `upTo`, and one record again when `repeat`.
template <typename Config>
std::vector<Config> changed(std::vector<Config> records, size_t keep, size_t upTo, bool repeat) {
    if (records.size() > keep) records.resize(keep);
    const Config model = records.front();
    while (records.size() < upTo) {
        Config more = model;
        more.id = static_cast<int>(records.size()) + 1;
        records.push_back(more);
    }
    if (repeat) records.push_back(records[1]);
    return records;
}

struct FaultCase {
    const char* name;
    enum class Text { Missing, Empty, NotJson, Records } text;
    size_t keep;     // records kept from the game's file
    size_t upTo;     // ids added past the end until the file holds this many
    bool repeat;     // one id given twice
    bool logsALine;  // the layer says what it left out, naming the file
};

const FaultCase kFaultCases[] = {
    {"whole", FaultCase::Text::Records, 99, 0, false, false},
    {"missing", FaultCase::Text::Missing, 0, 0, false, true},
    {"empty", FaultCase::Text::Empty, 0, 0, false, true},
    {"not_json", FaultCase::Text::NotJson, 0, 0, false, true},
    {"three_records", FaultCase::Text::Records, 3, 0, false, true},
    {"twenty_records", FaultCase::Text::Records, 99, 20, false, true},
    {"repeated_id", FaultCase::Text::Records, 99, 0, true, true},
};

void PrintTo(const FaultCase& c, std::ostream* os) {
    *os << c.name;
}

class MarketLayoutFaultTest : public testing::TestWithParam<FaultCase> {
protected:
    // Writes the case's file for the game's file `name` and reads it with the game's manager `Manager`.
    template <typename Manager, typename Config>
    std::vector<Config> readCase(const std::string& name, const char* rectKey) {
        const FaultCase& c = GetParam();
        const std::string path = dir.file(name);
        const std::vector<Config> game =
            Manager(std::string(HOUSEWORK_SOURCE_DIR) + "/Resources/" + name).getAllToolConfig();
        if (c.text != FaultCase::Text::Missing) {
            std::ofstream out(path);
            if (c.text == FaultCase::Text::NotJson) out << "{\"vegetable\": [{\"id\": 1,";
            if (c.text == FaultCase::Text::Records)
                out << layoutText(changed(game, c.keep, c.upTo, c.repeat), rectKey);
        }
        return Manager(path).getAllToolConfig();
    }
    TempDir dir;
};

// The shop is played to its end (or ends at once without goods), whatever the file: the card names only
// goods on the desk, and the layer says once, naming the file, what it left out.
TEST_P(MarketLayoutFaultTest, TheShopIsPlayedToItsEnd) {
    GameHarness game;
    CapturedLog log;
    const auto records =
        readCase<VegetableConfigManager, VegetableConfig>(VegetableConfigManager::kFileName, "actionRect");
    engine::Scene* scene = engine::Scene::create();
    BuyVegetableLayer* shop = BuyVegetableLayer::createWithGoods(records);
    ASSERT_NE(shop, nullptr);
    scene->addChild(shop);
    show(game, scene);
    EXPECT_EQ(log.naming(VegetableConfigManager::kFileName), GetParam().logsALine ? 1 : 0);
    EXPECT_LE(shop->getGoods().size(), 9u);
    game.advance(kShopOpens);
    for (const HintData& row : shop->getHintRows()) {
        if (!row.inUse()) continue;
        EXPECT_NE(goodOnTheDesk(shop, row.id), nullptr) << "row " << row.id << " is not on the desk";
    }
    buyEverything(game, shop);
    game.advance(1.2);
    EXPECT_EQ(posted(game, GameNotifications::buyFinish), 1);
}

// The fridge brings what the file has (five goods, fewer when it has fewer) and finishes.
TEST_P(MarketLayoutFaultTest, TheFridgeIsPlayedToItsEnd) {
    GameHarness game;
    CapturedLog log;
    const auto records = readCase<PutVegetableConfigManager, PutVegetableConfig>(
        PutVegetableConfigManager::kFileName, "targetRect");
    engine::Scene* scene = engine::Scene::create();
    PutVegetableLayer* fridge = PutVegetableLayer::createWithGoods(records);
    ASSERT_NE(fridge, nullptr);
    scene->addChild(fridge);
    show(game, scene);
    EXPECT_EQ(log.naming(PutVegetableConfigManager::kFileName), GetParam().logsALine ? 1 : 0);
    EXPECT_LE(fridge->getGoods().size(), 17u);
    const int drawn = static_cast<int>(std::min<size_t>(5, fridge->getGoods().size()));
    EXPECT_EQ(fridge->getDrawnCount(), drawn);
    game.advance(kFirstGoodOut);
    EXPECT_EQ(stockEverything(game, fridge), drawn);
    EXPECT_TRUE(fridge->isFinished());
    game.advance(2.1);
}

INSTANTIATE_TEST_SUITE_P(Files, MarketLayoutFaultTest, testing::ValuesIn(kFaultCases),
                         [](const auto& param) { return std::string(param.param.name); });

// --- screens ---------------------------------------------------------------------------------------

struct Screen {
    const char* name;
    int width, height;
    int platform;
    int resourceType;
};

void PrintTo(const Screen& s, std::ostream* os) {
    *os << s.name;
}

class MarketScreenTest : public testing::TestWithParam<Screen> {};

// On the HD set every design coordinate is doubled once: the card's rows and their label size, the
// fridge's places and drop areas; the blank margins are the screen's own and are added once, not doubled.
TEST_P(MarketScreenTest, TheLayoutFollowsTheResourceSet) {
    GameHarness::Options options;
    options.width = GetParam().width;
    options.height = GetParam().height;
    options.platform = GetParam().platform;
    GameHarness game(options);
    ASSERT_EQ(resourceType, GetParam().resourceType);
    show(game, MarketScene::scene());
    const BuyVegetableLayer* shop = game.find<BuyVegetableLayer>();
    ASSERT_NE(shop, nullptr);
    const float rowY[] = {135, 88, 41};
    for (size_t k = 0; k < 3; ++k) {
        const HintData& row = shop->getHintRows()[k];
        EXPECT_FLOAT_EQ(row.picture->getPosition().y, hd(rowY[k]));
        EXPECT_FLOAT_EQ(row.picture->getPosition().x, hd(29.5f));
        EXPECT_FLOAT_EQ(row.countLabel->getFontSize(), hd(30));
        EXPECT_EQ(row.countLabel->getPosition(), Point(hd(95), hd(rowY[k])));
    }
    game.post(GameNotifications::buyFinish);
    const PutVegetableLayer* fridge = game.find<PutVegetableLayer>();
    ASSERT_NE(fridge, nullptr);
    for (const PutVegetableHandler& handler : fridge->getPutHandlers()) {
        const TargetRectMoveItem* item = handler.getTargetRectMoveItem();
        ASSERT_NE(item, nullptr);
        std::optional<PutVegetableConfig> record;
        for (const PutVegetableConfig& g : fridge->getGoods())
            if (item->getStillName().ends_with("/" + g.stillName)) record = g;
        ASSERT_TRUE(record);
        EXPECT_EQ(handler.getTargetPosition(), Point(hd(record->x), hd(record->y)));
        const Rect& area = item->getTargetRects()[0];
        EXPECT_FLOAT_EQ(area.origin.x, hd(record->rect.origin.x) + blankArea_width);
        EXPECT_FLOAT_EQ(area.origin.y, hd(record->rect.origin.y) + blankArea_height);
        EXPECT_FLOAT_EQ(area.size.width, hd(record->rect.size.width));
        EXPECT_FLOAT_EQ(area.size.height, hd(record->rect.size.height));
        // The good's place on screen lies inside its drop area.
        EXPECT_TRUE(area.containsPoint(fridge->convertToWorldSpace(handler.getTargetPosition())));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Screens, MarketScreenTest,
    testing::Values(Screen{"standard", 1024, 768, engine::Application::kPlatformLinux, 0},
                    Screen{"phone_20_9", 2400, 1080, engine::Application::kPlatformAndroid, 0},
                    Screen{"wide_16_9", 1920, 1080, engine::Application::kPlatformLinux, 1},
                    Screen{"square", 1024, 1024, engine::Application::kPlatformLinux, 0},
                    Screen{"tablet_hd", 2048, 1536, engine::Application::kPlatformIPad, 1},
                    Screen{"wide_hd", 2400, 1080, engine::Application::kPlatformIPad, 1}),
    [](const testing::TestParamInfo<Screen>& s) { return std::string(s.param.name); });

}  // namespace
