#pragma once
// A targeted touch handler: claims a touch by returning true from onTouchBegan, then alone hears that
// touch's moves and its end (or cancel). All methods have empty defaults.
namespace engine {

class Touch;

class TouchHandler {
public:
    virtual bool onTouchBegan(Touch*) { return false; }
    virtual void onTouchMoved(Touch*) {}
    virtual void onTouchEnded(Touch*) {}
    virtual void onTouchCancelled(Touch*) {}

protected:
    ~TouchHandler() = default;
};

}  // namespace engine
