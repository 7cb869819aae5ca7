/*
 * Holds a callable for an instant action and runs it from update whatever the progress value;
 * reversing keeps the call.
 */
#pragma once
// Calls a function once.
#include <functional>
#include "engine/actions/ActionInstant.h"

namespace engine {

class CallFunc : public ActionInstant {
public:
    static CallFunc* create(const std::function<void()>& func);
    CallFunc* clone() const override;
    ActionInstant* reverse() const override;
    void update(float t) override;

private:
    std::function<void()> func_;
};

}  // namespace engine
