#pragma once
// A node of menu items that handles touches itself: a targeted handler with priority -128 that swallows
// the touches it claims. The item under the finger at touch-began is selected (and the touch claimed);
// moving off it unselects it, moving onto another item selects that; the item under the finger when the
// touch ends is activated. A disabled menu claims nothing. A menu is full-screen with its anchor ignored.
#include <initializer_list>
#include <vector>

#include "engine/event/TouchHandler.h"
#include "engine/scene/Layer.h"

namespace engine {

class MenuItem;

class Menu : public Layer, public TouchHandler {
public:
    static constexpr int kDefaultTouchPriority = -128;

    static Menu* create();
    static Menu* create(std::initializer_list<MenuItem*> items);
    static Menu* createWithArray(const std::vector<MenuItem*>& items);

    using Layer::addChild;
    void setEnabled(bool enabled) { enabled_ = enabled; }
    bool isEnabled() const { return enabled_; }
    // Places the items side by side, `padding` points apart, centred on the menu's origin.
    void alignItemsHorizontallyWithPadding(float padding);
    void alignItemsVertically(float padding = 5);
    // Changes the priority used when the menu registers (on entering the stage).
    void setTouchPriority(int priority) { touchPriority_ = priority; }

    bool onTouchBegan(Touch* touch) override;
    void onTouchMoved(Touch* touch) override;
    void onTouchEnded(Touch* touch) override;
    void onTouchCancelled(Touch* touch) override;
    void onEnter() override;
    void onExit() override;
    ~Menu() override;

protected:
    Menu() = default;
    bool init() override;
    // The enabled, visible item whose content rectangle holds the touch (front-most first), or null.
    MenuItem* itemForTouch(Touch* touch) const;
    // Selects `item` (retained while selected) and unselects the previous one; null: none.
    void setSelectedItem(MenuItem* item);
    // The menu and all its ancestors are visible.
    bool isShown() const;
    bool enabled_ = true;
    int touchPriority_ = kDefaultTouchPriority;
    MenuItem* selectedItem_ = nullptr;
    bool tracking_ = false;
};

}  // namespace engine
