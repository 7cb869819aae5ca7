#pragma once
// The home screen: a house front with a swinging play button, a sound button and a more-games button.
// Play opens the chore-set selection on page 1; the Back key asks whether to quit; a swipe across the
// whole screen moves the two small buttons to the edge swiped towards.
#include "engine/base/Point.h"
#include "engine/event/KeypadDelegate.h"
#include "engine/event/TouchHandler.h"
#include "scenes/DialogCallback.h"
#include "scenes/ExtensionScene.h"
#include "shell/PicturePrefetch.h"

namespace engine {
class Menu;
class MenuItemSprite;
class Ref;
class Sprite;
}  // namespace engine

class MainScene : public ExtensionScene,
                  public engine::TouchHandler,
                  public engine::KeypadDelegate,
                  public DialogCallback {
public:
    static constexpr int kTagPlay = 0;
    static constexpr int kTagSound = 1;
    static constexpr int kTagMoreGames = 3;
    static constexpr int kTouchPriority = -128;

    // The home scene itself (the first scene of the game). Autoreleased, or null.
    static MainScene* create();
    // A plain scene holding a new home scene (every later return to the home screen).
    static engine::Scene* scene();
    ~MainScene() override;

    void initMenu();
    void menuCallBack(engine::Ref* sender);
    // Fades through white to the selection scene on page 1.
    void goToNextScene();
    void onPositiveClick(void* data) override;
    void onNegativeClick(void* data) override;
    void keyBackClicked() override;

    bool onTouchBegan(engine::Touch* touch) override;
    void onTouchEnded(engine::Touch* touch) override;
    void onTouchCancelled(engine::Touch* touch) override;

    void onEnterTransitionDidFinish() override;
    void onExitTransitionDidStart() override;

    engine::Menu* getMenu() const { return menu_; }
    engine::Sprite* getBackground() const { return background_; }
    bool isQuitDialogOpen() const { return quitDialogOpen_; }
    // Whether the news blast is still to be shown in this process.
    static bool isNewsBlastPending() { return newsBlastPending_; }

protected:
    MainScene() = default;
    bool init() override;

private:
    void swipe(const engine::Point& delta);
    void unregisterTouch();

    engine::MenuItemSprite* playButton_ = nullptr;
    engine::Sprite* background_ = nullptr;
    engine::Menu* menu_ = nullptr;
    bool quitDialogOpen_ = false;
    bool moreGamesEnabled_ = true;
    bool touchRegistered_ = false;
    engine::Point touchStart_;
    PicturePrefetch prefetch_;  // the open door, shown the moment play is tapped
    static bool newsBlastPending_;
};
