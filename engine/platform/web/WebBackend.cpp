/*
 * Turns browser callbacks into queued input events and keeps the WebGL context and the canvas's
 * pixel size in step with the page. open creates the context and registers the callbacks with the
 * backend itself as their user data. A callback records what happened, in pending_ or in a flag,
 * and the next pollEvents acts on it: first the size, then a restored context, then the queued
 * events in order of arrival. Touch positions are scaled when the callback runs, with the sizes
 * measured last.
 */
#include "engine/platform/web/WebBackend.h"

#include <GLES2/gl2.h>
#include <emscripten/emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/base/Log.h"
#include "engine/platform/Clock.h"
#include "engine/render/Image.h"

namespace engine {

namespace {

using Kind = GLView::InputEvent::Kind;

WebBackend* self(void* data) {
    return static_cast<WebBackend*>(data);
}

EM_BOOL onTouch(int type, const EmscriptenTouchEvent* event, void* data) {
    WebBackend* backend = self(data);
    for (int i = 0; i < event->numTouches; ++i) {
        const EmscriptenTouchPoint& touch = event->touches[i];
        // The browser lists the other fingers on the screen too; a finger that did not change has
        // nothing to report.
        if (!touch.isChanged) continue;
        const float x = backend->cssToPixelsX(static_cast<double>(touch.targetX));
        const float y = backend->cssToPixelsY(static_cast<double>(touch.targetY));
        if (type == EMSCRIPTEN_EVENT_TOUCHSTART) {
            backend->queue({Kind::TouchBegan, backend->touchIdFor(touch.identifier, true), x, y});
            continue;
        }
        const int id = backend->touchIdFor(touch.identifier, false);
        // An unknown finger gives -1: its start was not heard here, or its id was dropped when the
        // page was hidden. Its moves and release are then ignored.
        if (id <= 0) continue;
        if (type == EMSCRIPTEN_EVENT_TOUCHMOVE) {
            backend->queue({Kind::TouchMoved, id, x, y});
        } else {
            // The id was looked up before this, so the event below still carries it. From here the
            // number is free: with fingers 1 and 2 down, lifting 1 lets the next finger become 1.
            backend->releaseTouch(touch.identifier);
            backend->queue(
                {type == EMSCRIPTEN_EVENT_TOUCHEND ? Kind::TouchEnded : Kind::TouchCancelled, id, x, y});
        }
    }
    // Handled: the browser makes no mouse events of these touches and does not scroll the page.
    return EM_TRUE;
}

EM_BOOL onMouse(int type, const EmscriptenMouseEvent* event, void* data) {
    WebBackend* backend = self(data);
    // A plain move reports button 0 as well, so moves pass this test; mouseDown tells a drag from
    // hovering.
    if (event->button != 0) return EM_FALSE;
    const float x = backend->cssToPixelsX(static_cast<double>(event->targetX));
    const float y = backend->cssToPixelsY(static_cast<double>(event->targetY));
    if (type == EMSCRIPTEN_EVENT_MOUSEDOWN) {
        // A second press with no release heard between them would begin touch 0 twice.
        if (backend->mouseDown) return EM_TRUE;
        backend->mouseDown = true;
        backend->queue({Kind::TouchBegan, 0, x, y});
    } else if (type == EMSCRIPTEN_EVENT_MOUSEMOVE) {
        if (!backend->mouseDown) return EM_FALSE;
        backend->queue({Kind::TouchMoved, 0, x, y});
    } else if (type == EMSCRIPTEN_EVENT_MOUSEUP) {
        // The press was not on the canvas, so its release is not ours and the browser keeps it.
        if (!backend->mouseDown) return EM_FALSE;
        backend->mouseDown = false;
        backend->queue({Kind::TouchEnded, 0, x, y});
    }
    return EM_TRUE;
}

EM_BOOL onKey(int, const EmscriptenKeyboardEvent* event, void* data) {
    // A key held down counts once; its repeats queue nothing.
    if (event->repeat) return EM_FALSE;
    if (std::strcmp(event->key, "Escape") == 0 || std::strcmp(event->key, "GoBack") == 0 ||
        std::strcmp(event->key, "BrowserBack") == 0) {
        self(data)->queue({Kind::Back});
        return EM_TRUE;
    }
    if (std::strcmp(event->key, "ContextMenu") == 0) {
        self(data)->queue({Kind::Menu});
        return EM_TRUE;
    }
    // EM_FALSE leaves the key's usual action to the browser.
    return EM_FALSE;
}

EM_BOOL onVisibility(int, const EmscriptenVisibilityChangeEvent* event, void* data) {
    self(data)->visibilityChanged(event->hidden);
    return EM_FALSE;
}

EM_BOOL onContextLost(int, const void*, void* data) {
    self(data)->contextLost();
    // Handled: asks the browser to restore the context.
    return EM_TRUE;
}

EM_BOOL onContextRestored(int, const void*, void* data) {
    self(data)->contextRestored();
    return EM_TRUE;
}

// The browser's Back button: the page keeps one history entry of its own pushed; going back from it
// pops it, which is the Back key, and it is pushed again.
EM_JS(void, web_watch_history_back, (void* backend), {
    if (!window.history || !window.history.pushState) return;
    window.history.pushState({housework : true}, "");
    window.addEventListener(
        "popstate", function() {
            window.history.pushState({housework : true}, "");
            Module["_housework_back_pressed"](backend);
        });
});

}  // namespace

WebBackend::WebBackend() = default;

WebBackend::~WebBackend() {
    close();
}

bool WebBackend::open(const Size&, bool) {
    // Opening again first gives up the old context, with its queued events and touch ids.
    if (context_) close();
    EmscriptenWebGLContextAttributes attributes;
    emscripten_webgl_init_context_attributes(&attributes);
    // Without an alpha channel the page behind the canvas does not show through what is drawn.
    attributes.alpha = EM_FALSE;
    attributes.depth = EM_FALSE;
    attributes.stencil = EM_FALSE;
    attributes.antialias = EM_FALSE;
    attributes.premultipliedAlpha = EM_TRUE;
    attributes.majorVersion = 1;
    attributes.minorVersion = 0;
    const EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context = emscripten_webgl_create_context(kCanvas, &attributes);
    // Success is a handle above zero, failure a negative result code, which the log line gives. So
    // 0 is free to mean "not open" in context_.
    if (context <= 0) {
        HW_LOGE("window: this browser gives no WebGL context (%d)", static_cast<int>(context));
        return false;
    }
    context_ = static_cast<int>(context);
    // The context must be current before any GL call, glGetString below included.
    emscripten_webgl_make_context_current(context);
    Clock::instance().setMode(Clock::Mode::Real);

    emscripten_set_touchstart_callback(kCanvas, this, EM_FALSE, onTouch);
    emscripten_set_touchmove_callback(kCanvas, this, EM_FALSE, onTouch);
    emscripten_set_touchend_callback(kCanvas, this, EM_FALSE, onTouch);
    emscripten_set_touchcancel_callback(kCanvas, this, EM_FALSE, onTouch);
    emscripten_set_mousedown_callback(kCanvas, this, EM_FALSE, onMouse);
    // Moves and the release are heard on the whole page: a drag may leave the canvas.
    emscripten_set_mousemove_callback(EMSCRIPTEN_EVENT_TARGET_DOCUMENT, this, EM_FALSE, onMouse);
    emscripten_set_mouseup_callback(EMSCRIPTEN_EVENT_TARGET_DOCUMENT, this, EM_FALSE, onMouse);
    emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_DOCUMENT, this, EM_FALSE, onKey);
    emscripten_set_visibilitychange_callback(this, EM_FALSE, onVisibility);
    emscripten_set_webglcontextlost_callback(kCanvas, this, EM_FALSE, onContextLost);
    emscripten_set_webglcontextrestored_callback(kCanvas, this, EM_FALSE, onContextRestored);
    web_watch_history_back(this);

