#pragma once
// The frame of every screen after the home screen: the top button row (back, home, sound, more games),
// the back-to-home confirmation, the Back key, and the hooks by which each scene says what going back
// means. The scene hears the Back key only between the end of its entering transition and the start of
// its exiting one.
#include "engine/event/KeypadDelegate.h"
#include "scenes/DialogCallback.h"
#include "scenes/ExtensionScene.h"

namespace engine {
class Menu;
class Ref;
}  // namespace engine

class BaseScene : public ExtensionScene, public DialogCallback, public engine::KeypadDelegate {
public:
    // Button tags of the top row.
    static constexpr int kTagBack = 101;
    static constexpr int kTagSound = 102;
    static constexpr int kTagMoreGames = 104;
    static constexpr int kTagHome = 105;
    // The menu modes: the selection scene (back, sound, more games) and the chore scenes (with home).
    static constexpr int kModeSelect = 1;
    static constexpr int kModeChore = 2;
    // Seconds the more-games button stays off after a tap.
    static constexpr float kMoreGamesGuard = 1.0f;

    // The three layers, then the top row for `mode`.
    virtual bool initScene(int mode);
    using ExtensionScene::initScene;

    virtual void menuCallBack(engine::Ref* sender);
    // Opens the back-to-home confirmation (unless a dialog is open).
    virtual void backToHome();
    // What the back button and the Back key do; each scene says.
    virtual void backPreScene() {}
    void onPositiveClick(void*) override {}
    void onNegativeClick(void*) override {}
    void keyBackClicked() override;
    virtual void unlockMore(float dt);

    void onEnterTransitionDidFinish() override;
    void onExitTransitionDidStart() override;

    engine::Menu* getMenu() const { return menu_; }
    bool isDialogOpen() const { return dialogOpen_; }
    bool isGoingHome() const { return goingHome_; }
    bool isMoreGamesEnabled() const { return moreGamesEnabled_; }

protected:
    BaseScene() = default;
    void initMenu(int mode);
    // A two-button dialog with `text` whose answers come back here; sets dialog open.
    void openDialog(const char* text);
    void setDialogOpen(bool open) { dialogOpen_ = open; }
    void setGoingHome(bool going) { goingHome_ = going; }

private:
    engine::Menu* menu_ = nullptr;
    bool dialogOpen_ = false;
    bool goingHome_ = false;
    bool moreGamesEnabled_ = true;
};
