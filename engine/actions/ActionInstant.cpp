/*
 * Runs one-shot effects through the same stepping interface as timed actions. A step marks the
 * action done and calls update, where each subclass acts on the target or calls its function.
 * ActionManager then finds isDone true and drops the action after that single step. Starting again
 * clears the flag, so a stopped action can run once more.
 */
#include "engine/actions/ActionInstant.h"

#include "engine/base/Log.h"
#include "engine/scene/Node.h"

namespace engine {

void ActionInstant::startWithTarget(Node* target) {
    FiniteTimeAction::startWithTarget(target);
    done_ = false;
}

void ActionInstant::step(float) {
    // Set before update, so the action already counts as done while its effect runs.
    done_ = true;
    update(1);
}

bool ActionInstant::isDone() const {
    return done_;
}

// Most instants undo nothing when played backwards: the reverse does the same thing again.
ActionInstant* ActionInstant::reverse() const {
    return clone();
}

CallFunc* CallFunc::create(const std::function<void()>& func) {
    return createAction<CallFunc>([&](CallFunc& action) { action.func_ = func; });
}

CallFunc* CallFunc::clone() const {
    return create(func_);
}

ActionInstant* CallFunc::reverse() const {
    return clone();
}

void CallFunc::update(float) {
    // Calling an empty std::function throws, so an action created without a function just
    // finishes.
    if (func_) func_();
}

CallFuncN* CallFuncN::create(const std::function<void(Node*)>& func) {
    return createAction<CallFuncN>([&](CallFuncN& action) { action.func_ = func; });
}

CallFuncN* CallFuncN::clone() const {
    return create(func_);
}

ActionInstant* CallFuncN::reverse() const {
    return clone();
}

void CallFuncN::update(float) {
    if (func_) func_(target_);
}

Place* Place::create(const Point& position) {
    return createAction<Place>([&](Place& action) { action.position_ = position; });
}

Place* Place::clone() const {
    return create(position_);
}

ActionInstant* Place::reverse() const {
    // Callers must expect null here, as ActionEaseRate::reverseWith does.
    HW_LOGW("Place::reverse: a placement has no reverse");
    return nullptr;
}

void Place::update(float) {
    target_->setPosition(position_);
}

Show* Show::create() {
    return createAction<Show>([](Show&) {});
}

Show* Show::clone() const {
    return create();
}

ActionInstant* Show::reverse() const {
    return Hide::create();
}

void Show::update(float) {
    target_->setVisible(true);
}

Hide* Hide::create() {
    return createAction<Hide>([](Hide&) {});
}

Hide* Hide::clone() const {
    return create();
}

ActionInstant* Hide::reverse() const {
    return Show::create();
}

void Hide::update(float) {
    target_->setVisible(false);
}

RemoveSelf* RemoveSelf::create() {
    return createAction<RemoveSelf>([](RemoveSelf&) {});
}

RemoveSelf* RemoveSelf::clone() const {
    return create();
}

ActionInstant* RemoveSelf::reverse() const {
    HW_LOGW("RemoveSelf::reverse: a removal has no reverse");
    return nullptr;
}

void RemoveSelf::update(float) {
    // The parent's reference to the node may go here; ActionManager::update holds its own until
    // the node's actions have stepped.
    target_->removeFromParentAndCleanup(true);
}

}  // namespace engine
