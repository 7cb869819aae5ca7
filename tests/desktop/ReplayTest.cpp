// Recording, replaying and tracing play-throughs with the real program, headless.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "ProgramRun.h"
#include "desktop/ReplayFile.h"
#include "engine/platform/GLView.h"
#include "shell/GameNotifications.h"
#include "shell/ScreenValues.h"
#include "support/TempDir.h"

namespace {

// The stream is a temporary, so it is flushed and closed by the end of the statement, before a
// program is started on the file. An existing file is replaced.
void writeFile(const std::string& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

// Matches `part` anywhere in a line, so a short part can also hit longer names. Lines keep their
// order and lose their line break.
std::vector<std::string> linesWith(const std::string& text, const std::string& part) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) {
        if (line.find(part) != std::string::npos) lines.push_back(line);
    }
    return lines;
}

// The time of a trace line ("trace 12.350 ...").
double timeOf(const std::string& line) {
    // Skips the six characters of "trace "; stod then stops at the space after the number, so
    // "trace 12.350 effect" gives 12.35. A line with no number there throws.
    return std::stod(line.substr(6));
}

using desktop::ReplayFile;

const char* const kHeader = "housework-replay 1 version=0.1.0 size=1024x768 platform=linux lang=en\n";

}  // namespace

// Plays one set with the bot while recording, then plays the recording without the bot, and
// compares the two runs. Each run has its own settings directory ("first", "second"), so what the
// first one saves cannot change how the second one starts.
TEST(ReplayTest, AReplayedAutoplayGivesTheSameTraceAndStoryboard) {
    TempDir dir;
    const std::string recording = dir.file("cleaning.replay");
    const ProgramRun played = runProgram("--headless --autoplay --start-set cleaning --sets 1 --record " +
                                             recording + " --trace --storyboard " + dir.file("played"),
                                         dir, "first");
    ASSERT_EQ(played.code, 0) << played.err;
    const ProgramRun replayed = runProgram(
        "--headless --replay " + recording + " --trace --storyboard " + dir.file("replayed"), dir, "second");
    ASSERT_EQ(replayed.code, 0) << replayed.err;

    // The bot's touches are all in the file, and the trace saw the whole set.
    ReplayFile file;
    std::string error;
    ASSERT_TRUE(ReplayFile::load(recording, &file, &error)) << error;
    EXPECT_GT(file.events.size(), 100u);
    EXPECT_TRUE(file.hasEnd);
    // Exactly one line for each of these shows that the set was entered, played and left once; a
    // repeated notification or a layer added twice would fail as surely as a missing one.
    for (const std::string& event : std::vector<std::string>{
             "scene MainScene", "scene CleanScene", "activity-added BedroomLayer",
             "activity-removed BedroomLayer", "activity-added KitchenLayer",
             std::string("notification ") + GameNotifications::bedroomLayerDone + " object=null",
             std::string("notification ") + GameNotifications::kitchenLayerDone + " object=null",
             "effect Sounds/ui/button_play.mp3"})
        EXPECT_EQ(linesWith(played.out, event).size(), 1u) << event;
    EXPECT_EQ(linesWith(played.out, "scene SelectScene").size(), 2u);  // there and back
    // Compares the complete output, so the times and the order of the trace lines must agree too,
    // not just which events occurred.
    EXPECT_EQ(played.out, replayed.out);

    const auto a = picturesIn(dir.file("played"));
    const auto b = picturesIn(dir.file("replayed"));
    ASSERT_GE(a.size(), 6u);
    // The loop below tests only the first map for its end, so the sizes must be equal before it
    // starts. Both maps are sorted by file name, which pairs the pictures in order.
    ASSERT_EQ(a.size(), b.size());
    for (auto ia = a.begin(), ib = b.begin(); ia != a.end(); ++ia, ++ib) {
        EXPECT_EQ(ia->first, ib->first);
        // Compared inside EXPECT_TRUE so that a failure prints the file name and not the bytes of
        // two PNG files.
        EXPECT_TRUE(ia->second == ib->second) << ia->first << " differs";
    }
}

