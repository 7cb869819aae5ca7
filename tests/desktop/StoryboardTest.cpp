/*
 * Checks how Storyboard names its pictures, which old files it removes on opening, and what it
 * writes when it keeps a frame. The tests work on real temporary folders: `open` prepares the
 * folder, `keep` adds a picture to it, and `pictures` and `indexPath` lead back to the files,
 * which are then read and compared.
 */
#include "desktop/Storyboard.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "ProgramRun.h"
#include "autoplay/ScreenSurvey.h"
#include "engine/base/RefPtr.h"
#include "engine/render/Image.h"
#include "support/TempDir.h"

using autoplay::ScreenSurvey;
using desktop::Storyboard;

namespace {

// Returns a set because a directory listing has no fixed order. Only the folder itself is listed,
// not what lies inside its subfolders.
std::set<std::string> filesIn(const std::string& dir) {
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(dir))
        names.insert(entry.path().filename().string());
    return names;
}

}  // namespace

TEST(StoryboardTest, FileNamesCarryTheSequenceTheTimeAndTheStage) {
    // The sequence is padded to four digits and the time to four before the point and two after,
    // so 42.5 becomes 0042.50 and 1234.567 rounds to 1234.57. A slash in the stage becomes a dash,
    // or the name would point into a subfolder.
    const struct {
        int sequence;
        double time;
        const char* stage;
        const char* name;
    } cases[] = {
        {1, 0.0333, "MainScene", "0001-0000.03s-MainScene.png"},
        {12, 42.5, "CleanScene/BedroomLayer", "0012-0042.50s-CleanScene-BedroomLayer.png"},
        {345, 1234.567, "transition", "0345-1234.57s-transition.png"},
    };
    for (const auto& c : cases) EXPECT_EQ(Storyboard::fileName(c.sequence, c.time, c.stage), c.name);
}

TEST(StoryboardTest, OpeningClearsOnlyTheFilesAnEarlierStoryboardWrote) {
    TempDir dir;
    const std::string book = dir.file("book");
    std::filesystem::create_directories(book);
    // The first three must go: two names of the full pattern and the index. The others come close,
    // with a .png ending, a leading number or a full name followed by .bak, and must stay.
    for (const char* name : {"0003-0012.50s-CleanScene.png", "0001-0000.03s-MainScene-x.png", "index.html",
                             "holiday.png", "0003-notes.txt", "0003-0012.50s-CleanScene.png.bak"})
        std::ofstream(book + "/" + name) << "x";
    Storyboard storyboard(book);
    ASSERT_TRUE(storyboard.open());
    EXPECT_EQ(filesIn(book),
              (std::set<std::string>{"holiday.png", "0003-notes.txt", "0003-0012.50s-CleanScene.png.bak"}));

    // Missing parent folders are created as well; a path already taken by a plain file makes
    // `open` return false.
    Storyboard nested(dir.file("a/b/c"));
    EXPECT_TRUE(nested.open());
    EXPECT_TRUE(std::filesystem::is_directory(dir.file("a/b/c")));
    std::ofstream(dir.file("plain")) << "x";
    Storyboard onAFile(dir.file("plain"));
    EXPECT_FALSE(onAFile.open());
}

TEST(StoryboardTest, KeptFramesAreOpaquePngsListedInOrderInTheIndex) {
    TempDir dir;
    Storyboard storyboard(dir.path());
    ASSERT_TRUE(storyboard.open());
    // 2 x 1 pixels: an opaque red one and a half-covered one (premultiplied, as read from the screen).
    const uint8_t pixels[] = {255, 0, 0, 255, 40, 80, 120, 128};
    engine::RefPtr<engine::Image> frame(engine::Image::createWithRGBA(2, 1, pixels));
    const ScreenSurvey nothing;
    ASSERT_TRUE(storyboard.keep(*frame, 1.5, nothing, "scene"));
    ASSERT_TRUE(storyboard.keep(*frame, 4.5, nothing));
    // The checks below index both entries, so a wrong count has to stop the test here.
    ASSERT_EQ(storyboard.pictures().size(), 2u);

    engine::RefPtr<engine::Image> back(
        engine::Image::createWithFile(dir.file(storyboard.pictures()[0].file)));
    ASSERT_TRUE(back);
    ASSERT_EQ(back->getWidth(), 2);
    const uint8_t* second = back->pixelAt(1, 0);
    // Only the alpha changes, from 128 to 255. The colours stay as stored: dividing them by the
    // alpha would have given about 80, 159 and 239 instead.
    EXPECT_EQ(std::vector<int>({second[0], second[1], second[2], second[3]}),
              std::vector<int>({40, 80, 120, 255}));

    const std::string index = readAll(storyboard.indexPath());
    const size_t first = index.find(storyboard.pictures()[0].file);
    const size_t later = index.find(storyboard.pictures()[1].file);
    ASSERT_NE(first, std::string::npos);
    ASSERT_NE(later, std::string::npos);
    // Both names were found, so comparing their positions shows that the earlier picture is listed
    // first.
    EXPECT_LT(first, later);
    EXPECT_NE(index.find("1.50 s"), std::string::npos);
    EXPECT_NE(index.find("4.50 s"), std::string::npos);
}
