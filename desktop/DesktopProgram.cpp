/*
 * Carries one session from parsed options to an exit code. A replay's header fills open options
 * first; then a backend is opened, the game launched and the frames run, either by the loop itself
 * or by ToolLoop when the bot, the storyboard or the benchmark is on. The trace, the memory log
 * and the replay player share the loop's single input source. After the frames, listeners stop and
 * files are finished before the director, the game and the backends are taken down, in that order.
 */
#include "desktop/DesktopProgram.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>

#include "autoplay/AutoplayBot.h"
#include "desktop/BenchRecorder.h"
#include "desktop/GameTrace.h"
#include "desktop/InputRecorder.h"
#include "desktop/MemoryLog.h"
#include "desktop/PngWriter.h"
#include "desktop/ReplayPlayer.h"
#include "desktop/Storyboard.h"
#include "desktop/ToolLoop.h"
#include "engine/Director.h"
#include "engine/audio/AudioBackendFactory.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Log.h"
#include "engine/platform/Application.h"
#include "engine/platform/Clock.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/FrameLoop.h"
#include "engine/platform/GLView.h"
#include "engine/platform/GameEntry.h"
#include "engine/platform/QuitSignal.h"
#include "engine/platform/UserDefault.h"
#include "engine/platform/headless/HeadlessBackend.h"
#include "engine/platform/sdl/SdlBackend.h"
#include "engine/render/ProgramBinaryCache.h"
#include "engine/scene/Scene.h"

