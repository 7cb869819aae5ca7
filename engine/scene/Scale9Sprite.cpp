#include "engine/scene/Scale9Sprite.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"

namespace engine {

Scale9Sprite* Scale9Sprite::create(const std::string& path, const Rect& rect, const Rect& capInsets) {
    auto* sprite = new Scale9Sprite();
    if (!sprite->initWithFile(path, rect, capInsets)) {
        delete sprite;
        return nullptr;
    }
    sprite->autorelease();
    return sprite;
}

Scale9Sprite::~Scale9Sprite() {
    safeRelease(texture_);
}

bool Scale9Sprite::initWithFile(const std::string& path, const Rect& rect, const Rect& capInsets) {
    if (!Node::init()) return false;
    texture_ = TextureCache::getInstance()->addImage(path);
    if (!texture_) return false;
    texture_->retain();
    const Size textureSize = texture_->getContentSize();
    rect_ = rect.size.width > 0 && rect.size.height > 0 ? rect : Rect(Point(), textureSize);
    // The centre must lie inside the rectangle; an impossible one stretches the middle third.
    capInsets_ = capInsets;
    if (capInsets_.getMinX() < 0 || capInsets_.getMinY() < 0 || capInsets_.getMaxX() > rect_.size.width ||
        capInsets_.getMaxY() > rect_.size.height) {
        HW_LOGW("Scale9Sprite %s: centre rectangle outside the picture, using the middle third",
                path.c_str());
        capInsets_ =
            Rect(rect_.size.width / 3, rect_.size.height / 3, rect_.size.width / 3, rect_.size.height / 3);
    }
    setAnchorPoint(Point(0.5f, 0.5f));
    setContentSize(rect_.size);
    return true;
}

void Scale9Sprite::setPreferredSize(const Size& size) {
    setContentSize(size);
}

void Scale9Sprite::setOpacity(uint8_t opacity) {
    Node::setOpacity(opacity);
}

void Scale9Sprite::setColor(const Color3B& color) {
    Node::setColor(color);
}

namespace {

// Three spans along one axis: the two caps keep their size (shrunk alike when the target is smaller
// than both together) and the middle takes the rest.
struct Spans {
    float source[4];  // texture positions of the cuts
    float target[4];  // drawn positions of the cuts
};

Spans cutAxis(float sourceStart, float sourceLength, float capBefore, float middle, float targetLength) {
    const float capAfter = sourceLength - capBefore - middle;
    float before = capBefore, after = capAfter;
    if (before + after > targetLength && before + after > 0) {
        const float shrink = targetLength / (before + after);
        before *= shrink;
        after *= shrink;
    }
    return {
        {sourceStart, sourceStart + capBefore, sourceStart + capBefore + middle, sourceStart + sourceLength},
        {0, before, targetLength - after, targetLength}};
}

}  // namespace

void Scale9Sprite::draw(Renderer* renderer, const AffineTransform& transform) {
    if (!texture_) return;
    const Size size = getContentSize();
    const Size textureSize = texture_->getContentSize();
    if (size.width <= 0 || size.height <= 0 || textureSize.width <= 0 || textureSize.height <= 0) return;

    const Spans xs =
        cutAxis(rect_.origin.x, rect_.size.width, capInsets_.origin.x, capInsets_.size.width, size.width);
    // Texture rows run top-down, drawn y runs bottom-up: cut the rows from the top and flip.
    const Spans ys =
        cutAxis(rect_.origin.y, rect_.size.height, capInsets_.origin.y, capInsets_.size.height, size.height);

    const Color3B c = getDisplayedColor();
    const uint8_t alpha = getDisplayedOpacity();
    const auto premultiply = [alpha](uint8_t v) { return static_cast<uint8_t>(v * alpha / 255); };
    const Color4B color{premultiply(c.r), premultiply(c.g), premultiply(c.b), alpha};

    GLProgram* program = getShaderProgram();  // null: the standard one

    const auto vertex = [&](float x, float y, float u, float v) {
        const Point p = transform.apply(Point(x, y));
        return QuadVertex{p.x, p.y, color, u / textureSize.width, v / textureSize.height};
    };
    for (int row = 0; row < 3; ++row) {
        // Row 0 is the top of the picture: drawn from size.height - ys.target[1] up to size.height.
        const float top = size.height - ys.target[row], bottom = size.height - ys.target[row + 1];
        const float vTop = ys.source[row], vBottom = ys.source[row + 1];
        if (top - bottom <= 0) continue;
        for (int col = 0; col < 3; ++col) {
            const float left = xs.target[col], right = xs.target[col + 1];
            if (right - left <= 0) continue;
            const float uLeft = xs.source[col], uRight = xs.source[col + 1];
            const Quad quad{vertex(left, bottom, uLeft, vBottom), vertex(right, bottom, uRight, vBottom),
                            vertex(left, top, uLeft, vTop), vertex(right, top, uRight, vTop)};
            renderer->drawQuad(quad, texture_, program, BlendFunc::premultiplied());
        }
    }
}

}  // namespace engine
