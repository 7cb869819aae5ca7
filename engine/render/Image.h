#pragma once
// Decoded pixels: RGBA, 8 bits a channel, rows top to bottom, colour premultiplied by alpha.
// PNG and JPEG files are decoded; sizes over 4096 x 4096 are refused before any pixel is allocated.
// A missing, empty or corrupt file logs one line and gives no image.
#include <cstdint>
#include <memory>
#include <string>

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
    const uint8_t* getData() const { return pixels_.get(); }
    uint8_t* getData() { return pixels_.get(); }
    size_t getDataLength() const { return length_; }
    // The RGBA of pixel (x, y), y counted from the top row.
    const uint8_t* pixelAt(int x, int y) const { return &pixels_[(static_cast<size_t>(y) * width_ + x) * 4]; }
    // Every pixel has alpha 255 (a JPEG always; a PNG or raw pixels when they say so), known without a
    // second look at the pixels.
    bool isOpaque() const { return opaque_; }

    // Writes a PNG (colours un-premultiplied). Returns false (and logs) on failure.
    bool saveToPNG(const std::string& path) const;

private:
    Image() = default;
    bool decodePng(const uint8_t* data, size_t size, const std::string& nameForLog);
    bool decodeJpeg(const uint8_t* data, size_t size, const std::string& nameForLog);
    // Room for width x height pixels, not cleared: the decoder writes every byte.
    void allocate(int width, int height);
    int width_ = 0;
    int height_ = 0;
    std::unique_ptr<uint8_t[]> pixels_;
    size_t length_ = 0;
    bool opaque_ = false;
};

}  // namespace engine
