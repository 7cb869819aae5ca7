/*
 * Decodes PNG and JPEG bytes into RGBA pixels with premultiplied colours, and writes images back
 * as PNG. decode reads the size from the header, holds the format against the file's name and the
 * size against the limit, and only then runs the decoder. The decoder's size must match the
 * header's; after that a PNG is premultiplied and its coverage measured. The finished buffer is
 * moved, not copied, into an autoreleased Image, and a failure on the way gives null.
 */
#include "engine/render/Image.h"

#include <jpeglib.h>
#include <png.h>

#include <cctype>
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <vector>

#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"

namespace engine {

namespace {

// 64 MiB, the most readFile asks for from one file.
constexpr size_t kMaxFileBytes = 64u << 20;

enum class Format { Unknown, Png, Jpeg };

// A size of -1 means none was found, which keeps a broken header apart from one that says zero.
struct Header {
    Format format = Format::Unknown;
    long width = -1;
    long height = -1;
};

// The caller makes sure that many bytes are there, 4 at most for the result to hold them. The
// bytes 0x01 0x02 give 258.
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
        // The signature takes 8 bytes and the chunk length 4, so the type stands at 12, the width
        // at 16 and the height at 20: 24 bytes are enough.
        if (size >= 24 && std::memcmp(data + 12, "IHDR", 4) == 0) {
            h.width = readBigEndian(data + 16, 4);
            h.height = readBigEndian(data + 20, 4);
        }
        return h;
    }
    if (size >= 3 && data[0] == 0xff && data[1] == 0xd8 && data[2] == 0xff) {
        h.format = Format::Jpeg;
        // Starts after the two-byte start marker and steps from segment to segment until one
        // describes the frame.
        size_t i = 2;
        while (i + 4 <= size) {
            // Not at a marker, so the walk has lost its place; the size stays -1 and decode calls
            // the header corrupt.
            if (data[i] != 0xff) return h;
            uint8_t marker = data[i + 1];
            if (marker == 0xff) {  // fill byte
                ++i;
                continue;
            }
            // These markers stand alone, with no length after them to skip by.
            if (marker == 0xd8 || marker == 0x01 || (marker >= 0xd0 && marker <= 0xd7)) {
                i += 2;
                continue;
            }
            size_t length = readBigEndian(data + i + 2, 2);
            // 0xc4, 0xc8 and 0xcc lie in the range of the frame markers but do not begin a frame.
            bool startOfFrame =
                marker >= 0xc0 && marker <= 0xcf && marker != 0xc4 && marker != 0xc8 && marker != 0xcc;
            if (startOfFrame) {
                // Behind the marker and the length comes one precision byte, then the height at 5
                // and the width at 7, the other way round from PNG.
                if (i + 9 <= size) {
                    h.height = readBigEndian(data + i + 5, 2);
                    h.width = readBigEndian(data + i + 7, 2);
                }
                return h;
            }
            // The length counts its own two bytes but not the marker's, so less than 2 is broken,
            // and a length of 16 moves on by 18.
            if (length < 2) return h;
            i += 2 + length;
        }
    }
    return h;
}

// Premultiplies in place; true when every pixel was opaque (nothing to change).
bool premultiply(uint8_t* p, size_t pixels) {
    bool opaque = true;
    for (size_t i = 0; i < pixels; ++i, p += 4) {
        unsigned a = p[3];
        if (a == 255) continue;
        opaque = false;
        // Adding 127 rounds to the nearest value: 200 at alpha 128 gives (25600 + 127) / 255 =
        // 100. At alpha 0 the colour becomes 0.
        p[0] = static_cast<uint8_t>((p[0] * a + 127) / 255);
        p[1] = static_cast<uint8_t>((p[1] * a + 127) / 255);
        p[2] = static_cast<uint8_t>((p[2] * a + 127) / 255);
    }
    return opaque;
}

// Looks without changing anything, for raw pixels, whose colours are taken as they come.
bool allOpaque(const uint8_t* p, size_t pixels) {
    for (size_t i = 0; i < pixels; ++i)
        if (p[i * 4 + 3] != 255) return false;
    return true;
}

// libjpeg reports a fatal error by calling error_exit, which must not return: jump back to the decoder.
struct JpegErrors {
    // Must stay the first member: libjpeg keeps a pointer to it, which the handlers cast back to
    // the whole struct.
    jpeg_error_mgr manager;
    std::jmp_buf jump;
    char message[JMSG_LENGTH_MAX] = {};
};

