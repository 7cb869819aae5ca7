/*
 * Runs the game in an SDL window and turns SDL's events into calls on the GL view. open() loads
 * SDL, sets hints, starts video, then makes the window and its context, and that order matters
 * because each stage reads what was set before it. Each frame, pollEvents() drains the queue
 * through handleEvent(), and present() swaps the buffers. mouseDown_ and fingers_ remember which
 * touches are in progress, so moves and releases without a matching press are dropped. The
 * drawable size, refreshed on each size change, scales input and sets the viewport.
 */
#include "engine/platform/sdl/SdlBackend.h"

#include <GLES2/gl2.h>

#include <cstring>
#include <string>
#include <vector>

#include "engine/Director.h"
#include "engine/base/Log.h"
#include "engine/event/KeypadDispatcher.h"
#include "engine/event/NotificationCenter.h"
#include "engine/event/TouchDispatcher.h"
#include "engine/platform/Application.h"
#include "engine/platform/Clock.h"
#include "engine/platform/GLView.h"
#include "engine/platform/QuitSignal.h"
#include "engine/platform/sdl/SdlLibrary.h"
#include "engine/render/Image.h"

namespace engine {

namespace {

// SDL's video and its GL driver stay loaded for the life of the process, as the headless backend keeps
// its EGL display: quitting the video subsystem (or destroying the last GL window) makes the driver
// unload, which hides the origin of the driver's own leaks from the leak checker, and a later open()
// would load it all again. SDL counts both, so one extra reference each, taken once, keeps them.
bool startVideoOnce(const SdlLibrary* sdl) {
    // Shared by every SdlBackend in the process. It becomes true only when both steps have
    // succeeded, so a later open() tries again after a failure.
    static bool started = false;
    if (started) return true;
    if (sdl->InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        HW_LOGE("window: cannot start SDL video (%s)", sdl->GetError());
        return false;
    }
    // A null path selects the default driver. The video subsystem has to be running first, and the
    // hint about the ES driver must already be set.
    if (sdl->GL_LoadLibrary(nullptr) != 0) {
        HW_LOGE("window: cannot load the GL driver (%s)", sdl->GetError());
        // Gives back the reference taken above, so that a retry does not leave SDL's count one too
        // high.
        sdl->QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return false;
    }
    started = true;
    return true;
}

}  // namespace

SdlBackend::SdlBackend() = default;

SdlBackend::~SdlBackend() {
    close();
}

// On failure no window is left open. SDL's video stays started once it has been, whatever happens
// to the window.
bool SdlBackend::open(const Size& pixelSize, bool fullscreen) {
    if (window_) close();
    QuitSignal::install();
    std::string why;
    sdl_ = SdlLibrary::load(&why);
    if (!sdl_) {
        HW_LOGE("window: cannot load SDL2 (%s)", why.c_str());
        return false;
    }
    // Our own SIGINT / SIGTERM handlers stay in charge: SDL installs none.
    sdl_->SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // Asks SDL for the platform's OpenGL ES driver instead of an ES profile from the desktop GL
    // one. It is read when the driver is loaded, so it comes before startVideoOnce().
    sdl_->SetHint(SDL_HINT_OPENGL_ES_DRIVER, "1");
    // With these two off, SDL makes no mouse events out of touches and no touches out of the
    // mouse. Otherwise one press could arrive twice, as touch id 0 and as a finger.
    sdl_->SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    sdl_->SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    if (!startVideoOnce(sdl_)) return false;
    // GL attributes shape the window's pixel format and the context, so they must be set before
    // CreateWindow and GL_CreateContext.
    sdl_->GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    sdl_->GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    sdl_->GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    sdl_->GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    sdl_->GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    sdl_->GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    sdl_->GL_SetAttribute(SDL_GL_ALPHA_SIZE, 0);
    sdl_->GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    sdl_->GL_SetAttribute(SDL_GL_STENCIL_SIZE, 0);
    sdl_->GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);

    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_RESIZABLE;
    if (fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    // The size is in SDL's window coordinates. On a high-DPI screen the drawable can have more
    // pixels than this, which is why the real size is queried later.
    window_ =
        sdl_->CreateWindow("Housework", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                           static_cast<int>(pixelSize.width), static_cast<int>(pixelSize.height), flags);
    if (!window_) {
        HW_LOGE("window: cannot create it (%s)", sdl_->GetError());
        return false;
    }
    context_ = sdl_->GL_CreateContext(window_);
    if (!context_) {
        HW_LOGE("window: cannot create a GL ES 2.0 context (%s)", sdl_->GetError());
        // The window already exists at this point, and close() destroys it and empties the event
        // queue.
        close();
        return false;
    }
    sdl_->GL_MakeCurrent(window_, static_cast<SDL_GLContext>(context_));
    // A driver that refuses vsync is only logged: the game still runs, but present() then no
    // longer holds it to the display's rate.
    if (sdl_->GL_SetSwapInterval(1) != 0) HW_LOG("window: no vsync (%s)", sdl_->GetError());
    Clock::instance().setMode(Clock::Mode::Real);
    updateDrawableSize();
    // Clears a close request left from an earlier window, which would otherwise make shouldQuit()
    // true at once.
    quit_ = false;
    // The window is taken to start focused, so a first focus-gained event changes nothing and the
    // view is not told of a return it never left for.
    focused_ = true;
    HW_LOG("window: %dx%d pixels, %s", drawableWidth_, drawableHeight_,
           reinterpret_cast<const char*>(glGetString(GL_VERSION)));
    return true;
}

// The context goes before its window. When neither exists sdl_ is not touched, so this also works
// on a backend that was never opened and has no library loaded.
void SdlBackend::close() {
    if (context_) sdl_->GL_DeleteContext(static_cast<SDL_GLContext>(context_));
    context_ = nullptr;
    if (window_) {
        sdl_->DestroyWindow(window_);
        window_ = nullptr;
        // The event queue outlives the window now: what this one did not read must not reach the next.
        sdl_->FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    }
    fingers_.clear();
    mouseDown_ = false;
}

// Needs an open window. The view's frame size is updated together with the members, so touch
// positions and the view use the same pixels.
void SdlBackend::updateDrawableSize() {
    sdl_->GL_GetDrawableSize(window_, &drawableWidth_, &drawableHeight_);
    GLView::getInstance()->setFrameSize(static_cast<float>(drawableWidth_),
                                        static_cast<float>(drawableHeight_));
}

Size SdlBackend::getDrawableSize() const {
    return Size(static_cast<float>(drawableWidth_), static_cast<float>(drawableHeight_));
}

// Scales by the ratio of drawable to window size. With a window 800 wide and a drawable of 1600
// pixels, x = 100 becomes 100 * 1600 / 800 = 200. A window size of 0 leaves the coordinate
// unscaled, avoiding a division by zero.
void SdlBackend::windowToPixels(int x, int y, float* px, float* py) const {
    int windowWidth = 0, windowHeight = 0;
    sdl_->GetWindowSize(window_, &windowWidth, &windowHeight);
    *px = windowWidth > 0 ? static_cast<float>(x) * drawableWidth_ / windowWidth : static_cast<float>(x);
    *py = windowHeight > 0 ? static_cast<float>(y) * drawableHeight_ / windowHeight : static_cast<float>(y);
}

// Maps SDL's finger ids, which can be any 64-bit value, to small touch ids. A finger already known
// keeps its id; an unknown one gets -1 unless allocate is true, which only a finger press passes.
int SdlBackend::touchIdForFinger(int64_t finger, bool allocate) {
    auto it = fingers_.find(finger);
    if (it != fingers_.end()) return it->second;
    if (!allocate) return -1;
    // The smallest free id from 1 up (0 is the mouse).
    int id = 1;
    // Tries each id against all fingers now down. If ids 1 and 3 are in use, 1 is taken, 2 is not,
    // and the new finger gets 2.
    for (bool taken = true; taken; ++id) {
        taken = false;
        for (const auto& entry : fingers_) taken = taken || entry.second == id;
        if (!taken) break;
    }
    fingers_[finger] = id;
    return id;
}

// Forgets all presses in progress before telling the view, since their releases may go to another
// window. If they do arrive later, they no longer match a press and are dropped. Repeated
// focus-lost events reach the view once.
void SdlBackend::focusLost() {
    if (!focused_) return;
    focused_ = false;
    mouseDown_ = false;
    fingers_.clear();
    GLView::getInstance()->handleFocusLost();
}

// Passed on only after a focus loss, so the view sees losses and gains strictly in turn.
void SdlBackend::focusGained() {
    if (focused_) return;
    focused_ = true;
    GLView::getInstance()->handleFocusGained();
}

void SdlBackend::handleEvent(const SDL_Event& event) {
    GLView* view = GLView::getInstance();
    float px = 0, py = 0;
    switch (event.type) {
        case SDL_QUIT:
            quit_ = true;
            break;
        case SDL_WINDOWEVENT:
            switch (event.window.event) {
                case SDL_WINDOWEVENT_CLOSE:
                    quit_ = true;
                    break;
                case SDL_WINDOWEVENT_FOCUS_LOST:
                    focusLost();
                    break;
                case SDL_WINDOWEVENT_FOCUS_GAINED:
                    focusGained();
                    break;
                // SDL sends this for any change of size, whether made by the user or by the
                // program.
                case SDL_WINDOWEVENT_SIZE_CHANGED:
                    updateDrawableSize();
                    break;
                default:
                    break;
            }
            break;
        case SDL_MOUSEBUTTONDOWN:
            // Only the left button counts, and a second press while it is held is ignored, so
            // touch 0 never begins twice without an end. Mouse events that SDL derived from a
            // touchscreen are skipped here too.
            if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT ||
                mouseDown_)
                break;
            mouseDown_ = true;
            windowToPixels(event.button.x, event.button.y, &px, &py);
            view->handleTouchBegin(0, px, py);
            break;
        case SDL_MOUSEMOTION:
            // Movement with no button held is not a touch: there is no hover.
            if (event.motion.which == SDL_TOUCH_MOUSEID || !mouseDown_) break;
            windowToPixels(event.motion.x, event.motion.y, &px, &py);
            view->handleTouchMove(0, px, py);
            break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT ||
                !mouseDown_)
                break;
            mouseDown_ = false;
            windowToPixels(event.button.x, event.button.y, &px, &py);
            view->handleTouchEnd(0, px, py);
            break;
        case SDL_FINGERDOWN: {
            const int id = touchIdForFinger(event.tfinger.fingerId, true);
            // Finger positions are fractions of the window from 0 to 1, so they are multiplied by
            // the drawable size directly: 0.5 across 1600 pixels is 800. windowToPixels() is for
            // the mouse only.
            view->handleTouchBegin(id, event.tfinger.x * drawableWidth_, event.tfinger.y * drawableHeight_);
            break;
        }
        case SDL_FINGERMOTION: {
            const int id = touchIdForFinger(event.tfinger.fingerId, false);
            if (id > 0)
                view->handleTouchMove(id, event.tfinger.x * drawableWidth_,
                                      event.tfinger.y * drawableHeight_);
            break;
        }
        case SDL_FINGERUP: {
            const int id = touchIdForFinger(event.tfinger.fingerId, false);
            // A finger with no recorded press, such as one forgotten when focus was lost, ends
            // nothing.
            if (id <= 0) break;
            // Frees the touch id for the next finger, before the view handles the end of this one.
            fingers_.erase(event.tfinger.fingerId);
            view->handleTouchEnd(id, event.tfinger.x * drawableWidth_, event.tfinger.y * drawableHeight_);
            break;
        }
        case SDL_KEYDOWN: {
            // A held key repeats its key-down event. Only the first counts, so holding Escape goes
            // back one step.
            if (event.key.repeat) break;
            const SDL_Keycode key = event.key.keysym.sym;
            if (key == SDLK_ESCAPE || key == SDLK_AC_BACK)
                view->handleBackKey();
            else if (key == SDLK_MENU)
                view->handleMenuKey();
            break;
        }
        default:
            break;
    }
}

