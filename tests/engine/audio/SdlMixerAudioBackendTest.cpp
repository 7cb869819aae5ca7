/*
 * Exercises the SDL2_mixer backend directly, without the engine in front of it, on real MP3 and
 * Ogg files. Each test opens its own mixer after the driver and search paths are set, and closes
 * it before the paths are restored. Durations reported by the backend serve both to prove that a
 * file was decoded and to show whether a tune is still loaded.
 */
#include "engine/audio/SdlMixerAudioBackend.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/platform/FileUtils.h"

using namespace engine;

namespace {

// Decoding real files on SDL's dummy driver (the ctest environment sets it; so do we, if unset).
class SdlMixerAudioBackendTest : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        savedSearchPaths_ = FileUtils::getInstance()->getSearchPaths();
        FileUtils::getInstance()->setSearchPaths({HOUSEWORK_TEST_DATA});
        std::string why;
        mixer_ = SdlMixerAudioBackend::open(&why);
        ASSERT_TRUE(mixer_) << why;
    }
    void TearDown() override {
        // Closes this test's mixer now, so the next test opens its own from a clean start.
        mixer_.reset();
        FileUtils::getInstance()->setSearchPaths(savedSearchPaths_);
    }
    std::unique_ptr<SdlMixerAudioBackend> mixer_;

private:
    std::vector<std::string> savedSearchPaths_;
};

TEST_F(SdlMixerAudioBackendTest, DecodesAndPlaysMp3AndOgg) {
    const struct {
        std::string path;
        // A range rather than an exact length, since MP3 encoding pads a clip with some silence.
        double minSeconds, maxSeconds;
    } sounds[] = {
        {"audio/beep.mp3", 0.25, 0.40},
        {"audio/beep.ogg", 0.25, 0.40},
        // The game's own: a voice clip and a tune.
        {"Sounds/negative/female_displeased.mp3", 0.5, 3.0},
        {"Sounds/bgm/main.mp3", 20.0, 40.0},
    };
    for (const auto& s : sounds) {
        SCOPED_TRACE(s.path);
        ASSERT_TRUE(FileUtils::getInstance()->isFileExist(s.path));
        const double seconds = mixer_->effectSeconds(s.path);
        EXPECT_GE(seconds, s.minSeconds);
        EXPECT_LE(seconds, s.maxSeconds);
        const unsigned int handle = mixer_->playEffect(s.path, false);
        EXPECT_NE(handle, 0u);
        EXPECT_TRUE(mixer_->isEffectPlaying(handle));

        mixer_->playBackgroundMusic(s.path, true);
        EXPECT_TRUE(mixer_->isBackgroundMusicPlaying());
        EXPECT_GE(mixer_->musicSeconds(s.path), s.minSeconds);
        EXPECT_LE(mixer_->musicSeconds(s.path), s.maxSeconds);
        // Ends this file's effect before the next round. The music needs no stop, as the next play
        // replaces it.
        mixer_->stopAllEffects();
    }
}

TEST_F(SdlMixerAudioBackendTest, TunesStayLoadedUntilAStopReleasesThem) {
    const std::string preloaded = "audio/beep.mp3", played = "audio/beep.ogg";
    mixer_->preloadBackgroundMusic(preloaded);
    mixer_->playBackgroundMusic(played, true);
    EXPECT_TRUE(mixer_->isBackgroundMusicPlaying()) << "preloading one tune and playing another";
    mixer_->stopBackgroundMusic(false);
    // A plain stop keeps both tunes in memory. A positive length means loaded, a negative one not
    // loaded.
    EXPECT_GT(mixer_->musicSeconds(preloaded), 0);
    EXPECT_GT(mixer_->musicSeconds(played), 0);

    // Releasing covers the tune that was only preloaded as well as the one that played.
    mixer_->stopBackgroundMusic(true);
    EXPECT_LT(mixer_->musicSeconds(preloaded), 0);
    EXPECT_LT(mixer_->musicSeconds(played), 0);
    mixer_->playBackgroundMusic(played, false);
    EXPECT_TRUE(mixer_->isBackgroundMusicPlaying()) << "a released tune loads again";
}

TEST_F(SdlMixerAudioBackendTest, ManyEffectsAtOnceAllGetAChannel) {
    std::vector<unsigned int> handles;
    // SDL2_mixer starts with 8 channels, so 40 sounds fit only if the backend provides more. They
    // loop so that none can finish and free its channel for another.
    for (int i = 0; i < 40; ++i) handles.push_back(mixer_->playEffect("audio/beep.mp3", true));
    for (unsigned int handle : handles) EXPECT_TRUE(mixer_->isEffectPlaying(handle)) << handle;
}

}  // namespace
