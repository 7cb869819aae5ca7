#include "shell/LaunchDelegate.h"

#include "engine/Director.h"
#include "engine/platform/GLView.h"
#include "engine/render/TextureCache.h"
#include "engine/render/TextureStoragePool.h"
#include "shell/ScreenValues.h"
#include "shell/Util.h"

using namespace engine;

Size LaunchDelegate::getDesignSize() {
    return Size(640, 960);
}

bool LaunchDelegate::isSupportHD() {
    return true;
}

bool LaunchDelegate::applicationDidFinishLaunching() {
    Director* director = Director::getInstance();
    GLView* view = GLView::getInstance();
    director->setOpenGLView(view);
    // A missing or damaged picture must never lock a child in: what is built of it gets a plain stand-in
    // and still works (an activity still finishes, a button still answers).
    TextureCache::getInstance()->setStandInsForBrokenPictures(true);
    TextureCache::getInstance()->setStandInSizeHint(Util::twinPictureSize);

    screenSize = view->getFrameSize();
    design_size = getDesignSize();
    resourceType = chooseResourceType(isSupportHD(), getTargetPlatform(), screenSize, design_size);
    // The pictures' design size: a background's. What a scene change lets go is kept for the next scene's
    // pictures, two backgrounds' worth.
    const Size pictures = effectiveDesignSize();
    TextureStoragePool::getInstance()->setCapacity(2 * static_cast<size_t>(pictures.width) *
                                                   static_cast<size_t>(pictures.height) * 4);

    ScreenLayout layout = computeScreenLayout(screenSize, pictures);
    contentScale = layout.contentScale;
    screenSize = layout.screenSize;
    blankArea_width = layout.blankWidth;
    blankArea_height = layout.blankHeight;
    view->setDesignResolutionSize(screenSize.width, screenSize.height, ResolutionPolicy::ShowAll);

    director->setDisplayStats(false);
    director->setAnimationInterval(1.0 / 60);
    onStart();
    return true;
}

void LaunchDelegate::applicationDidEnterBackground() {
    Director::getInstance()->stopAnimation();
}

void LaunchDelegate::applicationWillEnterForeground() {
    Director::getInstance()->startAnimation();
}
