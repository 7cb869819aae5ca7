#pragma once
// The game in the page: opens the web backend and audio, starts the game as the other hosts do, and
// runs its frames on the browser's animation frame. With the bot (autoplay), frames move on by 1/60 s
// each, so that the run is a function of its input alone, as the headless desktop run is: one a
// frame, or (fast) as many as fit in an animation frame, of which only the last is drawn.
#include <memory>
#include <optional>

#include "autoplay/AutoplayBot.h"
#include "desktop/BenchRecorder.h"
#include "desktop/GameTrace.h"
#include "engine/platform/FrameLoop.h"
#include "engine/platform/web/WebBackend.h"
#include "web/WebOptions.h"

namespace web {

class WebProgram {
public:
    explicit WebProgram(const WebOptions& options);
    // False (the page shows its message for the parent) when the browser gives no WebGL.
    bool start();

private:
    static void frame(void* program);
    void runFrame();
    void runBotFrames();

    WebOptions options_;
    engine::WebBackend backend_;
    std::unique_ptr<engine::FrameLoop> loop_;
    std::optional<autoplay::AutoplayBot> bot_;
    std::optional<desktop::GameTrace> trace_;
    bool botFinished_ = false;
    bool firstFrameTold_ = false;
    std::optional<desktop::BenchRecorder> bench_;
};

}  // namespace web
