#include "scenes/ExtensionLayer.h"

#include "engine/Director.h"
#include "engine/event/Touch.h"
#include "engine/event/TouchDispatcher.h"
#include "engine/scene/Menu.h"

using namespace engine;

int ExtensionLayer::touchInProgress_ = ExtensionLayer::kNoTouch;

ExtensionLayer::~ExtensionLayer() {
    if (registered_) Director::getInstance()->getTouchDispatcher()->removeHandler(this);
}

void ExtensionLayer::onEnter() {
    LayerColor::onEnter();
    touchInProgress_ = kNoTouch;
    Director::getInstance()->getTouchDispatcher()->addTargetedHandler(this, kTouchPriority, true);
    registered_ = true;
}

void ExtensionLayer::onExit() {
    Director::getInstance()->getTouchDispatcher()->removeHandler(this);
    registered_ = false;
    LayerColor::onExit();
}

bool ExtensionLayer::onTouchBegan(Touch* touch) {
    // A second finger is claimed (so nothing below sees it) and otherwise ignored.
    if (touchInProgress_ != kNoTouch) return true;
    touchInProgress_ = touch->getId();
    menuClaimed_ = menu_ && menu_->onTouchBegan(touch);
    return true;
}

void ExtensionLayer::onTouchMoved(Touch* touch) {
    if (touch->getId() != touchInProgress_) return;
    if (menuClaimed_) menu_->onTouchMoved(touch);
}

void ExtensionLayer::onTouchEnded(Touch* touch) {
    // Only the finger that started the sequence ends it: a second finger lifted while the first is
    // still down must neither press a button nor open the layer to a third finger.
    if (touch->getId() != touchInProgress_) return;
    touchInProgress_ = kNoTouch;
    if (menuClaimed_) {
        menuClaimed_ = false;
        menu_->onTouchEnded(touch);
    }
}

void ExtensionLayer::onTouchCancelled(Touch* touch) {
    onTouchEnded(touch);
}
