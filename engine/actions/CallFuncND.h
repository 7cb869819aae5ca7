#pragma once
// Calls a function once with the target node and an opaque data pointer.
#include <functional>
#include "engine/actions/ActionInstant.h"

namespace engine {

class CallFuncND : public ActionInstant {
public:
    static CallFuncND* create(const std::function<void(Node*, void*)>& func, void* data);
    CallFuncND* clone() const override;
    ActionInstant* reverse() const override;
    void update(float t) override;

private:
    std::function<void(Node*, void*)> func_;
    void* data_ = nullptr;
};

}  // namespace engine