void SdlBackend::pollEvents() {
    // Without a window there may be no library loaded either, so sdl_ must not be used before this
    // check.
    if (!window_) return;
    SDL_Event event;
    while (sdl_->PollEvent(&event)) handleEvent(event);
}

void SdlBackend::present() {
    if (window_) sdl_->GL_SwapWindow(window_);
}

bool SdlBackend::shouldQuit() const {
    // quit_ changes only while events are being handled, so a closed window is noticed after the
    // next pollEvents(). Signals are checked separately.
    return quit_ || QuitSignal::requested();
}

void SdlBackend::bindDefaultFramebuffer() {
    if (!window_) return;
    // Framebuffer 0 is the window's own here, unlike the headless backend, which has to make one.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, drawableWidth_, drawableHeight_);
}

// Reads the back buffer, whose content is undefined after a swap, so the picture must be taken
// before present(). Framebuffer 0 stays bound afterwards. Returns null when there is no window or
// its drawable is empty.
Image* SdlBackend::readFrame() {
    if (!window_ || drawableWidth_ <= 0 || drawableHeight_ <= 0) return nullptr;
    const size_t row = static_cast<size_t>(drawableWidth_) * 4;
    std::vector<uint8_t> bottomUp(row * static_cast<size_t>(drawableHeight_));
    std::vector<uint8_t> pixels(bottomUp.size());
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    glReadPixels(0, 0, drawableWidth_, drawableHeight_, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
    // GL delivers the bottom row first while the image is filled from the top, so row 0 is copied
    // from row height - 1.
    for (int y = 0; y < drawableHeight_; ++y) {
        std::memcpy(&pixels[static_cast<size_t>(y) * row],
                    &bottomUp[static_cast<size_t>(drawableHeight_ - 1 - y) * row], row);
    }
    // The window has no alpha channel: make the picture opaque.
    for (size_t i = 3; i < pixels.size(); i += 4) pixels[i] = 255;
    return Image::createWithRGBA(drawableWidth_, drawableHeight_, pixels.data());
}

}  // namespace engine
