#pragma once
// Changes of the target's opacity (fades) and colour (tints) over a duration.
#include <cstdint>

#include "engine/actions/ActionInterval.h"

namespace engine {

// Fades the target in: its opacity goes from 0 to 255, whatever it was before (reverse: FadeOut).
class FadeIn : public ActionInterval {
public:
    static FadeIn* create(float duration);
    FadeIn* clone() const override;
    ActionInterval* reverse() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;
};

// Fades the target out: its opacity goes from 255 to 0, whatever it was before (reverse: FadeIn).
class FadeOut : public ActionInterval {
public:
    static FadeOut* create(float duration);
    FadeOut* clone() const override;
    ActionInterval* reverse() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;
};

// Fades the target's opacity to a value 0..255.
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

// Tints the target's colour by signed deltas (reversible).
class TintBy : public ActionInterval {
public:
    static TintBy* create(float duration, int16_t deltaRed, int16_t deltaGreen, int16_t deltaBlue);
    TintBy* clone() const override;
    ActionInterval* reverse() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    int16_t delta_[3] = {0, 0, 0};
    int16_t start_[3] = {0, 0, 0};
};

// Tints the target's colour to a colour.
class TintTo : public ActionInterval {
public:
    static TintTo* create(float duration, uint8_t red, uint8_t green, uint8_t blue);
    TintTo* clone() const override;
    ActionInterval* reverse() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    uint8_t goal_[3] = {255, 255, 255};
    uint8_t start_[3] = {255, 255, 255};
};

}  // namespace engine
