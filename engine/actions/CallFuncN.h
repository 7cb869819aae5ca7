#pragma once
// Calls a function once with the target node.
#include <functional>
#include "engine/actions/ActionInstant.h"

namespace engine {

class CallFuncN : public ActionInstant {
public:
    static CallFuncN* create(const std::function<void(Node*)>& func);
    CallFuncN* clone() const override;
    ActionInstant* reverse() const override;
    void update(float t) override;

private:
    std::function<void(Node*)> func_;
};

}  // namespace engine
