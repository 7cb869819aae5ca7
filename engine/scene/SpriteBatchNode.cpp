#include "engine/scene/SpriteBatchNode.h"

#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"

namespace engine {

// Children draw themselves; the renderer joins consecutive quads of one texture into one draw call,
// so the batch node only has to keep its texture alive and its children together.
SpriteBatchNode* SpriteBatchNode::create(const std::string& path, unsigned int capacity) {
    Texture2D* texture = TextureCache::getInstance()->addImage(path);
    return texture ? createWithTexture(texture, capacity) : nullptr;
}

SpriteBatchNode* SpriteBatchNode::createWithTexture(Texture2D* texture, unsigned int) {
    if (!texture) return nullptr;
    auto* batch = new SpriteBatchNode();
    if (!batch->init()) {
        delete batch;
        return nullptr;
    }
    batch->texture_ = texture;
    texture->retain();
    batch->autorelease();
    return batch;
}

SpriteBatchNode::~SpriteBatchNode() {
    safeRelease(texture_);
}

}  // namespace engine
