#pragma once
// Fades the target's opacity to a value 0..255.
#include <cstdint>
#include "engine/actions/ActionInterval.h"

namespace engine {

class FadeTo : public ActionInterval {
public:
    static FadeTo* create(float duration, uint8_t opacity);
    FadeTo* clone() const override;
    ActionInterval* reverse() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    uint8_t goal_ = 255, start_ = 255;
};

}  // namespace engine
