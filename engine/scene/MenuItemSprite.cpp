/*
 * Draws a menu item with up to three child images, one for each state, and shows at most one at a
 * time. Every change of image, selection or enabled flag ends in updateImagesVisibility(), which
 * picks the image again from the current state, so the setters can be called in any order.
 */
#include "engine/scene/MenuItemSprite.h"

namespace engine {

MenuItemSprite* MenuItemSprite::create(Node* normal, Node* selected, Node* disabled,
                                       const Callback& callback) {
    auto* item = new MenuItemSprite();
    if (!item->init()) {
        delete item;
        return nullptr;
    }
    item->setNormalImage(normal);
    item->setSelectedImage(selected);
    item->setDisabledImage(disabled);
    item->setCallback(callback);
    item->autorelease();
    return item;
}

namespace {

// Swaps one of the item's images: the old one leaves the item, the new one sits at its origin.
void replaceImage(Node* item, Node*& slot, Node* image) {
    // Removing and re-adding the same node would clean it up, stopping its actions, and could free
    // it in between.
    if (slot == image) return;
    if (slot) item->removeChild(slot, true);
    slot = image;
    if (!image) return;
    image->setAnchorPoint(Point(0, 0));
    image->setPosition(Point(0, 0));
    item->addChild(image);
}

}  // namespace

void MenuItemSprite::setNormalImage(Node* image) {
    replaceImage(this, normal_, image);
    // rect() is computed from this size; clearing the image keeps the last size.
    if (normal_) setContentSize(normal_->getContentSize());
    updateImagesVisibility();
}

void MenuItemSprite::setSelectedImage(Node* image) {
    replaceImage(this, selected_, image);
    updateImagesVisibility();
}

void MenuItemSprite::setDisabledImage(Node* image) {
    replaceImage(this, disabled_, image);
    updateImagesVisibility();
}

void MenuItemSprite::selected() {
    MenuItem::selected();
    updateImagesVisibility();
}

void MenuItemSprite::unselected() {
    MenuItem::unselected();
    updateImagesVisibility();
}

void MenuItemSprite::setEnabled(bool enabled) {
    MenuItem::setEnabled(enabled);
    updateImagesVisibility();
}

void MenuItemSprite::setOpacity(uint8_t opacity) {
    MenuItem::setOpacity(opacity);
    // Hidden images get the value too, so a later swap keeps the look.
    for (Node* image : {normal_, selected_, disabled_})
        if (image) image->setOpacity(opacity);
}

void MenuItemSprite::setColor(const Color3B& color) {
    MenuItem::setColor(color);
    for (Node* image : {normal_, selected_, disabled_})
        if (image) image->setColor(color);
}

void MenuItemSprite::updateImagesVisibility() {
    // Exactly one image shows: disabled > selected > normal, falling back to normal when one is missing.
    Node* shown = normal_;
    // An item disabled while pressed, without a disabled image, shows normal, not selected.
    if (!enabled_ && disabled_)
        shown = disabled_;
    else if (enabled_ && isSelected() && selected_)
        shown = selected_;
    for (Node* image : {normal_, selected_, disabled_})
        if (image) image->setVisible(image == shown);
}

}  // namespace engine
