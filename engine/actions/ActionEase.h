#pragma once
// The base of the eases: wraps an interval action of the same duration and hands it an eased progress.
// The eased progress may leave [0, 1] (back eases); moves, scales and the like extrapolate with it.
#include "engine/actions/ActionInterval.h"

namespace engine {

class ActionEase : public ActionInterval {
public:
    void startWithTarget(Node* target) override;
    void stop() override;
    ActionInterval* getInnerAction() const { return inner_; }
    ~ActionEase() override;

protected:
    bool initWithAction(ActionInterval* action);
    ActionInterval* inner_ = nullptr;  // retained
};

}  // namespace engine
