#pragma once
// What the four chore scenes share: a run of activity stages over a changing background, driven by the
// layers' completion notifications, ending on the selection's next page; the back and home questions
// and the step back. Each chore scene gives its stage table, its selection pages and a fresh copy.
#include <string>
#include <vector>

#include "activities/ChoreSetHost.h"
#include "engine/base/Autoreleased.h"
#include "engine/base/RefPtr.h"
#include "engine/render/Texture2D.h"
#include "scenes/BaseScene.h"
#include "scenes/ChoreStage.h"
#include "shell/PicturePrefetch.h"

namespace engine {
class Layer;
class Sprite;
}  // namespace engine

class ChoreScene : public BaseScene, public ChoreSetHost {
public:
    static constexpr float kFadeTime = 1.0f;

    void backPreScene() override;
    void onPositiveClick(void* data) override;
    void onNegativeClick(void* data) override;
    void onEnter() override;
    void onExit() override;
    // Once the scene has started to leave, its layers no longer move it on: the player's answer stands.
    void onExitTransitionDidStart() override;
    // The set is over: fade to the selection on the set's next page, once. The last stage's done
    // notification comes here; an activity that ends the set itself calls it through ChoreSetHost. Does
    // nothing once the scene has asked for another scene (Back or home confirmed, the set ended) or has
    // started to leave.
    void endChoreSet() override;
    // The stage on screen plays its closing pause: the pictures of what follows (the next stage, or the
    // selection after the last) are asked for, one a frame, and held until that stage is on (then the
    // scene holds its pictures only) or the scene leaves.
    void activityFinishing() override;
    const PicturePrefetch& getPrefetch() const { return prefetch_; }
    // The resource paths of a stage's pictures: its background first, then its list, then its effects'.
    static std::vector<std::string> stagePictures(const ChoreStage& stage);

    // 1-based: the stage on screen.
    int getStage() const { return stage_; }
    engine::Sprite* getBackground() const { return background_; }
    // The activity layer on screen, or null while the stage has none.
    engine::Layer* getActivityLayer() const { return activityLayer_; }
    const std::vector<ChoreStage>& getStages() const { return stages_; }

protected:
    // `ownPage`: the set's selection page; `nextPage`: the page opened when the set is done.
    ChoreScene(std::vector<ChoreStage> stages, int ownPage, int nextPage);
    bool initChore();
    // The factory bodies of the four sets: `chores` initialised and autoreleased, or null; a plain scene
    // holding it (empty when it is null).
    template <class Set>
    static Set* createChore(Set* chores) {
        return engine::autoreleasedIfInit(chores, &ChoreScene::initChore);
    }
    static engine::Scene* holding(ChoreScene* chores);
    // A plain scene holding a new scene of the same set (the restart).
    virtual engine::Scene* freshScene() const = 0;
    // Shows `stage` (1-based) in place: new background picture, new activity layer; the rest stays. The
    // pictures only the stage before showed go.
    void goToStage(int stage);
    // The done notification of stage `stage` arrived.
    void stageDone(int stage);

private:
    // Swaps in a new activity layer for stage `stage` (0-based index).
    void showLayer(size_t index);
    // Holds the pictures of stage `index` (0-based), and only those.
    void holdStagePictures(size_t index);
    void fadeToSelection(int page);
    // Every scene change this scene asks for goes through here: from then on the set's end is not heard.
    void leaveFor(engine::Scene* next);
    void stopObservingStages();
    // The resource paths of what follows the stage on screen.
    std::vector<std::string> picturesAfterStage() const;

    std::vector<ChoreStage> stages_;
    int ownPage_;
    int nextPage_;
    engine::Sprite* background_ = nullptr;
    engine::Layer* activityLayer_ = nullptr;
    int stage_ = 1;
    bool leaving_ = false;
    PicturePrefetch prefetch_;
    int prefetchedForStage_ = 0;
    // FinishEffect's, held from just after the start.
    std::vector<engine::RefPtr<engine::Texture2D>> finishPictures_;
};
