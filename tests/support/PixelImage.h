#pragma once
// Small pictures and textures made in memory from a function of their pixels, for tests.
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/base/Color.h"
#include "engine/render/Image.h"
#include "engine/render/Texture2D.h"

namespace testimage {

// The colour of pixel (x, y), y counted from the top row; premultiplied, as images hold them.
using PixelFn = std::function<engine::Color4B(int x, int yFromTop)>;

// An autoreleased w x h image of `pixel`.
inline engine::Image* makeImage(int w, int h, const PixelFn& pixel) {
    std::vector<uint8_t> px(static_cast<size_t>(w) * h * 4);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const engine::Color4B c = pixel(x, y);
            uint8_t* p = &px[(static_cast<size_t>(y) * w + x) * 4];
            p[0] = c.r;
            p[1] = c.g;
            p[2] = c.b;
            p[3] = c.a;
        }
    }
    return engine::Image::createWithRGBA(w, h, px.data());
}

// An autoreleased w x h texture of one colour.
inline engine::Texture2D* solidTexture(engine::Color4B c, int w = 8, int h = 8) {
    return engine::Texture2D::createWithImage(makeImage(w, h, [c](int, int) { return c; }));
}

}  // namespace testimage
