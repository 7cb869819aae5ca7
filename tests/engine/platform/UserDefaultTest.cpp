#include <gtest/gtest.h>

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

class UserDefaultTest : public testing::Test {
protected:
    void SetUp() override {
        previousWritable_ = engine::FileUtils::getInstance()->getWritablePath();
        engine::FileUtils::getInstance()->setWritablePath(dir_.path());
        engine::Log::setStderrEnabled(false);
        engine::Log::setListener(
            [this](engine::LogLevel, const std::string& line) { lines_.push_back(line); });
        UserDefault::getInstance()->reload();
    }
    void TearDown() override {
        engine::Log::setListener(nullptr);
        engine::Log::setStderrEnabled(true);
        engine::FileUtils::getInstance()->setWritablePath(previousWritable_);
        UserDefault::getInstance()->reload();
    }
    void writeSettings(const std::string& text) {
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
    const std::string awkward = "a=b\\c\nline two\r\\n";
    settings->setBoolForKey("sound", false);
    settings->setIntegerForKey("level", -42);
    settings->setStringForKey("name", awkward);
    settings->setStringForKey("key = with\nodd\\chars", "v");
    settings->setStringForKey("empty", "");
    ASSERT_TRUE(settings->flush());

    settings->reload();
    EXPECT_FALSE(settings->getBoolForKey("sound", true));
    EXPECT_EQ(settings->getIntegerForKey("level", 0), -42);
    EXPECT_EQ(settings->getStringForKey("name", ""), awkward);
    EXPECT_EQ(settings->getStringForKey("key = with\nodd\\chars", ""), "v");
    EXPECT_EQ(settings->getStringForKey("empty", "default"), "");
    EXPECT_TRUE(settings->getBoolForKey("missing", true));
    EXPECT_EQ(settings->getIntegerForKey("missing", 7), 7);
}

TEST_F(UserDefaultTest, ValuesOfTheWrongTypeGiveTheDefault) {
    writeSettings("flag=yes\nnumber=12abc\nbig=99999999999\nok=17\n");
    UserDefault* settings = UserDefault::getInstance();
    EXPECT_TRUE(settings->getBoolForKey("flag", true));
    EXPECT_EQ(settings->getIntegerForKey("number", 3), 3);
    EXPECT_EQ(settings->getIntegerForKey("big", 3), 3);
    EXPECT_EQ(settings->getIntegerForKey("ok", 3), 17);
}

TEST_F(UserDefaultTest, CorruptFileGivesDefaultsAndOneLogLine) {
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
        EXPECT_TRUE(UserDefault::getInstance()->getBoolForKey("sound", true));
        ASSERT_EQ(lines_.size(), 1u);
        EXPECT_NE(lines_[0].find("corrupt"), std::string::npos) << lines_[0];
    }
}

TEST_F(UserDefaultTest, MissingFileGivesDefaultsAndOneLogLine) {
    EXPECT_EQ(UserDefault::getInstance()->getIntegerForKey("level", 5), 5);
    EXPECT_EQ(UserDefault::getInstance()->getStringForKey("name", "x"), "x");
    EXPECT_EQ(lines_.size(), 1u);
}

TEST_F(UserDefaultTest, UnwritableDirectoryKeepsValuesInMemoryWithOneLogLine) {
    // A directory below a regular file can never be made, not even by root.
    std::ofstream(dir_.file("plain-file")) << "x";
    engine::FileUtils::getInstance()->setWritablePath(dir_.file("plain-file") + "/housework");
    UserDefault* settings = UserDefault::getInstance();
    settings->reload();
    settings->getBoolForKey("sound", true);  // the read fails too: that has its own line
    lines_.clear();
    settings->setBoolForKey("sound", false);
    settings->setIntegerForKey("level", 9);
    EXPECT_FALSE(settings->flush());
    EXPECT_FALSE(settings->getBoolForKey("sound", true));
    EXPECT_EQ(settings->getIntegerForKey("level", 0), 9);
    ASSERT_EQ(lines_.size(), 1u);
    EXPECT_NE(lines_[0].find("cannot write"), std::string::npos) << lines_[0];
}

TEST_F(UserDefaultTest, WritingReplacesTheFileAndLeavesNoTemporaryFile) {
    writeSettings("old=1\n");
    UserDefault* settings = UserDefault::getInstance();
    settings->setStringForKey("sound", "true");
    ASSERT_TRUE(settings->flush());
    EXPECT_EQ(filesInDir(), std::vector<std::string>{"settings"});
    std::ifstream in(dir_.file("settings"));
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(text, "old=1\nsound=true\n");
}

}  // namespace
