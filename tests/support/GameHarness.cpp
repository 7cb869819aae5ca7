/*
 * Boots the game against process-wide engine singletons, then lets a test drive it one frame at a
 * time and read back what it did. Input is handed straight to the GL view or the key dispatcher,
 * and frames come from the loop, so a test alternates the two. The listeners set in the
 * constructor stamp sounds and notifications with simulated time as they happen, and the query
 * methods filter those lists. Because the singletons outlive the harness, the destructor has to
 * detach what the constructor attached.
 */
#include "support/GameHarness.h"

#include <memory>

#include "app/GameApp.h"
#include "engine/Director.h"
#include "engine/audio/AudioEngine.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/event/KeypadDispatcher.h"
#include "engine/event/NotificationCenter.h"
#include "engine/platform/Clock.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/FrameLoop.h"
#include "engine/platform/GLView.h"
#include "engine/platform/UserDefault.h"
#include "engine/render/Image.h"
#include "engine/scene/Scene.h"
#include "shell/KeypadDispatchCenter.h"
#include "shell/SoundUtil.h"
#include "support/HeadlessContext.h"

using namespace engine;

GameHarness::GameHarness() : GameHarness(Options()) {}

GameHarness::GameHarness(const Options& options) {
    HeadlessBackend& backend = HeadlessContext::backend();
    backend.resize(Size(static_cast<float>(options.width), static_cast<float>(options.height)));
    // The writable path must be set before the reload, so that the settings are read from this
    // harness's own fresh directory and not from an earlier game's.
    FileUtils::getInstance()->setWritablePath(settings_.path());
    UserDefault::getInstance()->reload();

    auto recording = std::make_unique<RecordingAudioBackend>();
    // The engine takes ownership in the next line; this raw pointer stays usable only until the
    // destructor replaces the backend.
    audio_ = recording.get();
    AudioEngine::getInstance()->setBackend(std::move(recording));
    // The sound switch outlives a game in this process: every game starts with it on, as a new player's.
    SoundUtil* sound = SoundUtil::getInstance();
    // changeMusic is a toggle, hence the check first. The play listener is not set yet, so nothing
    // asked for here enters sounds_.
    if (!sound->isSoundOn()) sound->changeMusic();
    sound->stopBackgroundMusic();

    // Taken before the listeners are set, since both call now(), and before the launch, so that
    // what the launch plays or posts is recorded too, from time 0 on.
    startTime_ = Clock::instance().now();
    AudioEngine::getInstance()->setPlayListener([this](const std::string& kind, const std::string& path) {
        sounds_.push_back({now(), kind, path});
    });
    NotificationCenter::getInstance()->setPostListener([this](const std::string& name, Ref*) {
        notifications_.push_back({now(), name});
    });

    loop_ = std::make_unique<FrameLoop>(backend);
    app_ = std::make_unique<GameApp>();
    app_->setTargetPlatform(options.platform);
    app_->setCurrentLanguage(Application::languageFromCode(options.language));
    app_->launch();
    step(options.settleFrames);
}

// The director is reset while the app still exists, and the app goes before the listeners do. The
// listeners capture this, so they must be gone before the members they write to are destroyed. The
// settings directory is removed only after this body, when the members go.
GameHarness::~GameHarness() {
    Director::getInstance()->reset();
    Director::getInstance()->getKeypadDispatcher()->removeDelegate(KeypadDispatchCenter::getInstance());
    app_.reset();
    NotificationCenter::getInstance()->setPostListener(nullptr);
    AudioEngine::getInstance()->setPlayListener(nullptr);
    AudioEngine::getInstance()->setBackend(nullptr);
    UserDefault::getInstance()->reload();
    HeadlessContext::backend().resize(Size(HeadlessContext::kWidth, HeadlessContext::kHeight));
}

void GameHarness::step(int frames) {
    for (int i = 0; i < frames; ++i) loop_->step();
}

void GameHarness::advance(double seconds) {
    // The small slack absorbs rounding in the summed frame times: advance(0.5) is 30 frames, and a
    // sum a hair under 0.5 would otherwise cost a 31st. Zero or negative seconds run no frame.
    const double end = now() + seconds - 1e-9;
    while (now() < end) loop_->step();
}

double GameHarness::now() const {
    return Clock::instance().now() - startTime_;
}

Point GameHarness::toPixels(const Point& point) const {
    return GLView::getInstance()->convertPointsToPixels(point);
}

void GameHarness::touchDown(int id, const Point& point) {
    const Point px = toPixels(point);
    GLView::getInstance()->handleTouchBegin(id, px.x, px.y);
}