TEST(ReplayTest, AHandWrittenFilePlaysIntoTheSelectionAndFlipsAPage) {
    // At 1280x800 the design area is scaled and centred: the touches are placed in design points and
    // turned into pixels the way the game's view does.
    const engine::Size pixels(1280, 800);
    const ScreenLayout layout = computeScreenLayout(pixels, engine::Size(1024, 768));
    engine::GLView* view = engine::GLView::getInstance();
    // This view belongs to the test process and only converts coordinates. It needs the same frame
    // size as the replay's header, 1280x800, or the touches would land elsewhere in the program.
    view->setFrameSize(pixels.width, pixels.height);
    view->setDesignResolutionSize(layout.screenSize.width, layout.screenSize.height,
                                  engine::ResolutionPolicy::ShowAll);
    std::ostringstream text;
    text << "housework-replay 1 version=0.1.0 size=1280x800 platform=linux lang=en\n";
    // Writes one event line, with the time derived from the frame at 60 frames a second: frame 10
    // gives "10 0.167". The two must agree, since a time that belongs to another frame is refused.
    auto touch = [&](int frame, const char* kind, const engine::Point& design) {
        const engine::Point p = view->convertPointsToPixels(design);
        char line[128];
        std::snprintf(line, sizeof line, "%d %.3f %s 0 %.2f %.2f\n", frame, frame / 60.0, kind, p.x, p.y);
        text << line;
    };
    // The play button (its place on the design, spread over the screen), tapped.
    const engine::Point play(511.5f * layout.screenSize.width / 1024, 371 * layout.screenSize.height / 768);
    // Press and release at the same place two frames apart make a tap; the release at frame 12 is
    // the moment checked against the button's sound further down.
    touch(10, "began", play);
    touch(12, "ended", play);
    // Once the selection has scrolled to its first page and listens (about 3 s after it came), a swipe
    // to the left.
    const float y = layout.screenSize.height / 2;
    // Starting at 65% of the width leaves room for the 300 points the finger travels to the left.
    const float from = layout.screenSize.width * 0.65f;
    touch(240, "began", engine::Point(from, y));
    // Fifteen moves of 20 points, on frames 241 to 255, end 300 points left of the start. The
    // release on frame 256 is at that same point, so it adds no jump.
    for (int i = 1; i <= 15; ++i) touch(240 + i, "moved", engine::Point(from - 20.0f * i, y));
    touch(256, "ended", engine::Point(from - 300, y));
    text << "360 6.000 end\n";

    TempDir dir;
    writeFile(dir.file("flip.replay"), text.str());
    const ProgramRun run =
        runProgram("--headless --trace --replay " + dir.file("flip.replay"), dir, "settings");
    ASSERT_EQ(run.code, 0) << run.err;

    const std::vector<std::string> scenes = linesWith(run.out, " scene ");
    ASSERT_EQ(scenes.size(), 2u) << run.out;
    EXPECT_NE(scenes[0].find("scene MainScene"), std::string::npos);
    EXPECT_NE(scenes[1].find("scene SelectScene"), std::string::npos);
    const std::vector<std::string> playSound = linesWith(run.out, "effect Sounds/ui/button_play.mp3");
    ASSERT_EQ(playSound.size(), 1u);
    // The tolerance is a little over one frame (0.0167 s). It accepts 0.2 s, the release at frame
    // 12, but not 0.167 s, the press at frame 10.
    EXPECT_NEAR(timeOf(playSound[0]), 12 / 60.0, 0.02);
    // The page turns of the opening scroll, then one more for the swipe, after it.
    int afterSwipe = 0;
    // Adds one for each page-turn sound at 4 s (frame 240) or later, which leaves out the sounds
    // of the opening scroll.
    for (const std::string& line : linesWith(run.out, "effect Sounds/ui/toolspageturn.mp3"))
        afterSwipe += timeOf(line) >= 240 / 60.0;
    EXPECT_EQ(afterSwipe, 1) << run.out;
    EXPECT_EQ(linesWith(run.out, "Sounds/bigstars.mp3").size(), 0u);  // a page flip, not a tap to play
    // The stop is the end line's: 6 s of simulated time.
    EXPECT_NE(run.err.find("stopped after 360 frames"), std::string::npos) << run.err;
}

