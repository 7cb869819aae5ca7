// The layout files of the market goods: record order, value types, rectangle texts, defaults, bad
// files, and the game's own two files.
#include <gtest/gtest.h>

#include <cfloat>
#include <filesystem>
#include <fstream>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "config/LayoutFileParser.h"
#include "config/LayoutFiles.h"
#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/Image.h"
#include "support/TempDir.h"

using engine::Rect;

namespace {

const std::string kData = std::string(HOUSEWORK_TEST_DATA) + "/config/";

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
};

std::vector<int> idsOf(const std::vector<VegetableConfig>& configs) {
    std::vector<int> ids;
    for (const VegetableConfig& c : configs) ids.push_back(c.id);
    return ids;
}

TEST(LayoutFileTest, GroupsAndRecordsKeepDocumentOrder) {
    struct Case {
        const char* file;
        std::vector<int> ids;
    };
    const Case cases[] = {
        // the second group is an object of records; a lone value holds none; a record that is not an
        // object gives one with every default
        {"two_groups.json", {1, 2, 3, 0}},
        {"array_root.json", {4, 5, 6}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        CapturedLog log;
        VegetableConfigManager manager(kData + c.file);
        EXPECT_EQ(idsOf(manager.getAllToolConfig()), c.ids);
        EXPECT_TRUE(log.lines.empty());
    }
    VegetableConfigManager groups(kData + "two_groups.json");
    EXPECT_EQ(groups.getAllToolConfig()[2].stillName, "third.png");
}

TEST(LayoutFileTest, ARecordReadsEveryKeyWithItsType) {
    VegetableConfigManager manager(kData + "records.json");
    const VegetableConfig& r = manager.getAllToolConfig().at(0);
    EXPECT_EQ(r.id, 1);
    EXPECT_FLOAT_EQ(r.x, 12.75f);  // coordinates keep their fractions
    EXPECT_FLOAT_EQ(r.y, -3.5f);
    EXPECT_EQ(r.rect, Rect(80, 120, 300, 200));
    EXPECT_EQ(r.stillName, "tomato.png");
    EXPECT_EQ(r.handMovingName, "tomato_1.png");
    EXPECT_EQ(r.selectEffect, "Sounds/purchase/pop.mp3");
    EXPECT_EQ(r.moveEffect, "move.mp3");
    EXPECT_EQ(r.workEffect, "work.mp3");
    EXPECT_TRUE(r.enableTouch);

    // The fridge's manager reads the other rectangle key from the same text.
    PutVegetableConfigManager put(kData + "records.json");
    EXPECT_EQ(put.getAllToolConfig().at(0).rect, Rect(1, 2, 3, 4));
    EXPECT_EQ(put.getAllToolConfig().at(3).rect, Rect());
}

TEST(LayoutFileTest, MissingKeysAndValuesOfAnotherTypeKeepTheDefaults) {
    VegetableConfigManager manager(kData + "records.json");
    const auto& all = manager.getAllToolConfig();
    ASSERT_EQ(all.size(), 9u);
    for (size_t i : {size_t{1}, size_t{7}}) {
        SCOPED_TRACE(i);
        const VegetableConfig& r = all[i];
        EXPECT_EQ(r.id, i == 1 ? 2 : 0);
        EXPECT_EQ(r.x, 0.0f);
        EXPECT_EQ(r.y, 0.0f);
        EXPECT_EQ(r.rect, Rect());
        EXPECT_EQ(r.stillName, "");
        EXPECT_EQ(r.handMovingName, "");
        EXPECT_EQ(r.selectEffect, "");
        EXPECT_FALSE(r.enableTouch);
    }
    // Names are case-sensitive; a key given twice takes its last value.
    EXPECT_EQ(all[2].id, 4);
    EXPECT_EQ(all[2].stillName, "");
    // A fractional id is cut off; a coordinate beyond a float's range is held at the largest float.
    EXPECT_EQ(all[8].id, 7);
    EXPECT_EQ(all[8].x, FLT_MAX);
}

TEST(LayoutFileTest, RectangleTextsReadLikeIntegers) {
    VegetableConfigManager manager(kData + "records.json");
    const auto& all = manager.getAllToolConfig();
    EXPECT_EQ(all.at(3).rect, Rect(10, 20, 30, 0));   // three numbers
    EXPECT_EQ(all.at(4).rect, Rect(10, 20, 30, 40));  // leading and repeated spaces, five numbers
    EXPECT_EQ(all.at(5).rect, Rect(1, 2, 3, 4));      // 1.9 is cut to 1
    EXPECT_EQ(all.at(6).rect, Rect(0, 20, 0, 40));    // fields without leading digits give 0
}

TEST(LayoutFileTest, BadFilesGiveNoRecordsAndTheirLogLine) {
    struct Case {
        const char* file;
        const char* line;  // nullptr: silently empty
    };
    const Case cases[] = {
        {"invalid.json", "jsonData is invalid!!!"},
        {"scalar_root.json", "mainNode is invalid!!!"},
        {"empty.json", nullptr},
        {"no_such_file.json", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        CapturedLog log;
        PutVegetableConfigManager manager(kData + c.file);
        EXPECT_TRUE(manager.getAllToolConfig().empty());
        if (c.line) {
            ASSERT_EQ(log.lines.size(), 1u);
            EXPECT_NE(log.lines[0].find(c.line), std::string::npos) << log.lines[0];
        } else {
            EXPECT_TRUE(log.lines.empty());
        }
    }
}

TEST(LayoutFileTest, AFileOverOneMebibyteIsRefusedWithALogLine) {
    TempDir dir;
    {
        std::ofstream out(dir.file("big.json"));
        out << "{\"vegetable\": [{\"id\": 1}]}";
        out << std::string(LayoutFileParser::kMaxFileBytes, ' ');
    }
    CapturedLog log;
    VegetableConfigManager manager(dir.file("big.json"));
    EXPECT_TRUE(manager.getAllToolConfig().empty());
    EXPECT_EQ(log.lines.size(), 1u);
}

TEST(LayoutFileTest, TextAfterANulByteIsIgnored) {
    const std::string text("{\"vegetable\": [{\"id\": 1}]}\0 trailing bytes", 42);
    const std::vector<LayoutRecord> records = LayoutFileParser::parseText(text, "actionRect");
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].id, 1);
}

