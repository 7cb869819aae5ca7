// A damaged picture or font never locks a child in: the activity built of it still plays to its end, the
// home screen still leads on, and the question Back asks can still be answered; each damaged file says so
// in the log. Each case runs in a process of its own (fonts are cached per process).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>
#include <vector>

#include "autoplay/AutoplayBot.h"
#include "autoplay/ScreenSurvey.h"
#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "scenes/CleanScene.h"
#include "scenes/Dialog.h"
#include "scenes/SelectScene.h"
#include "support/GameHarness.h"
#include "support/TempDir.h"
#include "tests/e2e/SceneSteps.h"

using autoplay::AutoplayBot;
using autoplay::ScreenSurvey;
using namespace scenesteps;

namespace {

enum class Check { TheCleaningSetFinishes, BackStillAsksAndIsAnswered };

struct BrokenFile {
    const char* name;
    const char* file;  // under Resources/
    Check check;
};
void PrintTo(const BrokenFile& c, std::ostream* os) {
    *os << c.file;
}

// Garbage in place of the file, found before the real one (a search path over the resource root).
class BrokenFilesTest : public testing::TestWithParam<BrokenFile> {
protected:
    void SetUp() override {
        const std::string broken = overlay_.file(GetParam().file);
        std::filesystem::create_directories(std::filesystem::path(broken).parent_path());
        std::ofstream(broken, std::ios::binary) << "this is not what the name says\n";
        engine::FileUtils::getInstance()->setSearchPaths({overlay_.path()});
        engine::Log::setListener([this](engine::LogLevel, const std::string& line) {
            if (line.find(GetParam().file) != std::string::npos) lines_.push_back(line);
        });
    }
    void TearDown() override {
        engine::Log::setListener(nullptr);
        engine::FileUtils::getInstance()->setSearchPaths({});
    }
    TempDir overlay_;
    std::vector<std::string> lines_;
};

TEST_P(BrokenFilesTest, NothingLocksTheChildIn) {
    GameHarness game;
    if (GetParam().check == Check::TheCleaningSetFinishes) {
        AutoplayBot bot({1, AutoplayBot::pageOfSet("cleaning")});
        while (!bot.isDone() && !bot.isStuck() && game.now() < 240) {
            game.step();
            bot.afterFrame(ScreenSurvey::take(), game.now());
        }
        EXPECT_TRUE(bot.isDone()) << bot.report();
        EXPECT_EQ(bot.setsFinished(), 1);
    } else {
        show(game, CleanScene::scene());
        for (const bool stay : {true, false}) {
            SCOPED_TRACE(stay ? "no, stay" : "yes, go");
            game.pressBack();
            ASSERT_NE(game.find<Dialog>(), nullptr);
            answer(game, !stay);
            EXPECT_EQ(game.find<Dialog>(), nullptr);
        }
        game.advance(kFade + 3.1);
        EXPECT_EQ(game.find<CleanScene>(), nullptr);  // the answer "yes" took the child out
    }
    EXPECT_FALSE(lines_.empty()) << "no log line names " << GetParam().file;
}

INSTANTIATE_TEST_SUITE_P(
    Files, BrokenFilesTest,
    testing::Values(BrokenFile{"mop", "Content/bedroom/mop.png", Check::TheCleaningSetFinishes},
                    BrokenFile{"bedroom_blot", "Content/bedroom/blot.png", Check::TheCleaningSetFinishes},
                    BrokenFile{"trash", "Content/bedroom/trash_1.png", Check::TheCleaningSetFinishes},
                    BrokenFile{"desk_blot", "Content/kitchen/desk_blot.png", Check::TheCleaningSetFinishes},
                    BrokenFile{"towel", "Content/dining_table/towel.png", Check::TheCleaningSetFinishes},
                    BrokenFile{"brush", "UI/pen/brush_96.png", Check::TheCleaningSetFinishes},
                    BrokenFile{"play_button", "UI/home_page/home_btn_play.png",
                               Check::TheCleaningSetFinishes},
                    BrokenFile{"font", "fonts/Marker Felt.ttf", Check::BackStillAsksAndIsAnswered},
                    BrokenFile{"dialog_box", "UI/popup_box.png", Check::BackStillAsksAndIsAnswered},
                    BrokenFile{"no_button", "UI/pop_btn_negative.png", Check::BackStillAsksAndIsAnswered}),
    [](const testing::TestParamInfo<BrokenFile>& p) { return std::string(p.param.name); });

}  // namespace