void jpegFatal(j_common_ptr info) {
    auto* errors = reinterpret_cast<JpegErrors*>(info->err);
    info->err->format_message(info, errors->message);
    // Lands in decodeJpeg's setjmp, which then returns 1. The message is written first, as the
    // decoder is destroyed there.
    std::longjmp(errors->jump, 1);
}

// Warnings (damaged data, a truncated file) are counted and the first one kept, not printed.
void jpegMessage(j_common_ptr info, int level) {
    auto* errors = reinterpret_cast<JpegErrors*>(info->err);
    // libjpeg gives warnings a negative level; trace messages have 0 or more and are dropped.
    if (level < 0) {
        if (errors->manager.num_warnings++ == 0) info->err->format_message(info, errors->message);
    }
}

// The format a file's name promises (.png, .jpg, .jpeg, any case); Unknown for any other name.
Format formatNamed(const std::string& name) {
    std::string extension = std::filesystem::path(name).extension().string();
    // tolower is undefined for negative values, which a plain char outside ASCII may be, hence the
    // cast to unsigned char.
    for (char& c : extension) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (extension == ".png") return Format::Png;
    if (extension == ".jpg" || extension == ".jpeg") return Format::Jpeg;
    return Format::Unknown;
}

bool decodePng(const uint8_t* data, size_t size, const std::string& nameForLog, Image::Pixels& out);
bool decodeJpeg(const uint8_t* data, size_t size, const std::string& nameForLog, Image::Pixels& out);

}  // namespace

std::vector<uint8_t> Image::readFile(const std::string& path) {
    const std::string full = FileUtils::getInstance()->fullPathForFilename(path);
    std::vector<uint8_t> bytes;
    // An empty path means the search found no such file, and no read is tried.
    const FileUtils::ReadStatus status =
        full.empty() ? FileUtils::ReadStatus::Missing : FileUtils::readWholeFile(full, kMaxFileBytes, bytes);
    if (status == FileUtils::ReadStatus::Missing) HW_LOGW("image: file not found: %s", path.c_str());
    if (status == FileUtils::ReadStatus::Ok && bytes.empty()) HW_LOGW("image: empty file: %s", path.c_str());
    if (status == FileUtils::ReadStatus::TooLarge) HW_LOGW("file too large or unreadable: %s", full.c_str());
    if (status == FileUtils::ReadStatus::ReadFailed) HW_LOGW("could not read file: %s", full.c_str());
    return bytes;
}

Image* Image::createWithFile(const std::string& path) {
    std::vector<uint8_t> data = readFile(path);
    if (data.empty()) return nullptr;
    return createWithEncodedData(data.data(), data.size(), path);
}

// The header checks of decode, without decoding or logging. width and height are written only when
// it returns true; a size that was not found is -1 and fails the test for 0 or less.
bool Image::probeSize(const uint8_t* data, size_t size, const std::string& name, int& width, int& height) {
    if (!data || size == 0) return false;
    Header header = probeHeader(data, size);
    const Format named = formatNamed(name);
    if (header.format == Format::Unknown || (named != Format::Unknown && named != header.format) ||
        header.width <= 0 || header.height <= 0 || header.width > kMaxDimension ||
        header.height > kMaxDimension)
        return false;
    width = static_cast<int>(header.width);
    height = static_cast<int>(header.height);
    return true;
}

Image* Image::createWithEncodedData(const uint8_t* data, size_t size, const std::string& nameForLog) {
    Pixels pixels;
    if (!decode(data, size, nameForLog, pixels)) return nullptr;
    return createWithPixels(std::move(pixels));
}

// Takes over the caller's buffer, so a large picture is not copied. Pixels that were not allocated
// give null.
Image* Image::createWithPixels(Pixels&& pixels) {
    if (!pixels.data) return nullptr;
    auto* image = new Image();
    image->pixels_ = std::move(pixels);
    image->autorelease();
    return image;
}

void Image::Pixels::allocate(int w, int h) {
    width = w;
    height = h;
    // Widened before multiplying: 30000 by 30000 pixels take 3600000000 bytes, more than a 32-bit
    // int holds.
    length = static_cast<size_t>(w) * static_cast<size_t>(h) * 4;
    data.allocate(length);
}

void Image::Pixels::makeStandIn(int w, int h) {
    allocate(w, h);
    // Every byte becomes 160, an even grey; the loop below then raises each fourth byte, the
    // alpha, to 255.
    std::memset(data.get(), 160, length);
    for (size_t i = 3; i < length; i += 4) data[i] = 255;
    opaque = true;
    // This object may have held another picture before, whose coverage would no longer fit.
    coverage = {};
}

