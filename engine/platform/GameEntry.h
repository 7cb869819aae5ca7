#pragma once
// Where the host finds the game: the game library's start-up code registers a factory that makes its
// Application; a host (the desktop program, the JNI library, the test harness) calls it after the
// platform is open. With nothing registered the host runs an empty scene (a cleared screen).
namespace engine {

class Application;

class GameEntry {
public:
    // Makes the game's application object (the caller owns it).
    using Factory = Application* (*)();
    static void setFactory(Factory factory);
    static Factory getFactory();
};

}  // namespace engine
