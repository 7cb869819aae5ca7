/*
 * Shows the four chore sets as pages of a horizontal scroller and starts the one picked.
 * createScene opens on page 4 and, after a delay, scrolls to the requested page; touches are
 * registered only once that scroll time is over. From then on a long drag flips a page and any
 * other touch picks the current one. scrollViewDidScroll derives currentPage_ from the offset, and
 * flipping, picking, prefetching and the scene change all rely on it.
 */
#include "scenes/SelectScene.h"

#include <cmath>

#include "engine/Director.h"
#include "engine/event/Touch.h"
#include "engine/event/TouchDispatcher.h"
#include "engine/scene/Layer.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/ScrollView.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/TransitionFade.h"
#include "scenes/ChoreScene.h"
#include "scenes/CleanScene.h"
#include "scenes/KitchenScene.h"
#include "scenes/MainScene.h"
#include "scenes/MarketScene.h"
#include "scenes/PageIndictor.h"
#include "scenes/WashScene.h"
#include "shell/DesignSpace.h"
#include "shell/ScreenValues.h"
#include "shell/SoundUtil.h"
#include "shell/Util.h"

using namespace engine;

namespace {

// The scroll from page 4 to each page: seconds, which is also when touches come on.
constexpr float kScrollTime[SelectScene::kPageCount] = {2.0f, 1.5f, 1.0f, 0.0f};

// The chore scene of each page (its plain-scene wrapper).
using SceneMaker = Scene* (*)();
// Indexed by page - 1, as are kPageStages and kScrollTime. The two scene tables must keep the same
// order, or the pictures loaded ahead would belong to a different set than the one opened.
const SceneMaker kPageScenes[SelectScene::kPageCount] = {&MarketScene::scene, &KitchenScene::scene,
                                                         &CleanScene::scene, &WashScene::scene};
using StageTable = std::vector<ChoreStage> (*)();
const StageTable kPageStages[SelectScene::kPageCount] = {&MarketScene::stages, &KitchenScene::stages,
                                                         &CleanScene::stages, &WashScene::stages};

constexpr const char* kPageDot = "scene_select/page_default.png";
constexpr const char* kPageDotActive = "scene_select/page_active.png";
constexpr const char* kChooseStars = "scene_select/particle_select.plist";

std::string pagePicture(int page) {
    return Util::numberedName("scene_select/bg_select_0%d.jpg", page);
}

}  // namespace

std::vector<std::string> SelectScene::pictures() {
    std::vector<std::string> paths;
    for (int page = 1; page <= kPageCount; ++page) paths.push_back(Util::getUIFilePath(pagePicture(page)));
    paths.push_back(Util::getUIFilePath(kPageDot));
    paths.push_back(Util::getUIFilePath(kPageDotActive));
    return paths;
}

// The order counts: initScrollView creates the scroller that the scroll scheduled by
// initCurrentPage will move.
SelectScene* SelectScene::createScene(int page) {
    auto* scene = new SelectScene();
    if (!scene->initSelect()) {
        delete scene;
        return nullptr;
    }
    scene->initScrollView();
    scene->initCurrentPage(page);
    scene->autorelease();
    return scene;
}

SelectScene::~SelectScene() {
    unregisterTouch();
}

bool SelectScene::initSelect() {
    if (!Scene::init() || !initScene(kModeSelect)) return false;
    choosing_ = false;
    touchRegistered_ = false;
    // The dots are optional: without their pictures indicator_ is null and the pages still work.
    indicator_ =
        PageIndictor::create(kPageCount, Util::getUIFilePath(kPageDot), Util::getUIFilePath(kPageDotActive));
    if (indicator_) {
        indicator_->setPosition(proportionalPosition(511.5f, 70));
        addChildToUILayer(indicator_);
    }
    // Asked for now, the pick's stars are up when the child picks (asked for then, that frame would load
    // them).
    chooseStars_ = ParticleSystem::preload(Util::getUIFilePath(kChooseStars));
    return true;
}

void SelectScene::initScrollView() {
    currentPage_ = kPageCount;
    // Page 1's picture gives the width of all pages, for placing them and for reading the offset
    // back.
    if (Sprite* first = Util::getUISprite(pagePicture(1))) pageSize_ = first->getContentSize();
    if (indicator_) indicator_->setInitPage(kPageCount);
    Layer* container = Layer::create();
    for (int page = 1; page <= kPageCount; ++page) {
        Sprite* picture = Util::getUISprite(pagePicture(page));
        if (!picture) continue;
        // Page 1 is centred on the screen and each further page lies one page width to the right.
        // A picture that fails to load leaves a gap without shifting the others.
        picture->setPosition(screenSize.width * 0.5f + (page - 1) * pageSize_.width,
                             screenSize.height * 0.5f);
        container->addChild(picture);
    }
    scroller_ = ScrollView::create(screenSize, container);
    // Three widths to the left shows page 4. This is done before setDelegate, so this first jump
    // does not reach scrollViewDidScroll and makes no page-turn sound.
    scroller_->setContentOffset(Point(-3 * pageSize_.width, 0), false);
    // The scroller ignores fingers; the scene's own touch handler decides between a flip and a
    // pick.
    scroller_->setTouchEnabled(false);
    scroller_->setDelegate(this);
    scroller_->setDirection(ScrollView::Direction::Horizontal);
    container->setContentSize(Size(kPageCount * pageSize_.width, screenSize.height));
    addChildToBgLayer(scroller_);
}

void SelectScene::initCurrentPage(int page) {
    targetPage_ = page;
    scheduleOnce([this](float) { scrollToPage(); }, "scrollToPage", kScrollDelay);
}

