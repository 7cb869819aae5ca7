#pragma once
// The root of a running tree. Its content size is the director's visible size; its anchor is ignored.
#include "engine/scene/Node.h"

namespace engine {

class Scene : public Node {
public:
    static Scene* create();

protected:
    bool init() override;
};

}  // namespace engine
