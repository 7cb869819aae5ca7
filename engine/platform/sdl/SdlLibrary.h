#pragma once
// SDL2, loaded the first time a window or the sound is opened instead of when the program starts.
//
// Linked the usual way, SDL2 and SDL2_mixer bring some seventy libraries into every process (the audio
// decoders, X11, Wayland, PulseAudio, D-Bus...), and a headless run (the tests, the bot, the benchmarks)
// paid for mapping and relocating them all at start-up, and again when the GL driver was loaded, since
// each of the driver's symbols was looked up through them too. Now only a process that opens a window or
// an audio device loads them.
//
// Each member is the SDL function of the same name without its `SDL_` prefix; the backends call
// `sdl->CreateWindow(...)` where they would call `SDL_CreateWindow(...)`. The headers are still SDL's own, so
// the types and constants are unchanged.
#include <SDL.h>

#include <string>

// Every SDL function the backends call. A new call is one more line here.
// clang-format off
#define HW_SDL_FUNCTIONS(X) \
    X(InitSubSystem) \
    X(QuitSubSystem) \
    X(GetError) \
    X(SetHint) \
    X(GetTicks) \
    X(Delay) \
    X(CreateWindow) \
    X(DestroyWindow) \
    X(GetWindowSize) \
    X(PollEvent) \
    X(FlushEvents) \
    X(GL_LoadLibrary) \
    X(GL_SetAttribute) \
    X(GL_CreateContext) \
    X(GL_DeleteContext) \
    X(GL_MakeCurrent) \
    X(GL_SetSwapInterval) \
    X(GL_GetDrawableSize) \
    X(GL_SwapWindow)
// clang-format on

namespace engine {

struct SdlLibrary {
#define HW_SDL_MEMBER(name) decltype(&::SDL_##name) name = nullptr;
    HW_SDL_FUNCTIONS(HW_SDL_MEMBER)
#undef HW_SDL_MEMBER

    // The library, loaded once for the life of the process; null when it cannot be loaded or lacks a
    // function, with the reason in *why (when given). Loading is tried once.
    static const SdlLibrary* load(std::string* why = nullptr);
};

}  // namespace engine