// The game's manager reads its file from the search paths on first use and never again: the file is
// removed after the first call, and later calls neither read (a missing file would log) nor change.
TEST(LayoutFileTest, TheGamesManagerReadsItsFileOnce) {
    TempDir dir;
    const std::string name = VegetableConfigManager::kFileName;
    std::filesystem::copy_file(std::string(HOUSEWORK_SOURCE_DIR) + "/Resources/" + name, dir.file(name));
    engine::FileUtils* files = engine::FileUtils::getInstance();
    const std::vector<std::string> saved = files->getSearchPaths();
    files->setSearchPaths({dir.path()});
    const size_t first = SingleTon<VegetableConfigManager>::getInstance()->getAllToolConfig().size();
    std::filesystem::remove(dir.file(name));
    CapturedLog log;
    for (int i = 0; i < 100; ++i) {
        EXPECT_EQ(SingleTon<VegetableConfigManager>::getInstance()->getAllToolConfig().size(), first);
    }
    files->setSearchPaths(saved);
    EXPECT_EQ(first, 9u);
    EXPECT_TRUE(log.lines.empty());
}

// What the two activities need of the game's files: each id once (1 to 9 for the market, 1 to 17
// for the fridge), pictures and a pick-up sound that exists, and for the fridge a drop area around
// the good's place.
TEST(LayoutFileTest, TheGamesFilesHoldEveryGoodOnce) {
    const std::string resources = std::string(HOUSEWORK_SOURCE_DIR) + "/Resources/";
    auto check = [&](const auto& configs, int count) {
        std::set<int> ids;
        for (const auto& c : configs) {
            SCOPED_TRACE(c.id);
            ids.insert(c.id);
            EXPECT_FALSE(c.stillName.empty());
            EXPECT_FALSE(c.handMovingName.empty());
            EXPECT_TRUE(std::filesystem::exists(resources + c.selectEffect)) << c.selectEffect;
        }
        EXPECT_EQ(configs.size(), static_cast<size_t>(count));
        EXPECT_EQ(ids.size(), static_cast<size_t>(count));
        EXPECT_EQ(*ids.begin(), 1);
        EXPECT_EQ(*ids.rbegin(), count);
    };
    VegetableConfigManager buy(resources + VegetableConfigManager::kFileName);
    check(buy.getAllToolConfig(), 9);
    PutVegetableConfigManager put(resources + PutVegetableConfigManager::kFileName);
    check(put.getAllToolConfig(), 17);
    for (const PutVegetableConfig& c : put.getAllToolConfig()) {
        EXPECT_TRUE(c.rect.containsPoint(engine::Point(c.x, c.y))) << c.id;
    }
}

// Where a picture of `size` stands when centred on (x, y), in design points of the standard set.
Rect placeOf(float x, float y, const engine::Size& size) {
    return Rect(x - size.width / 2, y - size.height / 2, size.width, size.height);
}

// Strictly overlapping: pictures that only touch along an edge do not hide one another.
bool overlap(const Rect& a, const Rect& b) {
    return a.getMinX() < b.getMaxX() && b.getMinX() < a.getMaxX() && a.getMinY() < b.getMaxY() &&
           b.getMinY() < a.getMaxY();
}