namespace desktop {

using autoplay::AutoplayBot;

namespace {

// A replay's header gives the size, platform and language the command line leaves open. False, with
// the line and what is wrong on stderr, for a file that cannot be played.
bool loadReplay(Options* options, std::optional<ReplayPlayer>* player) {
    ReplayFile file;
    std::string error;
    if (!ReplayFile::load(options->replay, &file, &error)) {
        std::fprintf(stderr, "housework: %s:%s\n", options->replay.c_str(), error.c_str());
        return false;
    }
    if (options->autoplay) {
        std::fprintf(stderr, "housework: --replay and --autoplay cannot go together\n");
        return false;
    }
    if (file.header.version != HOUSEWORK_VERSION)
        HW_LOGW("%s was recorded by version %s, this is %s", options->replay.c_str(),
                file.header.version.c_str(), HOUSEWORK_VERSION);
    // The width and height always hold a value, so only the flag tells a requested 1024 by 768
    // from the default.
    if (!options->sizeGiven) {
        options->width = file.header.width;
        options->height = file.header.height;
    }
    // A platform of 0 and an empty language mean left open; values from the command line win over
    // the header.
    if (!options->platform) options->platform = file.header.platform;
    if (options->lang.empty()) options->lang = file.header.lang;
    player->emplace(std::move(file));
    // With no limit given, the run ends with the replay. At least 1, because 0 frames would mean
    // no limit: an empty replay runs one frame, while an explicit limit of 100 stays 100 whatever
    // the replay's length.
    if (options->frames <= 0) options->frames = static_cast<long>(std::max(1UL, (*player)->frames()));
    return true;
}

// Where the driver's program binaries are kept between runs: the user's cache directory (empty, no cache,
// without a home).
std::string programCacheFile() {
    // Only an absolute path counts; an empty or relative value falls through to HOME. With
    // HOME=/home/u the result is /home/u/.cache/housework/programs.
    if (const char* xdg = std::getenv("XDG_CACHE_HOME"); xdg && *xdg == '/')
        return std::string(xdg) + "/housework/programs";
    if (const char* home = std::getenv("HOME"); home && *home == '/')
        return std::string(home) + "/.cache/housework/programs";
    return {};
}

}  // namespace

bool DesktopProgram::hasDisplay() {
    const char* x11 = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    // A variable that is set but empty counts as no display.
    return (x11 && *x11) || (wayland && *wayland);
}

int DesktopProgram::run(const Options& requested) {
    engine::QuitSignal::install();  // before any loading: a signal meanwhile still ends the run cleanly
    // A copy, since loadReplay() fills in what the command line left open.
    Options options = requested;
    std::optional<ReplayPlayer> player;
    if (!options.replay.empty() && !loadReplay(&options, &player)) return 2;
    if (!options.logFile.empty() && !engine::Log::setFile(options.logFile)) {
        std::fprintf(stderr, "housework: --log: cannot open %s\n", options.logFile.c_str());
        return 2;
    }
    if (!options.dataDir.empty()) engine::FileUtils::getInstance()->setResourceRoot(options.dataDir);

    const engine::Size size(static_cast<float>(options.width), static_cast<float>(options.height));
    std::unique_ptr<engine::PlatformBackend> backend;
    bool headless = options.headless;
    if (!headless && !hasDisplay()) {
        std::fprintf(
            stderr, "housework: no display (neither DISPLAY nor WAYLAND_DISPLAY is set): running headless\n");
        headless = true;
    }
    if (!headless) {
        backend = std::make_unique<engine::SdlBackend>();
        // On failure the flag turns the run headless, and the block below replaces this backend
        // with the offscreen one.
        if (!backend->open(size, options.fullscreen)) {
            HW_LOGW("no window could be made: running headless");
            headless = true;
        }
    }
    if (headless) {
        backend = std::make_unique<engine::HeadlessBackend>();
        if (!backend->open(size, false)) {
            HW_LOGE("the headless GL context could not be made either");
            return 1;
        }
    }
    // Headless time runs as fast as the machine allows, so sound would make no sense: stay silent.
    engine::AudioEngine::getInstance()->setBackend(headless ? nullptr : engine::createDefaultAudioBackend());
    // A recorded or replayed run moves on by 1/60 s a frame, windowed too, so it depends on its input alone.
    const bool fixedStep = !options.record.empty() || player;
    // Set before the trace starts and the game launches, so both see simulated time from their
    // first moment. GameTrace picks its time source by this mode.
    if (fixedStep) engine::Clock::instance().setMode(engine::Clock::Mode::Simulated);
    std::optional<GameTrace> trace;
    if (options.trace) {
        // With a log file the trace goes through the log and so lands in that file; otherwise it
        // goes to stdout, flushed line by line so that a reader sees events as they happen and a
        // failed write is noticed at once.
        const bool toLog = !options.logFile.empty();
        trace.emplace([toLog](const std::string& line) {
            if (toLog) {
                HW_LOG("%s", line.c_str());
            } else if (std::fputs(line.c_str(), stdout) < 0 || std::fputc('\n', stdout) < 0 ||
                       std::fflush(stdout) != 0) {
                engine::QuitSignal::request();  // nobody reads on (| head -1): a quiet end
            }
        });
        // Listening begins before launch(), so notifications and sounds from the game's start are
        // traced too.
        trace->start();
    }

    engine::ProgramBinaryCache::instance().setFile(programCacheFile());
    engine::Director* director = engine::Director::getInstance();
    director->setOpenGLView(engine::GLView::getInstance());

    std::unique_ptr<engine::Application> app;
    if (engine::GameEntry::Factory factory = engine::GameEntry::getFactory()) app.reset(factory());
    if (app) {
        // Platform and language are set before launch(), so the game already has them while it
        // builds its first scene.
        if (options.platform) app->setTargetPlatform(options.platform);
        if (!options.lang.empty())
            app->setCurrentLanguage(engine::Application::languageFromCode(options.lang));
        if (!app->launch()) {
            HW_LOGE("the game did not start");
            // The scenes are let go here while the game and the backend still exist; those go
            // afterwards, as the locals are destroyed in reverse order.
            director->reset();
            return 1;
        }
    } else {
        // No game registered: a cleared screen.
        director->runWithScene(engine::Scene::create());
    }

    engine::FrameLoop loop(*backend);
    loop.setFixedStep(fixedStep);
    std::optional<InputRecorder> recorder;
    if (!options.record.empty()) {
        // Opened after the launch, so the header can hold what the run really uses: the view's
        // frame size instead of the requested one, and the game's own platform and language where
        // no option set them. The recorder keeps a reference to the loop, which is declared before
        // it and so outlives it.
        recorder.emplace(options.record, loop);
        const engine::Application* game = engine::Application::getInstance();
        const engine::Size frameSize = engine::GLView::getInstance()->getFrameSize();
        const ReplayFile::Header header{
            HOUSEWORK_VERSION, static_cast<int>(frameSize.width), static_cast<int>(frameSize.height),
            game ? game->getTargetPlatform() : engine::Application::kPlatformLinux,
            !options.lang.empty()
                ? options.lang
                : ReplayFile::languageCode(game ? game->getCurrentLanguage()
                                                : engine::Application::languageFromEnvironment())};
        if (!recorder->open(header)) {
            director->reset();
            return 1;
        }
    }
    // Between frames: what the last frame changed on screen, then the input due before the next one.
    std::optional<MemoryLog> memoryLog;
    if (!options.memoryLog.empty()) {
        memoryLog.emplace(options.memoryLog);
        if (!memoryLog->open()) {
            director->reset();
            return 1;
        }
    }
    if (trace || player || memoryLog) {
        // The player gets the number of frames run so far, the same count InputRecorder stamps on
        // each event.
        loop.setInputSource([&trace, &player, &memoryLog](engine::FrameLoop& running) {
            if (trace) trace->look();
            if (memoryLog) memoryLog->look(running.framesRun());
            if (player) player->deliver(running.framesRun());
        });
    }
    loop.setFrameLimit(options.frames);
    loop.setTimeLimit(options.seconds);
    loop.setDrawEveryFrame(options.drawEveryFrame);
    loop.setCaptureLastFrame(!options.screenshot.empty());
    int code = 0;
    engine::Image* frame = nullptr;
    // The bot, the storyboard and the benchmark run the frames themselves.
    std::optional<AutoplayBot> bot;
    std::optional<Storyboard> storyboard;
    std::optional<BenchRecorder> bench;
    if (options.autoplay)
        bot.emplace(AutoplayBot::Settings{options.sets, AutoplayBot::pageOfSet(options.startSet)});
    if (!options.storyboard.empty()) {
        storyboard.emplace(options.storyboard);
        // Code 1 skips both ways of running the frames below but still passes through the whole
        // teardown.
        if (!storyboard->open()) code = 1;
    }
    if (options.bench) bench.emplace();
    if (code == 0 && (bot || storyboard || bench)) {
        // ToolLoop gets the limits again along with the tools; a null pointer stands for a tool
        // that is not in use.
        ToolLoop tools(
            loop, {options.frames, options.seconds, options.drawEveryFrame, !options.screenshot.empty()},
            {bot ? &*bot : nullptr, storyboard ? &*storyboard : nullptr, bench ? &*bench : nullptr});
        const ToolLoop::Stop stop = tools.run();
        HW_LOG("stopped after %lu frames, %.2f s", loop.framesRun(), loop.elapsed());
        // A stuck run has its own code, 3, so that a script can tell it from a failure; unlike 1,
        // it still allows the screenshot below.
        if (stop == ToolLoop::Stop::Stuck) code = 3;
        // Printed to stderr because stdout carries the benchmark's JSON.
        if (storyboard)
            std::fprintf(stderr, "housework: storyboard of %zu pictures: %s\n", storyboard->pictures().size(),
                         storyboard->indexPath().c_str());
        if (bench) std::fputs(bench->json(options.width, options.height).c_str(), stdout);
        frame = tools.lastFrame();
    } else if (code == 0) {
        const engine::FrameLoop::StopReason reason = loop.run();
        HW_LOG("stopped after %lu frames (%s)", loop.framesRun(),
               reason == engine::FrameLoop::StopReason::Quit    ? "quit"
               : reason == engine::FrameLoop::StopReason::Ended ? "game ended"
                                                                : "limit reached");
        frame = loop.lastFrame();
    }

    // A last look catches what the final frame changed; look() writes only differences, so a
    // repeated one adds nothing. Stopping before the director is reset keeps the teardown's own
    // notifications and sounds out of the trace.
    if (trace) {
        trace->look();
        trace->stop();
    }
    // The frame count is final now, and the end line needs it.
    if (recorder) recorder->finish();

    // Skipped after code 1, where the run may have no frame at all. A null frame or a failed write
    // turns the result into 1, even from 3.
    if (code != 1 && !options.screenshot.empty()) {
        if (!frame || !PngWriter::writeOpaque(*frame, options.screenshot)) {
            HW_LOGE("could not write the screenshot %s", options.screenshot.c_str());
            code = 1;
        }
    }
    engine::UserDefault::getInstance()->flush();
    // Scenes go first, then the game, while the audio and graphics backends they may still use are
    // there. The log file is let go last, so messages from the teardown still reach it.
    director->reset();
    app.reset();
    engine::AudioEngine::getInstance()->setBackend(nullptr);
    backend->close();
    engine::Log::setFile("");
    return code;
}

}  // namespace desktop
