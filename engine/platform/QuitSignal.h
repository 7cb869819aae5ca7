#pragma once
// SIGINT and SIGTERM ask the program to quit: the handler only sets a flag that the backends' shouldQuit()
// reads, so the frame loop ends cleanly (settings saved) instead of the process dying mid-frame.
namespace engine {

class QuitSignal {
public:
    // Installs the handlers (once; later calls do nothing).
    static void install();
    // True once SIGINT or SIGTERM arrived (or request() was called).
    static bool requested();
    static void request();
    // Forgets a request (tests).
    static void clear();
};

}  // namespace engine
