#include "engine/actions/ActionManager.h"

#include <algorithm>
#include <unordered_map>
#include <vector>

#include "engine/actions/Action.h"
#include "engine/base/Log.h"
#include "engine/scene/Node.h"

namespace engine {

// Targets are stepped in the order their first action arrived; a target's actions in order of addition.
// While update() runs, removed actions leave a null slot and are released only at its end, so an action
// may stop itself, its target's actions or anyone's from inside its own step.
struct ActionManager::State {
    struct Target {
        Node* node = nullptr;          // alive while `live` > 0: each running action holds it
        std::vector<Action*> actions;  // retained; null: removed during an update
        size_t live = 0;
        bool paused = false;
    };
    std::vector<Target*> order;
    std::unordered_map<const Node*, Target*> byNode;
    bool updating = false;
    std::vector<Action*> releaseLater;
    size_t running = 0;

    Target* find(const Node* node) const {
        auto it = byNode.find(node);
        return it == byNode.end() ? nullptr : it->second;
    }

    // Stops and drops the action in `slot`; its release waits for the end of an update in progress.
    void drop(Target* target, size_t slot) {
        Action* action = target->actions[slot];
        target->actions[slot] = nullptr;
        --target->live;
        --running;
        action->stop();
        if (updating)
            releaseLater.push_back(action);
        else
            action->release();
    }

    // Removes empty slots and targets without actions (never during an update).
    void compact() {
        for (Target* t : order) {
            std::erase(t->actions, nullptr);
        }
        std::erase_if(order, [this](Target* t) {
            if (t->live > 0) return false;
            byNode.erase(t->node);
            delete t;
            return true;
        });
    }
};

ActionManager::ActionManager() : state_(new State) {}

ActionManager::~ActionManager() {
    removeAllActions();
    delete state_;
}

void ActionManager::addAction(Action* action, Node* target, bool paused) {
    if (!action || !target) return;
    if (action->getTarget()) {
        HW_LOGW("ActionManager::addAction: the action is already running; ignored");
        return;
    }
    State::Target* entry = state_->find(target);
    if (!entry || entry->live == 0) {
        if (!entry) {
            entry = new State::Target;
            state_->order.push_back(entry);
            state_->byNode[target] = entry;
        }
        entry->node = target;
        entry->paused = paused;
    }
    action->retain();
    entry->actions.push_back(action);
    ++entry->live;
    ++state_->running;
    action->startWithTarget(target);
}

void ActionManager::removeAction(Action* action) {
    if (!action) return;
    State::Target* entry = state_->find(action->getOriginalTarget());
    if (!entry) return;
    auto it = std::find(entry->actions.begin(), entry->actions.end(), action);
    if (it == entry->actions.end()) return;
    state_->drop(entry, static_cast<size_t>(it - entry->actions.begin()));
    if (!state_->updating) state_->compact();
}

void ActionManager::removeActionByTag(int tag, Node* target) {
    State::Target* entry = state_->find(target);
    if (!entry) return;
    for (size_t i = 0; i < entry->actions.size(); ++i) {
        if (entry->actions[i] && entry->actions[i]->getTag() == tag) {
            state_->drop(entry, i);
            break;
        }
    }
    if (!state_->updating) state_->compact();
}

void ActionManager::removeAllActionsFromTarget(Node* target) {
    State::Target* entry = state_->find(target);
    if (!entry || entry->live == 0) return;
    target->retain();  // stopping releases the target once per action
    for (size_t i = 0; i < entry->actions.size(); ++i)
        if (entry->actions[i]) state_->drop(entry, i);
    if (!state_->updating) state_->compact();
    target->release();
}

void ActionManager::removeAllActions() {
    std::vector<Node*> targets;
    for (State::Target* t : state_->order)
        if (t->live > 0) targets.push_back(t->node);
    for (Node* node : targets) removeAllActionsFromTarget(node);
}

Action* ActionManager::getActionByTag(int tag, const Node* target) const {
    State::Target* entry = state_->find(target);
    if (!entry) return nullptr;
    for (Action* action : entry->actions)
        if (action && action->getTag() == tag) return action;
    return nullptr;
}

size_t ActionManager::getNumberOfRunningActionsInTarget(const Node* target) const {
    State::Target* entry = state_->find(target);
    return entry ? entry->live : 0;
}

size_t ActionManager::getNumberOfRunningActions() const {
    return state_->running;
}

void ActionManager::pauseTarget(Node* target) {
    if (State::Target* entry = state_->find(target)) entry->paused = true;
}

void ActionManager::resumeTarget(Node* target) {
    if (State::Target* entry = state_->find(target)) entry->paused = false;
}

// Actions added during this update (by a call-back) take their first step in the next one; actions added
// earlier in the frame (from touch handlers or timers) step in this one with its dt.
void ActionManager::update(float dt) {
    State& s = *state_;
    s.updating = true;
    const size_t targetCount = s.order.size();
    for (size_t ti = 0; ti < targetCount; ++ti) {
        State::Target* entry = s.order[ti];
        if (entry->paused || entry->live == 0) continue;
        Node* node = entry->node;
        node->retain();  // its actions may drop every reference to it while they step
        const size_t actionCount = entry->actions.size();
        for (size_t ai = 0; ai < actionCount && !entry->paused; ++ai) {
            Action* action = entry->actions[ai];
            if (!action) continue;
            action->step(dt);
            // The slot is re-read: the step may have removed this action.
            if (entry->actions[ai] == action && action->isDone()) s.drop(entry, ai);
        }
        node->release();
    }
    s.updating = false;
    s.compact();
    std::vector<Action*> finished;
    finished.swap(s.releaseLater);
    for (Action* action : finished) action->release();
}

}  // namespace engine
