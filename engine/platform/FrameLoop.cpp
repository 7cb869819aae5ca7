#include "engine/platform/FrameLoop.h"

#include <chrono>

#include "engine/Director.h"
#include "engine/audio/AudioEngine.h"
#include "engine/platform/Clock.h"
#include "engine/platform/PlatformBackend.h"

namespace engine {

namespace {

// A monotonic clock for frame times: the time of day may jump.
double monotonicSeconds() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

// A windowed frame after a long stall (a dragged window, a debugger) moves time on by this much at most.
constexpr double kMaxRealStep = 0.25;

}  // namespace

FrameLoop::FrameLoop(PlatformBackend& backend) : backend_(backend) {}

bool FrameLoop::isSimulated() const {
    return fixedStep_ || backend_.isHeadless();
}

double FrameLoop::elapsed() const {
    if (isSimulated()) return static_cast<double>(frames_) * kHeadlessStep;
    return startReal_ < 0 ? 0 : monotonicSeconds() - startReal_;
}

bool FrameLoop::limitReachedAfter(unsigned long frames, double elapsedSeconds) const {
    if (frameLimit_ > 0 && frames >= static_cast<unsigned long>(frameLimit_)) return true;
    // A hair of slack so that 60 steps of 1/60 s count as one second.
    return timeLimit_ > 0 && elapsedSeconds + 1e-9 >= timeLimit_;
}

bool FrameLoop::step(bool draw, bool capture) {
    const double nowReal = monotonicSeconds();
    if (startReal_ < 0) startReal_ = nowReal;
    // A new frame starts before its input: effects a touch handler starts from here on are "this frame's"
    // and survive the stop-all that ends the same touch.
    AudioEngine::getInstance()->beginFrame();
    backend_.pollEvents();
    if (inputSource_) inputSource_(*this);

    Director* director = Director::getInstance();
    float dt = 0;
    if (director->isAnimating()) {
        if (isSimulated()) {
            Clock::instance().advance(kHeadlessStep);
            dt = static_cast<float>(kHeadlessStep);
        } else {
            double real = lastReal_ < 0 ? director->getAnimationInterval() : nowReal - lastReal_;
            if (real > kMaxRealStep) real = kMaxRealStep;
            if (real < 0) real = 0;
            dt = static_cast<float>(real);
        }
    }
    lastReal_ = nowReal;

    backend_.bindDefaultFramebuffer();
    const bool drawn = !backend_.isHeadless() || draw || drawEveryFrame_;
    director->mainLoop(dt, drawn);
    if (drawn && capture) lastFrame_ = backend_.readFrame();
    if (drawn) backend_.present();
    ++frames_;
    return drawn;
}

FrameLoop::StopReason FrameLoop::run() {
    Director* director = Director::getInstance();
    bool capturedLast = false;
    for (;;) {
        if (backend_.shouldQuit()) break;
        if (director->hasEnded()) break;
        // Headless, the last frame is known beforehand (fixed steps), so only it is drawn for a screenshot.
        // Windowed, every frame is drawn; a real-time limit is only known afterwards, so then each frame is
        // read back.
        const bool last = limitReachedAfter(
            frames_ + 1, backend_.isHeadless() ? static_cast<double>(frames_ + 1) * kHeadlessStep : 0.0);
        const bool capture = captureLastFrame_ && (last || (!backend_.isHeadless() && timeLimit_ > 0));
        step(capture, capture);
        capturedLast = capture;
        if (afterFrame_) afterFrame_(*this);
        if (limitReachedAfter(frames_, elapsed())) {
            return frameLimit_ > 0 && frames_ >= static_cast<unsigned long>(frameLimit_)
                       ? StopReason::FrameLimit
                       : StopReason::TimeLimit;
        }
    }
    const StopReason reason = director->hasEnded() ? StopReason::Ended : StopReason::Quit;
    // Stopped early: draw the picture as it stands (no time passes) so a screenshot still shows it.
    if (captureLastFrame_ && !capturedLast) {
        backend_.bindDefaultFramebuffer();
        director->mainLoop(0, true);
        lastFrame_ = backend_.readFrame();
    }
    return reason;
}

}  // namespace engine
