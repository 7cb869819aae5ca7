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
    void step(float dt) override;
    bool isDone() const override;
    void stop() override;
    ~RepeatForever() override;

private:
    ActionInterval* inner_ = nullptr;  // retained
};

}  // namespace engine
