/*
 * An interval action that keeps per-channel changes and the colour they are added to.
 */
#pragma once
// Tints the target's colour by signed deltas (reversible).
#include <cstdint>
#include "engine/actions/ActionInterval.h"

namespace engine {

class TintBy : public ActionInterval {
public:
    static TintBy* create(float duration, int16_t deltaRed, int16_t deltaGreen, int16_t deltaBlue);
    TintBy* clone() const override;
    ActionInterval* reverse() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    // In the order red, green, blue; signed, so that a channel can also go down.
    int16_t delta_[3] = {0, 0, 0};
    int16_t start_[3] = {0, 0, 0};
};

}  // namespace engine
