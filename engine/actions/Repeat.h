#pragma once
// Runs an action `times` times (reversible when the inner one is).
#include "engine/actions/ActionInterval.h"

namespace engine {

class Repeat : public ActionInterval {
public:
    static Repeat* create(FiniteTimeAction* action, unsigned int times);
    Repeat* clone() const override;
    ActionInterval* reverse() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;
    void stop() override;
    ~Repeat() override;

private:
    FiniteTimeAction* inner_ = nullptr;  // retained
    unsigned int times_ = 1;
    unsigned int passesDone_ = 0;
};

}  // namespace engine
