#pragma once
// Back-out ease: (t-1)^2((s+1)(t-1)+s)+1 with s = 1.70158 (overshoots, then settles).
#include "engine/actions/ActionEase.h"

namespace engine {

class EaseBackOut : public ActionEase {
public:
    static EaseBackOut* create(ActionInterval* action);
    EaseBackOut* clone() const override;
    ActionInterval* reverse() const override;
    void update(float t) override;
};

}  // namespace engine
