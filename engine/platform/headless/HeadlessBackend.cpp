/*
 * Brings up OpenGL ES with no window and draws into a renderbuffer. open() works through display,
 * config, context and framebuffer in that order and stores the EGL handles only once the context
 * is current, so an earlier failure unwinds local values alone. A frame then goes from
 * bindDefaultFramebuffer() through the game's drawing to present(), which paces the driver with a
 * fence, while readPixels() copies the result out. resize() and replaceContext() rebuild parts of
 * that chain, and close() takes it down. A null context_ turns the drawing calls into no-ops.
 */
#include "engine/platform/headless/HeadlessBackend.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <GLES2/gl2.h>
#include <GLES2/gl2ext.h>

#include <cstring>
#include <vector>

#include "engine/base/Log.h"
#include "engine/platform/Clock.h"
#include "engine/platform/GLView.h"
#include "engine/platform/QuitSignal.h"
#include "engine/render/Image.h"

namespace engine {

namespace {

// EGL_KHR_fence_sync's calls, looked up with the display (null without the extension).
PFNEGLCREATESYNCKHRPROC createSync = nullptr;
// Used without a null check in finishFrameInFlight(): a frame is in flight only after createSync
// returned a fence, and the same extension supplies all three calls.
PFNEGLCLIENTWAITSYNCKHRPROC clientWaitSync = nullptr;
PFNEGLDESTROYSYNCKHRPROC destroySync = nullptr;

// The first config among those matching `attributes` with exactly 8 bits a channel, or null.
EGLConfig firstRgba8(EGLDisplay display, const EGLint* attributes) {
    // The first call passes no array and only asks how many configs match, so that the vector can
    // be sized before the second call fills it.
    EGLint count = 0;
    if (!eglChooseConfig(display, attributes, nullptr, 0, &count) || count <= 0) return nullptr;
    std::vector<EGLConfig> configs(static_cast<size_t>(count));
    eglChooseConfig(display, attributes, configs.data(), count, &count);
    const EGLint channels[4] = {EGL_RED_SIZE, EGL_GREEN_SIZE, EGL_BLUE_SIZE, EGL_ALPHA_SIZE};
    for (EGLint i = 0; i < count; ++i) {
        bool exact = true;
        for (EGLint channel : channels) {
            EGLint bits = 0;
            eglGetConfigAttrib(display, configs[static_cast<size_t>(i)], channel, &bits);
            // The match must be exact on every channel. A config with 16 bits per channel meets
            // the minimum of 8 that was asked for, but 16 == 8 is false, so the search goes on to
            // the next one.
            exact = exact && bits == 8;
        }
        if (exact) return configs[static_cast<size_t>(i)];
    }
    return nullptr;
}

// eglChooseConfig treats sizes as minimums and lists deeper configs (10 bits a channel) too; those make
// software rendering markedly slower, so only an exact RGBA8 config will do.
EGLConfig chooseRgba8Config(EGLDisplay display) {
    // EGL_SURFACE_TYPE defaults to windows, which the surfaceless platform has none of: ask for no surface
    // type at all (we draw into our own framebuffer object).
    const EGLint attributes[] = {EGL_SURFACE_TYPE, 0, EGL_RENDERABLE_TYPE, EGL_OPENGL_ES2_BIT,
                                 EGL_RED_SIZE,     8, EGL_GREEN_SIZE,      8,
                                 EGL_BLUE_SIZE,    8, EGL_ALPHA_SIZE,      8,
                                 EGL_DEPTH_SIZE,   0, EGL_STENCIL_SIZE,    0,
                                 EGL_NONE};
    return firstRgba8(display, attributes);
}

}  // namespace

HeadlessBackend::HeadlessBackend() = default;

HeadlessBackend::~HeadlessBackend() {
    close();
}

// Returns true only with a current context and a complete framebuffer. An open backend is closed
// first, even if the new size then turns out to be unusable. Sizes are truncated to whole pixels,
// so 0.9 becomes 0 and is refused.
bool HeadlessBackend::open(const Size& pixelSize, bool /*fullscreen*/) {
    if (context_) close();
    QuitSignal::install();
    int width = static_cast<int>(pixelSize.width);
    int height = static_cast<int>(pixelSize.height);
    if (width <= 0 || height <= 0) {
        HW_LOGE("headless: bad frame size %dx%d", width, height);
        return false;
    }

    // Querying with EGL_NO_DISPLAY lists the client extensions, which exist before any display
    // does. This has to come first because the platform extension decides whether the display can
    // be asked for at all.
    const char* clientExtensions = eglQueryString(EGL_NO_DISPLAY, EGL_EXTENSIONS);
    if (!clientExtensions || !std::strstr(clientExtensions, "EGL_MESA_platform_surfaceless")) {
        HW_LOGE("headless: EGL has no surfaceless platform (EGL_MESA_platform_surfaceless)");
        return false;
    }
    auto getPlatformDisplay =
        reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(eglGetProcAddress("eglGetPlatformDisplayEXT"));
    if (!getPlatformDisplay) {
        HW_LOGE("headless: eglGetPlatformDisplayEXT is missing");
        return false;
    }
    EGLDisplay display = getPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
    EGLint major = 0, minor = 0;
    if (display == EGL_NO_DISPLAY || !eglInitialize(display, &major, &minor)) {
        HW_LOGE("headless: cannot initialise the surfaceless EGL display (0x%x)", eglGetError());
        return false;
    }
    // These are the display's own extensions, readable only after eglInitialize. Without the
    // surfaceless context extension, eglMakeCurrent below could not be given EGL_NO_SURFACE
    // together with a real context.
    const char* extensions = eglQueryString(display, EGL_EXTENSIONS);
    if (!extensions || !std::strstr(extensions, "EGL_KHR_surfaceless_context")) {
        HW_LOGE("headless: EGL_KHR_surfaceless_context is missing");
        // display_ is not set yet, so close() would return at once. Until the members are
        // assigned, each failure has to release what it made here.
        eglTerminate(display);
        return false;
    }
    if (std::strstr(extensions, "EGL_KHR_fence_sync")) {
        createSync = reinterpret_cast<PFNEGLCREATESYNCKHRPROC>(eglGetProcAddress("eglCreateSyncKHR"));
        clientWaitSync =
            reinterpret_cast<PFNEGLCLIENTWAITSYNCKHRPROC>(eglGetProcAddress("eglClientWaitSyncKHR"));
        destroySync = reinterpret_cast<PFNEGLDESTROYSYNCKHRPROC>(eglGetProcAddress("eglDestroySyncKHR"));
    }
    EGLConfig config = chooseRgba8Config(display);
    if (!config) {
        HW_LOGE("headless: no EGL config with 8 bits per channel");
        eglTerminate(display);
        return false;
    }
    // The bound API is per-thread state that eglCreateContext reads to decide which kind of
    // context to make, so it is set before the context is created.
    eglBindAPI(EGL_OPENGL_ES_API);
    const EGLint contextAttributes[] = {EGL_CONTEXT_CLIENT_VERSION, 2, EGL_NONE};
    EGLContext context = eglCreateContext(display, config, EGL_NO_CONTEXT, contextAttributes);
    if (context == EGL_NO_CONTEXT) {
        HW_LOGE("headless: cannot create a GL ES 2.0 context (0x%x)", eglGetError());
        eglTerminate(display);
        return false;
    }
    if (!eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, context)) {
        HW_LOGE("headless: cannot make the context current (0x%x)", eglGetError());
        eglDestroyContext(display, context);
        eglTerminate(display);
        return false;
    }
    // From here on close() can undo everything, which is why the framebuffer failure below calls
    // it instead of releasing the handles by hand.
    display_ = display;
    config_ = config;
    context_ = context;
    if (!makeFramebuffer(width, height)) {
        close();
        return false;
    }
    // The clock and the GL view are touched only after everything has succeeded, so a failed
    // open() leaves the clock's mode and the view's frame size as they were.
    Clock::instance().setMode(Clock::Mode::Simulated);
    GLView::getInstance()->setFrameSize(static_cast<float>(width), static_cast<float>(height));
    return true;
}

