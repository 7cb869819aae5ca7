#pragma once
// SDL2_mixer, loaded the first time the sound is opened (see SdlLibrary.h for why it is not linked).
// Each member is the mixer function of the same name without its `Mix_` prefix; the mixer's errors are
// SDL's own (`SdlLibrary::GetError`).
#include <SDL_mixer.h>

#include <string>

// Every mixer function the audio backend calls.
// clang-format off
#define HW_SDL_MIXER_FUNCTIONS(X) \
    X(Init) \
    X(Quit) \
    X(OpenAudioDevice) \
    X(CloseAudio) \
    X(QuerySpec) \
    X(AllocateChannels) \
    X(Volume) \
    X(LoadWAV) \
    X(FreeChunk) \
    X(PlayChannel) \
    X(HaltChannel) \
    X(Pause) \
    X(Resume) \
    X(Playing) \
    X(Paused) \
    X(LoadMUS) \
    X(FreeMusic) \
    X(PlayMusic) \
    X(HaltMusic) \
    X(PauseMusic) \
    X(ResumeMusic) \
    X(PlayingMusic) \
    X(PausedMusic) \
    X(VolumeMusic) \
    X(MusicDuration)
// clang-format on

namespace engine {

struct SdlMixerLibrary {
#define HW_SDL_MIXER_MEMBER(name) decltype(&::Mix_##name) name = nullptr;
    HW_SDL_MIXER_FUNCTIONS(HW_SDL_MIXER_MEMBER)
#undef HW_SDL_MIXER_MEMBER

    // As SdlLibrary::load: loaded once for the life of the process, null (with the reason) when it
    // cannot be. SDL2 itself is loaded with it.
    static const SdlMixerLibrary* load(std::string* why = nullptr);
};

}  // namespace engine
