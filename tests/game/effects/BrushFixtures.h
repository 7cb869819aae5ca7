#pragma once
// Small pictures made in memory for the brush and daub-sprite tests, and the GL set-up they need.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <vector>

#include "Depends/Scribble/Scribble.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Color.h"
#include "engine/render/GLStateCache.h"
#include "engine/render/Image.h"
#include "engine/render/ShaderCache.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Sprite.h"
#include "support/PixelImage.h"

namespace brushtest {

using testimage::makeImage;
using testimage::PixelFn;

inline engine::Sprite* makeSprite(int w, int h, const PixelFn& pixel) {
    engine::Texture2D* texture = engine::Texture2D::createWithImage(makeImage(w, h, pixel));
    return texture ? engine::Sprite::createWithTexture(texture) : nullptr;
}

inline engine::Sprite* solidSprite(int w, int h, engine::Color4B c) {
    return makeSprite(w, h, [c](int, int) { return c; });
}

// A 96-point brush, opaque only in its central `core` x `core` pixels (so a dab marks a small spot
// while the stroke step stays 96 / 4 = 24).
inline engine::Sprite* coreBrush(int core) {
    const int lo = (96 - core) / 2, hi = lo + core;
    return makeSprite(96, 96, [lo, hi](int x, int y) {
        const bool in = x >= lo && x < hi && y >= lo && y < hi;
        return in ? engine::Color4B{255, 255, 255, 255} : engine::Color4B{0, 0, 0, 0};
    });
}

// A brush as the activities set it up: program, solid dabs, target threshold 0, erase.
inline void setUpAsActivities(Scribble& scribble) {
    scribble.setBrushShader();
    scribble.setTargetSolid(true);
    scribble.setTargetAlphaTestValue(0);
    scribble.setBrushType(ScribbleBrushTypeErase);
}

class GLFixture : public testing::Test {
protected:
    void SetUp() override {
        if (!engine::ShaderCache::getInstance()->getProgram(engine::ShaderCache::kPositionTextureColor))
            engine::ShaderCache::getInstance()->loadDefaultPrograms();
        engine::GLStateCache::invalidate();
    }
    void TearDown() override { engine::AutoreleasePool::getInstance()->drain(); }
};

}  // namespace brushtest
