/*
 * Checks the audio engine from the caller's side, first with rules run on both the recording
 * backend and SDL2_mixer, then with rules read from the recording backend's own log. A fixture
 * points the file search at the test data and hands a fresh backend to the engine; the test then
 * calls the engine and asks the backend what is sounding or what it was told. The engine, file
 * search, clock and log listener are process-wide, so whatever a test changes in them has to be
 * put back before the next one runs.
 */
#include "engine/audio/AudioEngine.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/RecordingAudioBackend.h"
#include "engine/audio/SdlMixerAudioBackend.h"
#include "engine/base/Log.h"
#include "engine/platform/Clock.h"
#include "engine/platform/FileUtils.h"

using namespace engine;

namespace {

// Resolved against the search path set by the fixture. No file may ever be added under the third
// name, because the failed-load tests depend on its absence.
const std::string kBeep = "audio/beep.mp3";
const std::string kBeepOgg = "audio/beep.ogg";
const std::string kMissing = "audio/no-such-sound.mp3";

// Log lines written while it lives.
struct LogCapture {
    std::vector<std::string> lines;
    LogCapture() {
        // The listener holds this object's address, so a capture must stay where it was built.
        Log::setListener([this](LogLevel, const std::string& line) { lines.push_back(line); });
    }
    // Clears the listener instead of restoring an earlier one, so two captures must not overlap.
    ~LogCapture() { Log::setListener({}); }
};

// Fixture files are found under tests/data, the game's own under Resources/.
class AudioTest : public ::testing::Test {
protected:
    void SetUp() override {
        savedSearchPaths_ = FileUtils::getInstance()->getSearchPaths();
        FileUtils::getInstance()->setSearchPaths({HOUSEWORK_TEST_DATA});
    }
    void TearDown() override {
        // Test bodies install listeners that refer to their own local variables. Those are gone by
        // now, so the listener is dropped before the backend is changed.
        AudioEngine::getInstance()->setPlayListener({});
        AudioEngine::getInstance()->setBackend(nullptr);
        FileUtils::getInstance()->setSearchPaths(savedSearchPaths_);
    }
    AudioEngine& audio() { return *AudioEngine::getInstance(); }

private:
    std::vector<std::string> savedSearchPaths_;
};

// ---- Rules every real backend keeps: run on the recording backend and on SDL2_mixer (dummy driver).

struct BackendKind {
    const char* name;
    std::function<std::unique_ptr<AudioBackend>()> open;
    // Takes the base pointer but casts it to the concrete class of its own row, so it may only be
    // given a backend that came from the same row's open.
    std::function<bool(AudioBackend*, unsigned int)> isEffectPlaying;
};

// Returns null when the device can't be opened, after reporting the reason as a test failure; the
// fixture's own assertion then keeps the test body from running.
std::unique_ptr<AudioBackend> openMixer() {
    // The final 0 keeps a driver already chosen in the environment. This has to happen before the
    // open call, which is when SDL reads it.
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    std::string why;
    auto backend = SdlMixerAudioBackend::open(&why);
    EXPECT_TRUE(backend) << why;
    return backend;
}

const BackendKind kBackends[] = {
    {"recording", [] { return std::make_unique<RecordingAudioBackend>(); },
     [](AudioBackend* b, unsigned int h) {
         return static_cast<RecordingAudioBackend*>(b)->isEffectPlaying(h);
     }},
    {"sdlMixer", openMixer,
     [](AudioBackend* b, unsigned int h) {
         return static_cast<SdlMixerAudioBackend*>(b)->isEffectPlaying(h);
     }},
};

void PrintTo(const BackendKind& kind, std::ostream* out) {
    *out << kind.name;
}

class AudioRulesTest : public AudioTest, public ::testing::WithParamInterface<BackendKind> {
protected:
    void SetUp() override {
        AudioTest::SetUp();
        auto backend = GetParam().open();
        // A fatal failure in SetUp makes GoogleTest skip the test body but still run TearDown, so
        // no test sees a null backend and the search paths are still restored.
        ASSERT_TRUE(backend);
        audio().setBackend(std::move(backend));
    }
    bool playing(unsigned int handle) { return GetParam().isEffectPlaying(audio().getBackend(), handle); }
};

INSTANTIATE_TEST_SUITE_P(Backends, AudioRulesTest, ::testing::ValuesIn(kBackends),
                         [](const auto& testInfo) { return std::string(testInfo.param.name); });

// Two frames are played out. The stop-all in the second one must end both sounds of the first and
// the new loop, leaving one survivor out of four.
TEST_P(AudioRulesTest, StopAllSparesOnlyOneShotEffectsStartedThisFrame) {
    // The drag's looping moving sound, and an earlier clip, from a previous frame...
    audio().beginFrame();
    const unsigned int oldLoop = audio().playEffect(kBeep, true);
    const unsigned int oldOneShot = audio().playEffect(kBeepOgg);
    audio().beginFrame();
    // ...then in the frame of the release: a displeased voice, a loop, and the stop-all of touch end.
    const unsigned int voice = audio().playEffect(kBeep);
    const unsigned int newLoop = audio().playEffect(kBeepOgg, true);
    audio().stopAllEffects();

    // The beep lasts at least a quarter of a second, so an unstopped one-shot is still sounding
    // here. A delay added before this check could let it end by itself on the real mixer.
    EXPECT_TRUE(playing(voice));
    EXPECT_FALSE(playing(oldLoop));
    EXPECT_FALSE(playing(oldOneShot));
    EXPECT_FALSE(playing(newLoop)) << "a loop spared by the stop-all would never end";

    audio().beginFrame();
    audio().stopAllEffects();
    EXPECT_FALSE(playing(voice)) << "the next frame's stop-all silences it";
}

TEST_P(AudioRulesTest, HandlesAreUniqueAndAStaleHandleStopsNothingElse) {
    audio().beginFrame();
    // Looped, so that it can't run out by itself and the later check proves that stopEffect ended
    // it.
    const unsigned int first = audio().playEffect(kBeep, true);
    audio().stopEffect(first);
    const unsigned int second = audio().playEffect(kBeep, true);  // likely on the channel just freed
    const unsigned int sameFrame = audio().playEffect(kBeep);

    EXPECT_NE(first, 0u);
    EXPECT_GT(second, first);
    EXPECT_GT(sameFrame, second);
    EXPECT_FALSE(playing(first));

    // Three handles that name no live sound: one already stopped, the reserved zero, and one far
    // above any handed out so far. None may disturb the two that are playing.
    audio().stopEffect(first);
    audio().stopEffect(0);
    audio().stopEffect(sameFrame + 1000);
    EXPECT_TRUE(playing(second));
    EXPECT_TRUE(playing(sameFrame));

    audio().stopEffect(sameFrame);
    EXPECT_FALSE(playing(sameFrame)) << "stopping by handle has no same-frame shelter";
    EXPECT_TRUE(playing(second));
}

TEST_P(AudioRulesTest, PauseAndResumeAllEffects) {
    // A paused effect counts as not playing. The loop makes sure that the sound is still there to
    // resume, however long the pause takes.
    const unsigned int effect = audio().playEffect(kBeep, true);
    audio().pauseAllEffects();
    EXPECT_FALSE(playing(effect));
    audio().resumeAllEffects();
    EXPECT_TRUE(playing(effect));
}

TEST_P(AudioRulesTest, MusicIsPlayingOnlyBetweenPlayAndStopOrPause) {
    struct Step {
        const char* what;
        std::function<void(AudioEngine&)> act;
        bool playingAfter;
    };
    // One continuous story on a single engine: each row starts from the state the row before it
    // left, so inserting or moving a row can change what later ones expect. For example, resume
    // gives true after a pause but false after a stop.
    const Step steps[] = {
        {"preload", [](AudioEngine& a) { a.preloadBackgroundMusic(kBeep); }, false},
        {"play", [](AudioEngine& a) { a.playBackgroundMusic(kBeep); }, true},
        {"pause", [](AudioEngine& a) { a.pauseBackgroundMusic(); }, false},
        {"pause again", [](AudioEngine& a) { a.pauseBackgroundMusic(); }, false},
        {"resume", [](AudioEngine& a) { a.resumeBackgroundMusic(); }, true},
        {"resume again", [](AudioEngine& a) { a.resumeBackgroundMusic(); }, true},
        {"stop", [](AudioEngine& a) { a.stopBackgroundMusic(); }, false},
        {"resume a stopped tune", [](AudioEngine& a) { a.resumeBackgroundMusic(); }, false},
        {"play another", [](AudioEngine& a) { a.playBackgroundMusic(kBeepOgg); }, true},
        {"stop and release", [](AudioEngine& a) { a.stopBackgroundMusic(true); }, false},
        {"play after release", [](AudioEngine& a) { a.playBackgroundMusic(kBeep); }, true},
        {"switch to a missing tune", [](AudioEngine& a) { a.playBackgroundMusic(kMissing); }, false},
        {"resume the missing tune", [](AudioEngine& a) { a.resumeBackgroundMusic(); }, false},
    };
    for (const Step& step : steps) {
        step.act(audio());
        EXPECT_EQ(audio().isBackgroundMusicPlaying(), step.playingAfter) << "after " << step.what;
    }
    EXPECT_EQ(audio().getBackgroundMusicPath(), kMissing) << "the requested tune is kept";
}

TEST_P(AudioRulesTest, UnplayableFilesGiveHandleZeroAndOneLogLineEach) {
    const std::string garbageFile = testing::TempDir() + "housework-not-a-sound.mp3";
    // The temporary stream closes at the end of this statement, so the bytes are on disk before a
    // backend reads them.
    std::ofstream(garbageFile) << "this is not an mp3 file at all";
    const bool decodes = std::string(GetParam().name) != "recording";  // only a decoder can tell

    LogCapture log;
    EXPECT_EQ(audio().playEffect(kMissing), 0u);
    EXPECT_EQ(audio().playEffect(kMissing, true), 0u);
    audio().preloadEffect(kMissing);
    // Two plays and a preload of the same missing file add up to one line, so a sound requested on
    // every touch can't flood the log.
    EXPECT_EQ(log.lines.size(), 1u) << "one line for the file, however often it is asked for";
    if (decodes) {
        EXPECT_EQ(audio().playEffect(garbageFile), 0u);
        audio().playBackgroundMusic(garbageFile);
        EXPECT_FALSE(audio().isBackgroundMusicPlaying());
        // The garbage file fails both as an effect and as music yet adds a single line: 1 for the
        // missing file plus 1 for this one.
        EXPECT_EQ(log.lines.size(), 2u);
    }
    EXPECT_NE(audio().playEffect(kBeep), 0u) << "the game goes on";
    std::remove(garbageFile.c_str());
}

// ---- The facade's own rules, read from the recording backend's log.

class AudioEngineTest : public AudioTest {
protected:
    void SetUp() override {
        AudioTest::SetUp();
        auto backend = std::make_unique<RecordingAudioBackend>();
        // The pointer is taken before the move, which leaves the local unique_ptr empty.
        recorder_ = backend.get();
        audio().setBackend(std::move(backend));
        // Simulated time moves only when a test advances it, so recorded times can be compared
        // exactly.
        Clock::instance().setMode(Clock::Mode::Simulated);
        Clock::instance().setSimulatedMicros(Clock::kSimulatedEpochMicros);
    }
    void TearDown() override {
        Clock::instance().setMode(Clock::Mode::Real);
        AudioTest::TearDown();
    }
    RecordingAudioBackend& recorder() { return *recorder_; }

private:
    // Borrowed: the engine owns the backend. Don't use it once a test has installed another one.
    RecordingAudioBackend* recorder_ = nullptr;
};

TEST_F(AudioEngineTest, EveryCommandIsRecordedWithTheClockTime) {
    audio().playBackgroundMusic(kBeep, false);
    Clock::instance().advance(0.5);
    const unsigned int handle = audio().playEffect(kBeepOgg, true);
    Clock::instance().advance(0.25);
    audio().stopEffect(handle);
    audio().stopBackgroundMusic(true);

    // Microseconds to seconds. The advances of 0.5 and 0.25 then put the later records at t0 + 0.5
    // and t0 + 0.75.
    const double t0 = static_cast<double>(Clock::kSimulatedEpochMicros) * 1e-6;
    const auto& r = recorder().records();
    ASSERT_EQ(r.size(), 4u);
    EXPECT_EQ(r[0].operation, "playBackgroundMusic");
    EXPECT_EQ(r[0].path, kBeep);
    EXPECT_FALSE(r[0].loop);
    EXPECT_DOUBLE_EQ(r[0].time, t0);
    EXPECT_EQ(r[1].operation, "playEffect");
    EXPECT_TRUE(r[1].loop);
    EXPECT_EQ(r[1].handle, handle);
    EXPECT_DOUBLE_EQ(r[1].time, t0 + 0.5);
    EXPECT_EQ(r[2].operation, "stopEffect");
    EXPECT_EQ(r[2].handle, handle);
    EXPECT_DOUBLE_EQ(r[2].time, t0 + 0.75);
    EXPECT_EQ(r[3].operation, "stopBackgroundMusic");
    // The release flag passed as true arrives in the record's value field as 1.
    EXPECT_EQ(r[3].value, 1.0f);
}

TEST_F(AudioEngineTest, EmptyPathsReachNoBackendAndNoListener) {
    int heard = 0;
    audio().setPlayListener([&](const std::string&, const std::string&) { ++heard; });
    LogCapture log;
    audio().playBackgroundMusic(kBeep);
    // Drops the record of the real tune, so that anything found below can only come from the empty
    // requests. The tune itself plays on.
    recorder().clearRecords();

    EXPECT_EQ(audio().playEffect(""), 0u);
    audio().playBackgroundMusic("");
    audio().preloadEffect("");
    audio().preloadBackgroundMusic("");
    audio().stopEffect(0);

    EXPECT_TRUE(recorder().records().empty());
    // The one call heard is the real tune started before the empty requests.
    EXPECT_EQ(heard, 1);
    EXPECT_TRUE(log.lines.empty());
    EXPECT_TRUE(audio().isBackgroundMusicPlaying()) << "an empty request leaves the tune alone";
    EXPECT_EQ(audio().getBackgroundMusicPath(), kBeep);
}

TEST_F(AudioEngineTest, ListenerHearsEveryPlayRequestInOrder) {
    std::vector<std::string> heard;
    audio().setPlayListener(
        [&](const std::string& kind, const std::string& path) { heard.push_back(kind + " " + path); });
    audio().playBackgroundMusic(kBeep);
    audio().playEffect(kBeepOgg);
    audio().playEffect(kMissing);
    audio().preloadEffect(kBeep);
    audio().playBackgroundMusic(kMissing, false);

    // Five calls give four entries: a preload is not a play request, while a missing file is still
    // announced because the request was made.
    const std::vector<std::string> expected = {"music " + kBeep, "effect " + kBeepOgg, "effect " + kMissing,
                                               "music " + kMissing};
    EXPECT_EQ(heard, expected);
}

TEST_F(AudioEngineTest, MissingTuneKeepsItsPathAcrossBackends) {
    audio().playBackgroundMusic(kMissing);
    EXPECT_EQ(recorder().musicPath(), kMissing);
    EXPECT_FALSE(audio().isBackgroundMusicPlaying());

    // Sound switched back on later with a new backend: the facade still knows the tune asked for.
    audio().setBackend(std::make_unique<RecordingAudioBackend>());
    EXPECT_EQ(audio().getBackgroundMusicPath(), kMissing);
}

TEST_F(AudioEngineTest, VolumesAreClampedToTheUnitRange) {
    const struct {
        float given, music, effects;
    } cases[] = {{0.5f, 0.5f, 0.5f}, {-1.0f, 0.0f, 0.0f}, {3.0f, 1.0f, 1.0f}, {std::nanf(""), 0.0f, 0.0f}};
    for (const auto& c : cases) {
        audio().setBackgroundMusicVolume(c.given);
        audio().setEffectsVolume(c.given);
        EXPECT_EQ(recorder().musicVolume(), c.music) << c.given;
        EXPECT_EQ(recorder().effectsVolume(), c.effects) << c.given;
    }
}

TEST_F(AudioEngineTest, NullBackendMeansSilence) {
    audio().setBackend(nullptr);
    EXPECT_STREQ(audio().getBackend()->name(), "silent");
    audio().playBackgroundMusic(kBeep);
    EXPECT_FALSE(audio().isBackgroundMusicPlaying());
    // Silent effects still get handles as a device's would: distinct, growing, never 0, so a
    // looping sound started once and kept by its handle is not started again on the next move.
    const unsigned int first = audio().playEffect(kBeep, true);
    const unsigned int second = audio().playEffect(kBeep);
    EXPECT_NE(first, 0u);
    EXPECT_GT(second, first);
    audio().stopEffect(first);
    audio().stopAllEffects();
    audio().beginFrame();
    // Neither stopping sounds nor starting a frame may reset the handle counter, or an old handle
    // could name a new sound.
    EXPECT_GT(audio().playEffect(kBeep), second);
}

}  // namespace
