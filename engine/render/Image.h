#pragma once
// Decoded pixels: RGBA, 8 bits a channel, rows top to bottom, colour premultiplied by alpha.
// PNG and JPEG files are decoded; sizes over 4096 x 4096 are refused before any pixel is allocated.
// A missing, empty or corrupt file logs one line and gives no image.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/Ref.h"

namespace engine {

class Image : public Ref {
public:
    static constexpr int kMaxDimension = 4096;

    // An autoreleased image decoded from a resource name or absolute path, or null.
    static Image* createWithFile(const std::string& path);
    // An autoreleased image decoded from encoded bytes (PNG or JPEG), or null.
    static Image* createWithEncodedData(const uint8_t* data, size_t size, const std::string& nameForLog);
    // An autoreleased image holding raw RGBA pixels (copied), rows top to bottom, already premultiplied.
    static Image* createWithRGBA(int width, int height, const uint8_t* pixels);

    int getWidth() const { return width_; }
    int getHeight() const { return height_; }
    // width * height * 4 bytes.
    const uint8_t* getData() const { return pixels_.data(); }
    uint8_t* getData() { return pixels_.data(); }
    size_t getDataLength() const { return pixels_.size(); }
    // The RGBA of pixel (x, y), y counted from the top row.
    const uint8_t* pixelAt(int x, int y) const { return &pixels_[(static_cast<size_t>(y) * width_ + x) * 4]; }

    // Writes a PNG (colours un-premultiplied). Returns false (and logs) on failure.
    bool saveToPNG(const std::string& path) const;

private:
    Image() = default;
    bool decodePng(const uint8_t* data, size_t size, const std::string& nameForLog);
    bool decodeWithSdl(const uint8_t* data, size_t size, const std::string& nameForLog);
    int width_ = 0;
    int height_ = 0;
    std::vector<uint8_t> pixels_;
};

}  // namespace engine
