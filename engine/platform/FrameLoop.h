#pragma once
// The frame loop shared by the desktop program, the tests and the benchmarks.
// A frame: the backend delivers input; while the director animates, time moves on (headless: the
// simulated clock by exactly 1/60 s; windowed: the real time since the last frame); the audio engine
// opens its frame; the default framebuffer is bound; the director runs the frame; a drawn frame is
// presented. Windowed, every frame is drawn. Headless, the main frame is drawn only when someone looks
// at it (the last frame when a screenshot is wanted, every frame with setDrawEveryFrame, or when
// step(true) is asked for): software rendering a full frame costs far more than the game's logic.
#include <functional>

#include "engine/base/RefPtr.h"
#include "engine/render/Image.h"

namespace engine {

class PlatformBackend;

class FrameLoop {
public:
    static constexpr double kHeadlessStep = 1.0 / 60.0;
    enum class StopReason { None, FrameLimit, TimeLimit, Quit, Ended };

    explicit FrameLoop(PlatformBackend& backend);

    // Limits for run(): a frame count and a time (simulated seconds headless, real seconds windowed).
    // Zero or less: no limit.
    void setFrameLimit(long frames) { frameLimit_ = frames; }
    void setTimeLimit(double seconds) { timeLimit_ = seconds; }
    void setDrawEveryFrame(bool draw) { drawEveryFrame_ = draw; }
    // Keep the last frame run() draws as a picture (the screenshot).
    void setCaptureLastFrame(bool capture) { captureLastFrame_ = capture; }
    // Windowed frames too move time on by exactly 1/60 s, on the simulated clock (a recorded or replayed
    // run, so that it is a function of its input alone; whoever sets it puts the clock in simulated mode
    // before the game starts). Headless frames always do.
    void setFixedStep(bool fixed) { fixedStep_ = fixed; }
    bool isFixedStep() const { return fixedStep_ || isSimulated(); }
    // Called in every frame right after the backend delivered its input, before time moves on: input
    // from code that must arrive at a given frame (a replay). Empty: none.
    void setInputSource(std::function<void(FrameLoop&)> source) { inputSource_ = std::move(source); }
    // Called after every frame run() runs (the bot, the storyboard). Empty: none.
    void setAfterFrame(std::function<void(FrameLoop&)> hook) { afterFrame_ = std::move(hook); }

    // One frame. Headless draws the main frame only when `draw` (or draw-every-frame) is set; windowed
    // always draws. With `capture`, a drawn frame is read back before it is presented (lastFrame()).
    // Returns whether the frame was drawn.
    bool step(bool draw = false, bool capture = false);
    // Frames until a limit is reached, the backend should quit or the director has ended.
    StopReason run();

    unsigned long framesRun() const { return frames_; }
    // Time run so far: simulated (frames x 1/60 s) headless or with a fixed step, real seconds windowed.
    double elapsed() const;
    // The last frame read back (capture), or null.
    Image* lastFrame() const { return lastFrame_.get(); }
    PlatformBackend& backend() const { return backend_; }

private:
    bool limitReachedAfter(unsigned long frames, double elapsedSeconds) const;
    bool isSimulated() const;

    PlatformBackend& backend_;
    long frameLimit_ = 0;
    double timeLimit_ = 0;
    bool drawEveryFrame_ = false;
    bool captureLastFrame_ = false;
    bool fixedStep_ = false;
    std::function<void(FrameLoop&)> inputSource_;
    std::function<void(FrameLoop&)> afterFrame_;
    unsigned long frames_ = 0;
    double startReal_ = -1;
    double lastReal_ = -1;
    RefPtr<Image> lastFrame_;
};

}  // namespace engine
