#pragma once
// What the host's renderer initialisation does. The first call starts the game at the surface's pixel
// size; later calls (the drawing context was lost and made anew) only restore the drawing state:
// textures and shaders reloaded, EngineNotifications::comeToForeground posted. The game is never started
// twice.
class GameApp;

class RendererLaunch {
public:
    // width and height in pixels.
    static void surfaceCreated(int width, int height);
    // The one GameApp, or null before the first call. It lives until the process ends.
    static GameApp* application();
};
