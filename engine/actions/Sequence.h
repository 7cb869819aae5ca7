#pragma once
// Runs actions one after another (reversible when all are: reversed order).
#include <initializer_list>
#include <vector>
#include "engine/actions/ActionInterval.h"

namespace engine {

class Sequence : public ActionInterval {
public:
    static Sequence* create(FiniteTimeAction* first, FiniteTimeAction* second);
    static Sequence* create(std::initializer_list<FiniteTimeAction*> actions);
    static Sequence* create(const std::vector<FiniteTimeAction*>& actions);
    Sequence* clone() const override;
    ActionInterval* reverse() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;
    void stop() override;
    ~Sequence() override;

private:
    std::vector<FiniteTimeAction*> actions_;  // retained
    // Start times of each action (seconds from the start), and the index of the one running.
    std::vector<double> starts_;
    size_t current_ = 0;
    bool currentStarted_ = false;
};

}  // namespace engine
