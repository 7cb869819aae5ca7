/*
 * Exercises the settings store through its singleton: a test puts a file named settings into a
 * temporary directory, reads or changes values, then checks the values, the directory and the log.
 * The fixture points the engine's writable path at that directory and calls reload, which drops
 * what the singleton held. The file is read only when a value is next needed, so a test may write
 * it after SetUp and still have it seen. A setter that changes a value writes the file at once,
 * without waiting for flush. Bad input gives the caller's default, and the tests count log lines
 * to make sure a problem is reported once and not at each request.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/UserDefault.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;
using engine::UserDefault;

// The settings, the file utilities and the log are shared by the whole process, so the fixture
// replaces their state for one test and puts it back afterwards.
class UserDefaultTest : public testing::Test {
protected:
    void SetUp() override {
        previousWritable_ = engine::FileUtils::getInstance()->getWritablePath();
        engine::FileUtils::getInstance()->setWritablePath(dir_.path());
        engine::Log::setStderrEnabled(false);
        engine::Log::setListener(
            [this](engine::LogLevel, const std::string& line) { lines_.push_back(line); });
        // This follows the change of path, so that the next read looks in this test's directory.
        UserDefault::getInstance()->reload();
    }
    void TearDown() override {
        // The listener captures this and must be gone before the fixture is destroyed.
        engine::Log::setListener(nullptr);
        engine::Log::setStderrEnabled(true);
        engine::FileUtils::getInstance()->setWritablePath(previousWritable_);
        // With the old path back in place, this drops the test's values, which would otherwise
        // leak into later tests.
        UserDefault::getInstance()->reload();
    }
    void writeSettings(const std::string& text) {
        // The temporary stream closes at the end of the statement, so the text is on disk before
        // the next read. Binary mode keeps line ends exactly as given.
        std::ofstream(dir_.file("settings"), std::ios::binary) << text;
    }
    std::vector<std::string> filesInDir() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(dir_.path()))
            names.push_back(entry.path().filename());
        return names;
    }

    TempDir dir_;
    std::string previousWritable_;
    std::vector<std::string> lines_;
};

TEST_F(UserDefaultTest, ValuesSurviveAReloadFromDisk) {
    UserDefault* settings = UserDefault::getInstance();
    // Holds the characters that have a meaning in the file: the equals sign, the backslash and the
    // line break. It ends in a carriage return, a backslash and the letter n; the last two must
    // not come back as a line break.
    const std::string awkward = "a=b\\c\nline two\r\\n";
    settings->setBoolForKey("sound", false);
    settings->setIntegerForKey("level", -42);
    settings->setStringForKey("name", awkward);
    settings->setStringForKey("key = with\nodd\\chars", "v");
    settings->setStringForKey("empty", "");
    ASSERT_TRUE(settings->flush());

    // Without this the getters could answer from memory and the file would go untested.
    settings->reload();
    EXPECT_FALSE(settings->getBoolForKey("sound", true));
    EXPECT_EQ(settings->getIntegerForKey("level", 0), -42);
    EXPECT_EQ(settings->getStringForKey("name", ""), awkward);
    EXPECT_EQ(settings->getStringForKey("key = with\nodd\\chars", ""), "v");
    // A stored empty string is a value, not a missing key, so the default is not used.
    EXPECT_EQ(settings->getStringForKey("empty", "default"), "");
    EXPECT_TRUE(settings->getBoolForKey("missing", true));
    EXPECT_EQ(settings->getIntegerForKey("missing", 7), 7);
}

TEST_F(UserDefaultTest, ValuesOfTheWrongTypeGiveTheDefaultAndOneLogLineEach) {
    // A prefix of false, digits followed by letters and a number beyond 32 bits are all refused
    // whole, not read in part. The valid line shows that bad neighbours do not spoil a good value.
    writeSettings("flag=yes\nsound=fal\nnumber=12abc\nbig=99999999999\nok=17\n");
    UserDefault* settings = UserDefault::getInstance();
    for (int asked = 0; asked < 2; ++asked) {
        EXPECT_TRUE(settings->getBoolForKey("flag", true));
        EXPECT_TRUE(settings->getBoolForKey("sound", true));
        EXPECT_EQ(settings->getIntegerForKey("number", 3), 3);
        EXPECT_EQ(settings->getIntegerForKey("big", 3), 3);
        EXPECT_EQ(settings->getIntegerForKey("ok", 3), 17);
    }
    // Four bad values asked for twice make eight failed reads but four lines, in the order in
    // which they were first asked for.
    ASSERT_EQ(lines_.size(), 4u);
    const char* named[] = {"flag=yes", "sound=fal", "number=12abc", "big=99999999999"};
    for (size_t i = 0; i < lines_.size(); ++i)
        EXPECT_NE(lines_[i].find(named[i]), std::string::npos) << lines_[i];
}

TEST_F(UserDefaultTest, AFileWithWindowsLineEndsReadsAsItsLinesAndIsWrittenBackPlain) {
    writeSettings("sound=false\r\nlevel=3\r\n");
    UserDefault* settings = UserDefault::getInstance();
    EXPECT_FALSE(settings->getBoolForKey("sound", true));
    EXPECT_EQ(settings->getIntegerForKey("level", 0), 3);
    EXPECT_TRUE(lines_.empty());
    // No value was set, yet this writes, because the settings in their plain form differ from the
    // text on disk. The keys come out sorted, so level now precedes sound.
    ASSERT_TRUE(settings->flush());
    std::ifstream in(dir_.file("settings"));
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(text, "level=3\nsound=false\n");
}

TEST_F(UserDefaultTest, SomethingOtherThanAFileInItsPlaceGivesDefaultsWithoutWaiting) {
    // A named pipe would block the reader until someone writes to it; a directory cannot be read.
    for (const bool pipe : {true, false}) {
        SCOPED_TRACE(pipe ? "pipe" : "directory");
        // The second round finds the pipe of the first one here, and creating the directory would
        // fail.
        fs::remove_all(dir_.file("settings"));
        if (pipe)
            ASSERT_EQ(mkfifo(dir_.file("settings").c_str(), 0600), 0);
        else
            fs::create_directory(dir_.file("settings"));
        lines_.clear();
        UserDefault* settings = UserDefault::getInstance();
        // The first round has already loaded the settings, so the second needs this to look at the
        // disk again.
        settings->reload();
        EXPECT_TRUE(settings->getBoolForKey("sound", true));
        ASSERT_EQ(lines_.size(), 1u);
        EXPECT_NE(lines_[0].find("not a regular file"), std::string::npos) << lines_[0];
    }
}

TEST_F(UserDefaultTest, TemporaryFilesLeftByAnInterruptedWriteAreRemovedAtStart) {
    // A leftover is removed if its name is settings, a dot and six characters, and it is old. That
    // takes a1B2c3 and ZZZZZZ; fresh1 fits the name but was just written, long-name has nine
    // characters, and other has the wrong start.
    const auto old = fs::file_time_type::clock::now() - std::chrono::hours(1);
    for (const char* name :
         {"settings.a1B2c3", "settings.ZZZZZZ", "settings.fresh1", "settings.long-name", "other.q1w2e3"}) {
        std::ofstream(dir_.file(name)) << "sound=false\n";
        if (std::string(name) != "settings.fresh1") fs::last_write_time(dir_.file(name), old);
    }
    writeSettings("sound=false\n");
    // This first read also does the clearing up, since the files did not exist yet when SetUp ran.
    EXPECT_FALSE(UserDefault::getInstance()->getBoolForKey("sound", true));
    std::vector<std::string> left = filesInDir();
    // A directory is listed in no particular order.
    std::sort(left.begin(), left.end());
    // What another run may be writing now, and whatever is not one of ours, stays.
    EXPECT_EQ(left, (std::vector<std::string>{"other.q1w2e3", "settings", "settings.fresh1",
                                              "settings.long-name"}));
}

TEST_F(UserDefaultTest, CorruptFileGivesDefaultsAndOneLogLine) {
    // One bad line discards the whole file: the first case has a good sound=false, yet the test
    // expects the default true. The last case passes its length, 13, because the text would
    // otherwise end at the zero byte.
    const std::string corrupt[] = {
        "sound=false\nno equals sign\n",
        "=value without a key\n",
        "sound=false\\q\n",    // unknown escape
        "sound=false\\",       // dangling backslash
        "sound=false=true\n",  // an unescaped '=' in the value
        std::string("sound=fa\0lse\n", 13),
    };
    for (const std::string& text : corrupt) {
        SCOPED_TRACE(testing::PrintToString(text));
        writeSettings(text);
        lines_.clear();
        UserDefault::getInstance()->reload();
        EXPECT_TRUE(UserDefault::getInstance()->getBoolForKey("sound", true));
        // Asking again must not parse and report the file a second time.
        EXPECT_TRUE(UserDefault::getInstance()->getBoolForKey("sound", true));
        ASSERT_EQ(lines_.size(), 1u);
        EXPECT_NE(lines_[0].find("corrupt"), std::string::npos) << lines_[0];
    }
}

TEST_F(UserDefaultTest, MissingFileGivesDefaultsAndOneLogLine) {
    EXPECT_EQ(UserDefault::getInstance()->getIntegerForKey("level", 5), 5);
    EXPECT_EQ(UserDefault::getInstance()->getStringForKey("name", "x"), "x");
    // Two different keys were asked for: the line is about the file, not about each key.
    EXPECT_EQ(lines_.size(), 1u);
}

TEST_F(UserDefaultTest, UnwritableDirectoryKeepsValuesInMemoryWithOneLogLine) {
    // A directory below a regular file can never be made, not even by root.
    std::ofstream(dir_.file("plain-file")) << "x";
    engine::FileUtils::getInstance()->setWritablePath(dir_.file("plain-file") + "/housework");
    UserDefault* settings = UserDefault::getInstance();
    settings->reload();
    // Forces the load now, so that its log line is cleared below and not counted with those of the
    // writes.
    settings->getBoolForKey("sound", true);  // the read fails too: that has its own line
    lines_.clear();
    settings->setBoolForKey("sound", false);
    settings->setIntegerForKey("level", 9);
    EXPECT_FALSE(settings->flush());
    EXPECT_FALSE(settings->getBoolForKey("sound", true));
    EXPECT_EQ(settings->getIntegerForKey("level", 0), 9);
    // Two setters and a flush could not reach the disk, and together they log a single line.
    ASSERT_EQ(lines_.size(), 1u);
    EXPECT_NE(lines_[0].find("cannot write"), std::string::npos) << lines_[0];
}

TEST_F(UserDefaultTest, WritingReplacesTheFileAndLeavesNoTemporaryFile) {
    writeSettings("old=1\n");
    UserDefault* settings = UserDefault::getInstance();
    // The setter is the first use of the settings here, so it has to load the file before writing;
    // otherwise old=1 would be lost.
    settings->setStringForKey("sound", "true");
    ASSERT_TRUE(settings->flush());
    EXPECT_EQ(filesInDir(), std::vector<std::string>{"settings"});
    std::ifstream in(dir_.file("settings"));
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(text, "old=1\nsound=true\n");
}

// What the file already holds is not written again (each write is two fsyncs); a change is. A write
// replaces the file through a rename, so the file's inode tells whether it was written.
TEST_F(UserDefaultTest, OnlyAChangeRewritesTheFile) {
    writeSettings("sound=true\n");
    // Gives 0 when the file cannot be examined.
    const auto inode = [this] {
        struct stat info {};
        return ::stat(dir_.file("settings").c_str(), &info) == 0 ? info.st_ino : 0;
    };
    const auto before = inode();
    UserDefault* settings = UserDefault::getInstance();
    // Having nothing to write counts as success.
    ASSERT_TRUE(settings->flush());
    settings->setBoolForKey("sound", true);
    EXPECT_EQ(inode(), before);

    settings->setBoolForKey("sound", false);
    // The setter alone has written the file. Until the rename the new file exists beside the old
    // one, so the two cannot have the same inode number.
    EXPECT_NE(inode(), before);
    settings->reload();
    EXPECT_FALSE(settings->getBoolForKey("sound", true));
}

}  // namespace
