/*
 * Fills SdlLibrary's pointers from the function list: CreateWindow in the list looks up the symbol
 * SDL_CreateWindow and stores it in functions.CreateWindow.
 */
#include "engine/platform/sdl/SdlLibrary.h"

#include "engine/platform/sdl/SharedLibrary.h"

namespace engine {

const SdlLibrary* SdlLibrary::load(std::string* why) {
    return loadFunctionsOnce<SdlLibrary>(
        "libSDL2-2.0.so.0",
        [](SharedLibrary& library, SdlLibrary& functions) {
#define HW_RESOLVE(name) library.resolve("SDL_" #name, &functions.name);
            HW_SDL_FUNCTIONS(HW_RESOLVE)
#undef HW_RESOLVE
        },
        why);
}

}  // namespace engine
