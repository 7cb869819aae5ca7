/*
 * Runs several actions on one target side by side. create retains them and takes the longest
 * duration as its own; startWithTarget starts them all at once; update then drives each one that
 * isn't finished. finished_ runs parallel to actions_ and marks those already stopped, so that
 * neither update nor stop touches them again. Within one update the actions run in list order, so
 * when two set the same property the later one wins.
 */
#include "engine/actions/Spawn.h"

#include <algorithm>

#include "engine/base/Log.h"

namespace engine {

Spawn* Spawn::create(FiniteTimeAction* first, FiniteTimeAction* second) {
    return create({first, second});
}

Spawn* Spawn::create(std::initializer_list<FiniteTimeAction*> actions) {
    return create(std::vector<FiniteTimeAction*>(actions));
}

Spawn* Spawn::create(const std::vector<FiniteTimeAction*>& actions) {
    auto* spawn = new Spawn();
    float longest = 0;
    for (FiniteTimeAction* action : actions) {
        if (!action) continue;
        action->retain();
        spawn->actions_.push_back(action);
        longest = std::max(longest, action->getDuration());
    }
    spawn->finished_.assign(spawn->actions_.size(), false);
    spawn->initWithDuration(longest);
    spawn->autorelease();
    return spawn;
}

Spawn::~Spawn() {
    for (FiniteTimeAction* action : actions_) action->release();
}

Spawn* Spawn::clone() const {
    std::vector<FiniteTimeAction*> copies;
    for (FiniteTimeAction* action : actions_) copies.push_back(action->clone());
    return create(copies);
}

ActionInterval* Spawn::reverse() const {
    std::vector<FiniteTimeAction*> reversed;
    for (FiniteTimeAction* action : actions_) {
        FiniteTimeAction* r = action->reverse();
        // One missing reverse gives up the whole, since the remaining actions alone wouldn't undo
        // this spawn.
        if (!r) {
            HW_LOGW("Spawn::reverse: one of the actions has no reverse");
            return nullptr;
        }
        reversed.push_back(r);
    }
    return create(reversed);
}

void Spawn::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    for (size_t i = 0; i < actions_.size(); ++i) {
        actions_[i]->startWithTarget(target);
        // Clearing the flags lets the same spawn run again after an earlier run has set them.
        finished_[i] = false;
    }
}

// The longest actions get the progress as it comes (eases may take it past 1); shorter ones run on their
// own clock and are stopped as soon as they are through.
void Spawn::update(float t) {
    double now = static_cast<double>(t) * duration_;
    for (size_t i = 0; i < actions_.size(); ++i) {
        if (finished_[i]) continue;
        FiniteTimeAction* action = actions_[i];
        float length = action->getDuration();
        // These actions aren't marked finished here, even at t = 1, because an ease may still
        // swing back; stop() ends them.
        if (length == duration_ && length > 0) {
            action->update(t);
        } else {
            // With durations 1 and 2, t = 0.75 gives now = 1.5: the shorter action gets 1 and is
            // stopped, the longer gets 0.75. An action of zero length completes in the first
            // update, which also avoids dividing by zero.
            double local = length > 0 ? std::min(1.0, now / length) : 1.0;
            action->update(static_cast<float>(local));
            if (!target_) return;  // a call-back stopped this spawn
            if (local >= 1) {
                action->stop();
                finished_[i] = true;
            }
        }
        if (!target_) return;
    }
}

void Spawn::stop() {
    for (size_t i = 0; i < actions_.size(); ++i) {
        if (!finished_[i]) actions_[i]->stop();
        // Marking every action keeps a second stop() from stopping it again.
        finished_[i] = true;
    }
    ActionInterval::stop();
}

}  // namespace engine
