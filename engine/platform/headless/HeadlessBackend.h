#pragma once
// The headless backend: a GL ES 2.0 context on EGL's surfaceless platform (Mesa, software rendering,
// no display needed) drawing into an offscreen framebuffer of the chosen pixel size.
// Time is simulated: opening it switches the clock to Simulated, and the frame loop advances it.
// Input comes from code (tests, the autoplay bot) through the GL view.
// Presenting a frame hands it to the driver and waits for the one before it, as a double-buffered display
// does: the driver holds at most one frame in hand, however fast the frames come.
#include <cstdint>
#include <vector>

#include "engine/platform/PlatformBackend.h"

namespace engine {

class HeadlessBackend : public PlatformBackend {
public:
    HeadlessBackend();
    ~HeadlessBackend() override;
    HeadlessBackend(const HeadlessBackend&) = delete;
    HeadlessBackend& operator=(const HeadlessBackend&) = delete;

    bool open(const Size& pixelSize, bool fullscreen) override;
    void close() override;
    Size getDrawableSize() const override;
    void pollEvents() override;
    void present() override;
    bool shouldQuit() const override;
    bool isHeadless() const override { return true; }
    void bindDefaultFramebuffer() override;
    Image* readFrame() override;

    bool isOpen() const { return context_ != nullptr; }
    // Changes the offscreen framebuffer's size (the context stays).
    bool resize(const Size& pixelSize);
    // Destroys the GL context with every object in it and makes a new one (with a new offscreen
    // framebuffer of the same size), as a phone does when the app's surface goes away and comes back. The
    // caller then tells the GL view (handleContextRestored).
    bool replaceContext();
    // The last drawn frame's raw RGBA pixels, rows top to bottom (width * height * 4 bytes).
    std::vector<uint8_t> readPixels() const;
    // Bits per channel of the chosen EGL config (red, green, blue, alpha).
    void getConfigBits(int bits[4]) const;
    // The offscreen framebuffer's GL name (what bindDefaultFramebuffer binds).
    unsigned int framebuffer() const { return framebuffer_; }

private:
    bool makeFramebuffer(int width, int height);
    void destroyFramebuffer();
    // Waits until the driver is done with the frame presented last, if it has not said so yet.
    void finishFrameInFlight();

    void* display_ = nullptr;        // EGLDisplay
    void* config_ = nullptr;         // EGLConfig
    void* context_ = nullptr;        // EGLContext
    void* frameInFlight_ = nullptr;  // EGLSyncKHR: the frame presented last, until it is done
    unsigned int framebuffer_ = 0;
    unsigned int colorbuffer_ = 0;
    int width_ = 0;
    int height_ = 0;
};

}  // namespace engine
