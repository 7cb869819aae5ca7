#pragma once
// Runs actions together; lasts as long as the longest (reversible when all are).
#include <initializer_list>
#include <vector>
#include "engine/actions/ActionInterval.h"

namespace engine {

class Spawn : public ActionInterval {
public:
    static Spawn* create(FiniteTimeAction* first, FiniteTimeAction* second);
    static Spawn* create(std::initializer_list<FiniteTimeAction*> actions);
    static Spawn* create(const std::vector<FiniteTimeAction*>& actions);
    Spawn* clone() const override;
    ActionInterval* reverse() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;
    void stop() override;
    ~Spawn() override;

private:
    std::vector<FiniteTimeAction*> actions_;  // retained
    std::vector<bool> finished_;
};

}  // namespace engine