    // Fills width_ and height_ before the log line reads them.
    updateDrawableSize();
    HW_LOG("window: %dx%d pixels, %s", width_, height_,
           reinterpret_cast<const char*>(glGetString(GL_VERSION)));
    return true;
}

void WebBackend::close() {
    // Does nothing when never opened or already closed, so the destructor can call it after an
    // explicit close.
    if (!context_) return;
    emscripten_html5_remove_all_event_listeners();
    emscripten_webgl_destroy_context(context_);
    context_ = 0;
    pending_.clear();
    fingers_.clear();
    mouseDown = false;
}

// Measures the canvas as the page lays it out and gives its buffer the matching number of real
// pixels: 400x300 CSS pixels at ratio 1.5 make 600x450. A collapsed canvas still gets 1x1, not an
// empty drawable.
void WebBackend::updateDrawableSize() {
    double cssWidth = 0, cssHeight = 0;
    emscripten_get_element_css_size(kCanvas, &cssWidth, &cssHeight);
    const double ratio = emscripten_get_device_pixel_ratio();
    const int width = std::max(1, static_cast<int>(std::lround(cssWidth * ratio)));
    const int height = std::max(1, static_cast<int>(std::lround(cssHeight * ratio)));
    // Kept even when the pixel size is unchanged: widths of 400 at ratio 1.5 and 300 at ratio 2
    // both make 600 pixels, but touches scale differently.
    cssWidth_ = cssWidth;
    cssHeight_ = cssHeight;
    // Setting a canvas's size clears it, even to the same size, so an unchanged one is left alone.
    if (width == width_ && height == height_) return;
    width_ = width;
    height_ = height;
    emscripten_set_canvas_element_size(kCanvas, width_, height_);
    GLView::getInstance()->setFrameSize(static_cast<float>(width_), static_cast<float>(height_));
}

