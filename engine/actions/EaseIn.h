#pragma once
// Ease in with a rate: t^rate (reverse: EaseOut of the reverse, same rate).
#include "engine/actions/ActionEaseRate.h"

namespace engine {

class EaseIn : public ActionEaseRate {
public:
    static EaseIn* create(ActionInterval* action, float rate);
    EaseIn* clone() const override;
    ActionInterval* reverse() const override;
    void update(float t) override;
};

}  // namespace engine
