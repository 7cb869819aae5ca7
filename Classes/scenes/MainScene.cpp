/*
 * Builds the home screen and turns taps, swipes and the Back key into actions. init lays out the
 * background and menu and registers the scene for touches; music, the news blast and the Back key
 * wait until the entering transition is over. Button taps reach menuCallBack and are told apart by
 * tag, while touches that no button takes are measured as swipes. The start of the leaving
 * transition undoes the touch and key registrations.
 */
#include "scenes/MainScene.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "engine/Director.h"
#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/event/Touch.h"
#include "engine/event/TouchDispatcher.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItemSprite.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/TransitionFade.h"
#include "scenes/Dialog.h"
#include "scenes/SceneButtons.h"
#include "scenes/SelectScene.h"
#include "shell/DesignSpace.h"
#include "shell/KeypadDispatchCenter.h"
#include "shell/STSystemFunction.h"
#include "shell/ScreenValues.h"
#include "shell/SoundUtil.h"
#include "shell/Util.h"

using namespace engine;

// Static, so the news blast comes once per process and not on each return to the home screen.
bool MainScene::newsBlastPending_ = true;

namespace {

const char* const kSoundOn = "home_page/home_btn_sound_on.png";
const char* const kSoundOff = "home_page/home_btn_sound_off.png";
const char* const kOpenDoor = "background/bg_home_open.jpg";
const char* const kOpenDoorKey = "openDoor";
constexpr float kButtonMoveTime = 0.2f;
constexpr float kMoreGamesGuard = 1.0f;

// Where a swipe puts the sound and more-games buttons (1024 x 768 design).
struct SwipeRule {
    const char* log;
    Point sound;
    Point moreGames;
};
// A sideways swipe stacks both buttons at one edge (same x, two heights); a vertical one sets them
// side by side (same y). The y axis points up.
const SwipeRule kRight{"==== right ====", {900, 621}, {900, 119}};
const SwipeRule kLeft{"==== Left ====", {124, 621}, {124, 119}};
const SwipeRule kUp{"==== Up ====", {238, 649}, {784, 649}};
const SwipeRule kDown{"==== Down ====", {238, 119}, {784, 119}};

// A swipe must cover over three quarters of the screen along one axis and stay almost straight on
// the other. On a 1024 x 768 screen, right needs more than 768 across with under 15.36 of vertical
// drift, and up needs more than 576 with under 10.24 sideways. A delta of (800, 10) gives kRight;
// (800, 20) gives null. No delta can satisfy two rules.
const SwipeRule* ruleFor(const Point& d) {
    const float w = screenSize.width;
    const float h = screenSize.height;
    if (d.x > 0.75f * w && std::fabs(d.y) < 0.02f * h) return &kRight;
    if (d.x < -0.75f * w && std::fabs(d.y) < 0.02f * h) return &kLeft;
    if (d.y > 0.75f * h && std::fabs(d.x) < 0.01f * w) return &kUp;
    if (d.y < -0.75f * h && std::fabs(d.x) < 0.01f * w) return &kDown;
    return nullptr;
}

}  // namespace

MainScene* MainScene::create() {
    auto* scene = new MainScene();
    // A failed init may come before or after the touch registration; the destructor copes with
    // both through touchRegistered_.
    if (!scene->init()) {
        delete scene;
        return nullptr;
    }
    scene->autorelease();
    return scene;
}

// The holder is returned even when the home scene could not be made; it is then empty.
Scene* MainScene::scene() {
    Scene* holder = Scene::create();
    if (MainScene* home = create()) holder->addChild(home);
    return holder;
}

// Covers a home scene that registered in initMenu but never began a leaving transition.
MainScene::~MainScene() {
    unregisterTouch();
}

bool MainScene::init() {
    if (!Scene::init() || !initScene()) return false;
    quitDialogOpen_ = false;
    moreGamesEnabled_ = true;
    drawBgmIndex();
    background_ = Util::getUISprite("background/bg_home_close.jpg");
    if (background_) {
        background_->setPosition(screenSize.width * 0.5f, screenSize.height * 0.5f);
        addChildToBgLayer(background_);
        // A tap on play shows the open door in the next frame, while the fade begins: it is decoded ahead,
        // once the first frame is up (decoded beside the home's own pictures, it delayed the first frame).
        schedule(
            [this](float) {
                // Runs each frame until two frames are counted, then unschedules itself, so the
                // picture is requested once.
                if (Director::getInstance()->getTotalFrames() < 2) return;
                unschedule(kOpenDoorKey);
                prefetch_.request({Util::getUIFilePath(kOpenDoor)});
                prefetch_.loadNext();
            },
            kOpenDoorKey);
    }
    initMenu();
    return true;
}

void MainScene::initMenu() {
    menu_ = SceneButtons::createMenu(
        {{"home_page/home_btn_play.png", kTagPlay, {511.5f, 371}},
         {SoundUtil::getInstance()->isSoundOn() ? kSoundOn : kSoundOff, kTagSound, {238, 119}},
         {"home_page/home_btn_android_moregames.png", kTagMoreGames, {784, 119}}},
        [this](Ref* sender) { menuCallBack(sender); });
    // createMenu leaves out a button whose picture fails to load, so this can be null; later uses
    // of playButton_ test for that.
    playButton_ = dynamic_cast<MenuItemSprite*>(menu_->getChildByTag(kTagPlay));
    if (playButton_) {
        // Starting at -10 degrees, the 20 degree turn ends at +10 and its reverse comes back, so
        // the button swings evenly about upright, two seconds each way.
        playButton_->setRotation(-10);
        auto* swing = EaseInOut::create(RotateBy::create(2.0f, 20), 2);
        playButton_->runAction(RepeatForever::create(Sequence::create(swing, swing->reverse())));
    }
    addChildToUILayer(menu_);
    // Registered before the menu enters the stage: at equal priority the menu, registered later, is
    // asked first, so the scene hears only the touches no button takes.
    Director::getInstance()->getTouchDispatcher()->addTargetedHandler(this, kTouchPriority, true);
    touchRegistered_ = true;
}