// Needs a current context. It overwrites the two GL names without deleting earlier ones, so
// callers must have destroyed them or lost them with their context. On success the new framebuffer
// stays bound with a viewport covering all of it.
bool HeadlessBackend::makeFramebuffer(int width, int height) {
    GLint maxSize = 0;
    glGetIntegerv(GL_MAX_RENDERBUFFER_SIZE, &maxSize);
    if (width > maxSize || height > maxSize) {
        HW_LOGE("headless: frame size %dx%d is larger than the driver allows (%d)", width, height, maxSize);
        return false;
    }
    glGenRenderbuffers(1, &colorbuffer_);
    glBindRenderbuffer(GL_RENDERBUFFER, colorbuffer_);
    // The sized RGBA8 format comes from an extension header. The colour formats of ES 2.0 itself
    // stop at 4 to 6 bits per channel, which would make the pixels read back coarser than the ones
    // drawn.
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8_OES, width, height);
    glGenFramebuffers(1, &framebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colorbuffer_);
    GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
    if (status != GL_FRAMEBUFFER_COMPLETE) {
        HW_LOGE("headless: offscreen framebuffer incomplete (0x%x)", status);
        destroyFramebuffer();
        return false;
    }
    // The size is recorded only once the framebuffer is complete, since readPixels() sizes its
    // buffers from it.
    width_ = width;
    height_ = height;
    glViewport(0, 0, width, height);
    return true;
}

