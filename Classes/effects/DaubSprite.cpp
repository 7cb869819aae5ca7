#include "effects/DaubSprite.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <vector>

#include "Depends/Scribble/Scribble.h"
#include "engine/Director.h"
#include "engine/event/Touch.h"
#include "engine/event/TouchDispatcher.h"
#include "engine/render/Image.h"
#include "engine/scene/Sprite.h"

using namespace engine;

namespace {

constexpr int kSelfDrivenPriority = -128;
constexpr int kOnStagePriority = 0;

// 1 when a pixel, its bytes R, G, B, A read as one native word, counts: alpha above kCountedAlpha and a
// colour byte other than 0. Little-endian, alpha is the top byte: "alpha > 10" is "word > 0x0affffff".
constexpr uint32_t countedWord(uint32_t word) {
    constexpr uint32_t alpha = DaubSprite::kCountedAlpha;
    if constexpr (std::endian::native == std::endian::little) {
        return static_cast<uint32_t>(word > ((alpha << 24) | 0x00ffffffu)) &
               static_cast<uint32_t>((word & 0x00ffffffu) != 0);
    } else {
        return static_cast<uint32_t>((word & 0xffu) > alpha) & static_cast<uint32_t>((word >> 8) != 0);
    }
}

TouchDispatcher* touchDispatcher() {
    return Director::getInstance()->getTouchDispatcher();
}

// Where every surface reads its pixels back (the count is order-free, so the rows stay as GL gives them).
// Kept for the process: the next surface writes into memory already in use rather than into new memory.
std::vector<uint8_t>& readBack() {
    static std::vector<uint8_t> pixels;
    return pixels;
}

}  // namespace

DaubSprite* DaubSprite::create(Scribble* brush, Sprite* sprite) {
    if (!sprite) return nullptr;
    return create(sprite->getContentSize(), brush, sprite);
}

DaubSprite* DaubSprite::create(const Size& size, Scribble* brush, Sprite* sprite) {
    auto* surface = new DaubSprite();
    if (!surface->initWithScribble(size, brush, sprite)) {
        surface->release();
        return nullptr;
    }
    surface->autorelease();
    return surface;
}

bool DaubSprite::initWithScribble(const Size& size, Scribble* brush, Sprite* sprite) {
    if (!sprite || !initWithWidthAndHeight(static_cast<int>(size.width), static_cast<int>(size.height),
                                           PixelFormat::RGBA8888, DepthStencilFormat::None)) {
        return false;
    }
    scribble = brush;
    sprite->retain();
    target = sprite;
    enableDaub = false;
    Scribble::removeTargetObserver(this);
    changeTarget(sprite, false);  // a new render texture is clear already
    show();
    totalPixels = countSurface();
    clear(0, 0, 0, 0);
    return true;
}

DaubSprite::~DaubSprite() {
    // A surface that dies in touch mode must not stay behind in the dispatcher.
    if (enableDaub) touchDispatcher()->removeHandler(this);
    safeRelease(target);
}

bool DaubSprite::initWithWidthAndHeight(int w, int h, PixelFormat format, DepthStencilFormat depth) {
    width = std::max(w, kMinimumSide);
    height = std::max(h, kMinimumSide);
    return RenderTexture::initWithWidthAndHeight(width, height, format, depth);
}

void DaubSprite::paint(const Point& from, const Point& to) {
    if (scribble) scribble->paint(target, this, from, to);
}

void DaubSprite::paint(const Point& point) {
    if (scribble) scribble->paint(target, this, point);
}

bool DaubSprite::onTouchBegan(Touch*) {
    return true;
}

void DaubSprite::onTouchMoved(Touch* touch) {
    paint(touch->getLocation(), touch->getPreviousLocation());
}

void DaubSprite::onTouchEnded(Touch*) {}

void DaubSprite::onTouchCancelled(Touch*) {}

void DaubSprite::touchDelegateRetain() {
    retain();
}

void DaubSprite::touchDelegateRelease() {
    release();
}

void DaubSprite::changeTarget(Sprite* sprite, bool clearSurface) {
    safeRetain(sprite);
    safeRelease(target);
    target = sprite;
    if (target) target->setPosition(Point(static_cast<float>(width / 2), static_cast<float>(height / 2)));
    if (clearSurface) clear(0, 0, 0, 0);
}

void DaubSprite::show() {
    if (!target) return;
    begin();
    target->visit();
    end();
}

int DaubSprite::calcute(const Image* image) {
    if (!image) return 0;
    return countPixels(image->getData(),
                       static_cast<size_t>(image->getWidth()) * static_cast<size_t>(image->getHeight()));
}

int DaubSprite::countPixels(const uint8_t* bytes, size_t pixels) {
    // Fixed-size blocks with branch-free tests let the compiler use vector code; the tail goes one by one.
    constexpr size_t kBlock = 16;
    uint32_t count = 0;
    size_t i = 0;
    for (; i + kBlock <= pixels; i += kBlock) {
        uint32_t words[kBlock];
        std::memcpy(words, bytes + i * 4, sizeof words);
        uint32_t inBlock = 0;
        for (size_t k = 0; k < kBlock; ++k) inBlock += countedWord(words[k]);
        count += inBlock;
    }
    for (; i < pixels; ++i) {
        uint32_t word;
        std::memcpy(&word, bytes + i * 4, sizeof word);
        count += countedWord(word);
    }
    return static_cast<int>(count);
}

void DaubSprite::prepareReadBack() {
    std::vector<uint8_t>& pixels = readBack();
    const size_t bytes = static_cast<size_t>(kMinimumSide) * kMinimumSide * 4;
    if (pixels.size() < bytes) pixels.resize(bytes);
}

int DaubSprite::countSurface() const {
    std::vector<uint8_t>& pixels = readBack();
    readPixelsInto(pixels);
    return countPixels(pixels.data(), pixels.size() / 4);
}

double DaubSprite::shownShare() const {
    if (totalPixels <= 0) return 1.0;
    // Showing the target over half-rubbed soft edges makes them more opaque than the target alone, so the
    // count can pass the target's own: the share stops at the whole picture.
    return std::min(1.0, static_cast<double>(countSurface()) / totalPixels);
}

float DaubSprite::paintPercent() const {
    return static_cast<float>(shownShare());
}

float DaubSprite::easePercent() const {
    return static_cast<float>(1.0 - shownShare());
}

void DaubSprite::setEnableDaub(bool enable) {
    if (enable == enableDaub) return;
    enableDaub = enable;
    if (enable) {
        touchDispatcher()->addTargetedHandler(this, kSelfDrivenPriority, false);
    } else {
        touchDispatcher()->removeHandler(this);
    }
}

void DaubSprite::onEnter() {
    RenderTexture::onEnter();
    if (enableDaub) touchDispatcher()->addTargetedHandler(this, kOnStagePriority, false);
}

void DaubSprite::onExit() {
    if (enableDaub) touchDispatcher()->removeHandler(this);
    RenderTexture::onExit();
}
