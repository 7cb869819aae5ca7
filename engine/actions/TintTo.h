/*
 * An interval action that holds a goal colour and the colour it sets out from.
 */
#pragma once
// Tints the target's colour to a colour.
#include <cstdint>
#include "engine/actions/ActionInterval.h"

namespace engine {

class TintTo : public ActionInterval {
public:
    static TintTo* create(float duration, uint8_t red, uint8_t green, uint8_t blue);
    TintTo* clone() const override;
    ActionInterval* reverse() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    // Both arrays run red, green, blue; start_ is overwritten on each start.
    uint8_t goal_[3] = {255, 255, 255};
    uint8_t start_[3] = {255, 255, 255};
};

}  // namespace engine
