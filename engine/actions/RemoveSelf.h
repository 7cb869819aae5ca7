#pragma once
// Removes the target from its parent, with clean-up.
#include "engine/actions/ActionInstant.h"

namespace engine {

class RemoveSelf : public ActionInstant {
public:
    static RemoveSelf* create();
    RemoveSelf* clone() const override;
    ActionInstant* reverse() const override;
    void update(float t) override;
};

}  // namespace engine
