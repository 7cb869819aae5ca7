/*
 * Runs SoundUtil against a recording audio backend and checks both the commands that reach it and
 * the switch kept in the settings. The fixture gives a test its own settings directory and reloads
 * before any SoundUtil is built, because a new object takes its switch from the stored value.
 * Tests therefore build a second object to see what was really kept. The last two cover a damaged
 * settings file and a place where no file can be written.
 */
#include "shell/SoundUtil.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioEngine.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/UserDefault.h"
#include "game/shell/LogLines.h"
#include "support/TempDir.h"

using engine::AudioEngine;
using engine::FileUtils;
using engine::RecordingAudioBackend;
using engine::UserDefault;

namespace {

const std::string kMain = "Sounds/bgm/main.mp3";
const std::string kUpbeat = "Sounds/bgm/upbeat-feeling.mp3";
const std::string kTune1 = "Sounds/bgm/happy-sweet1.mp3";
const std::string kClick = "Sounds/ui/button_common1.mp3";

// A fresh settings directory and a recording audio backend for each test.
class SoundUtilTest : public ::testing::Test {
protected:
    void SetUp() override {
        FileUtils::getInstance()->setWritablePath(settingsDir_.path() + "/");
        // Drops the values held in memory from an earlier test; without it the new directory would
        // not be consulted.
        UserDefault::getInstance()->reload();
        auto backend = std::make_unique<RecordingAudioBackend>();
        // Taken before the move below empties the unique_ptr. The engine owns the backend
        // afterwards, so this pointer must not be used once TearDown has replaced it.
        audio_ = backend.get();
        AudioEngine::getInstance()->setBackend(std::move(backend));
    }
    void TearDown() override {
        AudioEngine::getInstance()->setBackend(nullptr);
        // The settings are pointed elsewhere while settingsDir_ still exists, since the fixture's
        // members are destroyed only after TearDown. The reload then keeps this test's switch from
        // reaching the next one.
        FileUtils::getInstance()->setWritablePath("");
        UserDefault::getInstance()->reload();
    }
    // Must run before the SoundUtil under test is built. Nothing flushes between the two calls, so
    // the set itself has to store the value or the reload would lose it.
    void storeSound(bool on) {
        UserDefault::getInstance()->setBoolForKey("sound", on);
        UserDefault::getInstance()->reload();
    }
    // "operation path" of every audio command since the last call.
    std::vector<std::string> takeCommands() {
        std::vector<std::string> out;
        for (const auto& r : audio_->records())
            out.push_back(r.operation + (r.path.empty() ? "" : " " + r.path));
        // Clearing makes the next call return only newer commands, which lets the table test look
        // at a single step.
        audio_->clearRecords();
        return out;
    }

