/*
 * Opens a library through the dynamic loader and looks functions up in it.
 */
#include "engine/platform/sdl/SharedLibrary.h"

#include <dlfcn.h>

namespace engine {

SharedLibrary::SharedLibrary(const char* file) : handle_(dlopen(file, RTLD_NOW | RTLD_LOCAL)) {
    if (!handle_) {
        const char* why = dlerror();
        error_ = why ? why : std::string("cannot open ") + file;
    }
}

void* SharedLibrary::symbol(const char* name) {
    // With no handle nothing is looked up, so the reason from opening stays.
    if (!handle_) return nullptr;
    dlerror();
    void* found = dlsym(handle_, name);
    if (!found && error_.empty()) error_ = std::string("no ") + name + " in the library";
    return found;
}

}  // namespace engine
