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
class TransitionFade;

class Director {
public:
    static Director* getInstance();

    // Also compiles the standard shader programs when a GL context is current.
    void setOpenGLView(GLView* view);
    GLView* getOpenGLView() const;

    // Scenes. runWithScene starts the first one at once (onEnter, then onEnterTransitionDidFinish).
    // replaceScene swaps at the start of the next mainLoop, before the scheduler runs (a TransitionFade
    // is a scene too; see TransitionFade.h for the order of calls during a fade). Without a transition:
    // old onExitTransitionDidStart, old onExit, old cleanup, new onEnter, new onEnterTransitionDidFinish,
    // then the old scene is released. A replacement asked for during a fade waits for its end.
    // The running scene is the one on screen (during a fade, the transition itself).
    void runWithScene(Scene* scene);
    void replaceScene(Scene* scene);
    Scene* getRunningScene() const;
    // True while a fade is under way.
    bool isInTransition() const;

    // Lets go of every texture that only the cache holds, a share a frame from the next frame on, as after
    // a scene change: for a scene that swaps a large part of what it shows without leaving.
    void releaseUnusedTextures();

    // Ends the game: hasEnded() is true at once; the running scene leaves the stage (and is released) at
    // the end of the mainLoop in progress, or at the start of the next one.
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

    // Sizes in points: the design resolution's visible size and origin, and the window size (zero while
    // no GL view is set).
    Size getWinSize() const;
    Size getVisibleSize() const;
    Point getVisibleOrigin() const;

    Scheduler* getScheduler() const;
    ActionManager* getActionManager() const;
    TouchDispatcher* getTouchDispatcher() const;
    KeypadDispatcher* getKeypadDispatcher() const;
    Renderer* getRenderer() const;

    // Tears everything down (tests): the running scene leaves, every action, timer and touch handler is
    // dropped, the pool drained, animation back on. Keypad delegates stay (they are registered once).
    void reset();

private:
    Director();
    void setNextScene();
    void purgeRunningScene();
    void transitionDidFinish(TransitionFade* transition);
    friend class TransitionFade;
    struct State;
    State* state_;
};

}  // namespace engine
