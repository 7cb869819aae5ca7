#pragma once
// A listener of an item's touches. Every operation has an empty default; listeners override what they need.
// Listeners are never destroyed through this interface.
namespace engine {
class Touch;
}
class ItemBase;

class ItemTouchDelegate {
public:
    virtual void itemTouchDidBegan(ItemBase*, engine::Touch*) {}
    virtual void itemTouchDidMoved(ItemBase*, engine::Touch*) {}
    virtual void itemTouchDidEnded(ItemBase*, engine::Touch*) {}
    virtual void itemTouchDidCancel(ItemBase*, engine::Touch*) {}

protected:
    ~ItemTouchDelegate() = default;
};