bool Image::decode(const uint8_t* data, size_t size, const std::string& nameForLog, Pixels& out) {
    if (!data || size == 0) {
        HW_LOGW("image: empty file: %s", nameForLog.c_str());
        return false;
    }
    Header header = probeHeader(data, size);
    if (header.format == Format::Unknown) {
        HW_LOGW("image: not a PNG or JPEG picture: %s", nameForLog.c_str());
        return false;
    }
    // Decoded as the name says: bytes of another kind are refused rather than handed to whichever decoder
    // their first bytes please.
    const Format named = formatNamed(nameForLog);
    if (named != Format::Unknown && named != header.format) {
        HW_LOGW("image: named as a %s picture but holds a %s one, refused: %s",
                named == Format::Png ? "PNG" : "JPEG", header.format == Format::Png ? "PNG" : "JPEG",
                nameForLog.c_str());
        return false;
    }
    // Negative when probeHeader found no size or, where long has 32 bits, when a PNG claims
    // 2147483648 or more.
    if (header.width < 0 || header.height < 0) {
        HW_LOGW("image: corrupt header: %s", nameForLog.c_str());
        return false;
    }
    if (header.width == 0 || header.height == 0) {
        HW_LOGW("image: zero size (%ldx%ld): %s", header.width, header.height, nameForLog.c_str());
        return false;
    }
    if (header.width > kMaxDimension || header.height > kMaxDimension) {
        HW_LOGW("image: %ldx%ld is larger than %dx%d, refused: %s", header.width, header.height,
                kMaxDimension, kMaxDimension, nameForLog.c_str());
        return false;
    }
    // Decoded into a local, so `out` keeps what it held if a later step fails.
    Pixels pixels;
    bool decoded = header.format == Format::Png ? decodePng(data, size, nameForLog, pixels)
                                                : decodeJpeg(data, size, nameForLog, pixels);
    // The limit was checked on the header's size, so a picture that decodes to another size is
    // refused.
    if (!decoded || pixels.width != header.width || pixels.height != header.height) {
        if (decoded) HW_LOGW("image: decoded size differs from its header: %s", nameForLog.c_str());
        return false;
    }
    // A JPEG has no alpha: nothing to premultiply or look for.
    if (header.format == Format::Png) {
        // PNG stores straight colours, while the default blend function expects premultiplied
        // ones. Coverage is measured just for a picture with some transparency.
        pixels.opaque = premultiply(pixels.data.get(), static_cast<size_t>(pixels.width) * pixels.height);
        if (!pixels.opaque)
            pixels.coverage = TexelCoverage::measure(pixels.data.get(), pixels.width, pixels.height);
    }
    out = std::move(pixels);
    return true;
}

namespace {

bool decodePng(const uint8_t* data, size_t size, const std::string& nameForLog, Image::Pixels& out) {
    // libpng's simplified reader reports errors in the struct instead of printing them.
    png_image png;
    // libpng wants the struct zeroed, with the version set, before its first call.
    std::memset(&png, 0, sizeof png);
    png.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&png, data, size)) {
        HW_LOGW("image: cannot decode %s: %s", nameForLog.c_str(), png.message);
        png_image_free(&png);
        return false;
    }
    // Set between the two read calls: libpng converts whatever the file holds, palette or grey
    // included, to four bytes a pixel, which is what allocate makes room for.
    png.format = PNG_FORMAT_RGBA;
    out.allocate(static_cast<int>(png.width), static_cast<int>(png.height));
    // A row stride of 0 means rows packed without gaps, top row first.
    if (!png_image_finish_read(&png, nullptr, out.data.get(), 0, nullptr)) {
        HW_LOGW("image: cannot decode %s: %s", nameForLog.c_str(), png.message);
        png_image_free(&png);
        return false;
    }
    // A finished read has already released what libpng held, so there is nothing to free here.
    return true;
}