// Each case must end with exit code 2, name the file, the line and the reason on stderr, and leave
// stdout empty.
TEST(ReplayTest, AMalformedFileIsRefusedWithItsLineNumberAndNothingIsPlayed) {
    struct Case {
        const char* what;
        std::string text;
        int line;
        const char* message;
    };
    // A std::string copy, because the cases join it to literals with +, which two C strings do not
    // allow.
    const std::string h = kHeader;
    const Case cases[] = {
        {"empty file", "", 1, "expected the header"},
        {"missing header", "10 0.167 began 0 100 100\n", 1, "expected the header"},
        {"unknown format", "housework-replay 2 version=0.1.0 size=1024x768 platform=linux lang=en\n", 1,
         "unknown format"},
        {"header without language", "housework-replay 1 version=0.1.0 size=1024x768 platform=linux\n", 1,
         "no lang="},
        {"bad size", "housework-replay 1 version=0.1.0 size=8x8 platform=linux lang=en\n", 1, "bad size"},
        {"unknown platform", "housework-replay 1 version=0.1.0 size=1024x768 platform=amiga lang=en\n", 1,
         "unknown platform"},
        {"bad frame number", h + "1x 0.017 began 0 100 100\n", 2, "bad frame number \"1x\""},
        {"negative frame", h + "-1 0.000 back\n", 2, "bad frame number"},
        {"bad time", h + "10 inf back\n", 2, "bad time"},
        {"bad coordinate", h + "10 0.167 began 0 12,5 100\n", 2, "bad x \"12,5\""},
        {"unknown event", h + "10 0.167 tap 0 100 100\n", 2, "unknown event \"tap\""},
        {"touch without y", h + "10 0.167 began 0 100\n", 2, "expected FRAME TIME began ID X Y"},
        {"key with a location", h + "10 0.167 back 100\n", 2, "and nothing after it"},
        {"time going backwards", h + "20 0.333 began 0 1 1\n20 0.300 ended 0 1 1\n", 3, "goes back"},
        {"frame going backwards", h + "20 0.333 began 0 1 1\n19 0.317 ended 0 1 1\n", 3, "comes before"},
        {"time of another frame", h + "10 1.000 back\n", 2, "is not the time of frame 10"},
        {"event after the end, comments counted", h + "# note\n\n10 0.167 end\n11 0.183 back\n", 5,
         "nothing may follow the end line"},
        {"an event a lifetime away", h + "10 0.167 back\n999999999999 16666666666.650 back\n", 3,
         "more than 24 hours"},
        {"an end a lifetime away", h + "999999999999 16666666666.650 end\n", 2, "more than 24 hours"},
        {"endless bytes", "/dev/zero", 1, "larger than"},
    };
    TempDir dir;
    for (const Case& c : cases) {
        std::string path = c.text;
        // For the device case the text is itself the path. Reading /dev/zero never reaches an end,
        // so the loader has to stop at its size limit for this run to finish at all.
        if (!path.starts_with("/dev/")) {
            path = dir.file("bad.replay");
            writeFile(path, c.text);
        }
        const ProgramRun run = runProgram("--headless --trace --replay " + path, dir, "settings");
        EXPECT_EQ(run.code, 2) << c.what;
        const std::string expected = path + ":" + std::to_string(c.line) + ": ";
        EXPECT_NE(run.err.find(expected), std::string::npos) << c.what << ": " << run.err;
        EXPECT_NE(run.err.find(c.message), std::string::npos) << c.what << ": " << run.err;
        EXPECT_EQ(run.out, "") << c.what;  // not one frame traced
    }
}

