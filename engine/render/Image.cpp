#include "engine/render/Image.h"

#include <SDL.h>
#include <SDL_image.h>
#include <png.h>

#include <cstring>
#include <filesystem>

#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"

namespace engine {

namespace {

constexpr size_t kMaxFileBytes = 64u << 20;

enum class Format { Unknown, Png, Jpeg };

struct Header {
    Format format = Format::Unknown;
    long width = -1;
    long height = -1;
};

uint32_t readBigEndian(const uint8_t* p, int bytes) {
    uint32_t v = 0;
    for (int i = 0; i < bytes; ++i) v = (v << 8) | p[i];
    return v;
}

// The picture's size from its header alone, so that absurd sizes are refused before decoding.
Header probeHeader(const uint8_t* data, size_t size) {
    Header h;
    static const uint8_t kPngSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    if (size >= 8 && std::memcmp(data, kPngSignature, 8) == 0) {
        h.format = Format::Png;
        if (size >= 24 && std::memcmp(data + 12, "IHDR", 4) == 0) {
            h.width = readBigEndian(data + 16, 4);
            h.height = readBigEndian(data + 20, 4);
        }
        return h;
    }
    if (size >= 3 && data[0] == 0xff && data[1] == 0xd8 && data[2] == 0xff) {
        h.format = Format::Jpeg;
        size_t i = 2;
        while (i + 4 <= size) {
            if (data[i] != 0xff) return h;
            uint8_t marker = data[i + 1];
            if (marker == 0xff) {  // fill byte
                ++i;
                continue;
            }
            if (marker == 0xd8 || marker == 0x01 || (marker >= 0xd0 && marker <= 0xd7)) {
                i += 2;
                continue;
            }
            size_t length = readBigEndian(data + i + 2, 2);
            bool startOfFrame =
                marker >= 0xc0 && marker <= 0xcf && marker != 0xc4 && marker != 0xc8 && marker != 0xcc;
            if (startOfFrame) {
                if (i + 9 <= size) {
                    h.height = readBigEndian(data + i + 5, 2);
                    h.width = readBigEndian(data + i + 7, 2);
                }
                return h;
            }
            if (length < 2) return h;
            i += 2 + length;
        }
    }
    return h;
}

void premultiply(uint8_t* p, size_t pixels) {
    for (size_t i = 0; i < pixels; ++i, p += 4) {
        unsigned a = p[3];
        if (a == 255) continue;
        p[0] = static_cast<uint8_t>((p[0] * a + 127) / 255);
        p[1] = static_cast<uint8_t>((p[1] * a + 127) / 255);
        p[2] = static_cast<uint8_t>((p[2] * a + 127) / 255);
    }
}

}  // namespace

Image* Image::createWithFile(const std::string& path) {
    FileUtils* files = FileUtils::getInstance();
    std::string full = files->fullPathForFilename(path);
    std::error_code ec;
    if (full.empty() || !std::filesystem::is_regular_file(full, ec)) {
        HW_LOGW("image: file not found: %s", path.c_str());
        return nullptr;
    }
    if (std::filesystem::file_size(full, ec) == 0 && !ec) {
        HW_LOGW("image: empty file: %s", path.c_str());
        return nullptr;
    }
    std::vector<uint8_t> data = files->getDataFromFile(full, kMaxFileBytes);
    if (data.empty()) return nullptr;  // FileUtils logged why
    return createWithEncodedData(data.data(), data.size(), path);
}

Image* Image::createWithEncodedData(const uint8_t* data, size_t size, const std::string& nameForLog) {
    if (!data || size == 0) {
        HW_LOGW("image: empty file: %s", nameForLog.c_str());
        return nullptr;
    }
    Header header = probeHeader(data, size);
    if (header.format == Format::Unknown) {
        HW_LOGW("image: not a PNG or JPEG picture: %s", nameForLog.c_str());
        return nullptr;
    }
    if (header.width < 0 || header.height < 0) {
        HW_LOGW("image: corrupt header: %s", nameForLog.c_str());
        return nullptr;
    }
    if (header.width == 0 || header.height == 0) {
        HW_LOGW("image: zero size (%ldx%ld): %s", header.width, header.height, nameForLog.c_str());
        return nullptr;
    }
    if (header.width > kMaxDimension || header.height > kMaxDimension) {
        HW_LOGW("image: %ldx%ld is larger than %dx%d, refused: %s", header.width, header.height,
                kMaxDimension, kMaxDimension, nameForLog.c_str());
        return nullptr;
    }
    auto* image = new Image();
    bool decoded = header.format == Format::Png ? image->decodePng(data, size, nameForLog)
                                                : image->decodeWithSdl(data, size, nameForLog);
    if (!decoded || image->width_ != header.width || image->height_ != header.height) {
        if (decoded) HW_LOGW("image: decoded size differs from its header: %s", nameForLog.c_str());
        delete image;
        return nullptr;
    }
    premultiply(image->pixels_.data(), static_cast<size_t>(image->width_) * image->height_);
    image->autorelease();
    return image;
}

bool Image::decodePng(const uint8_t* data, size_t size, const std::string& nameForLog) {
    // libpng's simplified reader reports errors in the struct instead of printing them.
    png_image png;
    std::memset(&png, 0, sizeof png);
    png.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&png, data, size)) {
        HW_LOGW("image: cannot decode %s: %s", nameForLog.c_str(), png.message);
        png_image_free(&png);
        return false;
    }
    png.format = PNG_FORMAT_RGBA;
    width_ = static_cast<int>(png.width);
    height_ = static_cast<int>(png.height);
    pixels_.resize(PNG_IMAGE_SIZE(png));
    if (!png_image_finish_read(&png, nullptr, pixels_.data(), 0, nullptr)) {
        HW_LOGW("image: cannot decode %s: %s", nameForLog.c_str(), png.message);
        png_image_free(&png);
        return false;
    }
    return true;
}

