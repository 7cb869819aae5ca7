#pragma once
// A full-screen grouping node: content size = the director's visible size, anchor ignored for positioning.
#include "engine/scene/Node.h"

namespace engine {

class Layer : public Node {
public:
    static Layer* create();

protected:
    bool init() override;
};

}  // namespace engine
