#include "scenes/ChoreScene.h"

#include <utility>

#include "activities/FinishEffect.h"
#include "engine/Director.h"
#include "engine/event/NotificationCenter.h"
#include "engine/render/SpriteFrame.h"
#include "engine/scene/Layer.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/TransitionFade.h"
#include "scenes/MainScene.h"
#include "scenes/SelectScene.h"
#include "shell/ScreenValues.h"
#include "shell/Util.h"

using namespace engine;

ChoreScene::ChoreScene(std::vector<ChoreStage> stages, int ownPage, int nextPage)
    : stages_(std::move(stages)), ownPage_(ownPage), nextPage_(nextPage) {}

bool ChoreScene::initChore() {
    if (stages_.empty() || !Scene::init() || !initScene(kModeChore)) return false;
    background_ = Util::getUISprite(stages_.front().background);
    if (background_) {
        background_->setPosition(screenSize.width * 0.5f, screenSize.height * 0.5f);
        addChildToBgLayer(background_);
    }
    showLayer(0);
    stage_ = 1;
    // Soon after, not in the frame that builds the scene (its longest): the bursts' pictures for the
    // stages' finishes.
    scheduleOnce([this](float) { finishPictures_ = FinishEffect::preload(); }, "finishPictures", 0.1f);
    // The first stage's pictures, loaded while the selection waited after the pick, are held from here: the
    // selection lets go of them when it leaves, and those the stage shows only later (not held by any node
    // yet) would go with the selection's own.
    holdStagePictures(0);
    return true;
}

void ChoreScene::holdStagePictures(size_t index) {
    // Those of the stage before are let go (what the new stage shows too is held again at once); what was
    // not loaded ahead comes one a frame.
    prefetch_.clear();
    prefetch_.request(stagePictures(stages_[index]));
    prefetch_.holdLoaded();
    prefetch_.loadOnePerFrameOn(this);
}

Scene* ChoreScene::holding(ChoreScene* chores) {
    Scene* holder = Scene::create();
    if (holder && chores) holder->addChild(chores);
    return holder;
}

void ChoreScene::showLayer(size_t index) {
    if (activityLayer_) {
        activityLayer_->removeFromParentAndCleanup(true);
        activityLayer_ = nullptr;
    }
    if (ChoreStage::LayerFactory make = stages_[index].makeLayer) {
        activityLayer_ = make();
        addChildToContentLayer(activityLayer_);
    }
}

void ChoreScene::goToStage(int stage) {
    if (stage < 1 || stage > static_cast<int>(stages_.size())) return;
    const size_t index = static_cast<size_t>(stage - 1);
    Util::setUIPicture(background_, stages_[index].background);
    showLayer(index);
    stage_ = stage;
    holdStagePictures(index);
    // The stage before's own pictures, which nothing shows any more, go a share a frame.
    Director::getInstance()->releaseUnusedTextures();
}

void ChoreScene::stageDone(int stage) {
    if (stage < static_cast<int>(stages_.size())) {
        goToStage(stage + 1);
        return;
    }
    endChoreSet();
}

void ChoreScene::endChoreSet() {
    // Once: a set ending a second time, or after the player's answer, is not heard.
    if (leaving_ || nextPage_ <= 0) return;
    fadeToSelection(nextPage_);
}

std::vector<std::string> ChoreScene::stagePictures(const ChoreStage& stage) {
    std::vector<std::string> paths{Util::getUIFilePath(stage.background)};
    for (const std::string& name : stage.pictures) paths.push_back(Util::getContentFilePath(name));
    for (const std::string& effect : stage.effects)
        if (std::string path = ParticleSystem::picturePath(Util::getUIFilePath(effect)); !path.empty())
            paths.push_back(std::move(path));
    return paths;
}

std::vector<std::string> ChoreScene::picturesAfterStage() const {
    if (stage_ >= static_cast<int>(stages_.size()))
        return nextPage_ > 0 ? SelectScene::pictures() : std::vector<std::string>{};
    return stagePictures(stages_[static_cast<size_t>(stage_)]);
}

void ChoreScene::activityFinishing() {
    // Once a stage: an activity that pauses between its own steps finishes more than once.
    if (leaving_ || prefetchedForStage_ == stage_) return;
    prefetchedForStage_ = stage_;
    prefetch_.request(picturesAfterStage());
    prefetch_.loadOnePerFrameOn(this);
}

void ChoreScene::leaveFor(Scene* next) {
    // The player's answer always goes, even over a set that has just ended: what the child asked wins.
    leaving_ = true;
    // The layers' notifications must not move a scene on its way out (a fade keeps it running for 1 s).
    stopObservingStages();
    Director::getInstance()->replaceScene(next);
}

void ChoreScene::fadeToSelection(int page) {
    leaveFor(TransitionFade::create(kFadeTime, SelectScene::createScene(page), Color3B::white()));
}

void ChoreScene::backPreScene() {
    if (isDialogOpen()) return;
    // A step back shows the stage before again, whose pictures went when this stage came: they are asked
    // for, one a frame, while the question waits for its answer (after a no, they go with this stage's).
    const size_t index = static_cast<size_t>(stage_ - 1);
    if (index > 0 && stages_[index].back == ChoreStage::Back::PreviousStage) {
        prefetch_.request(stagePictures(stages_[index - 1]));
        prefetch_.loadOnePerFrameOn(this);
    }
    openDialog("Are you sure you want to go back? Your current progress will be lost.");
}

void ChoreScene::onNegativeClick(void*) {
    setDialogOpen(false);
    setGoingHome(false);
}

void ChoreScene::onPositiveClick(void*) {
    setDialogOpen(false);
    if (isGoingHome()) {
        setGoingHome(false);
        leaveFor(TransitionFade::create(kFadeTime, MainScene::scene(), Color3B::white()));
        return;
    }
    switch (stages_[static_cast<size_t>(stage_ - 1)].back) {
        case ChoreStage::Back::ToSelection:
            fadeToSelection(ownPage_);
            break;
        case ChoreStage::Back::RestartSet:
            leaveFor(freshScene());
            break;
        case ChoreStage::Back::PreviousStage:
            goToStage(stage_ - 1);
            break;
    }
}

void ChoreScene::onEnter() {
    BaseScene::onEnter();
    NotificationCenter* center = NotificationCenter::getInstance();
    for (size_t i = 0; i < stages_.size(); ++i) {
        if (!stages_[i].doneNotification) continue;
        const int stage = static_cast<int>(i) + 1;
        center->addObserver(
            this, [this, stage](Ref*) { stageDone(stage); }, stages_[i].doneNotification);
    }
}

void ChoreScene::stopObservingStages() {
    NotificationCenter* center = NotificationCenter::getInstance();
    for (const ChoreStage& stage : stages_) {
        if (stage.doneNotification) center->removeObserver(this, stage.doneNotification);
    }
}

void ChoreScene::onExitTransitionDidStart() {
    // A fade keeps the old scene running for its second; a chore finishing then must not open another
    // stage or start another scene change.
    leaving_ = true;
    stopObservingStages();
    BaseScene::onExitTransitionDidStart();
}

void ChoreScene::onExit() {
    stopObservingStages();
    // The next scene holds what it shows by now; the rest may go with this scene.
    prefetch_.clear();
    BaseScene::onExit();
}
