#pragma once
// A tappable item of a Menu: enabled flag, selected state, a call-back run when activated.
#include <functional>

#include "engine/scene/Node.h"

namespace engine {

class MenuItem : public Node {
public:
    using Callback = std::function<void(Ref* sender)>;
    void setCallback(const Callback& callback) { callback_ = callback; }
    virtual void setEnabled(bool enabled);
    bool isEnabled() const { return enabled_; }
    virtual void selected();
    virtual void unselected();
    bool isSelected() const { return selected_; }
    // Runs the call-back with this item as the sender (when enabled).
    virtual void activate();
    // The item's rectangle in its parent's space (hit test of the menu).
    Rect rect() const;

protected:
    MenuItem() = default;
    bool init() override;
    Callback callback_;
    bool enabled_ = true;
    bool selected_ = false;
};

}  // namespace engine
