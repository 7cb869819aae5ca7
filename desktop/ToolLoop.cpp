/*
 * Runs the frame loop until a limit, a quit, the end of the game or the bot stops it. Each round
 * settles whether the frame must be drawn and captured, steps the loop, surveys the screen once
 * and passes that survey to the benchmark, the storyboard and the bot in turn. What the storyboard
 * asks for after one frame is drawn in the next. finish() supplies the closing picture when the
 * bot or a limit ends the run.
 */
#include "desktop/ToolLoop.h"

#include <GLES2/gl2.h>

#include <chrono>
#include <ctime>

#include "autoplay/AutoplayBot.h"
#include "autoplay/ScreenSurvey.h"
#include "desktop/BenchRecorder.h"
#include "desktop/Storyboard.h"
#include "engine/Director.h"
#include "engine/platform/FrameLoop.h"
#include "engine/platform/PlatformBackend.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Node.h"

namespace desktop {

namespace {

// A steady clock is not moved by changes to the system time. Only differences between two readings
// mean anything.
double wallMs() {
    using namespace std::chrono;
    return duration<double, std::milli>(steady_clock::now().time_since_epoch()).count();
}

// Counts the calling thread alone, so work on a renderer's own threads shows in the wall time but
// not here.
double threadCpuMs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

}  // namespace

ToolLoop::ToolLoop(engine::FrameLoop& loop, const Settings& settings, const Tools& tools)
    : loop_(loop), settings_(settings), tools_(tools) {}

// Either limit is enough, and zero switches one off. The allowance keeps rounding in the summed
// seconds from adding a frame.
bool ToolLoop::limitReachedAfter(unsigned long frames, double seconds) const {
    if (settings_.frames > 0 && frames >= static_cast<unsigned long>(settings_.frames)) return true;
    return settings_.seconds > 0 && seconds + 1e-9 >= settings_.seconds;
}

ToolLoop::Stop ToolLoop::run() {
    engine::Director* director = engine::Director::getInstance();
    engine::PlatformBackend& backend = loop_.backend();
    const bool headless = backend.isHeadless();
    for (;;) {
        // These two exits skip finish(), so they add no "end" picture.
        if (backend.shouldQuit()) return Stop::Quit;
        if (director->hasEnded()) return Stop::Ended;
        const unsigned long next = loop_.framesRun() + 1;
        // Capture must be chosen before the step, so the last frame has to be foreseen. Headless,
        // its time follows from its number. In a window it does not, so under a time limit every
        // frame is treated as possibly the last.
        const bool last =
            headless ? limitReachedAfter(next, static_cast<double>(next) * engine::FrameLoop::kHeadlessStep)
                     : settings_.seconds > 0;
        const bool forStoryboard = tools_.storyboard && tools_.storyboard->wantsPicture();
        const bool capture = forStoryboard || (settings_.captureLastFrame && last);
        const bool draw = capture || settings_.drawEveryFrame || tools_.bench;

        const double start = wallMs(), startCpu = threadCpuMs();
        loop_.step(draw, capture);
        // The software renderer draws on its own threads: a frame is done when they are.
        if (tools_.bench) glFinish();
        const double frameMs = wallMs() - start, cpuMs = threadCpuMs() - startCpu;
        const double now = loop_.elapsed();
        // Taken after the step and before the bot acts, so it describes the frame just run.
        const ScreenSurvey survey = ScreenSurvey::take();

        const bool captured = capture && loop_.lastFrame();
        if (captured) {
            lastFrame_ = loop_.lastFrame();
            // keep() has to come before look() below: it clears the pending reason, and would wipe
            // a request made for the next frame.
            if (forStoryboard) tools_.storyboard->keep(*lastFrame_, now, survey);
        }
        if (tools_.bench) {
            const engine::RenderStats& stats = director->getRenderer()->getStats();
            tools_.bench->record(
                survey.stageNameInChange(),
                {frameMs, stats.drawCalls, stats.quads, stats.textureSwitches, engine::Node::liveNodeCount(),
                 engine::TextureCache::getInstance()->getTotalMemoryBytes(), cpuMs});
        }
        if (tools_.storyboard) tools_.storyboard->look(survey, now);
        // The storyboard's first picture shows the game as it opened: the bot's first touch waits for it.
        const bool firstPictureDue =
            tools_.storyboard && tools_.storyboard->wantsPicture() && tools_.storyboard->pictures().empty();
        if (tools_.bot && !firstPictureDue) {
            tools_.bot->afterFrame(survey, now);
            if (tools_.bot->isDone() || tools_.bot->isStuck()) {
                // The screen the bot stopped on (the selection it came back to, or where it is stuck).
                finish(false, false, survey);
                return tools_.bot->isDone() ? Stop::SetsDone : Stop::Stuck;
            }
        }
        if (limitReachedAfter(loop_.framesRun(), now)) {
            finish(captured, captured && forStoryboard, survey);
            // When both limits are reached on the same frame, the frame limit is the one reported.
            return settings_.frames > 0 && loop_.framesRun() >= static_cast<unsigned long>(settings_.frames)
                       ? Stop::FrameLimit
                       : Stop::TimeLimit;
        }
    }
}

void ToolLoop::finish(bool captured, bool kept, const ScreenSurvey& survey) {
    if (captured) {
        // A frame the storyboard has already kept is not stored twice; it stays under its own
        // reason instead of "end".
        if (tools_.storyboard && !kept) tools_.storyboard->keep(*lastFrame_, loop_.elapsed(), survey, "end");
        return;
    }
    if (tools_.storyboard || settings_.captureLastFrame) drawAsItStands();
}

void ToolLoop::drawAsItStands() {
    engine::PlatformBackend& backend = loop_.backend();
    // The order counts: bind the target, draw into it, then read it back. The zero passed to
    // mainLoop() is the time step.
    backend.bindDefaultFramebuffer();
    engine::Director::getInstance()->mainLoop(0, true);
    engine::Image* frame = backend.readFrame();
    // Without a frame, an earlier lastFrame_ stays in place.
    if (!frame) return;
    lastFrame_ = frame;
    // The survey is taken anew because the caller's may predate the bot's last action.
    if (tools_.storyboard) tools_.storyboard->keep(*frame, loop_.elapsed(), ScreenSurvey::take(), "end");
}

}  // namespace desktop
