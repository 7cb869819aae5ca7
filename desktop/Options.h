#pragma once
// What the command line asks the desktop program to do.
#include <string>

namespace desktop {

struct Options {
    int width = 1024;  // window or offscreen frame size, pixels
    int height = 768;
    bool sizeGiven = false;  // --size was given (else a replay's own size is used)
    bool fullscreen = false;
    bool headless = false;
    long frames = 0;         // stop after this many frames (0: no limit)
    double seconds = 0;      // stop after this much time: simulated headless, real windowed (0: no limit)
    std::string screenshot;  // write the last frame here as PNG
    bool drawEveryFrame = false;
    int platform = 0;     // platform code override (0: the host's own)
    std::string lang;     // language code override ("" : from the locale)
    std::string dataDir;  // resources root override
    std::string logFile;  // also log to this file
    // The game's own tools: the bot, the storyboard, the benchmark, the input recorder and replay, the trace.
    bool autoplay = false;
    std::string storyboard;
    bool bench = false;
    std::string record;     // write the input to this replay file
    std::string replay;     // play the input of this replay file
    bool trace = false;     // one line per game event
    std::string memoryLog;  // after each scene change: live objects and resident memory to this file
    int sets = 0;           // chore sets the bot plays (0: all)
    std::string startSet;   // chore set the bot starts with ("": from the home screen)
};

}  // namespace desktop
