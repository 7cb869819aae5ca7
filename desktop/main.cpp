// The desktop program: parses the command line and runs the game.
#include <cstdio>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "app/GameApp.h"
#include "desktop/CommandLine.h"
#include "desktop/DesktopHostServices.h"
#include "desktop/DesktopProgram.h"
#include "engine/platform/GameEntry.h"

int main(int argc, char** argv) {
#if defined(__GLIBC__)
    // Large blocks (a picture's storage in a software GL driver, made on the texture uploader's thread)
    // come straight from the system and go back to it when freed. By default the allocator raises this
    // threshold once such a block is freed, and later pictures then land in heaps whose freed pages stay
    // with the process: the resident memory after a few scene changes grew by several pictures' worth.
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
#endif
    const desktop::CommandLine::Result parsed = desktop::CommandLine::parse(argc, argv);
    if (parsed.exit) {
        std::fputs(parsed.out.c_str(), stdout);
        std::fputs(parsed.err.c_str(), stderr);
        return parsed.code;
    }
    static desktop::DesktopHostServices hostServices(desktop::DesktopHostServices::urlFromEnvironment());
    HostServices::install(&hostServices);
    engine::GameEntry::setFactory([]() -> engine::Application* { return new GameApp(); });
    return desktop::DesktopProgram::run(parsed.options);
}
