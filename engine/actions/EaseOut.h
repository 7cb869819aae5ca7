#pragma once
// Ease out with a rate: t^(1/rate) (reverse: EaseIn of the reverse, same rate).
#include "engine/actions/ActionEase.h"

namespace engine {

class EaseOut : public ActionEase {
public:
    static EaseOut* create(ActionInterval* action, float rate);
    EaseOut* clone() const override;
    ActionInterval* reverse() const override;
    void update(float t) override;

private:
    float rate_ = 1;
};

}  // namespace engine
