/*
 * Supplies the buttons and dialogs that several scenes share, keeping no state of its own. The
 * caller owns whatever must last, such as the flag that openMoreGames clears, and passes in the
 * callbacks that answer a tap or a question.
 */
#include "scenes/SceneButtons.h"

#include <cstdint>

#include "engine/base/Color.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItemSprite.h"
#include "engine/scene/Sprite.h"
#include "scenes/Dialog.h"
#include "shell/DesignSpace.h"
#include "shell/STSystemFunction.h"
#include "shell/ScreenValues.h"
#include "shell/SoundUtil.h"
#include "shell/Util.h"

using namespace engine;

Menu* SceneButtons::createMenu(std::initializer_list<Button> buttons,
                               const std::function<void(Ref*)>& onTap) {
    Menu* menu = Menu::create();
    menu->setPosition(0, 0);
    for (const Button& button : buttons) {
        MenuItemSprite* item = Util::createMenuItem(Util::getUIFilePath(button.picture));
        // The caller must expect getChildByTag to find nothing for a button skipped here.
        if (!item) continue;
        item->setTag(button.tag);
        item->setPosition(proportionalPosition(button.place.x, button.place.y));
        item->setCallback(onTap);
        menu->addChild(item);
    }
    return menu;
}

Dialog* SceneButtons::ask(Node* owner, const char* text, DialogCallback* answerer) {
    Dialog* dialog = Dialog::create(hd(Size(600, 330)), reinterpret_cast<void*>(static_cast<intptr_t>(1)),
                                    Dialog::kTypeTwoButtons);
    if (!dialog) return nullptr;
    dialog->setContentText(text);
    dialog->setCallback(answerer);
    owner->addChild(dialog, kDialogZ);
    return dialog;
}

void SceneButtons::toggleSound(MenuItemSprite* button, const char* onPicture, const char* offPicture) {
    SoundUtil* sound = SoundUtil::getInstance();
    // changeMusic makes the switch and returns the new state, which picks the picture.
    const bool on = sound->changeMusic();
    sound->playSound("Sounds/ui/button_common1.mp3");
    const char* picture = on ? onPicture : offPicture;
    // Two sprites of the same picture are needed: the button holds both, and the grey tint must
    // touch only the selected one.
    Sprite* normal = Util::getUISprite(picture);
    Sprite* selected = Util::getUISprite(picture);
    // If a picture fails to load, the sound has still switched but the button keeps its old
    // images.
    if (!normal || !selected) return;
    selected->setColor(Color3B{166, 166, 166});
    button->setNormalImage(normal);
    button->setSelectedImage(selected);
}

void SceneButtons::openMoreGames(Node* owner, bool& enabled, float guardSeconds,
                                 const std::function<void(float)>& unlock) {
    if (!enabled) return;
    // Nothing here sets the flag back to true; `unlock` has to do that, or the button stays dead.
    enabled = false;
    SoundUtil::getInstance()->playSound("Sounds/ui/button_common1.mp3");
    STSystemFunction().showMoreGame();
    owner->scheduleOnce(unlock, "unlockMore", guardSeconds);
}
