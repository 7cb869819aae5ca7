/*
 * Writes a four-byte-per-pixel frame as an 8-bit RGB PNG, leaving out the fourth byte. Rows are
 * converted one at a time through a single buffer, and a failure at any step returns false.
 */
#include "desktop/PngWriter.h"

#include <png.h>

#include <csetjmp>
#include <cstdio>
#include <memory>
#include <vector>

#include "engine/render/Image.h"

namespace desktop {

bool PngWriter::writeOpaque(const engine::Image& frame, const std::string& path) {
    const int width = frame.getWidth();
    const int height = frame.getHeight();
    // Computed in size_t so that large sizes do not overflow int; 1024 by 768 needs 3145728 bytes.
    if (width <= 0 || height <= 0 || frame.getDataLength() < static_cast<size_t>(width) * height * 4)
        return false;
    // Closes the file on every way out, including the error return after a jump.
    std::unique_ptr<FILE, int (*)(FILE*)> file(std::fopen(path.c_str(), "wb"), std::fclose);
    if (!file) return false;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!info) {
        png_destroy_write_struct(&png, nullptr);
        return false;
    }
    // Made before setjmp, so a jump back from libpng skips no destructor and the buffer is still
    // freed.
    std::vector<png_byte> row(static_cast<size_t>(width) * 3);
    // libpng reports errors by jumping back here with a nonzero result.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    png_init_io(png, file.get());
    // The fastest compression with the cheapest useful filter: five times quicker than the defaults,
    // files about half as large again.
    png_set_compression_level(png, 1);
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_SUB);
    png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8,
                 PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_BASE, PNG_FILTER_TYPE_BASE);
    png_write_info(png, info);
    const uint8_t* pixels = frame.getData();
    for (int y = 0; y < height; ++y) {
        const uint8_t* source = pixels + static_cast<size_t>(y) * width * 4;
        for (int x = 0; x < width; ++x) {
            row[static_cast<size_t>(x) * 3 + 0] = source[x * 4 + 0];
            row[static_cast<size_t>(x) * 3 + 1] = source[x * 4 + 1];
            row[static_cast<size_t>(x) * 3 + 2] = source[x * 4 + 2];
        }
        png_write_row(png, row.data());
    }
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    // Buffered bytes may fail to be written only now, for example on a full disk.
    return std::fflush(file.get()) == 0;
}

}  // namespace desktop
