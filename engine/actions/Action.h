#pragma once
// The base of every action. An action runs on one target node through the action manager, which
// retains the action; a running action retains its target. Actions are made by autoreleased `create`
// factories; one action object runs on one target at a time (clone() it to run it on another).
#include <type_traits>

#include "engine/base/Ref.h"

namespace engine {

class Node;

class Action : public Ref {
public:
    static constexpr int kInvalidTag = -1;

    // Called by the action manager when the action starts on `target` (retains the target).
    virtual void startWithTarget(Node* target);
    // Called when the action finishes or is stopped (releases the target).
    virtual void stop();
    // Advances by dt seconds.
    virtual void step(float dt) = 0;
    // Applies progress t in [0, 1].
    virtual void update(float t);
    virtual bool isDone() const;
    // A fresh copy that has not run.
    virtual Action* clone() const = 0;
    // The opposite action, or null for actions that have none (a log line says so).
    virtual Action* reverse() const;

    Node* getTarget() const { return target_; }
    Node* getOriginalTarget() const { return originalTarget_; }
    int getTag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }

    ~Action() override;

protected:
    Action() = default;
    Node* target_ = nullptr;
    Node* originalTarget_ = nullptr;
    int tag_ = kInvalidTag;
};

// The one factory body of the actions: a new T, given to `setUp` to be set up, then autoreleased. A
// `setUp` that returns false says the action cannot be made: it is deleted and the factory gives null.
template <class T, class SetUp>
T* createAction(SetUp&& setUp) {
    auto* action = new T();
    if constexpr (std::is_same_v<decltype(setUp(*action)), bool>) {
        if (!setUp(*action)) {
            delete action;
            return nullptr;
        }
    } else {
        setUp(*action);
    }
    action->autorelease();
    return action;
}

}  // namespace engine