void GameHarness::touchMove(int id, const Point& point) {
    const Point px = toPixels(point);
    GLView::getInstance()->handleTouchMove(id, px.x, px.y);
}

void GameHarness::touchUp(int id, const Point& point) {
    const Point px = toPixels(point);
    GLView::getInstance()->handleTouchEnd(id, px.x, px.y);
}

void GameHarness::touchCancel(int id, const Point& point) {
    const Point px = toPixels(point);
    GLView::getInstance()->handleTouchCancel(id, px.x, px.y);
}

void GameHarness::tap(const Point& point) {
    touchDown(0, point);
    // The frame between the two phases lets the game run once with the finger down.
    step();
    touchUp(0, point);
    step();
}

// Skips the conversion from design points, for tests that need an exact window position.
void GameHarness::tapPixels(float px, float py) {
    GLView::getInstance()->handleTouchBegin(0, px, py);
    step();
    GLView::getInstance()->handleTouchEnd(0, px, py);
    step();
}

void GameHarness::drag(const Point& from, const Point& to, int moves) {
    std::vector<Point> path{from};
    for (int i = 1; i <= moves; ++i) {
        // With 4 moves from x = 0 to x = 100, t is 0.25, 0.5, 0.75 and 1, giving 25, 50, 75 and
        // 100; the last move lands on the end point.
        const float t = static_cast<float>(i) / static_cast<float>(moves);
        path.push_back(Point(from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t));
    }
    // With no moves asked for, the loop adds nothing, so the path still needs its end: one single
    // move to it.
    if (moves <= 0) path.push_back(to);
    dragAlong(path);
}

// An empty path does nothing; a path of one point has no moves and acts as a tap there.
void GameHarness::dragAlong(const std::vector<Point>& path) {
    if (path.empty()) return;
    touchDown(0, path.front());
    step();
    for (size_t i = 1; i < path.size(); ++i) {
        touchMove(0, path[i]);
        step();
    }
    touchUp(0, path.back());
    step();
}

void GameHarness::pressBack() {
    Director::getInstance()->getKeypadDispatcher()->dispatchKey(KeypadDispatcher::Key::Back);
}

void GameHarness::pressMenu() {
    Director::getInstance()->getKeypadDispatcher()->dispatchKey(KeypadDispatcher::Key::Menu);
}

Point GameHarness::worldCenter(const Node* node) {
    const Size size = node->getContentSize();
    // The centre is taken in the node's own space and then converted, so the transforms of its
    // ancestors count.
    return node->convertToWorldSpace(Point(size.width * 0.5f, size.height * 0.5f));
}

void GameHarness::tapNode(const Node* node) {
    tap(worldCenter(node));
}

Scene* GameHarness::runningScene() const {
    return Director::getInstance()->getRunningScene();
}

bool GameHarness::inTransition() const {
    return Director::getInstance()->isInTransition();
}

// The root itself is not tested, only what lies below it. A child is checked before its
// descendants, and those before its next sibling, so of several nodes with the same tag the first
// in that order wins.
Node* GameHarness::findByTag(int tag, const Node* root) const {
    const Node* start = root ? root : runningScene();
    if (!start) return nullptr;
    for (Node* child : start->getChildren()) {
        if (child->getTag() == tag) return child;
        if (Node* deeper = findByTag(tag, child)) return deeper;
    }
    return nullptr;
}

std::vector<std::string> GameHarness::effects(double since) const {
    std::vector<std::string> paths;
    for (const Sound& sound : sounds_) {
        // The bound is inclusive, and the default of -1 lets everything through, as recorded times
        // start at 0.
        if (sound.kind == "effect" && sound.time >= since) paths.push_back(sound.path);
    }
    return paths;
}

std::vector<std::string> GameHarness::music(double since) const {
    std::vector<std::string> paths;
    for (const Sound& sound : sounds_) {
        if (sound.kind == "music" && sound.time >= since) paths.push_back(sound.path);
    }
    return paths;
}

// Empties the backend's own records along with the two lists here. The start time stays, so later
// entries still count from the launch.
void GameHarness::clearRecords() {
    sounds_.clear();
    notifications_.clear();
    audio_->clearRecords();
}

void GameHarness::post(const std::string& name) {
    NotificationCenter::getInstance()->postNotification(name);
}

bool GameHarness::hasEnded() const {
    return Director::getInstance()->hasEnded();
}

bool GameHarness::screenshot(const std::string& path) {
    PlatformBackend& backend = loop_->backend();
    backend.bindDefaultFramebuffer();
    // A step of zero time with drawing on: the picture is made anew without the game moving on,
    // and is then read back.
    Director::getInstance()->mainLoop(0, true);
    Image* frame = backend.readFrame();
    return frame && frame->saveToPNG(path);
}
