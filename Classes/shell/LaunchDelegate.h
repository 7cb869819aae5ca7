#pragma once
// The application base: adapts the screen when the engine has finished launching, then hands over to
// onStart(). Background and foreground stop and start the director's animation.
#include "engine/base/Size.h"
#include "engine/platform/Application.h"

class LaunchDelegate : public engine::Application {
public:
    // The design size in design units (640 x 960 here; the game overrides it).
    virtual engine::Size getDesignSize();
    // Whether HD resources may be chosen on large iPad-class screens.
    virtual bool isSupportHD();
    // Runs the first scene; called at the end of the launch sequence.
    virtual void onStart() = 0;

    // Writes the screen values from the drawing view's frame size, sets up the director, calls onStart().
    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;
};
