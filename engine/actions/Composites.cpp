/*
 * Combines actions by turning a parent's progress into progress for its children. Each composite
 * retains its children, derives its own duration from theirs, and forwards startWithTarget, update
 * and stop so that a child that was started is also stopped. RepeatForever differs: it drives its
 * child through step, since it has no end to measure progress against. A child's call-back may
 * stop the parent in the middle of an update, so the loops look at target_ again after updating a
 * child; null means stopped.
 */
#include "engine/actions/Composites.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"

namespace engine {

DelayTime* DelayTime::create(float duration) {
    return createAction<DelayTime>([&](DelayTime& action) { action.initWithDuration(duration); });
}

DelayTime* DelayTime::clone() const {
    return create(duration_);
}

ActionInterval* DelayTime::reverse() const {
    return create(duration_);
}

void DelayTime::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
}

void DelayTime::update(float) {}

Sequence* Sequence::create(FiniteTimeAction* first, FiniteTimeAction* second) {
    return create({first, second});
}

Sequence* Sequence::create(std::initializer_list<FiniteTimeAction*> actions) {
    return create(std::vector<FiniteTimeAction*>(actions));
}

Sequence* Sequence::create(const std::vector<FiniteTimeAction*>& actions) {
    return createAction<Sequence>([&](Sequence& sequence) {
        // Summed in double to keep rounding small over many actions. Durations 1, 0 and 2 give
        // starts 0, 1 and 1 and a total of 3.
        double start = 0;
        for (FiniteTimeAction* action : actions) {
            if (!action) continue;
            action->retain();
            sequence.actions_.push_back(action);
            sequence.starts_.push_back(start);
            start += action->getDuration();
        }
        sequence.initWithDuration(static_cast<float>(start));
    });
}

Sequence::~Sequence() {
    for (FiniteTimeAction* action : actions_) action->release();
}

Sequence* Sequence::clone() const {
    std::vector<FiniteTimeAction*> copies;
    for (FiniteTimeAction* action : actions_) copies.push_back(action->clone());
    return create(copies);
}

ActionInterval* Sequence::reverse() const {
    std::vector<FiniteTimeAction*> reversed;
    for (auto it = actions_.rbegin(); it != actions_.rend(); ++it) {
        FiniteTimeAction* r = (*it)->reverse();
        // One action without a reverse makes the whole sequence irreversible, so callers have to
        // expect null.
        if (!r) {
            HW_LOGW("Sequence::reverse: one of the actions has no reverse");
            return nullptr;
        }
        reversed.push_back(r);
    }
    return create(reversed);
}

void Sequence::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // No child starts here: update starts each one when its turn comes, so it begins from the
    // state its predecessor left on the target.
    current_ = 0;
    currentStarted_ = false;
}

// Progress only goes forward: an eased progress that swings back does not rewind finished actions.
void Sequence::update(float t) {
    // For durations 1, 0 and 2, t = 0.5 gives now = 1.5: the first two actions are completed in
    // this one call and the third gets (1.5 - 1) / 2 = 0.25.
    double now = static_cast<double>(t) * duration_;
    while (current_ < actions_.size()) {
        FiniteTimeAction* action = actions_[current_];
        if (!currentStarted_) {
            action->startWithTarget(target_);
            currentStarted_ = true;
        }
        double start = starts_[current_];
        double length = action->getDuration();
        // At t >= 1 the times are not compared, so rounding in the float duration cannot leave the
        // last action short of its end.
        if (t < 1 && now < start + length) {
            action->update(static_cast<float>(length > 0 ? (now - start) / length : 1.0));
            return;
        }
        // Every action passed over still gets its final update, so a long frame skips neither end
        // positions nor instant actions.
        action->update(1);
        // A call-back stopped this sequence, or stopped it and ran it again (it then starts over).
        if (!target_ || !currentStarted_) return;
        // Reached only when the same run goes on; after a restart, the increment would skip the
        // first action of the new run.
        action->stop();
        ++current_;
        currentStarted_ = false;
    }
}

void Sequence::stop() {
    // Earlier actions were stopped in update and later ones never started, so at most the current
    // one needs stopping.
    if (currentStarted_ && current_ < actions_.size()) actions_[current_]->stop();
    currentStarted_ = false;
    ActionInterval::stop();
}

Spawn* Spawn::create(FiniteTimeAction* first, FiniteTimeAction* second) {
    return create({first, second});
}

Spawn* Spawn::create(std::initializer_list<FiniteTimeAction*> actions) {
    return create(std::vector<FiniteTimeAction*>(actions));
}

