/*
 * Tests the command line at two levels: the parser called directly in this process, and the real
 * program run with its exit code, output, screenshot and log examined. Settings that the program
 * reads from its environment are set in this process before the run, so each test has to undo them
 * before another one starts. Files that a run writes go to a temporary folder.
 */
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "ProgramRun.h"
#include "desktop/CommandLine.h"
#include "support/TempDir.h"

namespace {

using desktop::CommandLine;

// Puts a program name in front, as argv[0] would have it. The insert has to come before the
// pointers are taken, because it may move the strings they point into.
CommandLine::Result parse(std::vector<std::string> args) {
    args.insert(args.begin(), "housework");
    std::vector<const char*> argv;
    for (const std::string& arg : args) argv.push_back(arg.c_str());
    return CommandLine::parse(static_cast<int>(argv.size()), argv.data());
}

TEST(CommandLineTest, BadOptionsGiveOneLineNamingThemAndExitCodeTwo) {
    // The cases cover an unknown option, a missing value, a malformed one, one out of range
    // ("1024x99999" is well formed but refused), an unknown name, a value given to a switch and a
    // stray word.
    const struct {
        std::vector<std::string> args;
        const char* named;
    } cases[] = {
        {{"--no-such-option"}, "--no-such-option"},
        {{"--size", "big"}, "--size"},
        {{"--size", "1024"}, "--size"},
        {{"--size", "0x768"}, "--size"},
        {{"--size", "1024x99999"}, "--size"},
        {{"--size"}, "--size"},
        {{"--frames", "ten"}, "--frames"},
        {{"--frames", "-3"}, "--frames"},
        {{"--frames", "1.5"}, "--frames"},
        {{"--seconds", "0"}, "--seconds"},
        {{"--seconds", "soon"}, "--seconds"},
        {{"--platform", "windows"}, "--platform"},
        {{"--lang", "french!"}, "--lang"},
        {{"--data-dir", "/no/such/directory"}, "--data-dir"},
        {{"--start-set", "garden"}, "--start-set"},
        {{"--sets", "0"}, "--sets"},
        {{"--headless=maybe"}, "--headless"},
        {{"stray"}, "stray"},
    };
    for (const auto& c : cases) {
        const CommandLine::Result result = parse(c.args);
        SCOPED_TRACE(testing::PrintToString(c.args) + " -> " + result.err);
        EXPECT_TRUE(result.exit);
        EXPECT_EQ(result.code, 2);
        EXPECT_TRUE(result.out.empty());
        // Must stop the test here: for an empty string find() gives npos and size() - 1 wraps
        // round to the same number, so the next check would pass.
        ASSERT_FALSE(result.err.empty());
        // The first line break being the last character means there is exactly one line and that
        // it is ended.
        EXPECT_EQ(result.err.find('\n'), result.err.size() - 1) << "one line";
        EXPECT_NE(result.err.find(c.named), std::string::npos);
    }
}

TEST(CommandLineTest, GoodOptionsFillTheOptions) {
    const CommandLine::Result result = parse({"--size",       "800x600",
                                              "--headless",   "--frames",
                                              "10",           "--seconds",
                                              "2.5",          "--screenshot",
                                              "out.png",      "--draw-every-frame",
                                              "--platform",   "android",
                                              "--lang",       "fr",
                                              "--data-dir",   "/",
                                              "--log",        "log.txt",
                                              "--fullscreen", "--autoplay",
                                              "--storyboard", "dir",
                                              "--bench",      "--record",
                                              "in.rec",       "--trace",
                                              "--sets",       "2",
                                              "--start-set",  "laundry"});
    // The options mean nothing once the parser has asked to exit, so the comparisons stop here and
    // show its message.
    ASSERT_FALSE(result.exit) << result.err;
    const desktop::Options& o = result.options;
    EXPECT_EQ(o.width, 800);
    EXPECT_EQ(o.height, 600);
    EXPECT_TRUE(o.headless && o.fullscreen && o.drawEveryFrame && o.autoplay && o.bench && o.trace);
    EXPECT_EQ(o.frames, 10);
    EXPECT_DOUBLE_EQ(o.seconds, 2.5);
    EXPECT_EQ(o.screenshot, "out.png");
    EXPECT_EQ(o.platform, 3);
    EXPECT_EQ(o.lang, "fr");
    EXPECT_EQ(o.dataDir, "/");
    EXPECT_EQ(o.logFile, "log.txt");
    EXPECT_EQ(o.storyboard, "dir");
    EXPECT_EQ(o.record, "in.rec");
    EXPECT_EQ(o.sets, 2);
    EXPECT_EQ(o.startSet, "laundry");

    // An empty command line is valid and leaves the defaults. Platform 0 means that none was
    // named, as it differs from the numbers that android, ipad and linux give.
    const CommandLine::Result defaults = parse({});
    ASSERT_FALSE(defaults.exit);
    EXPECT_EQ(defaults.options.width, 1024);
    EXPECT_EQ(defaults.options.height, 768);
    EXPECT_EQ(defaults.options.platform, 0);
    EXPECT_EQ(parse({"--platform", "ipad"}).options.platform, 5);
    EXPECT_EQ(parse({"--platform", "linux"}).options.platform, 100);
}

TEST(CommandLineTest, HelpListsEveryOptionAndVersionPrintsTheVersion) {
    TempDir dir;
    const ProgramRun help = runProgram("--help", dir);
    EXPECT_EQ(help.code, 0);
    EXPECT_TRUE(help.err.empty()) << help.err;
    for (const char* option :
         {"--help",     "--version",    "--size",     "--fullscreen", "--headless", "--frames",
          "--seconds",  "--screenshot", "--autoplay", "--storyboard", "--bench",    "--draw-every-frame",
          "--platform", "--lang",       "--data-dir", "--log",        "--record",   "--replay",
          "--trace",    "--sets",       "--start-set"}) {
        EXPECT_NE(help.out.find(option), std::string::npos) << option;
    }
    const ProgramRun version = runProgram("--version", dir);
    EXPECT_EQ(version.code, 0);
    // The version macro has to be a string literal, since it is joined to its neighbours at
    // compile time. The whole output is compared, so nothing else may be printed.
    EXPECT_EQ(version.out, "housework " HOUSEWORK_VERSION "\n");

    // The rule the parser tests check in-process, seen from outside: exit code 2, nothing on
    // standard output and one line on standard error.
    const ProgramRun bad = runProgram("--size nonsense", dir);
    EXPECT_EQ(bad.code, 2);
    EXPECT_TRUE(bad.out.empty());
    EXPECT_EQ(bad.err.find('\n'), bad.err.size() - 1) << bad.err;
    EXPECT_NE(bad.err.find("--size"), std::string::npos) << bad.err;
}

// A window on SDL's offscreen video driver stands in for a desktop's: a windowed run under the sanitizers
// must end as cleanly as a headless one.
class WindowedEnvironment {
public:
    explicit WindowedEnvironment(bool windowed) : windowed_(windowed) {
        if (!windowed_) return;
        // Remembered so that the destructor removes DISPLAY only if it was added here; a real
        // desktop's value is neither changed nor removed.
        hadDisplay_ = std::getenv("DISPLAY") != nullptr;
        if (!hadDisplay_) setenv("DISPLAY", ":0", 1);
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
    }
    ~WindowedEnvironment() {
        if (!windowed_) return;
        if (!hadDisplay_) unsetenv("DISPLAY");
        unsetenv("SDL_VIDEODRIVER");
        unsetenv("SDL_AUDIODRIVER");
    }
    // A copy's destructor would unset the variables while the original still needs them.
    WindowedEnvironment(const WindowedEnvironment&) = delete;
    WindowedEnvironment& operator=(const WindowedEnvironment&) = delete;

private:
    // Lets the destructor skip the clean-up when the constructor set nothing.
    bool windowed_;
    bool hadDisplay_ = false;
};

TEST(CommandLineTest, HeadlessAndWindowedRunsWriteAScreenshotOfTheFrameSize) {
    TempDir dir;
    const struct {
        const char* args;
        bool windowed;
        int width, height;
    } cases[] = {
        {"--headless --frames 10", false, 1024, 768},
        {"--headless --seconds 0.5 --size 320x200", false, 320, 200},
        {"--frames 10 --size 320x200", true, 320, 200},
    };
    for (const auto& c : cases) {
        // Lives for one pass of the loop, so its variables are gone before the next case starts,
        // also when an ASSERT leaves the test early.
        const WindowedEnvironment environment(c.windowed);
        const std::string png = dir.file("out.png");
        // Every case writes to the same path. Without this, a run that wrote no picture could pass
        // on the one left by the case before.
        std::remove(png.c_str());
        const ProgramRun run = runProgram(std::string(c.args) + " --screenshot " + png, dir);
        ASSERT_EQ(run.code, 0) << c.args << "\n" << run.err;
        std::ifstream in(png, std::ios::binary);
        // A PNG starts with an 8-byte signature, then the header chunk's length and type at 4
        // bytes each, so the width is at byte 16 and the height at byte 20. These 24 bytes are all
        // the test needs.
        std::vector<unsigned char> header(24);
        in.read(reinterpret_cast<char*>(header.data()), 24);
        ASSERT_TRUE(in) << c.args;
        // Byte 0 of the signature is not a letter, so the comparison starts at byte 1.
        EXPECT_EQ(std::string(header.begin() + 1, header.begin() + 4), "PNG");
        // PNG numbers have their highest byte first: a width of 320 is stored as 0, 0, 1, 64,
        // which gives 1 * 256 + 64.
        auto be32 = [&](int at) {
            return header[at] << 24 | header[at + 1] << 16 | header[at + 2] << 8 | header[at + 3];
        };
        EXPECT_EQ(be32(16), c.width) << c.args;
        EXPECT_EQ(be32(20), c.height) << c.args;
    }
}

// SDL2 and SDL2_mixer, and the many libraries they bring, are loaded by a run that opens a window and the
// sound, and never by a headless one (the tests, the bot and the benchmarks start without them).
TEST(CommandLineTest, OnlyAWindowedRunLoadsSdl) {
    TempDir dir;
    for (const bool windowed : {false, true}) {
        const WindowedEnvironment environment(windowed);
        setenv("LD_DEBUG", "files", 1);  // the dynamic loader names each library it loads
        const ProgramRun run = runProgram(windowed ? "--frames 3" : "--headless --frames 3", dir);
        // Unset before the first ASSERT, which would otherwise leave the test with the variable
        // still set for later runs.
        unsetenv("LD_DEBUG");
        ASSERT_EQ(run.code, 0) << run.err;
        // One comparison checks both directions: the library must be named in a windowed run and
        // absent from a headless one. The loader's lines arrive on standard error, and the space
        // after each name marks where it ends.
        for (const char* library : {"file=libSDL2-2.0.so.0 ", "file=libSDL2_mixer-2.0.so.0 "})
            EXPECT_EQ(run.err.find(library) != std::string::npos, windowed) << library;
    }
}

// A data folder named relative to where the program starts is as good as an absolute one: every picture of
// the home screen loads.
TEST(CommandLineTest, ARelativeDataFolderFindsEveryFile) {
    TempDir dir;
    // Worked out from this process's current directory, so it holds as long as the program is
    // started in that same directory.
    const std::string resources =
        std::filesystem::relative(std::string(HOUSEWORK_SOURCE_DIR) + "/Resources").string();
    // Kept so that the variable can be put back after each run.
    const std::string absolute = std::getenv("HOUSEWORK_DATA_DIR") ? std::getenv("HOUSEWORK_DATA_DIR") : "";
    // The first case gives the relative folder as an option, the second through the environment
    // variable with no option at all.
    const struct {
        std::string args;
        std::string environment;
    } cases[] = {
        {"--data-dir " + resources, absolute},
        {"", resources},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args + " HOUSEWORK_DATA_DIR=" + c.environment);
        const std::string log = dir.file("run.log");
        setenv("HOUSEWORK_DATA_DIR", c.environment.c_str(), 1);
        const ProgramRun run = runProgram("--headless --frames 30 --log " + log + " " + c.args, dir);
        // Put back before the ASSERT below can leave the test.
        setenv("HOUSEWORK_DATA_DIR", absolute.c_str(), 1);
        ASSERT_EQ(run.code, 0) << run.err;
        const std::string written = readAll(log);
        // Proves that the log was written to the end of the run; an empty log would pass the "not
        // found" check that follows.
        EXPECT_NE(written.find("stopped after 30 frames"), std::string::npos) << written;
        EXPECT_EQ(written.find("not found"), std::string::npos) << written;
    }
}

}  // namespace
