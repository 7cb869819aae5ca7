#pragma once
// The frame loop with the desktop program's tools attached: the autoplay bot (after every frame), the
// storyboard (the frames it wants are drawn and kept) and the benchmark (every frame drawn and timed).
// Headless, a frame is drawn only when a tool, the screenshot or --draw-every-frame wants it.
#include "engine/base/RefPtr.h"
#include "engine/render/Image.h"

namespace engine {
class FrameLoop;
}

namespace autoplay {
class AutoplayBot;
class ScreenSurvey;
}  // namespace autoplay

namespace desktop {

using autoplay::AutoplayBot;
using autoplay::ScreenSurvey;
class BenchRecorder;
class Storyboard;

class ToolLoop {
public:
    enum class Stop { FrameLimit, TimeLimit, Quit, Ended, SetsDone, Stuck };
    struct Settings {
        long frames = 0;     // 0: no limit
        double seconds = 0;  // simulated headless, real windowed; 0: no limit
        bool drawEveryFrame = false;
        bool captureLastFrame = false;  // keep the last frame (the screenshot)
    };
    struct Tools {
        AutoplayBot* bot = nullptr;
        Storyboard* storyboard = nullptr;
        BenchRecorder* bench = nullptr;
    };

    ToolLoop(engine::FrameLoop& loop, const Settings& settings, const Tools& tools);
    Stop run();
    // The last frame kept (the screenshot), or null.
    engine::Image* lastFrame() const { return lastFrame_.get(); }

private:
    bool limitReachedAfter(unsigned long frames, double seconds) const;
    // The last picture for the storyboard and the screenshot: the frame just captured (`captured`; `kept`
    // when the storyboard has it already), else the picture as it stands.
    void finish(bool captured, bool kept, const ScreenSurvey& survey);
    // Draws the picture as it stands, without time passing, and keeps it.
    void drawAsItStands();

    engine::FrameLoop& loop_;
    Settings settings_;
    Tools tools_;
    engine::RefPtr<engine::Image> lastFrame_;
};

}  // namespace desktop
