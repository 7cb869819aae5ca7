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
};

}  // namespace engine
