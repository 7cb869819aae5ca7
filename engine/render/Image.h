#pragma once
// Decoded pixels: RGBA, 8 bits a channel, rows top to bottom, colour premultiplied by alpha.
// PNG and JPEG files are decoded; sizes over 4096 x 4096 are refused before any pixel is allocated.
// A missing, empty or corrupt file logs one line and gives no image.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/render/PixelBuffer.h"
#include "engine/render/TexelCoverage.h"

namespace engine {

class Image : public Ref {
public:
    static constexpr int kMaxDimension = 4096;

    // Decoded pixels without a Ref around them: what a worker thread makes and hands over.
    struct Pixels {
        int width = 0;
        int height = 0;
        PixelBuffer data;
        size_t length = 0;
        bool opaque = false;
        // Where a decoded picture with some transparency is clear, opaque or in between.
        TexelCoverage coverage;
        // Room for width x height pixels, not cleared: the decoder writes every byte.
        void allocate(int w, int h);
        // A plain opaque grey picture of w x h, what shows in place of one that could not be decoded.
        void makeStandIn(int w, int h);
    };

    // An autoreleased image decoded from a resource name or absolute path, or null.
    static Image* createWithFile(const std::string& path);
    // An autoreleased image decoded from encoded bytes (PNG or JPEG), or null.
    static Image* createWithEncodedData(const uint8_t* data, size_t size, const std::string& nameForLog);
    // An autoreleased image holding raw RGBA pixels (copied), rows top to bottom, already premultiplied.
    static Image* createWithRGBA(int width, int height, const uint8_t* pixels);
    // An autoreleased image taking over decoded pixels, or null when there are none.
    static Image* createWithPixels(Pixels&& pixels);
    // Decodes encoded bytes as createWithEncodedData does (the same checks and log lines) into `out`;
    // false when there is no picture. Touches nothing shared but the log: safe on a worker thread that
    // holds its log lines (Log::holdOnThisThread).
    static bool decode(const uint8_t* data, size_t size, const std::string& nameForLog, Pixels& out);
    // The picture's size from its header alone; false (nothing logged) when decode would refuse the
    // header or the kind of picture its name promises, which decode then says.
    static bool probeSize(const uint8_t* data, size_t size, const std::string& name, int& width, int& height);
    // The encoded bytes of a resource name or absolute path; empty (logged) when the file is missing,
    // empty or cannot be read.
    static std::vector<uint8_t> readFile(const std::string& path);

    int getWidth() const { return pixels_.width; }
    int getHeight() const { return pixels_.height; }
    // width * height * 4 bytes.
    const uint8_t* getData() const { return pixels_.data.get(); }
    uint8_t* getData() { return pixels_.data.get(); }
    size_t getDataLength() const { return pixels_.length; }
    // The RGBA of pixel (x, y), y counted from the top row.
    const uint8_t* pixelAt(int x, int y) const {
        return &pixels_.data[(static_cast<size_t>(y) * pixels_.width + x) * 4];
    }
    // Every pixel has alpha 255 (a JPEG always; a PNG or raw pixels when they say so), known without a
    // second look at the pixels.
    bool isOpaque() const { return pixels_.opaque; }
    // Where it is clear, opaque or in between; measured for decoded pictures only (empty otherwise).
    const TexelCoverage& coverage() const { return pixels_.coverage; }

    // Writes a PNG (colours un-premultiplied). Returns false (and logs) on failure.
    bool saveToPNG(const std::string& path) const;

private:
    Image() = default;
    Pixels pixels_;
};

}  // namespace engine