// Must run while the context that owns the names is current. Clearing the names makes a second
// call harmless, and the zero size makes readPixels() return nothing.
void HeadlessBackend::destroyFramebuffer() {
    if (framebuffer_) glDeleteFramebuffers(1, &framebuffer_);
    if (colorbuffer_) glDeleteRenderbuffers(1, &colorbuffer_);
    framebuffer_ = 0;
    colorbuffer_ = 0;
    width_ = 0;
    height_ = 0;
}

// The old framebuffer goes before the new size is checked. After a failure the context is still
// open but has no framebuffer and a size of 0x0, and a later resize() with a usable size can
// recover.
bool HeadlessBackend::resize(const Size& pixelSize) {
    if (!context_) return false;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    destroyFramebuffer();
    int width = static_cast<int>(pixelSize.width);
    int height = static_cast<int>(pixelSize.height);
    if (width <= 0 || height <= 0 || !makeFramebuffer(width, height)) return false;
    GLView::getInstance()->setFrameSize(static_cast<float>(width), static_cast<float>(height));
    return true;
}

bool HeadlessBackend::replaceContext() {
    if (!context_) return false;
    auto display = static_cast<EGLDisplay>(display_);
    const int width = width_, height = height_;
    // The pending fence is waited for and destroyed while the context that issued it still exists.
    finishFrameInFlight();
    eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    eglDestroyContext(display, static_cast<EGLContext>(context_));
    context_ = nullptr;
    // The names must be forgotten, not deleted: a new context hands out its own names, and an old
    // number could match one of its objects.
    framebuffer_ = colorbuffer_ = 0;  // died with the context
    const EGLint contextAttributes[] = {EGL_CONTEXT_CLIENT_VERSION, 2, EGL_NONE};
    EGLContext context =
        eglCreateContext(display, static_cast<EGLConfig>(config_), EGL_NO_CONTEXT, contextAttributes);
    if (context == EGL_NO_CONTEXT || !eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, context)) {
        HW_LOGE("headless: cannot make a new GL context (0x%x)", eglGetError());
        if (context != EGL_NO_CONTEXT) eglDestroyContext(display, context);
        // context_ stays null, so isOpen() is false and drawing calls do nothing, while display_
        // is kept so that close() still releases the thread's EGL state.
        return false;
    }
    context_ = context;
    // The GL view is not told the size again because it has not changed.
    return makeFramebuffer(width, height);
}

void HeadlessBackend::close() {
    // Makes close() repeatable, as the destructor calls it even when the backend was closed before
    // or never opened.
    if (!display_) return;
    auto display = static_cast<EGLDisplay>(display_);
    if (context_) {
        // The order matters: the fence needs the display, and deleting the framebuffer needs the
        // context to be current, so both come before the context is released and destroyed.
        finishFrameInFlight();
        destroyFramebuffer();
        eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
        eglDestroyContext(display, static_cast<EGLContext>(context_));
    }
    // The display stays initialised for the life of the process (EGL displays are per process anyway):
    // terminating it makes Mesa unload its driver, which hides the origin of the driver's own leaks from
    // the leak checker, and a later open() would load it all again.
    eglReleaseThread();
    display_ = nullptr;
    config_ = nullptr;
    context_ = nullptr;
}

