#include "scenes/SceneButtons.h"

#include "engine/base/Color.h"
#include "engine/scene/MenuItemSprite.h"
#include "engine/scene/Sprite.h"
#include "shell/STSystemFunction.h"
#include "shell/SoundUtil.h"
#include "shell/Util.h"

using namespace engine;

void SceneButtons::toggleSound(MenuItemSprite* button, const char* onPicture, const char* offPicture) {
    SoundUtil* sound = SoundUtil::getInstance();
    const bool on = sound->changeMusic();
    sound->playSound("Sounds/ui/button_common1.mp3");
    const char* picture = on ? onPicture : offPicture;
    Sprite* normal = Util::getUISprite(picture);
    Sprite* selected = Util::getUISprite(picture);
    if (!normal || !selected) return;
    selected->setColor(Color3B{166, 166, 166});
    button->setNormalImage(normal);
    button->setSelectedImage(selected);
}

void SceneButtons::openMoreGames(Node* owner, bool& enabled, float guardSeconds,
                                 const std::function<void(float)>& unlock) {
    if (!enabled) return;
    enabled = false;
    SoundUtil::getInstance()->playSound("Sounds/ui/button_common1.mp3");
    STSystemFunction().showMoreGame();
    owner->scheduleOnce(unlock, "unlockMore", guardSeconds);
}
