#pragma once
// The desktop program once its command line is parsed: opens the window (or the headless context),
// starts the game (or, with none registered, an empty scene), runs the frame loop until a limit,
// the window closes, SIGINT / SIGTERM or the game ends, then saves the settings and the screenshot.
#include "desktop/Options.h"

namespace desktop {

class DesktopProgram {
public:
    // The process's exit code: 0 on success, 1 when something failed at run time.
    static int run(const Options& options);
    // True when there is a display to open a window on (DISPLAY or WAYLAND_DISPLAY set).
    static bool hasDisplay();
};

}  // namespace desktop