    TempDir settingsDir_;
    RecordingAudioBackend* audio_ = nullptr;
};

TEST_F(SoundUtilTest, MusicFollowsTheScenesAndTheSwitch) {
    // Ask passes a path, while PlayCurrent uses the overload without one, which plays the
    // remembered tune again even if it is already playing.
    enum class Op { Ask, PlayCurrent, Toggle, Effect, Stop };
    struct Step {
        Op op;
        std::string path;
    };
    struct Case {
        const char* name;
        bool soundOn;
        std::vector<Step> steps;
        std::vector<std::string> commands;  // of the last step only
        bool musicPlaying;
    };
    const std::string preloadMain = "preloadBackgroundMusic " + kMain;
    const std::string playMain = "playBackgroundMusic " + kMain;
    // A request is skipped only when the same tune is really playing. In the case with two
    // toggles, the first stops kMain, the second starts it, Stop ends it, and the final Ask has to
    // preload and play it again although the path never changed. With the switch off a request
    // sends nothing, yet its path is what the next toggle starts: kMain then kUpbeat gives
    // kUpbeat.
    const Case cases[] = {
        {"a tune is asked for and plays, looping", true, {{Op::Ask, kMain}}, {preloadMain, playMain}, true},
        {"asking again for the tune that plays changes nothing",
         true,
         {{Op::Ask, kMain}, {Op::Ask, kMain}},
         {},
         true},
        {"another tune replaces it",
         true,
         {{Op::Ask, kMain}, {Op::Ask, kUpbeat}},
         {"preloadBackgroundMusic " + kUpbeat, "playBackgroundMusic " + kUpbeat},
         true},
        {"back from a chore set switches to the selection tune",
         true,
         {{Op::Ask, kUpbeat}, {Op::Ask, kTune1}, {Op::Ask, kUpbeat}},
         {"preloadBackgroundMusic " + kUpbeat, "playBackgroundMusic " + kUpbeat},
         true},
        {"switched off, requests only remember the tune",
         false,
         {{Op::Ask, kMain}, {Op::Ask, kUpbeat}},
         {},
         false},
        {"switching on starts the tune asked for last, not the old one",
         false,
         {{Op::Ask, kMain}, {Op::Ask, kUpbeat}, {Op::Toggle, ""}},
         {"preloadBackgroundMusic " + kUpbeat, "playBackgroundMusic " + kUpbeat},
         true},
        {"the same tune, stopped by the switch, starts again when asked for",
         true,
         {{Op::Ask, kMain}, {Op::Toggle, ""}, {Op::Toggle, ""}, {Op::Stop, ""}, {Op::Ask, kMain}},
         {preloadMain, playMain},
         true},
        {"switching off stops the music and frees it",
         true,
         {{Op::Ask, kMain}, {Op::Toggle, ""}},
         {"stopBackgroundMusic"},
         false},
        {"two toggles restart the tune from its beginning",
         true,
         {{Op::Ask, kMain}, {Op::Toggle, ""}, {Op::Toggle, ""}},
         {preloadMain, playMain},
         true},
        {"playing the current tune restarts it",
         true,
         {{Op::Ask, kMain}, {Op::PlayCurrent, ""}},
         {preloadMain, playMain},
         true},
        {"effects play once", true, {{Op::Effect, kClick}}, {"playEffect " + kClick}, false},
        {"switched off, effects play nothing", false, {{Op::Effect, kClick}}, {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        storeSound(c.soundOn);
        // The engine is shared by the cases, and many leave music playing. Without this stop, a
        // case that expects silence, such as the one for a single effect, would see the music of
        // the case before.
        AudioEngine::getInstance()->stopBackgroundMusic(true);
        // Built after storeSound so that it picks up the case's switch, and anew for each case so
        // that it starts without the steps of the last one.
        SoundUtil sound;
        for (const Step& step : c.steps) {
            // Discards what earlier steps sent, and for the first step the stop above, so the
            // comparison after the loop sees the last step alone.
            takeCommands();
            switch (step.op) {
                case Op::Ask:
                    sound.playBackgroundMusic(step.path);
                    break;
                case Op::PlayCurrent:
                    sound.playBackgroundMusic();
                    break;
                case Op::Toggle:
                    sound.changeMusic();
                    break;
                case Op::Effect:
                    sound.playSound(step.path);
                    break;
                case Op::Stop:
                    sound.stopBackgroundMusic();
                    break;
            }
        }
        EXPECT_EQ(takeCommands(), c.commands);
        EXPECT_EQ(AudioEngine::getInstance()->isBackgroundMusicPlaying(), c.musicPlaying);
    }
}

TEST_F(SoundUtilTest, PlayCallsLoopTheMusicAndNotTheEffects) {
    SoundUtil sound;
    sound.playBackgroundMusic(kMain);
    sound.playSound(kClick);
    std::vector<bool> loops;
    for (const auto& r : audio_->records()) {
        // The preload command is filtered out, which leaves the music first and the effect second,
        // in the order of the calls.
        if (r.operation == "playBackgroundMusic" || r.operation == "playEffect") loops.push_back(r.loop);
    }
    EXPECT_EQ(loops, (std::vector<bool>{true, false}));
}

TEST_F(SoundUtilTest, TheSwitchIsStoredAndReadBack) {
    {
        SoundUtil sound;
        EXPECT_TRUE(sound.isSoundOn());  // no file yet: on
        // changeMusic returns the new state, so the first toggle from on gives false.
        EXPECT_FALSE(sound.changeMusic());
    }
    // Throws away the copy in memory, so the next object can only learn the switch from the file.
    UserDefault::getInstance()->reload();
    SoundUtil later;
    EXPECT_FALSE(later.isSoundOn());
    EXPECT_TRUE(later.changeMusic());
    UserDefault::getInstance()->reload();
    EXPECT_TRUE(SoundUtil().isSoundOn());
}

TEST_F(SoundUtilTest, CorruptSettingsStartWithSoundOnAndAToggleRewritesTheFile) {
    const std::string path = UserDefault::getInstance()->getFilePath();
    const char corrupt[] = "sound=\\q\0\xff garbage";
    // The data holds a zero byte, so the length comes from sizeof, less the closing terminator; a
    // string function would stop early. The temporary stream closes at the end of the statement,
    // before the reload.
    std::ofstream(path, std::ios::binary).write(corrupt, sizeof corrupt - 1);
    UserDefault::getInstance()->reload();
    // Capture starts after the reload, so the one expected line must come from later use of the
    // settings, and playing an effect must not add another.
    LogLines log;
    SoundUtil sound;
    EXPECT_TRUE(sound.isSoundOn());
    sound.playSound(kClick);
    EXPECT_EQ(log.count("settings"), 1u) << "one line about the settings file";

    EXPECT_FALSE(sound.changeMusic());
    // Written atomically: the file is whole and no temporary file is left beside it.
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(settingsDir_.path()))
        names.push_back(entry.path().filename().string());
    EXPECT_EQ(names, (std::vector<std::string>{"settings"}));
    UserDefault::getInstance()->reload();
    EXPECT_FALSE(SoundUtil().isSoundOn());
}

TEST_F(SoundUtilTest, UnwritableSettingsKeepTheSwitchForTheRun) {
    // A regular file where the settings directory should be: nothing can be created below it
    // (permissions would not stop a root user).
    const std::string blocker = settingsDir_.file("not-a-directory");
    std::ofstream(blocker) << "x";
    FileUtils::getInstance()->setWritablePath(blocker + "/");
    UserDefault::getInstance()->reload();
    LogLines log;
    SoundUtil sound;
    EXPECT_TRUE(sound.isSoundOn());
    EXPECT_EQ(log.count("settings"), 1u);
    EXPECT_FALSE(sound.changeMusic());
    // The default passed is true, so false can only come from the remembered value and not from
    // the fallback.
    EXPECT_FALSE(UserDefault::getInstance()->getBoolForKey("sound", true)) << "kept in memory";
    // No reload comes before this object, because the switch now lives in memory alone.
    EXPECT_FALSE(SoundUtil().isSoundOn());
}

}  // namespace
