/*
 * The first surface starts the game: it hands the pixel size to the view, then creates and
 * launches the application. A later surface finds the application running and instead rebuilds
 * what lived in the graphics context, then posts the foreground notification.
 */
#include "shell/RendererLaunch.h"

#include "engine/Director.h"
#include "engine/event/NotificationCenter.h"
#include "engine/platform/GLView.h"
#include "engine/render/Renderer.h"
#include "engine/render/ShaderCache.h"
#include "engine/render/TextureCache.h"
#include "shell/GameApp.h"

using namespace engine;

namespace {
GameApp* theApp = nullptr;
}

GameApp* RendererLaunch::application() {
    return theApp;
}

void RendererLaunch::surfaceCreated(int width, int height) {
    if (!theApp) {
        GLView::getInstance()->setFrameSize(static_cast<float>(width), static_cast<float>(height));
        theApp = new GameApp();
        theApp->launch();
        return;
    }
    Renderer* renderer = Director::getInstance()->getRenderer();
    // Cleared before the reloads, so that they don't run against state remembered from the old
    // context.
    renderer->invalidateStateCache();
    ShaderCache::getInstance()->reloadDefaultPrograms();
    TextureCache::getInstance()->reloadAllTextures();
    NotificationCenter::getInstance()->postNotification(kComeToForeground);
    // Back to the default drawing state: nothing the renderer remembers of the old context holds.
    renderer->invalidateStateCache();
}