Size HeadlessBackend::getDrawableSize() const {
    return Size(static_cast<float>(width_), static_cast<float>(height_));
}

void HeadlessBackend::pollEvents() {}

void HeadlessBackend::present() {
    if (!context_) return;
    // Run flat out, the game queued frame after frame in a software driver, each holding its share of the
    // driver's memory: about 30 MB more at the peak of a play-through, for no gain in speed.
    auto display = static_cast<EGLDisplay>(display_);
    // The fence goes in behind the frame's drawing commands and before glFlush(), so the flush
    // sends it to the driver too. Created after the flush, it could sit unsent while the next
    // present() waits for it.
    EGLSyncKHR frame = createSync ? createSync(display, EGL_SYNC_FENCE_KHR, nullptr) : EGL_NO_SYNC_KHR;
    if (frame == EGL_NO_SYNC_KHR) {
        // No way to tell when a frame is done: this one is, before the game goes on.
        glFinish();
        return;
    }
    glFlush();
    // This waits for the previous frame, not the one just flushed. Frame 1 stores its fence and
    // waits for nothing; frame 2 flushes, waits for frame 1's fence, then stores its own.
    finishFrameInFlight();
    frameInFlight_ = frame;
}

void HeadlessBackend::finishFrameInFlight() {
    if (!frameInFlight_) return;
    auto display = static_cast<EGLDisplay>(display_);
    // No flush flag is needed because present() flushed right after creating the fence. The wait
    // has no time limit.
    clientWaitSync(display, static_cast<EGLSyncKHR>(frameInFlight_), 0, EGL_FOREVER_KHR);
    destroySync(display, static_cast<EGLSyncKHR>(frameInFlight_));
    frameInFlight_ = nullptr;
}

bool HeadlessBackend::shouldQuit() const {
    return QuitSignal::requested();
}

void HeadlessBackend::bindDefaultFramebuffer() {
    if (!context_) return;
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    // The viewport is not part of a framebuffer's state, so drawing into a target of another size
    // would otherwise leave its viewport behind.
    glViewport(0, 0, width_, height_);
}

// Returns an empty vector when there is no context or no framebuffer size. The caller's
// framebuffer binding is put back, so this can be called in the middle of drawing to another
// target.
std::vector<uint8_t> HeadlessBackend::readPixels() const {
    std::vector<uint8_t> pixels;
    if (!context_ || width_ <= 0 || height_ <= 0) return pixels;
    const size_t row = static_cast<size_t>(width_) * 4;
    std::vector<uint8_t> bottomUp(row * static_cast<size_t>(height_));
    GLint previous = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    // Rows are width * 4 bytes, already a multiple of 4, so this alignment adds no padding and the
    // buffer's size is exact.
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    glReadPixels(0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous));
    pixels.resize(bottomUp.size());
    // GL returns the bottom row first, so rows are copied in reverse. With a height of 3, output
    // row 0 comes from row 2, row 1 from row 1 and row 2 from row 0.
    for (int y = 0; y < height_; ++y) {
        std::memcpy(&pixels[static_cast<size_t>(y) * row],
                    &bottomUp[static_cast<size_t>(height_ - 1 - y) * row], row);
    }
    return pixels;
}

Image* HeadlessBackend::readFrame() {
    std::vector<uint8_t> pixels = readPixels();
    // Empty pixels mean there was nothing to read, and the caller gets null instead of an image.
    if (pixels.empty()) return nullptr;
    return Image::createWithRGBA(width_, height_, pixels.data());
}

// The caller must supply room for four values. They are all 0 while no config is held.
void HeadlessBackend::getConfigBits(int bits[4]) const {
    const EGLint names[4] = {EGL_RED_SIZE, EGL_GREEN_SIZE, EGL_BLUE_SIZE, EGL_ALPHA_SIZE};
    for (int i = 0; i < 4; ++i) {
        EGLint value = 0;
        if (display_ && config_) {
            eglGetConfigAttrib(static_cast<EGLDisplay>(display_), static_cast<EGLConfig>(config_), names[i],
                               &value);
        }
        bits[i] = value;
    }
}

}  // namespace engine
