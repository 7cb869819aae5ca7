#pragma once
// Runs an interval action again and again; never done.
#include "engine/actions/ActionInterval.h"

namespace engine {

class RepeatForever : public ActionInterval {
public:
    static RepeatForever* create(ActionInterval* action);
    RepeatForever* clone() const override;
    ActionInterval* reverse() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;
};

}  // namespace engine
