#pragma once
// What a platform backend gives the engine: a GL ES 2.0 context and surface of some pixel size, input,
// presentation. Backends: sdl/ (a desktop window), headless/ (EGL surfaceless with an offscreen
// framebuffer). An Android backend (EGL on the native window) would be a third.
#include <string>

#include "engine/base/Size.h"

namespace engine {

class Image;

class PlatformBackend {
public:
    virtual ~PlatformBackend() = default;
    // Makes the context (and window) of `pixelSize`; false (logged) on failure.
    virtual bool open(const Size& pixelSize, bool fullscreen) = 0;
    virtual void close() = 0;
    // Drawable size in pixels.
    virtual Size getDrawableSize() const = 0;
    // Delivers pending input to the GL view, the keypad dispatcher and the application (focus changes).
    virtual void pollEvents() = 0;
    // Shows the frame drawn (windowed) or does nothing (headless).
    virtual void present() = 0;
    // True once the user closed the window (or the process got SIGINT / SIGTERM).
    virtual bool shouldQuit() const = 0;
    // Simulated time when true (headless): the frame loop advances the clock itself.
    virtual bool isHeadless() const = 0;
    // Binds the framebuffer the frame is drawn into.
    virtual void bindDefaultFramebuffer() = 0;
    // Reads the last drawn frame back, rows top to bottom (screenshots). Autoreleased, or null.
    virtual Image* readFrame() = 0;
};

}  // namespace engine
