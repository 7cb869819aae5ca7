#include "engine/scene/MenuItem.h"

namespace engine {

bool MenuItem::init() {
    if (!Node::init()) return false;
    setAnchorPoint(Point(0.5f, 0.5f));
    return true;
}

void MenuItem::setEnabled(bool enabled) {
    enabled_ = enabled;
}

void MenuItem::selected() {
    selected_ = true;
}

void MenuItem::unselected() {
    selected_ = false;
}

void MenuItem::activate() {
    if (!enabled_ || !callback_) return;
    // The call-back may remove this item (or its whole menu) from the tree.
    retain();
    Callback callback = callback_;
    callback(this);
    release();
}

Rect MenuItem::rect() const {
    return getBoundingBox();
}

}  // namespace engine
