/*
 * Draws a rectangle of a texture as one quad and keeps that quad between frames. The setters only
 * record state and mark the quad or its colour stale; draw does the work, rebuilding corners when
 * the frame, size, flips, transform or texture's pixel size changed, and recolouring separately.
 * The file, texture and frame initialisers all end in initWithTexture(texture, rect), which runs
 * init before the setters. The sprite holds one reference to its texture, taken in setTexture and
 * given back there or in the destructor.
 */
#include "engine/scene/Sprite.h"

#include <utility>

#include "engine/render/Renderer.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"

namespace engine {

namespace {
// Autoreleases a new sprite when its initialisation succeeded, deletes it otherwise.
template <typename Init>
Sprite* finish(Sprite* sprite, Init init) {
    if (!init(sprite)) {
        delete sprite;
        return nullptr;
    }
    sprite->autorelease();
    return sprite;
}

Rect wholeTexture(Texture2D* texture) {
    Size size = texture ? texture->getContentSize() : Size();
    return Rect(0, 0, size.width, size.height);
}
}  // namespace

Sprite::Sprite() = default;

Sprite::~Sprite() {
    safeRelease(texture_);
}

Sprite* Sprite::create() {
    return finish(new Sprite(), [](Sprite* s) { return s->init(); });
}
Sprite* Sprite::create(const std::string& path) {
    return finish(new Sprite(), [&](Sprite* s) { return s->initWithFile(path); });
}
Sprite* Sprite::createWithTexture(Texture2D* texture) {
    return finish(new Sprite(), [&](Sprite* s) { return s->initWithTexture(texture); });
}
Sprite* Sprite::createWithTexture(Texture2D* texture, const Rect& rect) {
    return finish(new Sprite(), [&](Sprite* s) { return s->initWithTexture(texture, rect); });
}
Sprite* Sprite::createWithSpriteFrame(SpriteFrame* frame) {
    return finish(new Sprite(), [&](Sprite* s) { return s->initWithSpriteFrame(frame); });
}

bool Sprite::init() {
    if (!Node::init()) return false;
    setAnchorPoint(Point(0.5f, 0.5f));
    blend_ = BlendFunc::premultiplied();
    return true;
}

bool Sprite::initWithFile(const std::string& path) {
    Texture2D* texture = TextureCache::getInstance()->addImage(path);
    return texture && initWithTexture(texture);
}

bool Sprite::initWithTexture(Texture2D* texture) {
    if (!texture) return false;
    return initWithTexture(texture, wholeTexture(texture));
}

bool Sprite::initWithTexture(Texture2D* texture, const Rect& rect) {
    if (!texture || !init()) return false;
    setTexture(texture);
    setTextureRect(rect);
    return true;
}

bool Sprite::initWithSpriteFrame(SpriteFrame* frame) {
    return frame && initWithTexture(frame->getTexture(), frame->getRect());
}

void Sprite::setDisplayFrame(SpriteFrame* frame) {
    if (!frame) return;
    setTexture(frame->getTexture());
    setTextureRect(frame->getRect());
}

SpriteFrame* Sprite::getDisplayFrame() const {
    return SpriteFrame::create(texture_, textureRect_);
}

// Compares texture and rectangle, not the frame object, so two frames made alike both count as
// displayed.
bool Sprite::isFrameDisplayed(SpriteFrame* frame) const {
    return frame && frame->getTexture() == texture_ && frame->getRect() == textureRect_;
}

// The rectangle and content size stay as they were; setDisplayFrame and initWithTexture set the
// rectangle right after.
void Sprite::setTexture(Texture2D* texture) {
    if (texture == texture_) return;
    safeRetain(texture);
    safeRelease(texture_);
    texture_ = texture;
    quadKnown_ = false;
}

void Sprite::setTextureRect(const Rect& rect) {
    textureRect_ = rect;
    // Marked here and not left to setContentSize, which returns early when the size is unchanged:
    // two frames of equal size at different origins would otherwise keep the old texture
    // coordinates.
    quadKnown_ = false;
    setContentSize(rect.size);
}

// Leaves textureRect_ alone, so a size other than the rectangle's stretches the picture.
void Sprite::setContentSize(const Size& size) {
    if (size == getContentSize()) return;
    Node::setContentSize(size);
    quadKnown_ = false;
}

void Sprite::setFlipX(bool flip) {
    if (flip == flipX_) return;
    flipX_ = flip;
    quadKnown_ = false;
}
void Sprite::setFlipY(bool flip) {
    if (flip == flipY_) return;
    flipY_ = flip;
    quadKnown_ = false;
}

void Sprite::updateDisplayedColor() {
    quadColorKnown_ = false;
}

void Sprite::recolorQuad() {
    const uint8_t opacity = getDisplayedOpacity();
    const Color3B rgb = getDisplayedColor();
    // Premultiplies the colour by the opacity, to match the default blend function; adding 127
    // rounds to nearest. Red 101 at opacity 128 is 12928, plus 127 is 13055, and divided by 255
    // gives 51, where plain truncation would give 50.
    const Color4B color{static_cast<uint8_t>((rgb.r * opacity + 127) / 255),
                        static_cast<uint8_t>((rgb.g * opacity + 127) / 255),
                        static_cast<uint8_t>((rgb.b * opacity + 127) / 255), opacity};
    quad_.bl.color = quad_.br.color = quad_.tl.color = quad_.tr.color = color;
    quadColorKnown_ = true;
}

void Sprite::rebuildQuad(const AffineTransform& transform, int textureWide, int textureHigh) {
    const Size& size = getContentSize();
    // Without a texture the coordinates stay 0 to 1 and the zero texture size is never divided by.
    // With one, a rectangle at x 64, 32 wide, in a texture 256 wide gives left 0.25 and right
    // 0.375.
    float left = 0, right = 1, top = 0, bottom = 1;
    if (texture_) {
        const float w = static_cast<float>(textureWide);
        const float h = static_cast<float>(textureHigh);
        left = textureRect_.origin.x / w;
        right = (textureRect_.origin.x + textureRect_.size.width) / w;
        // Texture rows run top to bottom, like the image they came from.
        top = textureRect_.origin.y / h;
        bottom = (textureRect_.origin.y + textureRect_.size.height) / h;
    }
    if (flipX_) std::swap(left, right);
    if (flipY_) std::swap(top, bottom);
    const AffineTransform& t = transform;
    auto corner = [&](float x, float y, float u, float v) {
        // Takes over the colour already in the quad, so a rebuild for movement alone needs no
        // recolouring.
        return QuadVertex{t.a * x + t.c * y + t.tx, t.b * x + t.d * y + t.ty, quad_.bl.color, u, v};
    };
    // Node y runs up while v runs down the image, so the corners at y 0 take the bottom
    // coordinate.
    quad_ = Quad{corner(0, 0, left, bottom), corner(size.width, 0, right, bottom),
                 corner(0, size.height, left, top), corner(size.width, size.height, right, top)};
    quadTransform_ = transform;
    quadTextureWide_ = textureWide;
    quadTextureHigh_ = textureHigh;
    quadKnown_ = true;
}

void Sprite::draw(Renderer* renderer, const AffineTransform& transform) {
    const Size& size = getContentSize();
    if (size.width <= 0 || size.height <= 0) return;

    const AffineTransform& t = transform;
    const AffineTransform& k = quadTransform_;
    const int textureWide = texture_ ? texture_->getPixelsWide() : 0;
    const int textureHigh = texture_ ? texture_->getPixelsHigh() : 0;
    // The texture's pixel size is compared too, since no setter here would tell of a change inside
    // the same texture.
    const bool moved = !quadKnown_ || t.tx != k.tx || t.ty != k.ty || t.a != k.a || t.b != k.b ||
                       t.c != k.c || t.d != k.d || textureWide != quadTextureWide_ ||
                       textureHigh != quadTextureHigh_;
    if (moved) rebuildQuad(transform, textureWide, textureHigh);
    if (!quadColorKnown_) recolorQuad();
    // The texel check is decided once per change of the quad or of the target's pixels, not every frame.
    const PixelMapping& mapping = renderer->pixelMapping();
    if (moved || !(mapping == quadMapping_) || quadExact_ == TexelExact::Unknown) {
        quadMapping_ = mapping;
        quadExact_ = Renderer::isTexelExact(quad_, texture_, mapping) ? TexelExact::Yes : TexelExact::No;
    }
    renderer->drawQuad(quad_, texture_, getShaderProgram(), blend_, quadExact_);
}

}  // namespace engine
