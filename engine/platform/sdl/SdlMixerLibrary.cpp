/*
 * Fills SdlMixerLibrary's pointers from its own function list: PlayMusic in the list looks up the
 * symbol Mix_PlayMusic and stores it in functions.PlayMusic.
 */
#include "engine/platform/sdl/SdlMixerLibrary.h"

#include "engine/platform/sdl/SharedLibrary.h"

namespace engine {

const SdlMixerLibrary* SdlMixerLibrary::load(std::string* why) {
    return loadFunctionsOnce<SdlMixerLibrary>(
        "libSDL2_mixer-2.0.so.0",
        [](SharedLibrary& library, SdlMixerLibrary& functions) {
#define HW_RESOLVE(name) library.resolve("Mix_" #name, &functions.name);
            HW_SDL_MIXER_FUNCTIONS(HW_RESOLVE)
#undef HW_RESOLVE
        },
        why);
}

}  // namespace engine
