/*
 * Builds the top button row and turns its taps, along with the Back key, into calls on virtual
 * hooks that a scene overrides. initScene puts the row over the layers, and menuCallBack sorts the
 * taps by button tag. Questions go through openDialog, whose open flag stops a second home
 * question from appearing. A deriving scene has to clear that flag in its answer handlers, because
 * the ones inherited from here are empty.
 */
#include "scenes/BaseScene.h"

#include <cstdint>
#include <vector>

#include "engine/base/Color.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItemSprite.h"
#include "engine/scene/Sprite.h"
#include "scenes/Dialog.h"
#include "scenes/SceneButtons.h"
#include "shell/DesignSpace.h"
#include "shell/KeypadDispatchCenter.h"
#include "shell/ScreenValues.h"
#include "shell/SoundUtil.h"
#include "shell/Util.h"

using namespace engine;

namespace {

const char* const kSoundOn = "common/btn_sound_on.png";
const char* const kSoundOff = "common/btn_sound_off.png";

}  // namespace

bool BaseScene::initScene(int mode) {
    // The layers must exist first, since initMenu adds the row to the UI layer.
    if (!ExtensionScene::initScene()) return false;
    initMenu(mode);
    return true;
}

void BaseScene::initMenu(int mode) {
    const char* sound = SoundUtil::getInstance()->isSoundOn() ? kSoundOn : kSoundOff;
    const auto tap = [this](Ref* sender) { menuCallBack(sender); };
    // y is 696 for all.
    if (mode == kModeChore) {
        menu_ = SceneButtons::createMenu({{"common/btn_back.png", kTagBack, {71, 696}},
                                          {"common/btn_home.png", kTagHome, {195, 696}},
                                          {sound, kTagSound, {319, 696}},
                                          {"common/btn_android_moregames.png", kTagMoreGames, {954, 696}}},
                                         tap);
    } else {
        // Buttons stand 124 apart from x 71, so with no home button the sound button takes its
        // slot: 71 + 124 = 195 instead of 319.
        menu_ = SceneButtons::createMenu({{"common/btn_back.png", kTagBack, {71, 696}},
                                          {sound, kTagSound, {195, 696}},
                                          {"common/btn_android_moregames.png", kTagMoreGames, {954, 696}}},
                                         tap);
    }
    addChildToUILayer(menu_);
}

void BaseScene::menuCallBack(Ref* sender) {
    auto* item = dynamic_cast<MenuItemSprite*>(sender);
    // A sender that is no menu item gets -1, which matches no tag, so item is never null in the
    // branches below.
    const int tag = item ? item->getTag() : -1;
    if (tag == kTagBack) {
        SoundUtil::getInstance()->playSound("Sounds/ui/button_previous.mp3");
        backPreScene();
    } else if (tag == kTagHome) {
        SoundUtil::getInstance()->playSound("Sounds/ui/button_home.mp3");
        backToHome();
    } else if (tag == kTagSound) {
        SceneButtons::toggleSound(item, kSoundOn, kSoundOff);
    } else if (tag == kTagMoreGames) {
        SceneButtons::openMoreGames(this, moreGamesEnabled_, kMoreGamesGuard,
                                    [this](float dt) { unlockMore(dt); });
    }
}

void BaseScene::unlockMore(float) {
    moreGamesEnabled_ = true;
}

void BaseScene::backToHome() {
    if (dialogOpen_) return;
    // Set before the question opens, because both questions share one positive answer and this
    // flag tells going home from going back.
    goingHome_ = true;
    openDialog("Are you sure back to home? Your current progress will be lost.");
}

void BaseScene::openDialog(const char* text) {
    dialogOpen_ = true;
    if (!SceneButtons::ask(this, text, this)) {
        // Without its pictures no question can be asked: forget it rather than lock every button.
        dialogOpen_ = false;
        goingHome_ = false;
    }
}

void BaseScene::keyBackClicked() {
    // The button's hook without its sound; whether an open dialog blocks it is left to the
    // override.
    backPreScene();
}

void BaseScene::onEnterTransitionDidFinish() {
    ExtensionScene::onEnterTransitionDidFinish();
    KeypadDispatchCenter::getInstance()->addDelegate(this);
}

void BaseScene::onExitTransitionDidStart() {
    KeypadDispatchCenter::getInstance()->removeDelegate(this);
    ExtensionScene::onExitTransitionDidStart();
}