bool Image::decodeWithSdl(const uint8_t* data, size_t size, const std::string& nameForLog) {
    SDL_RWops* rw = SDL_RWFromConstMem(data, static_cast<int>(size));
    SDL_Surface* decoded = rw ? IMG_Load_RW(rw, 1) : nullptr;
    if (!decoded) {
        HW_LOGW("image: cannot decode %s: %s", nameForLog.c_str(), IMG_GetError());
        return false;
    }
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(decoded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(decoded);
    if (!rgba) {
        HW_LOGW("image: cannot convert %s: %s", nameForLog.c_str(), SDL_GetError());
        return false;
    }
    width_ = rgba->w;
    height_ = rgba->h;
    const size_t row = static_cast<size_t>(rgba->w) * 4;
    pixels_.resize(row * rgba->h);
    SDL_LockSurface(rgba);
    for (int y = 0; y < rgba->h; ++y) {
        std::memcpy(&pixels_[row * y],
                    static_cast<const uint8_t*>(rgba->pixels) + static_cast<size_t>(rgba->pitch) * y, row);
    }
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return true;
}

Image* Image::createWithRGBA(int width, int height, const uint8_t* pixels) {
    if (width <= 0 || height <= 0 || width > kMaxDimension || height > kMaxDimension || !pixels) {
        HW_LOGW("image: bad raw pixel size %dx%d", width, height);
        return nullptr;
    }
    auto* image = new Image();
    image->width_ = width;
    image->height_ = height;
    image->pixels_.assign(pixels, pixels + static_cast<size_t>(width) * height * 4);
    image->autorelease();
    return image;
}

bool Image::saveToPNG(const std::string& path) const {
    if (pixels_.empty()) {
        HW_LOGW("image: nothing to save to %s", path.c_str());
        return false;
    }
    std::vector<uint8_t> straight(pixels_);
    for (size_t i = 0; i < straight.size(); i += 4) {
        unsigned a = straight[i + 3];
        if (a == 255) continue;
        for (int c = 0; c < 3; ++c) {
            unsigned v = a == 0 ? 0 : (straight[i + c] * 255u + a / 2) / a;
            straight[i + c] = static_cast<uint8_t>(v > 255 ? 255 : v);
        }
    }
    png_image png;
    std::memset(&png, 0, sizeof png);
    png.version = PNG_IMAGE_VERSION;
    png.width = static_cast<png_uint_32>(width_);
    png.height = static_cast<png_uint_32>(height_);
    png.format = PNG_FORMAT_RGBA;
    if (!png_image_write_to_file(&png, path.c_str(), 0, straight.data(), 0, nullptr)) {
        HW_LOGW("image: cannot write %s: %s", path.c_str(), png.message);
        png_image_free(&png);
        return false;
    }
    return true;
}

}  // namespace engine
