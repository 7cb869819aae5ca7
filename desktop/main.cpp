// The desktop program: parses the command line and runs the game.
#include <cstdio>

#include "app/GameApp.h"
#include "desktop/CommandLine.h"
#include "desktop/DesktopHostServices.h"
#include "desktop/DesktopProgram.h"
#include "engine/platform/GameEntry.h"

int main(int argc, char** argv) {
    const desktop::CommandLine::Result parsed = desktop::CommandLine::parse(argc, argv);
    // A parse that asks to exit ends here with its own code, before any host services or game
    // factory are set up.
    if (parsed.exit) {
        std::fputs(parsed.out.c_str(), stdout);
        std::fputs(parsed.err.c_str(), stderr);
        return parsed.code;
    }
    // Static, so the pointer installed below stays valid even after main returns.
    static desktop::DesktopHostServices hostServices(desktop::DesktopHostServices::urlFromEnvironment());
    HostServices::install(&hostServices);
    // This only registers the factory; no GameApp exists until something calls it.
    engine::GameEntry::setFactory([]() -> engine::Application* { return new GameApp(); });
    return desktop::DesktopProgram::run(parsed.options);
}
