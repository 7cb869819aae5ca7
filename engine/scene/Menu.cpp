/*
 * Follows one touch at a time over the menu's items and activates the one under the finger when it
 * lifts. The menu listens for touches only between onEnter() and onExit(). A touch that begins on
 * an item starts tracking; moves change which item is selected, and the end or a cancel clears
 * both. The selected item is retained, so each change goes through setSelectedItem(), which pairs
 * the retain with a release.
 */
#include "engine/scene/Menu.h"

#include "engine/Director.h"
#include "engine/event/Touch.h"
#include "engine/event/TouchDispatcher.h"
#include "engine/scene/MenuItem.h"

namespace engine {

Menu* Menu::create() {
    return createWithArray({});
}

Menu* Menu::create(std::initializer_list<MenuItem*> items) {
    return createWithArray(std::vector<MenuItem*>(items));
}

Menu* Menu::createWithArray(const std::vector<MenuItem*>& items) {
    auto* menu = new Menu();
    if (!menu->init()) {
        delete menu;
        return nullptr;
    }
    // Items get rising z values in array order, so a later item is in front where two overlap;
    // null entries use up no value.
    int z = 0;
    for (MenuItem* item : items)
        if (item) menu->addChild(item, z++);
    menu->autorelease();
    return menu;
}

Menu::~Menu() {
    safeRelease(selectedItem_);
}

bool Menu::init() {
    if (!Layer::init()) return false;
    ignoreAnchorPointForPosition(true);
    setAnchorPoint(Point(0.5f, 0.5f));
    return true;
}

void Menu::onEnter() {
    Layer::onEnter();
    Director::getInstance()->getTouchDispatcher()->addTargetedHandler(this, touchPriority_, true);
}

void Menu::onExit() {
    Director::getInstance()->getTouchDispatcher()->removeHandler(this);
    setSelectedItem(nullptr);
    // Left set, it would make onTouchBegan() refuse touches after the menu is entered again.
    tracking_ = false;
    Layer::onExit();
}

void Menu::setSelectedItem(MenuItem* item) {
    if (item == selectedItem_) return;
    // Held while selected: the item may be removed from the menu in the middle of a touch.
    if (selectedItem_) {
        selectedItem_->unselected();
        selectedItem_->release();
    }
    selectedItem_ = item;
    if (selectedItem_) {
        selectedItem_->retain();
        selectedItem_->selected();
    }
}

// A hidden ancestor hides the menu too, although its own flag still says visible.
bool Menu::isShown() const {
    for (const Node* node = this; node; node = node->getParent())
        if (!node->isVisible()) return false;
    return true;
}

MenuItem* Menu::itemForTouch(Touch* touch) const {
    const Point location = touch->getLocation();
    const auto& children = getChildren();
    // Front-most first: children are kept in drawing order.
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        auto* item = dynamic_cast<MenuItem*>(*it);
        if (!item || !item->isVisible() || !item->isEnabled()) continue;
        // In the item's own space its box starts at 0, 0 and has its unscaled content size.
        const Point local = item->convertToNodeSpace(location);
        const Size& size = item->getContentSize();
        if (Rect(0, 0, size.width, size.height).containsPoint(local)) return item;
    }
    return nullptr;
}

bool Menu::onTouchBegan(Touch* touch) {
    // While one finger is tracked, a second one is refused.
    if (tracking_ || !enabled_ || !isShown()) return false;
    MenuItem* item = itemForTouch(touch);
    if (!item) return false;
    setSelectedItem(item);
    tracking_ = true;
    return true;
}

void Menu::onTouchMoved(Touch* touch) {
    if (!tracking_) return;
    // Sliding off the items selects none, and sliding onto another selects that one, so the touch
    // may end on a different item from the one it began on.
    setSelectedItem(itemForTouch(touch));
}

void Menu::onTouchEnded(Touch* touch) {
    if (!tracking_) return;
    // Tracking and selection are cleared before the call-back runs, so it finds the menu ready for
    // a new touch. A menu disabled during the touch activates nothing.
    tracking_ = false;
    MenuItem* item = itemForTouch(touch);
    setSelectedItem(nullptr);
    if (!item || !enabled_) return;
    // The item's call-back may take this menu off the stage; both stay alive until it returns.
    retain();
    item->retain();
    item->activate();
    item->release();
    release();
}

void Menu::onTouchCancelled(Touch*) {
    tracking_ = false;
    setSelectedItem(nullptr);
}

void Menu::alignItemsHorizontallyWithPadding(float padding) {
    std::vector<Node*> items;
    // Starts at minus one padding because n items have n - 1 gaps. Widths 40 and 60 with padding
    // 10 make 110; x starts at -55 and the items land at -35 and 25.
    float width = -padding;
    for (Node* child : getChildren()) {
        items.push_back(child);
        width += child->getContentSize().width * child->getScaleX() + padding;
    }
    float x = -width / 2;
    for (Node* child : items) {
        const float w = child->getContentSize().width * child->getScaleX();
        child->setPosition(Point(x + w / 2, 0));
        x += w + padding;
    }
}

void Menu::alignItemsVertically(float padding) {
    std::vector<Node*> items;
    float height = -padding;
    for (Node* child : getChildren()) {
        items.push_back(child);
        height += child->getContentSize().height * child->getScaleY() + padding;
    }
    // Works downwards from the top edge, so the first child gets the highest y: heights 20 and 30
    // with padding 10 give 20 and -15.
    float y = height / 2;
    for (Node* child : items) {
        const float h = child->getContentSize().height * child->getScaleY();
        child->setPosition(Point(0, y - h / 2));
        y -= h + padding;
    }
}

}  // namespace engine
