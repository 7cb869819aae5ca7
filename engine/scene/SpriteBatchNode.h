#pragma once
// A parent for many sprites of one texture: they are drawn together in one draw call (children that
// use another texture are drawn too, in further calls).
#include <string>

#include "engine/scene/Node.h"

namespace engine {

class Texture2D;

class SpriteBatchNode : public Node {
public:
    static SpriteBatchNode* create(const std::string& path, unsigned int capacity = 29);
    static SpriteBatchNode* createWithTexture(Texture2D* texture, unsigned int capacity = 29);
    Texture2D* getTexture() const { return texture_; }
    ~SpriteBatchNode() override;

protected:
    SpriteBatchNode() = default;
    Texture2D* texture_ = nullptr;
};

}  // namespace engine
