/*
 * theApp alone decides whether a new surface starts the game or only restores the drawing state.
 */
#include "app/RendererLaunch.h"

#include "app/GameApp.h"
#include "engine/platform/GLView.h"

using namespace engine;

namespace {
GameApp* theApp = nullptr;
}

GameApp* RendererLaunch::application() {
    return theApp;
}

void RendererLaunch::surfaceCreated(int width, int height) {
    if (!theApp) {
        // Set before launch, so the game starts with the surface's size known.
        GLView::getInstance()->setFrameSize(static_cast<float>(width), static_cast<float>(height));
        theApp = new GameApp();
        theApp->launch();
        return;
    }
    GLView::getInstance()->handleContextRestored();
}
