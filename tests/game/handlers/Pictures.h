#pragma once
// Small pictures written as PNG files for handler and effect tests (a GL context makes them textures).
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/base/Color.h"
#include "engine/render/Image.h"
#include "support/PixelImage.h"

namespace testpictures {

using testimage::PixelFn;

// Writes a w x h picture to `path`, making its folders.
inline void write(const std::string& path, int w, int h, const PixelFn& pixel) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    testimage::makeImage(w, h, pixel)->saveToPNG(path);
}

inline void solid(const std::string& path, int w, int h, engine::Color4B c = {255, 255, 255, 255}) {
    write(path, w, h, [c](int, int) { return c; });
}

}  // namespace testpictures