Size WebBackend::getDrawableSize() const {
    return Size(static_cast<float>(width_), static_cast<float>(height_));
}

float WebBackend::cssToPixelsX(double x) const {
    // On a canvas 400 CSS pixels wide with 600 real ones, 100 becomes 150. With no width measured
    // the position passes unscaled, which avoids dividing by zero.
    return cssWidth_ > 0 ? static_cast<float>(x * width_ / cssWidth_) : static_cast<float>(x);
}

float WebBackend::cssToPixelsY(double y) const {
    return cssHeight_ > 0 ? static_cast<float>(y * height_ / cssHeight_) : static_cast<float>(y);
}

// Maps the browser's touch identifier to a small id that stays the same until the finger is
// released. Only the start of a touch passes allocate as true; otherwise an unknown finger gives
// -1.
int WebBackend::touchIdFor(long browserId, bool allocate) {
    auto it = fingers_.find(browserId);
    if (it != fingers_.end()) return it->second;
    if (!allocate) return -1;
    // The smallest free id from 1 up (0 is the mouse).
    int id = 1;
    // Each pass checks id against the fingers held and moves up while it is taken: with 1 and 3
    // held, 1 is refused and 2 is given.
    for (bool taken = true; taken;) {
        taken = false;
        for (const auto& entry : fingers_) taken = taken || entry.second == id;
        if (taken) ++id;
    }
    fingers_[browserId] = id;
    return id;
}

void WebBackend::contextLost() {
    if (contextLost_) return;
    HW_LOGW("window: the WebGL context was lost; waiting for the browser to restore it");
    contextLost_ = true;
    // A restore that pollEvents has not acted on yet is void, as that context is gone too.
    restorePending_ = false;
}

void WebBackend::contextRestored() {
    if (!contextLost_) return;
    HW_LOG("window: the WebGL context is back; reloading textures and shaders");
    // Made current before the flag lets drawing resume. The reload itself waits for pollEvents, so
    // it runs in the frame loop and not inside a browser callback.
    emscripten_webgl_make_context_current(context_);
    contextLost_ = false;
    restorePending_ = true;
}

void WebBackend::visibilityChanged(bool hidden) {
    // Only a real change makes a focus event; a repeated report is dropped.
    if (hidden == hidden_) return;
    hidden_ = hidden;
    queue({hidden ? Kind::FocusLost : Kind::FocusGained});
}

void WebBackend::pollEvents() {
    if (!context_) return;
    updateDrawableSize();
    if (restorePending_) {
        restorePending_ = false;
        if (restored_) restored_();
    }
    std::vector<GLView::InputEvent> events;
    // Taken out of pending_ first: an event queued while these are handled waits for the next poll
    // and cannot upset the loop.
    events.swap(pending_);
    GLView* view = GLView::getInstance();
    for (const GLView::InputEvent& event : events) {
        if (event.kind == Kind::FocusLost) {
            // Touches in progress end with the focus (GLView cancels them); the browser sends no release.
            mouseDown = false;
            fingers_.clear();
        }
        view->handleInput(event);
    }
}

void WebBackend::bindDefaultFramebuffer() {
    if (!context_ || contextLost_) return;
    // Framebuffer 0 is the canvas. The viewport does not follow the framebuffer binding, so it is
    // set along with it.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, width_, height_);
}

// Copies the canvas into an image, or gives null without a live context. GL returns the bottom row
// first, so the rows are turned over: at height 3, row 0 comes from row 2.
Image* WebBackend::readFrame() {
    if (!context_ || contextLost_ || width_ <= 0 || height_ <= 0) return nullptr;
    const size_t row = static_cast<size_t>(width_) * 4;
    std::vector<uint8_t> bottomUp(row * static_cast<size_t>(height_));
    std::vector<uint8_t> pixels(bottomUp.size());
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    // A row is a multiple of 4 bytes long, so this alignment adds no padding and the rows lie
    // where the copy expects them.
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    glReadPixels(0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
    for (int y = 0; y < height_; ++y)
        std::memcpy(&pixels[static_cast<size_t>(y) * row],
                    &bottomUp[static_cast<size_t>(height_ - 1 - y) * row], row);
    // The canvas is shown opaque, so the picture is made opaque too.
    for (size_t i = 3; i < pixels.size(); i += 4) pixels[i] = 255;
    return Image::createWithRGBA(width_, height_, pixels.data());
}

}  // namespace engine

// The browser's Back button (see web_watch_history_back).
extern "C" EMSCRIPTEN_KEEPALIVE void housework_back_pressed(void* backend) {
    // Called by the page's popstate listener with the pointer open gave it; the event waits for
    // pollEvents like the others.
    static_cast<engine::WebBackend*>(backend)->queue({engine::GLView::InputEvent::Kind::Back});
}
