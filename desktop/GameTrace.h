#pragma once
// One line per game event, with the game's time of the frame it happened in:
//
//   trace 12.350 notification NAME object=null      (object=set when the post carries an object)
//   trace 12.350 scene CLASS                        the scene on screen changed (a fade: at its start)
//   trace 12.350 activity-added CLASS               a chore scene's activity layer came
//   trace 12.350 activity-removed CLASS             ... or went (also when its scene goes)
//   trace 12.350 dialog-opened "MESSAGE"
//   trace 12.350 dialog-answered positive           (or negative)
//   trace 12.350 music PATH                         a tune asked for
//   trace 12.350 effect PATH                        a sound asked for
//
// CLASS is the C++ class of the scene or layer (a chore scene's, not the plain scene that holds it).
// Notifications, answers and sounds are heard as they happen; scenes, activity layers and dialogs are
// looked at once a frame (look()), between frames.
#include <functional>
#include <string>

namespace engine {
class Node;
}

namespace desktop {

class GameTrace {
public:
    // A line goes to `sink`. The time is the simulated clock's since it began (headless or fixed-step
    // runs), else the real seconds since start().
    using Sink = std::function<void(const std::string& line)>;
    explicit GameTrace(Sink sink);
    ~GameTrace();
    GameTrace(const GameTrace&) = delete;
    GameTrace& operator=(const GameTrace&) = delete;

    // Starts listening to the notification centre, the audio engine and the dialogs.
    void start();
    // Looks at the scene on screen, its activity layer and its dialog; writes what changed.
    void look();
    // Stops listening.
    void stop();

    // The class name of `node`, demangled ("CleanScene", "engine::Scene").
    static std::string className(const engine::Node* node);
    // The scene the player sees: a fade's incoming scene; the game scene a plain holder scene holds.
    static engine::Node* sceneShown();

private:
    void write(const std::string& event);

    Sink sink_;
    double now() const;

    double startReal_ = 0;
    bool started_ = false;
    const void* scene_ = nullptr;
    const void* layer_ = nullptr;
    int stage_ = 0;
    std::string layerClass_;
    const void* dialog_ = nullptr;
};

}  // namespace desktop
