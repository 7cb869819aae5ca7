#include "engine/audio/AudioBackendFactory.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/audio/AudioEngine.h"
#include "engine/base/Log.h"

using namespace engine;

namespace {

struct DriverCase {
    const char* driver;
    const char* backend;
    int logLines;
};

void PrintTo(const DriverCase& c, std::ostream* out) {
    *out << c.driver;
}

// Runs in a fresh child process (SDL's audio driver is chosen once per process). Exits 0 when the
// factory chose the expected backend with the expected number of log lines and the game's calls went on.
[[noreturn]] void startAudioWith(const DriverCase& c) {
    setenv("SDL_AUDIODRIVER", c.driver, 1);
    int lines = 0;
    Log::setListener([&](LogLevel, const std::string&) { ++lines; });
    AudioEngine* audio = AudioEngine::getInstance();
    audio->setBackend(createDefaultAudioBackend());
    const int linesAtStart = lines;
    const bool expected = std::string(audio->getBackend()->name()) == c.backend;

    audio->beginFrame();
    audio->playBackgroundMusic("Sounds/bgm/main.mp3");
    audio->playEffect("Sounds/ui/button_play.mp3");
    audio->pauseBackgroundMusic();
    audio->stopAllEffects();
    audio->resumeBackgroundMusic();
    audio->setBackend(nullptr);
    Log::setListener({});
    std::exit(expected && linesAtStart == c.logLines ? 0 : 1);
}

class AudioBackendFactoryDeathTest : public ::testing::TestWithParam<DriverCase> {};

INSTANTIATE_TEST_SUITE_P(Drivers, AudioBackendFactoryDeathTest,
                         ::testing::Values(DriverCase{"dummy", "sdl-mixer", 0},
                                           DriverCase{"nosuchdriver", "silent", 1}),
                         [](const auto& testInfo) { return std::string(testInfo.param.driver); });

TEST_P(AudioBackendFactoryDeathTest, ChoosesTheBackendTheDeviceAllowsAndTheGameGoesOn) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(startAudioWith(GetParam()), ::testing::ExitedWithCode(0), "");
}

// A machine without a sound card: ALSA's own complaints while SDL probes it stay off the terminal; the
// game's one warning line says it runs without sound. With a card, nothing at all is said.
[[noreturn]] void openAlsaAndReadStderr(const std::string& capture) {
    setenv("SDL_AUDIODRIVER", "alsa", 1);
    std::fflush(stderr);
    FILE* file = std::fopen(capture.c_str(), "w");
    if (!file || dup2(fileno(file), STDERR_FILENO) < 0) std::exit(2);
    int warnings = 0;
    Log::setListener([&](LogLevel level, const std::string&) { warnings += level == LogLevel::Warning; });
    AudioEngine* audio = AudioEngine::getInstance();
    audio->setBackend(createDefaultAudioBackend());
    const std::string backend = audio->getBackend()->name();
    audio->setBackend(nullptr);
    Log::setListener({});
    std::fflush(stderr);
    std::ifstream in(capture);
    std::stringstream written;
    written << in.rdbuf();
    const bool quiet = written.str().find("ALSA lib") == std::string::npos;
    const bool oneLine = backend == "silent" ? warnings == 1 : warnings == 0;
    std::exit(quiet && oneLine ? 0 : 1);
}

TEST(AudioBackendFactoryDeathTest, WithoutASoundCardOnlyTheGameSaysSo) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const std::string capture = testing::TempDir() + "alsa-stderr.txt";
    EXPECT_EXIT(openAlsaAndReadStderr(capture), ::testing::ExitedWithCode(0), "");
}

}  // namespace
