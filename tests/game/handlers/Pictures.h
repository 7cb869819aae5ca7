#pragma once
// Small pictures written as PNG files for handler and effect tests (a GL context makes them textures).
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/base/Color.h"
#include "engine/render/Image.h"

namespace testpictures {

using PixelFn = std::function<engine::Color4B(int x, int yFromTop)>;

// Writes a w x h picture to `path`, making its folders.
inline void write(const std::string& path, int w, int h, const PixelFn& pixel) {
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
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    engine::Image::createWithRGBA(w, h, px.data())->saveToPNG(path);
}

inline void solid(const std::string& path, int w, int h, engine::Color4B c = {255, 255, 255, 255}) {
    write(path, w, h, [c](int, int) { return c; });
}

}  // namespace testpictures
