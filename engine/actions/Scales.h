#pragma once
// Scalings of the target: by factors, or to a scale, over a duration.
#include "engine/actions/ActionInterval.h"

namespace engine {

// Multiplies the target's scale by a factor (reversible: divides).
class ScaleBy : public ActionInterval {
public:
    static ScaleBy* create(float duration, float scale);
    static ScaleBy* create(float duration, float scaleX, float scaleY);
    ScaleBy* clone() const override;
    ActionInterval* reverse() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    float byX_ = 1, byY_ = 1, startX_ = 1, startY_ = 1;
};

// Scales the target to a factor (uniform or per axis).
class ScaleTo : public ActionInterval {
public:
    static ScaleTo* create(float duration, float scale);
    static ScaleTo* create(float duration, float scaleX, float scaleY);
    ScaleTo* clone() const override;
    ActionInterval* reverse() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    float startX_ = 1, startY_ = 1, endX_ = 1, endY_ = 1;
};

}  // namespace engine