Spawn* Spawn::create(const std::vector<FiniteTimeAction*>& actions) {
    return createAction<Spawn>([&](Spawn& spawn) {
        float longest = 0;
        for (FiniteTimeAction* action : actions) {
            if (!action) continue;
            action->retain();
            spawn.actions_.push_back(action);
            longest = std::max(longest, action->getDuration());
        }
        // Kept the same length as actions_, since the other methods index both with one counter.
        spawn.finished_.assign(spawn.actions_.size(), false);
        spawn.initWithDuration(longest);
    });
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
        // The duration was taken from one of these values, not computed, so the longest actions
        // can be found by exact comparison.
        if (length == duration_ && length > 0) {
            action->update(t);
        } else {
            // With durations 2 and 1, t = 0.75 gives now = 1.5: the longer action gets 0.75, the
            // shorter is capped at 1 and then stopped.
            double local = length > 0 ? std::min(1.0, now / length) : 1.0;
            action->update(static_cast<float>(local));
            if (!target_) return;  // a call-back stopped this spawn
            if (local >= 1) {
                action->stop();
                // The flag keeps later updates from running the action again, which matters for
                // zero-length actions that would otherwise fire every frame.
                finished_[i] = true;
            }
        }
        if (!target_) return;
    }
}

void Spawn::stop() {
    for (size_t i = 0; i < actions_.size(); ++i) {
        // The longest actions are never flagged in update, so this is where they are stopped;
        // flagging them here keeps a second stop from reaching them.
        if (!finished_[i]) actions_[i]->stop();
        finished_[i] = true;
    }
    ActionInterval::stop();
}

Repeat* Repeat::create(FiniteTimeAction* action, unsigned int times) {
    if (!action) return nullptr;
    return createAction<Repeat>([&](Repeat& repeat) {
        action->retain();
        repeat.inner_ = action;
        repeat.times_ = times;
        repeat.initWithDuration(action->getDuration() * static_cast<float>(times));
    });
}

Repeat::~Repeat() {
    safeRelease(inner_);
}

Repeat* Repeat::clone() const {
    return create(inner_->clone(), times_);
}

ActionInterval* Repeat::reverse() const {
    FiniteTimeAction* r = inner_->reverse();
    // The inner action has no reverse, so the base class decides the result.
    if (!r) return ActionInterval::reverse();
    return create(r, times_);
}

void Repeat::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    passesDone_ = 0;
    // With zero times the inner action is never started; update and stop then leave it alone too.
    if (times_ > 0) inner_->startWithTarget(target);
}

void Repeat::update(float t) {
    if (times_ == 0) return;
    // For 3 times, t = 0.5 gives position 1.5: one pass is completed and the next gets 0.5. From t
    // = 1 on, position is exactly times_, so overshoot adds no passes.
    double position = t >= 1 ? times_ : static_cast<double>(t) * times_;
    auto passes = static_cast<unsigned int>(std::min<double>(std::floor(position), times_));
    while (passesDone_ < passes) {
        inner_->update(1);
        if (!target_) return;  // a call-back stopped this repeat
        inner_->stop();
        // No restart after the last pass, so passesDone_ < times_ also tells stop whether the
        // inner action is running.
        if (++passesDone_ < times_) inner_->startWithTarget(target_);
    }
    if (passesDone_ < times_) inner_->update(static_cast<float>(position - passesDone_));
}

void Repeat::stop() {
    if (passesDone_ < times_) inner_->stop();
    passesDone_ = times_;
    ActionInterval::stop();
}

RepeatForever* RepeatForever::create(ActionInterval* action) {
    if (!action) return nullptr;
    return createAction<RepeatForever>([&](RepeatForever& repeat) {
        action->retain();
        repeat.inner_ = action;
        // This is the length of one pass; it does not end the action.
        repeat.initWithDuration(action->getDuration());
    });
}

RepeatForever::~RepeatForever() {
    safeRelease(inner_);
}

RepeatForever* RepeatForever::clone() const {
    return create(inner_->clone());
}

ActionInterval* RepeatForever::reverse() const {
    ActionInterval* r = inner_->reverse();
    if (!r) return ActionInterval::reverse();
    return create(r);
}

void RepeatForever::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    inner_->startWithTarget(target);
}

// Each pass starts where the last one overran, so the passes keep in step with the clock.
void RepeatForever::step(float dt) {
    inner_->step(dt);
    if (!target_) return;  // a call-back stopped this action
    if (inner_->isDone()) {
        // Read while the inner action still holds the elapsed time of the finished pass: 1.25 s
        // into a 1 s action leaves 0.25 s for the next.
        float overrun = inner_->getElapsed() - inner_->getDuration();
        inner_->stop();
        inner_->startWithTarget(target_);
        inner_->step(overrun);
    }
}

bool RepeatForever::isDone() const {
    return false;
}

// Progress is ignored because step does the work. Sequence, Spawn, Repeat and the eases drive
// children through update, so inside them this action would not advance.
void RepeatForever::update(float) {}

void RepeatForever::stop() {
    inner_->stop();
    ActionInterval::stop();
}

}  // namespace engine
