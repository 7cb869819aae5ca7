#include "engine/Director.h"

#include <GLES2/gl2.h>

#include <memory>

#include "engine/actions/ActionManager.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Log.h"
#include "engine/event/KeypadDispatcher.h"
#include "engine/event/Scheduler.h"
#include "engine/event/TouchDispatcher.h"
#include "engine/platform/GLView.h"
#include "engine/render/Renderer.h"
#include "engine/render/ShaderCache.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Scene.h"
#include "engine/scene/TransitionFade.h"

namespace engine {

namespace {
// About a millisecond of uploading on a software renderer: a full-screen background in three frames.
constexpr size_t kUploadBytesPerFrame = 1u << 20;
// After a scene change the old scene's pictures go a share a frame: under a millisecond of the driver
// freeing storage (a scene holds 10-40 MB; the selection's 13 MB at once cost one frame 2-3 ms).
constexpr size_t kReleaseBytesPerFrame = 2u << 20;
}  // namespace

struct Director::State {
    GLView* view = nullptr;
    Scene* running = nullptr;  // retained
    Scene* next = nullptr;     // retained: the replacement waiting for the next frame
    std::unique_ptr<Scheduler> scheduler = std::make_unique<Scheduler>();
    std::unique_ptr<ActionManager> actionManager = std::make_unique<ActionManager>();
    std::unique_ptr<TouchDispatcher> touchDispatcher = std::make_unique<TouchDispatcher>();
    std::unique_ptr<KeypadDispatcher> keypadDispatcher = std::make_unique<KeypadDispatcher>();
    // Made on first use, so that frames that are not drawn never need GL.
    mutable std::unique_ptr<Renderer> renderer;
    bool animating = true;
    bool endPending = false;
    bool ended = false;
    bool displayStats = false;
    // A scene left the stage this frame: once the pool has let it go, its pictures can go too.
    bool sceneLeft = false;
    // Unused pictures were asked to go from this frame on (0: not asked).
    unsigned long releaseFrom = 0;
    // The pictures of a scene that left are still being let go, a share a frame.
    bool releasing = false;
    bool drewAFrame = false;
    double interval = 1.0 / 60;
    unsigned long frames = 0;