// The size of a picture of the standard set, or nothing when it cannot be read.
std::optional<engine::Size> pictureSize(const std::string& path) {
    engine::Image* image = engine::Image::createWithFile(path);
    if (!image) return std::nullopt;
    return engine::Size(static_cast<float>(image->getWidth()), static_cast<float>(image->getHeight()));
}

// The layout files are made by the art build from the source that draws the pictures; this checks
// them against the pictures as rendered: each named picture exists in both sets, each pick-up sound is
// one of the market's, the goods on the desk stand on the desk and apart, and in the fridge each drop
// area holds its good's whole picture and no two goods (nor the fridge's fixed milk and tins, the car, a
// good hopping out of it) take the same room.
TEST(LayoutFileTest, TheGamesFilesMatchTheirPictures) {
    const std::string resources = std::string(HOUSEWORK_SOURCE_DIR) + "/Resources/";
    struct Placed {
        std::string name;
        Rect place;
    };
    auto placesOf = [&](const auto& configs, const std::string& folder) {
        std::vector<Placed> placed;
        for (const auto& c : configs) {
            SCOPED_TRACE(c.stillName);
            for (const std::string& name : {c.stillName, c.handMovingName}) {
                EXPECT_TRUE(pictureSize(resources + "Content/" + folder + name)) << name;
                EXPECT_TRUE(std::filesystem::exists(resources + "Content-HD/" + folder + name)) << name;
            }
            // Picking a good up sounds like the market.
            EXPECT_TRUE(c.selectEffect.starts_with("Sounds/purchase/")) << c.selectEffect;
            if (auto size = pictureSize(resources + "Content/" + folder + c.stillName))
                placed.push_back({c.stillName, placeOf(c.x, c.y, *size)});
        }
        return placed;
    };
    auto expectApart = [](const std::vector<Placed>& placed) {
        for (size_t i = 0; i < placed.size(); ++i) {
            for (size_t j = i + 1; j < placed.size(); ++j)
                EXPECT_FALSE(overlap(placed[i].place, placed[j].place))
                    << placed[i].name << " and " << placed[j].name;
        }
    };

    const std::string buyFolder = "vegetables/buy_vegetables/";
    VegetableConfigManager buy(resources + VegetableConfigManager::kFileName);
    const std::vector<Placed> desk = placesOf(buy.getAllToolConfig(), buyFolder);
    ASSERT_EQ(desk.size(), 9u);
    const auto deskSize = pictureSize(resources + "Content/" + buyFolder + "desk.png");
    ASSERT_TRUE(deskSize);
    const Rect deskPlace = placeOf(528, 388.5f, *deskSize);
    for (const Placed& p : desk) {
        EXPECT_TRUE(deskPlace.containsPoint(p.place.origin) &&
                    deskPlace.containsPoint(engine::Point(p.place.getMaxX(), p.place.getMaxY())))
            << p.name << " is off the desk";
    }
    expectApart(desk);

    const std::string putFolder = "vegetables/put_vegetables/";
    PutVegetableConfigManager put(resources + PutVegetableConfigManager::kFileName);
    std::vector<Placed> fridge = placesOf(put.getAllToolConfig(), putFolder);
    ASSERT_EQ(fridge.size(), 17u);
    for (size_t i = 0; i < fridge.size(); ++i) {
        const Rect& area = put.getAllToolConfig()[i].rect;
        const Rect& place = fridge[i].place;
        EXPECT_TRUE(area.containsPoint(place.origin) &&
                    area.containsPoint(engine::Point(place.getMaxX(), place.getMaxY())))
            << fridge[i].name << "'s drop area does not hold its picture";
    }
    const struct {
        const char* name;
        engine::Point at;
    } fixedContents[] = {{"icebox_milk.png", {128.5f, 542.5f}},
                         {"icebox_milk.png", {348.5f, 542.5f}},
                         {"icebox_tin.png", {293, 395}},
                         {"icebox_tin.png", {158, 266}},
                         {"icebox_tin.png", {428, 266}}};
    for (const auto& f : fixedContents) {
        const auto size = pictureSize(resources + "Content/" + putFolder + f.name);
        ASSERT_TRUE(size) << f.name;
        fridge.push_back({f.name, placeOf(f.at.x, f.at.y, *size)});
    }
    // The car stands in front of the fridge, and each good hops out of it to (287, 200): neither may hide
    // a good in its place.
    const auto carSize = pictureSize(resources + "Content/" + putFolder + "car.png");
    ASSERT_TRUE(carSize);
    expectApart(fridge);
    const Placed inFront[] = {
        {"the car", placeOf(287, 71, *carSize)},
        {"a good hopping out of the car", placeOf(287, 200, fridge.front().place.size)}};
    for (const Placed& front : inFront) {
        for (const Placed& p : fridge)
            EXPECT_FALSE(overlap(front.place, p.place)) << front.name << " hides " << p.name;
    }
}

}  // namespace
