/*
 * Plays a list of actions back to back as one interval. create retains the actions and lays them
 * on a time line, and update turns overall progress into seconds and hands the current action its
 * own share. One update may finish several actions and start the next, so a long frame skips none.
 * Each action is started just before its first update, and so sees the target as the earlier ones
 * left it.
 */
#include "engine/actions/Sequence.h"

#include "engine/base/Log.h"

namespace engine {

Sequence* Sequence::create(FiniteTimeAction* first, FiniteTimeAction* second) {
    return create({first, second});
}

Sequence* Sequence::create(std::initializer_list<FiniteTimeAction*> actions) {
    return create(std::vector<FiniteTimeAction*>(actions));
}

Sequence* Sequence::create(const std::vector<FiniteTimeAction*>& actions) {
    auto* sequence = new Sequence();
    double start = 0;
    for (FiniteTimeAction* action : actions) {
        // Null entries are dropped, so actions_ and starts_ stay the same length and share
        // indexes.
        if (!action) continue;
        action->retain();
        sequence->actions_.push_back(action);
        sequence->starts_.push_back(start);
        // Durations 1, 2 and 3 give starts 0, 1 and 3 and a total of 6.
        start += action->getDuration();
    }
    sequence->initWithDuration(static_cast<float>(start));
    sequence->autorelease();
    return sequence;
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
        // One action without a reverse makes the whole sequence irreversible, rather than leaving
        // a gap.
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
    current_ = 0;
    currentStarted_ = false;
}

// Progress only goes forward: an eased progress that swings back does not rewind finished actions.
void Sequence::update(float t) {
    double now = static_cast<double>(t) * duration_;
    while (current_ < actions_.size()) {
        FiniteTimeAction* action = actions_[current_];
        if (!currentStarted_) {
            action->startWithTarget(target_);
            currentStarted_ = true;
        }
        double start = starts_[current_];
        double length = action->getDuration();
        // Durations 1 and 2 with t = 0.5 give now = 1.5: the first action is completed, the second
        // gets 0.25. At t = 1 the time test is bypassed, so rounding can't leave the last action
        // unfinished.
        if (t < 1 && now < start + length) {
            action->update(static_cast<float>(length > 0 ? (now - start) / length : 1.0));
            return;
        }
        action->update(1);
        // A call-back stopped this sequence, or stopped it and ran it again (it then starts over).
        if (!target_ || !currentStarted_) return;
        action->stop();
        ++current_;
        currentStarted_ = false;
    }
}

void Sequence::stop() {
    // Only the current action can be running: update has stopped the earlier ones and the later
    // ones haven't started.
    if (currentStarted_ && current_ < actions_.size()) actions_[current_]->stop();
    currentStarted_ = false;
    ActionInterval::stop();
}

}  // namespace engine
