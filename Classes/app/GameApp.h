#pragma once
// The game's application object: a 1024 x 768 design, the Back-key dispatcher, the home scene first.
// Exactly one exists; the host creates it and it lives until the process ends.
#include "shell/LaunchDelegate.h"

class GameApp : public LaunchDelegate {
public:
    engine::Size getDesignSize() override;
    void onStart() override;
    // Also silences the effects and pauses the music that plays.
    void applicationDidEnterBackground() override;
    // Also resumes the music.
    void applicationWillEnterForeground() override;
};
