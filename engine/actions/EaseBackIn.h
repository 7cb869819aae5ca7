#pragma once
// Back-in ease: t*t*((s+1)t - s) with s = 1.70158 (pulls back first).
#include "engine/actions/ActionEase.h"

namespace engine {

class EaseBackIn : public ActionEase {
public:
    static EaseBackIn* create(ActionInterval* action);
    EaseBackIn* clone() const override;
    ActionInterval* reverse() const override;
    void update(float t) override;
};

}  // namespace engine
