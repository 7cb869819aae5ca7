#pragma once
// The desktop backend: an SDL2 window with an OpenGL ES 2.0 context (vsync) and a high-DPI drawable in
// real pixels. Mouse (touch id 0) and touchscreen fingers (ids 1 and up) become touches in drawable
// pixels; Escape and the Android Back key become Back, the Menu key Menu; focus lost and regained become
// background and foreground; closing the window (or SIGINT / SIGTERM) asks to quit. Time is real.
#include <cstdint>
#include <map>

#include "engine/platform/PlatformBackend.h"

struct SDL_Window;
union SDL_Event;

namespace engine {

struct SdlLibrary;

class SdlBackend : public PlatformBackend {
public:
    SdlBackend();
    ~SdlBackend() override;
    SdlBackend(const SdlBackend&) = delete;
    SdlBackend& operator=(const SdlBackend&) = delete;

    bool open(const Size& pixelSize, bool fullscreen) override;
    void close() override;
    Size getDrawableSize() const override;
    void pollEvents() override;
    void present() override;
    bool shouldQuit() const override;
    bool isHeadless() const override { return false; }
    void bindDefaultFramebuffer() override;
    Image* readFrame() override;

private:
    void handleEvent(const SDL_Event& event);
    void updateDrawableSize();
    void focusLost();
    void focusGained();
    // Window coordinates (what SDL reports for the mouse) to drawable pixels.
    void windowToPixels(int x, int y, float* px, float* py) const;
    int touchIdForFinger(int64_t finger, bool allocate);

    const SdlLibrary* sdl_ = nullptr;  // loaded by the first open()
    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;  // SDL_GLContext
    int drawableWidth_ = 0;
    int drawableHeight_ = 0;
    bool quit_ = false;
    bool mouseDown_ = false;
    bool focused_ = true;
    std::map<int64_t, int> fingers_;  // SDL finger id -> touch id
};

}  // namespace engine
