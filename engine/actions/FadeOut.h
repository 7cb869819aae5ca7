#pragma once
// Fades the target out: its opacity goes from 255 to 0, whatever it was before (reverse: FadeIn).
#include "engine/actions/ActionInterval.h"

namespace engine {

class FadeOut : public ActionInterval {
public:
    static FadeOut* create(float duration);
    FadeOut* clone() const override;
    ActionInterval* reverse() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;
};

}  // namespace engine