void MainScene::menuCallBack(Ref* sender) {
    auto* item = dynamic_cast<MenuItemSprite*>(sender);
    if (!item) return;
    SoundUtil* sound = SoundUtil::getInstance();
    switch (item->getTag()) {
        case kTagPlay:
            sound->playSound("Sounds/ui/button_play.mp3");
            if (background_) {
                // Only the frame is taken from the temporary sprite; background_ stays the same
                // node, in its place and layer. If the picture fails to load, the closed door
                // stays and the scene change goes ahead.
                if (Sprite* open = Util::getUISprite(kOpenDoor))
                    background_->setDisplayFrame(open->getDisplayFrame());
            }
            goToNextScene();
            break;
        case kTagSound:
            SceneButtons::toggleSound(item, kSoundOn, kSoundOff);
            break;
        case kTagMoreGames:
            // moreGamesEnabled_ is handed over by reference: openMoreGames clears it, and the
            // lambda sets it again a second later, so quick repeated taps open the page once.
            SceneButtons::openMoreGames(this, moreGamesEnabled_, kMoreGamesGuard,
                                        [this](float) { moreGamesEnabled_ = true; });
            break;
        default:
            break;
    }
}

void MainScene::goToNextScene() {
    Director::getInstance()->replaceScene(
        TransitionFade::create(1.0f, SelectScene::createScene(1), Color3B::white()));
}

// The flag is set before asking so that a further Back press cannot stack a second dialog. It is
// cleared again by either answer, or at once if no dialog could be built; otherwise Back would
// stay dead.
void MainScene::keyBackClicked() {
    if (quitDialogOpen_) return;
    quitDialogOpen_ = true;
    if (!SceneButtons::ask(this, "Are you sure you want to quit the game?", this)) quitDialogOpen_ = false;
}

void MainScene::onPositiveClick(void*) {
    quitDialogOpen_ = false;
    STSystemFunction().endAnalytics();
    Director::getInstance()->end();
}

void MainScene::onNegativeClick(void*) {
    quitDialogOpen_ = false;
}

// Claiming each touch is what brings its end to onTouchEnded. Only the start point is kept.
bool MainScene::onTouchBegan(Touch* touch) {
    touchStart_ = touch->getLocation();
    return true;
}

// Start and end points alone decide: the path between them and the time taken do not count.
void MainScene::onTouchEnded(Touch* touch) {
    swipe(touch->getLocation() - touchStart_);
}

// A cancelled touch is dropped, so an interrupted drag never moves the buttons.
void MainScene::onTouchCancelled(Touch*) {}

// Moves the two small buttons, pulses the play button and plays one of two praise clips, but only
// when ruleFor finds a direction. Places are given in design coordinates and converted for the
// actual screen.
void MainScene::swipe(const Point& delta) {
    const SwipeRule* rule = ruleFor(delta);
    if (!rule) return;
    HW_LOG("%s", rule->log);
    const std::pair<int, Point> moves[] = {{kTagSound, rule->sound}, {kTagMoreGames, rule->moreGames}};
    for (const auto& [tag, place] : moves) {
        // A button left out of the menu for want of its picture is skipped.
        if (Node* button = menu_->getChildByTag(tag))
            button->runAction(MoveTo::create(kButtonMoveTime, proportionalPosition(place.x, place.y)));
    }
    if (playButton_) {
        // Two pulses to 1.1 and back, 0.8 seconds in all. They change the scale only, so the
        // endless swing goes on undisturbed.
        playButton_->runAction(Sequence::create({ScaleTo::create(0.2f, 1.1f), ScaleTo::create(0.2f, 1.0f),
                                                 ScaleTo::create(0.2f, 1.1f), ScaleTo::create(0.2f, 1.0f)}));
    }
    SoundUtil::getInstance()->playSound(SoundUtil::kPositiveClips[static_cast<size_t>(lrand48() % 2)]);
}

// Called both when leaving starts and from the destructor; the flag makes the second call do
// nothing.
void MainScene::unregisterTouch() {
    if (!touchRegistered_) return;
    touchRegistered_ = false;
    Director::getInstance()->getTouchDispatcher()->removeHandler(this);
}

void MainScene::onEnterTransitionDidFinish() {
    ExtensionScene::onEnterTransitionDidFinish();
    SoundUtil::getInstance()->playBackgroundMusic("Sounds/bgm/main.mp3");
    if (newsBlastPending_) {
        // Cleared before the call, so the blast is not tried again whatever comes of it.
        newsBlastPending_ = false;
        STSystemFunction().newsBlast();
    }
    // Paired with removeDelegate in onExitTransitionDidStart: the Back key reaches this scene only
    // between its two transitions, so it cannot open the quit dialog during a fade.
    KeypadDispatchCenter::getInstance()->addDelegate(this);
}

void MainScene::onExitTransitionDidStart() {
    KeypadDispatchCenter::getInstance()->removeDelegate(this);
    // Registration happens only in initMenu, so from here on this scene object hears no more
    // swipes. The fade to the selection therefore cannot be disturbed by one.
    unregisterTouch();
    ExtensionScene::onExitTransitionDidStart();
}
