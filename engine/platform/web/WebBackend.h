#pragma once
// The browser backend: a WebGL 1 (GL ES 2.0) context on the page's canvas, which fills the page; its
// drawable follows the canvas's CSS size times the device pixel ratio (real pixels on HiDPI screens).
// The mouse is touch id 0, each finger of a touchscreen its own id from 1 up; Escape and the browser's
// Back (a history entry the page keeps pushed) are the Back key. The page hidden and shown again are
// background and foreground. A lost WebGL context pauses drawing; when the browser restores it the
// restore listener runs (the host reloads textures and shaders there). Events arrive from the browser
// between frames and are queued, so that the frame loop delivers them in pollEvents as on the desktop.
// Time is real; the host may switch the clock to simulated steps (the bot's fast mode), in which case
// isHeadless() is true so that only the frames someone looks at are drawn.
#include <functional>
#include <map>
#include <vector>

#include "engine/platform/GLView.h"
#include "engine/platform/PlatformBackend.h"

namespace engine {

class WebBackend : public PlatformBackend {
public:
    // The CSS selector of the canvas the page draws on.
    static constexpr const char* kCanvas = "#canvas";

    WebBackend();
    ~WebBackend() override;
    WebBackend(const WebBackend&) = delete;
    WebBackend& operator=(const WebBackend&) = delete;

    // `pixelSize` is ignored: the canvas's own size on the page decides.
    bool open(const Size& pixelSize, bool fullscreen) override;
    void close() override;
    Size getDrawableSize() const override;
    void pollEvents() override;
    void present() override {}
    bool shouldQuit() const override { return false; }
    bool isHeadless() const override { return simulated_; }
    void bindDefaultFramebuffer() override;
    Image* readFrame() override;

    // Simulated time: frames are drawn only when asked for (see FrameLoop).
    void setSimulated(bool simulated) { simulated_ = simulated; }
    // False between webglcontextlost and webglcontextrestored: nothing may be drawn.
    bool hasContext() const { return !contextLost_; }
    // Called once the browser gave the context back, before the next frame.
    void setContextRestoredListener(std::function<void()> listener) { restored_ = std::move(listener); }

    // Browser events (the html5 callbacks call these).
    void queue(const GLView::InputEvent& event) { pending_.push_back(event); }
    int touchIdFor(long browserId, bool allocate);
    void releaseTouch(long browserId) { fingers_.erase(browserId); }
    void contextLost();
    void contextRestored();
    void visibilityChanged(bool hidden);
    bool mouseDown = false;
    // CSS pixels to drawable pixels.
    float cssToPixelsX(double x) const;
    float cssToPixelsY(double y) const;

private:
    void updateDrawableSize();

    int context_ = 0;  // EMSCRIPTEN_WEBGL_CONTEXT_HANDLE
    int width_ = 0;
    int height_ = 0;
    double cssWidth_ = 0;
    double cssHeight_ = 0;
    bool simulated_ = false;
    bool contextLost_ = false;
    bool restorePending_ = false;
    bool hidden_ = false;
    std::vector<GLView::InputEvent> pending_;
    std::map<long, int> fingers_;  // browser touch identifier -> touch id
    std::function<void()> restored_;
};

}  // namespace engine
