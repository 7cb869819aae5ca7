#pragma once
// A boxed int, for notification objects that carry a number.
#include "engine/base/Ref.h"

namespace engine {

class Integer : public Ref {
public:
    // An autoreleased box holding `value`.
    static Integer* create(int value);
    int getValue() const { return value_; }

private:
    explicit Integer(int value) : value_(value) {}
    int value_;
};

inline Integer* Integer::create(int value) {
    auto* i = new Integer(value);
    i->autorelease();
    return i;
}

}  // namespace engine
