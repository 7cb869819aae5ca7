#pragma once
// Dispatches touches to targeted handlers.
// Order: lower priority value first; among equal priorities the most recently registered first.
// A handler claims a touch at touch-began; then it alone hears that touch's moves, end and cancel.
// A swallowing claim hides the touch from every handler after it in the order; a non-swallowing claim
// lets later handlers be offered the touch too. Several touch ids at once are separate touches.
// Adding or removing handlers during a dispatch is safe: a handler added during a dispatch is first
// offered the next touch; a removed handler hears nothing more, not even the end of a claimed touch.
#include <vector>

#include "engine/base/Point.h"

namespace engine {

class Touch;
class TouchHandler;

class TouchDispatcher {
public:
    enum class Phase { Began, Moved, Ended, Cancelled };

    // Registers a handler (weak pointer: whoever registers must remove it before it dies).
    // Registering one already registered is ignored.
    void addTargetedHandler(TouchHandler* handler, int priority, bool swallowsTouches);
    void removeHandler(TouchHandler* handler);
    void removeAllHandlers();
    bool isRegistered(const TouchHandler* handler) const;
    // While disabled, new touches are ignored.
    void setDispatchEvents(bool enabled);
    bool isDispatchEvents() const;

    // Input from the platform: touch `id` at `location` (points, design resolution, origin bottom-left).
    void handleTouch(Phase phase, int id, const Point& location);
    // Cancels every touch in progress (the window lost focus, say).
    void cancelAllTouches();

    // Hook for the input recorder: sees every touch handed to handleTouch (may be empty).
    using InputListener = void (*)(void* context, Phase phase, int id, const Point& location);
    void setInputListener(InputListener listener, void* context);

    // Used by the director.
    TouchDispatcher();
    ~TouchDispatcher();
    TouchDispatcher(const TouchDispatcher&) = delete;
    TouchDispatcher& operator=(const TouchDispatcher&) = delete;

private:
    struct State;
    State* state_;
};

}  // namespace engine