// Writes a header, events and an end line with ReplayFile's own functions and parses them again,
// so writer and parser are held to the same format.
TEST(ReplayTest, WrittenLinesReadBackExactly) {
    using Kind = engine::GLView::InputEvent::Kind;
    // The coordinates include values with no exact decimal form, such as 1/3, a negative one and a
    // very small one, so writing too few digits would show. Frames 1524 and 2000 occur twice:
    // several events may share a frame.
    const ReplayFile::Event events[] = {
        {1, 1 / 60.0, {Kind::TouchBegan, 0, 511.5f, 397}},
        {1523, 1523 / 60.0, {Kind::TouchMoved, 3, 628.5f, 257.714294f}},
        {1524, 1524 / 60.0, {Kind::TouchEnded, 3, 1.0f / 3, 2.0f / 3}},
        {1524, 1524 / 60.0, {Kind::TouchCancelled, 7, -4.25f, 1e-7f}},
        {2000, 2000 / 60.0, {Kind::Back}},
        {2000, 2000 / 60.0, {Kind::Menu}},
        {2100, 2100 / 60.0, {Kind::FocusLost}},
        {2400, 2400 / 60.0, {Kind::FocusGained}},
    };
    const ReplayFile::Header header{"0.1.0", 1280, 800, 5, "fr"};
    std::string text = ReplayFile::headerLine(header) + "\n";
    for (const auto& event : events) text += ReplayFile::eventLine(event) + "\n";
    text += ReplayFile::endLine(2500, 2500 / 60.0) + "\n";

    ReplayFile file;
    std::string error;
    ASSERT_TRUE(ReplayFile::parse(text, &file, &error)) << error << "\n" << text;
    EXPECT_EQ(file.header.version, "0.1.0");
    EXPECT_EQ(file.header.width, 1280);
    EXPECT_EQ(file.header.height, 800);
    EXPECT_EQ(file.header.platform, 5);
    EXPECT_EQ(file.header.lang, "fr");
    // The loop indexes both lists by the parsed count, so a differing count has to stop the test
    // here.
    ASSERT_EQ(file.events.size(), std::size(events));
    for (size_t i = 0; i < file.events.size(); ++i) {
        EXPECT_EQ(file.events[i].frame, events[i].frame) << i;
        EXPECT_EQ(file.events[i].input.kind, events[i].input.kind) << i;
        EXPECT_EQ(file.events[i].input.id, events[i].input.id) << i;
        // EXPECT_EQ on floats allows no rounding at all; a replayed touch must be at the very
        // coordinate that was recorded.
        EXPECT_EQ(file.events[i].input.x, events[i].input.x) << i;  // bit for bit
        EXPECT_EQ(file.events[i].input.y, events[i].input.y) << i;
    }
    EXPECT_TRUE(file.hasEnd);
    EXPECT_EQ(file.endFrame, 2500u);
}

// Runs the same replay twice with only the x of the tap changed, so the answer and the way the run
// stops depend on the button alone.
TEST(ReplayTest, TheQuitQuestionIsTracedWithItsAnswer) {
    // At 1024x768 a design point (x, y) is the pixel (x, 768 - y). Back opens the question on the home
    // screen; its buttons sit side by side below the middle.
    struct Case {
        // 412 and 612 lie 100 pixels left and right of the middle, 512. The shared pixel row 466
        // is design height 768 - 466 = 302, below the middle at 384.
        float x;
        const char* answer;
        // A positive answer ends the game at frame 107, soon after the release at frame 92 and
        // well before the end line. A negative one lets it run on until the end line stops it at
        // frame 200.
        const char* stop;
    };
    const Case cases[] = {
        {412, "dialog-answered positive", "stopped after 107 frames (game ended)"},
        {612, "dialog-answered negative", "stopped after 200 frames (limit reached)"},
    };
    TempDir dir;
    for (const Case& c : cases) {
        char text[512];
        std::snprintf(text, sizeof text,
                      "%s30 0.500 back\n90 1.500 began 0 %.1f 466\n92 1.533 ended 0 %.1f 466\n"
                      "200 3.333 end\n",
                      kHeader, c.x, c.x);
        // Both cases use the same path; writing truncates the file, so nothing of the previous
        // case remains.
        writeFile(dir.file("quit.replay"), text);
        const ProgramRun run =
            runProgram("--headless --trace --replay " + dir.file("quit.replay"), dir, "settings");
        ASSERT_EQ(run.code, 0) << run.err;
        const std::vector<std::string> opened =
            linesWith(run.out, "dialog-opened \"Are you sure you want to quit the game?\"");
        const std::vector<std::string> answered = linesWith(run.out, "dialog-answered");
        ASSERT_EQ(opened.size(), 1u) << run.out;
        ASSERT_EQ(answered.size(), 1u) << run.out;
        EXPECT_NE(answered[0].find(c.answer), std::string::npos) << answered[0];
        // The small allowance lets the question be traced at 0.500 itself, the time of the back
        // key, whatever the rounding. The answer has to come later than the press at 1.5 s.
        EXPECT_GT(timeOf(opened[0]), 0.5 - 1e-9);
        EXPECT_GT(timeOf(answered[0]), 1.5);
        EXPECT_NE(run.err.find(c.stop), std::string::npos) << run.err;
    }
}
