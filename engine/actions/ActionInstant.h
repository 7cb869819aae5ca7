#pragma once
// The instant actions: done in the step they start (call-backs, placing, showing, hiding, leaving
// the parent). A reversible one has an instant reverse.
#include <functional>

#include "engine/actions/FiniteTimeAction.h"
#include "engine/base/Point.h"

namespace engine {

// An action with no duration: it runs once on its first step.
class ActionInstant : public FiniteTimeAction {
public:
    void startWithTarget(Node* target) override;
    void step(float dt) override;
    bool isDone() const override;
    ActionInstant* clone() const override = 0;
    ActionInstant* reverse() const override;

protected:
    bool done_ = false;
};

// Calls a function once.
class CallFunc : public ActionInstant {
public:
    static CallFunc* create(const std::function<void()>& func);
    CallFunc* clone() const override;
    ActionInstant* reverse() const override;
    void update(float t) override;

private:
    std::function<void()> func_;
};

// Calls a function once with the target node.
class CallFuncN : public ActionInstant {
public:
    static CallFuncN* create(const std::function<void(Node*)>& func);
    CallFuncN* clone() const override;
    ActionInstant* reverse() const override;
    void update(float t) override;

private:
    std::function<void(Node*)> func_;
};

// Sets the target's position.
class Place : public ActionInstant {
public:
    static Place* create(const Point& position);
    Place* clone() const override;
    ActionInstant* reverse() const override;
    void update(float t) override;

private:
    Point position_;
};

// Makes the target visible (reverse: Hide).
class Show : public ActionInstant {
public:
    static Show* create();
    Show* clone() const override;
    ActionInstant* reverse() const override;
    void update(float t) override;
};

// Makes the target invisible (reverse: Show).
class Hide : public ActionInstant {
public:
    static Hide* create();
    Hide* clone() const override;
    ActionInstant* reverse() const override;
    void update(float t) override;
};

// Removes the target from its parent, with clean-up.
class RemoveSelf : public ActionInstant {
public:
    static RemoveSelf* create();
    RemoveSelf* clone() const override;
    ActionInstant* reverse() const override;
    void update(float t) override;
};

}  // namespace engine
