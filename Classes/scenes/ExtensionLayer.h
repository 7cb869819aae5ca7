#pragma once
// A modal full-screen colour layer: it takes every touch ahead of all menus (priority -129, swallowing)
// and passes the touches on only to its own menu, one finger at a time. A cancelled touch reaches the
// menu as ended, so the button under the finger still fires.
#include "engine/event/TouchHandler.h"
#include "engine/scene/LayerColor.h"

namespace engine {
class Menu;
}

class ExtensionLayer : public engine::LayerColor, public engine::TouchHandler {
public:
    static constexpr int kTouchPriority = -129;

    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(engine::Touch* touch) override;
    void onTouchMoved(engine::Touch* touch) override;
    void onTouchEnded(engine::Touch* touch) override;
    void onTouchCancelled(engine::Touch* touch) override;
    ~ExtensionLayer() override;

protected:
    ExtensionLayer() = default;
    // The menu that hears the forwarded touches (a descendant of this layer; weak). Null: none.
    void setMenu(engine::Menu* menu) { menu_ = menu; }
    engine::Menu* getMenu() const { return menu_; }

private:
    static constexpr int kNoTouch = -1;
    engine::Menu* menu_ = nullptr;
    bool menuClaimed_ = false;
    bool registered_ = false;
    // One touch sequence at a time across every modal layer of the process: the id of that touch.
    static int touchInProgress_;
};
