/*
 * Pairs a texture with the rectangle of it to show, holding one reference to the texture from
 * create until the destructor.
 */
#include "engine/render/SpriteFrame.h"

#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"

namespace engine {

SpriteFrame* SpriteFrame::create(Texture2D* texture, const Rect& rect) {
    auto* frame = new SpriteFrame();
    frame->texture_ = texture;
    safeRetain(texture);
    frame->rect_ = rect;
    frame->autorelease();
    return frame;
}

SpriteFrame* SpriteFrame::createWithFile(const std::string& path) {
    Texture2D* texture = TextureCache::getInstance()->addImage(path);
    if (!texture) return nullptr;
    // The rectangle starts at 0, 0 and takes the full content size.
    Size size = texture->getContentSize();
    return create(texture, Rect(0, 0, size.width, size.height));
}

SpriteFrame::~SpriteFrame() {
    safeRelease(texture_);
}

}  // namespace engine
