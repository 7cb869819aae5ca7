/*
 * Routes each platform touch to the handlers that claim it. A began offers a new Touch down the
 * sorted handler list and, if anyone claims it, files it under its id in active; later phases look
 * the id up there and reach only those claimers. Each registration is one shared Entry, held by
 * the handler list, by claims and by the copies that running loops walk. Call-backs may change the
 * lists, so loops use copies and the removed flag tells them whom to skip.
 */
#include "engine/event/TouchDispatcher.h"

#include <algorithm>
#include <memory>
#include <unordered_map>

#include "engine/event/Touch.h"
#include "engine/event/TouchHandler.h"

namespace engine {

struct TouchDispatcher::State {
    struct Entry {
        TouchHandler* handler;
        int priority;
        bool swallows;
        // Erasing an entry from the lists does not reach the copy a running loop holds; this flag,
        // shared through the pointer, does.
        bool removed = false;
    };
    using EntryPtr = std::shared_ptr<Entry>;
    struct ActiveTouch {
        Touch* touch = nullptr;          // owned
        std::vector<EntryPtr> claimers;  // in dispatch order
    };

    // Sorted: lower priority first; equal priorities, the most recently registered first.
    std::vector<EntryPtr> handlers;
    std::unordered_map<int, ActiveTouch> active;
    bool dispatchEvents = true;
    InputListener listener = nullptr;
    void* listenerContext = nullptr;

    void began(int id, const Point& location);
    void followUp(Phase phase, int id, const Point& location);
};

TouchDispatcher::TouchDispatcher() : state_(new State) {}

TouchDispatcher::~TouchDispatcher() {
    for (auto& [id, t] : state_->active) t.touch->release();
    delete state_;
}

void TouchDispatcher::addTargetedHandler(TouchHandler* handler, int priority, bool swallowsTouches) {
    if (!handler || isRegistered(handler)) return;
    auto& handlers = state_->handlers;
    // Finds the first entry not below the new priority: with priorities 0, 5, 5 a new 5 goes in at
    // index 1, ahead of its equals.
    auto at = std::lower_bound(handlers.begin(), handlers.end(), priority,
                               [](const State::EntryPtr& e, int p) { return e->priority < p; });
    handlers.insert(at, std::make_shared<State::Entry>(State::Entry{handler, priority, swallowsTouches}));
}

void TouchDispatcher::removeHandler(TouchHandler* handler) {
    auto matches = [handler](const State::EntryPtr& e) {
        if (e->handler != handler) return false;
        e->removed = true;
        return true;
    };
    std::erase_if(state_->handlers, matches);
    for (auto& [id, t] : state_->active) std::erase_if(t.claimers, matches);
}

void TouchDispatcher::removeAllHandlers() {
    for (auto& e : state_->handlers) e->removed = true;
    state_->handlers.clear();
    for (auto& [id, t] : state_->active) t.claimers.clear();
}

bool TouchDispatcher::isRegistered(const TouchHandler* handler) const {
    return std::any_of(state_->handlers.begin(), state_->handlers.end(),
                       [handler](const State::EntryPtr& e) { return e->handler == handler; });
}

void TouchDispatcher::setDispatchEvents(bool enabled) {
    state_->dispatchEvents = enabled;
}
bool TouchDispatcher::isDispatchEvents() const {
    return state_->dispatchEvents;
}

void TouchDispatcher::setInputListener(InputListener listener, void* context) {
    state_->listener = listener;
    state_->listenerContext = context;
}

void TouchDispatcher::handleTouch(Phase phase, int id, const Point& location) {
    // Called before dispatch, so it also sees touches nobody claims and those that arrive while
    // dispatch is disabled.
    if (state_->listener) state_->listener(state_->listenerContext, phase, id, location);
    if (phase == Phase::Began)
        state_->began(id, location);
    else
        state_->followUp(phase, id, location);
}

void TouchDispatcher::State::began(int id, const Point& location) {
    // A second began for an id still down: the old touch is cancelled first.
    if (active.count(id)) followUp(Phase::Cancelled, id, location);
    // Checked after the cancel above, so an old touch is still finished. Touches already in
    // progress keep getting their moves and end.
    if (!dispatchEvents) return;
    auto* touch = new Touch(id, location);
    std::vector<EntryPtr> claimers;
    const std::vector<EntryPtr> snapshot = handlers;  // handlers added meanwhile wait for the next touch
    for (const EntryPtr& entry : snapshot) {
        if (entry->removed) continue;
        if (!entry->handler->onTouchBegan(touch)) continue;
        // Its claim is void, so even a swallowing one lets later handlers be offered the touch.
        if (entry->removed) continue;  // it removed itself while claiming
        claimers.push_back(entry);
        if (entry->swallows) break;
    }
    if (claimers.empty()) {
        touch->release();
        return;
    }
    active[id] = ActiveTouch{touch, std::move(claimers)};
}

void TouchDispatcher::State::followUp(Phase phase, int id, const Point& location) {
    auto it = active.find(id);
    if (it == active.end()) return;
    Touch* touch = it->second.touch;
    touch->retain();  // a call-back may cancel every touch
    // Done for an end or cancel too: a touch last at x 14 that ends at x 15 gives onTouchEnded a
    // delta of 1.
    touch->moveTo(location);
    // Copied because a call-back may erase claimers or the whole active entry.
    const std::vector<EntryPtr> claimers = it->second.claimers;
    const bool finished = phase == Phase::Ended || phase == Phase::Cancelled;
    if (finished) {
        active.erase(it);  // before the call-backs: they may start new touches
        touch->release();
    }
    for (const EntryPtr& entry : claimers) {
        // Also catches a handler that claimed and was then removed by a later one during the same
        // began, before the claim reached active.
        if (entry->removed) continue;
        switch (phase) {
            case Phase::Moved:
                entry->handler->onTouchMoved(touch);
                break;
            case Phase::Ended:
                entry->handler->onTouchEnded(touch);
                break;
            case Phase::Cancelled:
                entry->handler->onTouchCancelled(touch);
                break;
            case Phase::Began:
                break;
        }
    }
    touch->release();
}

void TouchDispatcher::cancelAllTouches() {
    std::vector<std::pair<int, Point>> touches;
    // Collected first, since followUp erases from active and would upset this loop. An id that a
    // call-back has already finished is simply not found.
    for (auto& [id, t] : state_->active) touches.emplace_back(id, t.touch->getLocation());
    for (auto& [id, location] : touches) state_->followUp(Phase::Cancelled, id, location);
}

}  // namespace engine