    State() { scheduler->setActionManager(actionManager.get()); }
};

Director::Director() : state_(new State) {}

// Never destroyed: nodes that die during the process's exit still reach its scheduler.
Director* Director::getInstance() {
    static Director* instance = new Director();
    return instance;
}

void Director::setOpenGLView(GLView* view) {
    state_->view = view;
    // Compile the standard programs while loading: a program's first draw is dear on a software renderer.
    // Only with a current context (glGetString answers null without one).
    if (view && glGetString(GL_VERSION)) ShaderCache::getInstance()->loadDefaultPrograms();
}
GLView* Director::getOpenGLView() const {
    return state_->view;
}

void Director::runWithScene(Scene* scene) {
    if (!scene) return;
    if (state_->running) {
        HW_LOGW("Director::runWithScene: a scene is already running; replacing it");
        replaceScene(scene);
        return;
    }
    scene->retain();
    state_->running = scene;
    state_->ended = state_->endPending = false;
    scene->onEnter();
    scene->onEnterTransitionDidFinish();
}

void Director::replaceScene(Scene* scene) {
    if (!scene) return;
    if (!state_->running) {
        runWithScene(scene);
        return;
    }
    scene->retain();
    safeRelease(state_->next);
    state_->next = scene;
}

Scene* Director::getRunningScene() const {
    return state_->running;
}

bool Director::isInTransition() const {
    auto* fade = dynamic_cast<TransitionFade*>(state_->running);
    return fade && !fade->isFinished();
}

void Director::setNextScene() {
    Scene* incoming = state_->next;
    state_->next = nullptr;
    Scene* outgoing = state_->running;
    state_->running = incoming;  // the reference moves from `next` to `running`
    if (auto* fade = dynamic_cast<TransitionFade*>(incoming)) {
        // The old scene's leaving is the fade's business; it holds the old scene until the end.
        fade->outScene_ = outgoing;
        fade->onEnter();
        return;
    }
    if (outgoing) {
        outgoing->onExitTransitionDidStart();
        outgoing->onExit();
        outgoing->cleanup();
    }
    incoming->onEnter();
    incoming->onEnterTransitionDidFinish();
    safeRelease(outgoing);
    if (outgoing) state_->sceneLeft = true;
}

void Director::transitionDidFinish(TransitionFade* fade) {
    Scene* incoming = fade->getInScene();
    incoming->retain();
    state_->running = incoming;
    // The transition is still on the call stack (this runs in its timer): the pool lets it go.
    fade->onExit();
    fade->cleanup();
    fade->autorelease();
    state_->touchDispatcher->setDispatchEvents(true);
    incoming->onEnterTransitionDidFinish();
    state_->sceneLeft = true;
}

void Director::purgeRunningScene() {
    safeRelease(state_->next);
    state_->next = nullptr;
    if (Scene* scene = state_->running) {
        state_->running = nullptr;
        scene->onExitTransitionDidStart();
        scene->onExit();
        scene->cleanup();
        scene->release();
    }
}

void Director::end() {
    state_->ended = true;
    state_->endPending = true;
}

bool Director::hasEnded() const {
    return state_->ended;
}

void Director::stopAnimation() {
    state_->animating = false;
}
void Director::startAnimation() {
    state_->animating = true;
}
bool Director::isAnimating() const {
    return state_->animating;
}
void Director::setAnimationInterval(double seconds) {
    state_->interval = seconds;
}
double Director::getAnimationInterval() const {
    return state_->interval;
}
void Director::setDisplayStats(bool display) {
    state_->displayStats = display;
}
unsigned long Director::getTotalFrames() const {
    return state_->frames;
}

void Director::mainLoop(float dt, bool draw) {
    State& s = *state_;
    ++s.frames;
    if (s.endPending) {
        s.endPending = false;
        purgeRunningScene();
    } else {
        if (s.animating) {
            if (s.next && !isInTransition()) setNextScene();
            s.scheduler->update(dt);
        }
        TextureCache* textures = TextureCache::getInstance();
        textures->reportFinishedDecodes();
        if (draw && s.running) {
            Renderer* renderer = getRenderer();
            GLView* view = s.view ? s.view : GLView::getInstance();
            // After the first frame is up, one warm-up step a frame (a shader variant, or a step the game
            // added) readies what a later frame uses (the home screen has many idle frames). Before the
            // clear: the warm-up leaves a few pixels behind.
            if (s.drewAFrame) renderer->warmUpNext();
            s.drewAFrame = true;
            renderer->resetStats();
            Rect viewport = view->getViewportRect();
            glViewport(static_cast<GLint>(viewport.origin.x), static_cast<GLint>(viewport.origin.y),
                       static_cast<GLsizei>(viewport.size.width), static_cast<GLsizei>(viewport.size.height));
            glClearColor(0, 0, 0, 1);
            glClear(GL_COLOR_BUFFER_BIT);
            renderer->pushTarget(view->getDesignResolutionSize(), view->getScaleX());
            s.running->visit(renderer);
            renderer->flush();
            renderer->popTarget();
        }
        // Pictures decoded in the background go up a slice a frame, well before a fade shows them. After the
        // frame's drawing is handed to the driver, which draws it meanwhile: a software renderer on its own
        // threads while this one makes the storage and copies the rows, a GPU likewise.
        if (draw && textures->hasPendingUploads()) {
            glFlush();
            textures->uploadPending(kUploadBytesPerFrame);
        }
        if (s.endPending) {
            s.endPending = false;
            purgeRunningScene();
        }
    }
    AutoreleasePool::getInstance()->drain();
    if (s.sceneLeft || (s.releaseFrom && s.frames >= s.releaseFrom)) {
        s.sceneLeft = false;
        s.releaseFrom = 0;
        s.releasing = true;
    }
    if (s.releasing) s.releasing = TextureCache::getInstance()->removeUnusedTextures(kReleaseBytesPerFrame);
}

void Director::releaseUnusedTextures() {
    // Not in the frame that asks: that frame made the change, and is long enough already.
    state_->releaseFrom = state_->frames + 1;
}

Size Director::getWinSize() const {
    return state_->view ? state_->view->getDesignResolutionSize() : Size();
}
Size Director::getVisibleSize() const {
    return state_->view ? state_->view->getVisibleSize() : Size();
}
Point Director::getVisibleOrigin() const {
    return state_->view ? state_->view->getVisibleOrigin() : Point();
}

Scheduler* Director::getScheduler() const {
    return state_->scheduler.get();
}
ActionManager* Director::getActionManager() const {
    return state_->actionManager.get();
}
TouchDispatcher* Director::getTouchDispatcher() const {
    return state_->touchDispatcher.get();
}
KeypadDispatcher* Director::getKeypadDispatcher() const {
    return state_->keypadDispatcher.get();
}

Renderer* Director::getRenderer() const {
    if (!state_->renderer) state_->renderer = std::make_unique<Renderer>();
    return state_->renderer.get();
}

void Director::reset() {
    State& s = *state_;
    purgeRunningScene();
    s.actionManager->removeAllActions();
    s.touchDispatcher->cancelAllTouches();
    s.touchDispatcher->removeAllHandlers();
    s.touchDispatcher->setDispatchEvents(true);
    AutoreleasePool::getInstance()->drain();
    // Timers of objects that outlived their scene (none should) are dropped with the old scheduler.
    s.scheduler = std::make_unique<Scheduler>();
    s.scheduler->setActionManager(s.actionManager.get());
    s.animating = true;
    s.ended = s.endPending = false;
    s.frames = 0;
    s.releaseFrom = 0;
}

}  // namespace engine
