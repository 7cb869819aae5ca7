#pragma once
// Runs actions: retains each action while it runs; update(dt) steps every running action of every
// unpaused target, in order of addition; finished actions are removed after their last step. Stopping
// actions (also the one being stepped, or all of a target) from inside an action's call-back is safe.
#include <cstddef>

namespace engine {

class Action;
class Node;

class ActionManager {
public:
    void addAction(Action* action, Node* target, bool paused);
    void removeAction(Action* action);
    void removeActionByTag(int tag, Node* target);
    void removeAllActionsFromTarget(Node* target);
    void removeAllActions();
    Action* getActionByTag(int tag, const Node* target) const;
    size_t getNumberOfRunningActionsInTarget(const Node* target) const;
    size_t getNumberOfRunningActions() const;
    void pauseTarget(Node* target);
    void resumeTarget(Node* target);
    void update(float dt);

    ActionManager();
    ~ActionManager();
    ActionManager(const ActionManager&) = delete;
    ActionManager& operator=(const ActionManager&) = delete;

private:
    struct State;
    State* state_;
};

}  // namespace engine
