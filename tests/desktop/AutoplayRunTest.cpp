// The real program, headless, playing the cleaning set by itself.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

#include "ProgramRun.h"
#include "support/TempDir.h"

TEST(AutoplayRunTest, TheSameRunTwiceGivesTheSameStoryboard) {
    TempDir dir;
    const std::string args =
        "--headless --autoplay --start-set cleaning --sets 1 --seconds 300 --storyboard ";
    const ProgramRun first = runProgram(args + dir.file("first"), dir);
    const ProgramRun second = runProgram(args + dir.file("second"), dir);
    ASSERT_EQ(first.code, 0);
    ASSERT_EQ(second.code, 0);

    const auto a = picturesIn(dir.file("first"));
    const auto b = picturesIn(dir.file("second"));
    ASSERT_GE(a.size(), 6u);  // home, selection, bedroom, kitchen, back on the selection, and some in between
    ASSERT_EQ(a.size(), b.size());
    for (auto ia = a.begin(), ib = b.begin(); ia != a.end(); ++ia, ++ib) {
        EXPECT_EQ(ia->first, ib->first);
        EXPECT_TRUE(ia->second == ib->second) << ia->first << " differs";
    }
    // In order: the home screen, the selection, both cleaning activities, the selection again.
    const char* const stages[] = {"MainScene", "SelectScene", "CleanScene-BedroomLayer",
                                  "CleanScene-KitchenLayer", "SelectScene"};
    auto it = a.begin();
    for (const char* stage : stages) {
        while (it != a.end() && it->first.find(stage) == std::string::npos) ++it;
        EXPECT_NE(it, a.end()) << stage;
    }
    std::ifstream index(dir.file("first/index.html"));
    const std::string html((std::istreambuf_iterator<char>(index)), std::istreambuf_iterator<char>());
    for (const auto& [name, bytes] : a) EXPECT_NE(html.find(name), std::string::npos) << name;
    // Each activity's closing burst is caught at its fullest, not left to the periodic beat.
    for (const char* stage : {"CleanScene/BedroomLayer", "CleanScene/KitchenLayer"})
        EXPECT_NE(html.find(std::string(stage) + " <small>(finish)"), std::string::npos) << stage;

    // The first picture is the home screen as it opened, before the bot's first tap: the same picture
    // a run without the bot takes.
    const ProgramRun untouched =
        runProgram("--headless --frames 3 --storyboard " + dir.file("untouched"), dir);
    ASSERT_EQ(untouched.code, 0);
    const auto alone = picturesIn(dir.file("untouched"));
    ASSERT_FALSE(alone.empty());
    EXPECT_EQ(alone.begin()->first, a.begin()->first);
    EXPECT_TRUE(alone.begin()->second == a.begin()->second)
        << "the bot's first touch shows in the first picture";
}

TEST(AutoplayRunTest, BenchPrintsFiguresForEveryStageVisited) {
    TempDir dir;
    const ProgramRun run = runProgram("--headless --autoplay --start-set cleaning --seconds 8 --bench", dir);
    ASSERT_EQ(run.code, 0);
    // A scene change is two stages, each half of the fade named by the scene it draws.
    for (const char* stage : {"\"MainScene\"", "\"SelectScene\"", "\"transition out of MainScene\"",
                              "\"transition into SelectScene\"", "\"CleanScene/BedroomLayer\""})
        EXPECT_NE(run.out.find(std::string("\"stage\":") + stage), std::string::npos) << stage << "\n"
                                                                                      << run.out;
    EXPECT_NE(run.out.find("\"p95\":"), std::string::npos);
}

namespace {

// A data folder of links to every file of Resources/ but those named in `missing` (paths inside it).
std::string resourcesWithout(const TempDir& dir, const std::set<std::string>& missing) {
    namespace fs = std::filesystem;
    const fs::path from = fs::path(HOUSEWORK_SOURCE_DIR) / "Resources";
    const fs::path to = dir.file("data");
    fs::create_directories(to);
    for (const auto& entry : fs::recursive_directory_iterator(from)) {
        const fs::path inside = fs::relative(entry.path(), from);
        if (entry.is_directory()) {
            fs::create_directories(to / inside);
        } else if (!missing.count(inside.generic_string())) {
            fs::create_symlink(entry.path(), to / inside);
        }
    }
    return to.string();
}

}  // namespace

TEST(AutoplayRunTest, TheBotPlaysOnWithoutThePageIndicatorPicture) {
    TempDir dir;
    const std::string data =
        resourcesWithout(dir, {"UI/scene_select/page_default.png", "UI-HD/scene_select/page_default.png"});
    const ProgramRun run = runProgram(
        "--headless --autoplay --start-set cleaning --sets 1 --seconds 300 --data-dir " + data, dir);
    EXPECT_EQ(run.code, 0) << run.err;
    EXPECT_NE(run.err.find("chore set 1 finished"), std::string::npos) << run.err;
}