void SelectScene::scrollToPage() {
    // A page outside 1 to 4 leaves the view on page 4 and touches unregistered.
    if (targetPage_ < 1 || targetPage_ > kPageCount) return;
    const float unit = hd(1024);
    // Page 2, for instance, scrolls to -1 unit in 1.5 seconds. Page 4 has time 0: its offset is
    // set directly and touches come on at once.
    const float seconds = kScrollTime[targetPage_ - 1];
    const Point offset(-unit * static_cast<float>(targetPage_ - 1), 0);
    if (seconds > 0) {
        scroller_->setContentOffsetInDuration(offset, seconds);
        // Waiting for the scroll to end keeps a touch from flipping or picking a page while the
        // pages still run past.
        scheduleOnce([this](float) { registerTouch(); }, "registerTouch", seconds);
    } else {
        scroller_->setContentOffset(offset, false);
        registerTouch();
    }
}

// The flag keeps one registration at a time and lets unregisterTouch be called from both onExit
// and the destructor.
void SelectScene::registerTouch() {
    if (touchRegistered_) return;
    touchRegistered_ = true;
    Director::getInstance()->getTouchDispatcher()->addTargetedHandler(this, kTouchPriority, true);
}

void SelectScene::unregisterTouch() {
    if (!touchRegistered_) return;
    touchRegistered_ = false;
    Director::getInstance()->getTouchDispatcher()->removeHandler(this);
}

// Turns the offset, which is negative to the right of page 1, into a page. With w = 1024: 0 gives
// page 1, -1 to -1024 page 2, -1025 to -2048 page 3, and anything beyond page 4. The change is
// therefore lopsided: going right, the next page counts as soon as the view starts to move; going
// left, only when it arrives.
void SelectScene::scrollViewDidScroll(ScrollView* view) {
    const float x = view->getContentOffset().x;
    const float w = pageSize_.width;
    int page = kPageCount;
    if (x >= 0)
        page = 1;
    else if (-x <= w)
        page = 2;
    else if (-x <= 2 * w)
        page = 3;
    currentPage_ = page;
    if (indicator_) indicator_->setCurPage(page);
}

bool SelectScene::onTouchBegan(Touch* touch) {
    touchStart_ = touch->getLocation();
    return true;
}

void SelectScene::onTouchEnded(Touch* touch) {
    // Only the horizontal distance counts. Once a pick is made flips are off, so even a long drag
    // then goes to the pick branch.
    const float dx = touch->getLocation().x - touchStart_.x;
    if (std::fabs(dx) > kSwipeDistance && !choosing_)
        flipPage(dx);
    else if (isMoreGamesEnabled())
        choose();
}

// A cancelled touch counts like a lifted finger and may flip or pick.
void SelectScene::onTouchCancelled(Touch* touch) {
    onTouchEnded(touch);
}

// A drag to the left (negative dx) brings the next page, one to the right the previous. The target
// is clamped, so a drag past page 1 or 4 only scrolls to that same page. currentPage_ is not set
// here; it follows from the scrolling.
void SelectScene::flipPage(float dx) {
    int page = dx < 0 ? currentPage_ + 1 : currentPage_ - 1;
    if (page < 1) page = 1;
    if (page > kPageCount) page = kPageCount;
    scroller_->setContentOffset(Point(-pageSize_.width * static_cast<float>(page - 1), 0), true);
}

void SelectScene::choose() {
    SoundUtil::getInstance()->playSound("Sounds/bigstars.mp3");
    // Blocks flips and backPreScene from now on; nothing in this class clears it later.
    choosing_ = true;
    if (ParticleSystem* stars = ParticleSystem::create(Util::getUIFilePath(kChooseStars))) {
        stars->setAutoRemoveOnFinish(true);
        stars->setPosition(screenSize.width * 0.5f, screenSize.height * 0.5f);
        addChildToBgLayer(stars);
    }
    // A second tap while waiting shows the stars again but changes the scene only once.
    if (isScheduled("goToNextScene")) return;
    scheduleOnce([this](float) { goToNextScene(); }, "goToNextScene", kChooseDelay);
    // The wait is quiet: the chosen set's first stage gets its pictures meanwhile, one a frame.
    if (currentPage_ >= 1 && currentPage_ <= kPageCount) {
        const std::vector<ChoreStage> stages = kPageStages[currentPage_ - 1]();
        // Only the first stage is fetched ahead, as the set opens with it.
        if (!stages.empty()) prefetch_.request(ChoreScene::stagePictures(stages.front()));
        prefetch_.loadOnePerFrameOn(this);
    }
}

// Reads currentPage_ when the wait ends, not when the pick was made. bgmIndex holds a tune number
// for each page, and the music starts before the scene is replaced.
void SelectScene::goToNextScene() {
    if (currentPage_ < 1 || currentPage_ > kPageCount) return;
    SoundUtil::getInstance()->playBackgroundMusic(
        SoundUtil::kChoreTunes[static_cast<size_t>(bgmIndex[currentPage_ - 1])]);
    Director::getInstance()->replaceScene(kPageScenes[currentPage_ - 1]());
}

// Does nothing after a pick, so it cannot compete with the scene change already scheduled.
void SelectScene::backPreScene() {
    if (choosing_) return;
    Director::getInstance()->replaceScene(TransitionFade::create(1.0f, MainScene::scene(), Color3B::white()));
}

void SelectScene::onEnter() {
    BaseScene::onEnter();
    SoundUtil::getInstance()->playBackgroundMusic("Sounds/bgm/upbeat-feeling.mp3");
}

// Touches go first, so none can arrive for a scene that has left the stage.
void SelectScene::onExit() {
    unregisterTouch();
    // The chore scene holds what it shows by now.
    prefetch_.clear();
    BaseScene::onExit();
}
