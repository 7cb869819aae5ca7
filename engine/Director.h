#pragma once
// The frame loop and the running scene.
// A frame: input (delivered by the platform before mainLoop) -> scheduler (timers, then actions)
// -> draw (when asked) -> present -> drain the autorelease pool.
#include "engine/base/Color.h"
#include "engine/base/Point.h"
#include "engine/base/Size.h"

namespace engine {

class ActionManager;
class GLView;
class KeypadDispatcher;
class NotificationCenter;
class Renderer;
class Scene;
class Scheduler;
class TouchDispatcher;

class Director {
public:
    static Director* getInstance();

    void setOpenGLView(GLView* view);
    GLView* getOpenGLView() const;

    // Scenes. runWithScene starts the first one; replaceScene swaps at the start of the next frame
    // (a TransitionFade is a scene too). The running scene is the one on screen (during a fade, the
    // transition itself).
    void runWithScene(Scene* scene);
    void replaceScene(Scene* scene);
    Scene* getRunningScene() const;
    // True while a fade is under way.
    bool isInTransition() const;

    // Ends the game: the running scene leaves the stage and the loop reports that it should quit.
    void end();
    bool hasEnded() const;
    // Stops / starts the animation (the frame loop runs but neither time nor drawing advances).
    void stopAnimation();
    void startAnimation();
    bool isAnimating() const;
    // Seconds between frames (1/60 by default).
    void setAnimationInterval(double seconds);
    double getAnimationInterval() const;
    void setDisplayStats(bool display);

    // One frame: advances the scheduler by dt seconds, draws when `draw` is true, drains the pool.
    void mainLoop(float dt, bool draw);
    // Total frames run and the time of the last frame.
    unsigned long getTotalFrames() const;

    // Sizes in points: the design resolution's visible size and origin, and the window size.
    Size getWinSize() const;
    Size getVisibleSize() const;
    Point getVisibleOrigin() const;

    Scheduler* getScheduler() const;
    ActionManager* getActionManager() const;
    TouchDispatcher* getTouchDispatcher() const;
    KeypadDispatcher* getKeypadDispatcher() const;
    Renderer* getRenderer() const;

    // Tears everything down (tests): the running scene leaves, caches are emptied, the pool drained.
    void reset();

private:
    Director();
    struct State;
    State* state_;
};

}  // namespace engine
