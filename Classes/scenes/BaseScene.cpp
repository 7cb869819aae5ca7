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

struct TopButton {
    const char* picture;
    int tag;
    float x;  // in the 1024 x 768 design; y is 696 for all
};

}  // namespace

bool BaseScene::initScene(int mode) {
    if (!ExtensionScene::initScene()) return false;
    initMenu(mode);
    return true;
}

void BaseScene::initMenu(int mode) {
    const char* sound = SoundUtil::getInstance()->isSoundOn() ? kSoundOn : kSoundOff;
    std::vector<TopButton> buttons;
    if (mode == kModeChore) {
        buttons = {{"common/btn_back.png", kTagBack, 71},
                   {"common/btn_home.png", kTagHome, 195},
                   {sound, kTagSound, 319},
                   {"common/btn_android_moregames.png", kTagMoreGames, 954}};
    } else {
        buttons = {{"common/btn_back.png", kTagBack, 71},
                   {sound, kTagSound, 195},
                   {"common/btn_android_moregames.png", kTagMoreGames, 954}};
    }
    menu_ = Menu::create();
    menu_->setPosition(0, 0);
    for (const TopButton& button : buttons) {
        MenuItemSprite* item = Util::createMenuItem(Util::getUIFilePath(button.picture));
        if (!item) continue;
        item->setTag(button.tag);
        item->setPosition(proportionalPosition(button.x, 696));
        item->setCallback([this](Ref* sender) { menuCallBack(sender); });
        menu_->addChild(item);
    }
    addChildToUILayer(menu_);
}

void BaseScene::menuCallBack(Ref* sender) {
    auto* item = dynamic_cast<MenuItemSprite*>(sender);
    if (!item) return;
    SoundUtil* sound = SoundUtil::getInstance();
    switch (item->getTag()) {
        case kTagBack:
            sound->playSound("Sounds/ui/button_previous.mp3");
            backPreScene();
            break;
        case kTagSound:
            SceneButtons::toggleSound(item, kSoundOn, kSoundOff);
            break;
        case kTagMoreGames:
            SceneButtons::openMoreGames(this, moreGamesEnabled_, kMoreGamesGuard,
                                        [this](float dt) { unlockMore(dt); });
            break;
        case kTagHome:
            sound->playSound("Sounds/ui/button_home.mp3");
            backToHome();
            break;
        default:
            break;
    }
}

void BaseScene::unlockMore(float) {
    moreGamesEnabled_ = true;
}

void BaseScene::backToHome() {
    if (dialogOpen_) return;
    goingHome_ = true;
    openDialog("Are you sure back to home? Your current progress will be lost.");
}

void BaseScene::openDialog(const char* text) {
    dialogOpen_ = true;
    const Size size = hd(Size(600, 330));
    Dialog* dialog =
        Dialog::create(size, reinterpret_cast<void*>(static_cast<intptr_t>(1)), Dialog::kTypeTwoButtons);
    if (!dialog) {
        // Without its pictures no question can be asked: forget it rather than lock every button.
        dialogOpen_ = false;
        goingHome_ = false;
        return;
    }
    dialog->setContentText(text);
    dialog->setCallback(this);
    addChild(dialog, kDialogZ);
}

void BaseScene::keyBackClicked() {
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
