#pragma once
// Fades the target in: its opacity goes from 0 to 255, whatever it was before (reverse: FadeOut).
#include "engine/actions/ActionInterval.h"

namespace engine {

class FadeIn : public ActionInterval {
public:
    static FadeIn* create(float duration);
    FadeIn* clone() const override;
    ActionInterval* reverse() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;
};

}  // namespace engine