bool decodeJpeg(const uint8_t* data, size_t size, const std::string& nameForLog, Image::Pixels& out) {
    jpeg_decompress_struct info;
    JpegErrors errors;
    // The default handlers are filled in first and two of them replaced after. This comes before
    // jpeg_create_decompress, which reports its own errors through them.
    info.err = jpeg_std_error(&errors.manager);
    errors.manager.error_exit = jpegFatal;
    errors.manager.emit_message = jpegMessage;
    // Returns 0 now, and 1 when jpegFatal jumps back. It stands before the first call that can
    // fail, as a jump needs this place to land.
    if (setjmp(errors.jump)) {
        HW_LOGW("image: cannot decode %s: %s", nameForLog.c_str(), errors.message);
        jpeg_destroy_decompress(&info);
        return false;
    }
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, data, static_cast<unsigned long>(size));
    jpeg_read_header(&info, TRUE);
    // The frame the decoder takes may not be the one the size check read (a file with two): check its size
    // before anything is allocated for it.
    if (info.image_width > static_cast<JDIMENSION>(Image::kMaxDimension) ||
        info.image_height > static_cast<JDIMENSION>(Image::kMaxDimension)) {
        HW_LOGW("image: %ux%u is larger than %dx%d, refused: %s", info.image_width, info.image_height,
                Image::kMaxDimension, Image::kMaxDimension, nameForLog.c_str());
        jpeg_destroy_decompress(&info);
        return false;
    }
    // Straight into the final RGBA rows, alpha 255: no conversion pass and no copy.
    info.out_color_space = JCS_EXT_RGBA;
    jpeg_start_decompress(&info);
    // The rows below are counted at 4 bytes a pixel; any other layout would not fit the buffer.
    if (info.output_components != 4) {
        HW_LOGW("image: cannot decode %s: unexpected colour layout", nameForLog.c_str());
        jpeg_destroy_decompress(&info);
        return false;
    }
    out.allocate(static_cast<int>(info.output_width), static_cast<int>(info.output_height));
    const size_t row = static_cast<size_t>(out.width) * 4;
    while (info.output_scanline < info.output_height) {
        // output_scanline is the number of rows done so far, so each row lands under the last: at
        // width 10, row 3 starts at byte 120.
        JSAMPROW rows[1] = {out.data.get() + row * info.output_scanline};
        jpeg_read_scanlines(&info, rows, 1);
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    // A damaged or cut-short file still gives every row (the missing ones grey): say so, once.
    if (errors.manager.num_warnings > 0)
        HW_LOGW("image: damaged JPEG data in %s: %s", nameForLog.c_str(), errors.message);
    // Set here because decode looks for transparency in PNG pictures alone.
    out.opaque = true;
    return true;
}

}  // namespace

// Copies the pixels, so the caller keeps its buffer. It must hold width * height * 4 bytes in
// packed rows; the colours are stored as given, without premultiplying.
Image* Image::createWithRGBA(int width, int height, const uint8_t* pixels) {
    if (width <= 0 || height <= 0 || width > kMaxDimension || height > kMaxDimension || !pixels) {
        HW_LOGW("image: bad raw pixel size %dx%d", width, height);
        return nullptr;
    }
    Pixels copy;
    copy.allocate(width, height);
    std::memcpy(copy.data.get(), pixels, copy.length);
    copy.opaque = allOpaque(copy.data.get(), static_cast<size_t>(width) * height);
    return createWithPixels(std::move(copy));
}

bool Image::saveToPNG(const std::string& path) const {
    if (pixels_.length == 0) {
        HW_LOGW("image: nothing to save to %s", path.c_str());
        return false;
    }
    // A copy to work on: PNG wants straight colours, and the image must keep its premultiplied
    // ones.
    std::vector<uint8_t> straight(pixels_.data.get(), pixels_.data.get() + pixels_.length);
    for (size_t i = 0; i < straight.size(); i += 4) {
        unsigned a = straight[i + 3];
        if (a == 255) continue;
        for (int c = 0; c < 3; ++c) {
            // Undoes premultiply, rounding to nearest: 100 at alpha 128 gives (25500 + 64) / 128 =
            // 199, where 200 may have gone in. At alpha 0 the colour is lost and black is written.
            // A colour above its alpha, such as 200 at alpha 100, would give 510 and is cut to
            // 255.
            unsigned v = a == 0 ? 0 : (straight[i + c] * 255u + a / 2) / a;
            straight[i + c] = static_cast<uint8_t>(v > 255 ? 255 : v);
        }
    }
    png_image png;
    std::memset(&png, 0, sizeof png);
    png.version = PNG_IMAGE_VERSION;
    png.width = static_cast<png_uint_32>(pixels_.width);
    png.height = static_cast<png_uint_32>(pixels_.height);
    png.format = PNG_FORMAT_RGBA;
    // The first 0 asks for no conversion to 8 bits, as the data has 8 already; the second means
    // packed rows.
    if (!png_image_write_to_file(&png, path.c_str(), 0, straight.data(), 0, nullptr)) {
        HW_LOGW("image: cannot write %s: %s", path.c_str(), png.message);
        png_image_free(&png);
        return false;
    }
    return true;
}

}  // namespace engine
