/*
 * Feeds sound, damaged and mislabelled picture files to Image::createWithFile and checks the
 * pixels, or the null result, together with the number of log lines. The helpers produce real PNG
 * and JPEG files in a temporary directory, then overwrite size fields or data bytes, so that a
 * case gets past the first signature check and fails deeper in the decoder. The fixture collects
 * only lines of warning level or above; a test clears them before each load it wants to count. The
 * tests never release the images they create: the autorelease pool does that when TearDown drains
 * it.
 */
#include "engine/render/Image.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "engine/base/AutoreleasePool.h"
#include "engine/base/Log.h"
#include "support/TempDir.h"

using namespace engine;

namespace {

using Bytes = std::vector<uint8_t>;

// The stream closes on return, so the file is complete for the next reader. Empty bytes still
// create a file, which the empty file case relies on.
void writeFile(const std::string& path, const Bytes& bytes) {
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// A file that cannot be opened gives an empty result, not an error.
Bytes readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), {});
}

// PNG stores its numbers with the highest byte first: 5000 is 0x1388 and becomes 00 00 13 88. The
// caller makes sure that four bytes exist from the given position.
void putBigEndian(Bytes& b, size_t at, uint32_t v) {
    for (int i = 0; i < 4; ++i) b[at + i] = static_cast<uint8_t>(v >> (24 - 8 * i));
}

// A real PNG of the given size, written through our own encoder, to damage afterwards.
Bytes validPng(const TempDir& dir, int w, int h) {
    // Alpha is 200 like the colours, so no colour exceeds its alpha and the pixels are valid as
    // premultiplied ones.
    std::vector<uint8_t> rgba(static_cast<size_t>(w) * h * 4, 200);
    Image* image = Image::createWithRGBA(w, h, rgba.data());
    const std::string path = dir.file("valid.png");
    EXPECT_TRUE(image->saveToPNG(path));
    return readFile(path);
}

// Eight signature bytes and the length and type of the header chunk, four each, put the width at
// byte 16 and the height at byte 20. The chunk's checksum keeps its old value.
Bytes pngClaiming(const TempDir& dir, uint32_t w, uint32_t h) {
    Bytes png = validPng(dir, 4, 4);
    putBigEndian(png, 16, w);
    putBigEndian(png, 20, h);
    return png;
}

// A JPEG whose start-of-frame claims w x h (the rest is what a real encoder wrote for a small picture).
Bytes jpegClaiming(const TempDir& dir, uint16_t w, uint16_t h) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 24, SDL_PIXELFORMAT_RGB24);
    const std::string path = dir.file("small.jpg");
    EXPECT_EQ(IMG_SaveJPG(s, path.c_str(), 90), 0);
    SDL_FreeSurface(s);
    Bytes jpg = readFile(path);
    // Starts behind the two-byte start-of-image marker and looks for a baseline (c0) or
    // progressive (c2) frame. After the marker come two bytes of length and one of precision, so
    // the height is at offset 5 and the width at offset 7, high byte first. The bound keeps offset
    // 8 inside the file.
    for (size_t i = 2; i + 9 < jpg.size(); ++i) {
        if (jpg[i] == 0xff && (jpg[i + 1] == 0xc0 || jpg[i + 1] == 0xc2)) {
            jpg[i + 5] = static_cast<uint8_t>(h >> 8);
            jpg[i + 6] = static_cast<uint8_t>(h);
            jpg[i + 7] = static_cast<uint8_t>(w >> 8);
            jpg[i + 8] = static_cast<uint8_t>(w);
            return jpg;
        }
    }
    ADD_FAILURE() << "no start-of-frame marker";
    return jpg;
}

class ImageTest : public testing::Test {
protected:
    void SetUp() override {
        Log::setStderrEnabled(false);
        Log::setListener([this](LogLevel level, const std::string& line) {
            // Lines below warning level are let go, so that ordinary messages do not upset the
            // counts.
            if (level >= LogLevel::Warning) lines_.push_back(line);
        });
    }
    void TearDown() override {
        Log::setListener({});
        Log::setStderrEnabled(true);
        AutoreleasePool::getInstance()->drain();
    }
    TempDir dir_;
    std::vector<std::string> lines_;
};

TEST_F(ImageTest, BadFilesGiveNoImageAndOneLogLine) {
    struct Case {
        const char* name;
        Bytes (*make)(const TempDir&);  // null: the file is not written at all
    };
    // The makers capture nothing, so they fit a plain function pointer; this is why the directory
    // is passed to them as an argument.
    const Case cases[] = {
        {"missing file", nullptr},
        {"empty file", [](const TempDir&) { return Bytes{}; }},
        {"not a picture", [](const TempDir&) { return Bytes{'h', 'e', 'l', 'l', 'o', '\n'}; }},
        {"png signature then garbage",
         [](const TempDir&) {
             Bytes b = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
             b.resize(200, 0x5a);
             return b;
         }},
        {"png cut after the header",
         [](const TempDir& d) {
             Bytes b = validPng(d, 64, 64);
             // The signature and header chunk take 8 + 25 = 33 bytes, so seven bytes of the next
             // chunk remain.
             b.resize(40);
             return b;
         }},
        {"png cut in its pixel data",
         [](const TempDir&) {
             Bytes b = readFile(std::string(HOUSEWORK_SOURCE_DIR) + "/Resources/Content/bedroom/mop.png");
             b.resize(b.size() / 2);
             return b;
         }},
        {"jpeg whose second frame claims 18696x17490 (found by fuzzing: 1.3 GB asked for)",
         [](const TempDir&) {
             return readFile(std::string(HOUSEWORK_TEST_DATA) + "/pictures/two-frames.jpg");
         }},
        {"png with damaged pixel data",
         [](const TempDir& d) {
             Bytes b = validPng(d, 64, 64);
             // Starts beyond the header, which ends at byte 33, and spares the last 12 bytes, the
             // closing chunk: size and ending stay valid while the data between is spoilt.
             for (size_t i = 45; i < b.size() - 12; ++i) b[i] ^= 0xa5;
             return b;
         }},
        {"png of zero width", [](const TempDir& d) { return pngClaiming(d, 0, 16); }},
        {"png claiming 5000x5000", [](const TempDir& d) { return pngClaiming(d, 5000, 5000); }},
        {"png claiming 4097x1", [](const TempDir& d) { return pngClaiming(d, 4097, 1); }},
        {"png claiming 4 billion rows", [](const TempDir& d) { return pngClaiming(d, 1, 0xffffffffu); }},
        {"jpeg claiming 5000x5000", [](const TempDir& d) { return jpegClaiming(d, 5000, 5000); }},
        {"jpeg cut short",
         [](const TempDir& d) {
             // The picture is 8x8 already, so this claims its true size and the cut is the only
             // damage.
             Bytes b = jpegClaiming(d, 8, 8);
             b.resize(b.size() / 3);
             return b;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Bytes bytes = c.make ? c.make(dir_) : Bytes{};
        // The name must match the content, because a mismatch is refused for that reason alone and
        // the damage would never be tested.
        const bool jpeg = bytes.size() > 2 && bytes[0] == 0xff && bytes[1] == 0xd8;
        const std::string path = dir_.file(jpeg ? "case.jpg" : "case.png");
        // The missing-file case writes nothing, so a file left at this path by another case would
        // be loaded in its place.
        std::remove(path.c_str());
        if (c.make) writeFile(path, bytes);
        lines_.clear();
        EXPECT_EQ(Image::createWithFile(path), nullptr);
        EXPECT_EQ(lines_.size(), 1u) << (lines_.empty() ? "" : lines_.front());
    }
}

TEST_F(ImageTest, APictureIsDecodedAsItsNameSaysAndAMismatchIsRefusedInOneLine) {
    const Bytes png = validPng(dir_, 8, 8);
    const Bytes jpeg = jpegClaiming(dir_, 8, 8);
    Bytes svg = {0xff, 0xd8, 0xff};  // a JPEG's first bytes, then a vector picture
    for (char c : std::string("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"8\" height=\"8\"/>"))
        svg.push_back(c);
    // The table refers to the three byte vectors without copying them. A capital extension counts
    // like a small one, and a JPEG signature does not let a vector picture through.
    const struct {
        const char* file;
        const Bytes& bytes;
        bool decodes;
    } cases[] = {
        {"picture.png", png, true},        {"picture.PNG", png, true},     {"photo.jpg", jpeg, true},
        {"photo.jpeg", jpeg, true},        {"png-inside.jpg", png, false}, {"jpeg-inside.png", jpeg, false},
        {"vector-inside.jpg", svg, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        writeFile(dir_.file(c.file), c.bytes);
        lines_.clear();
        Image* image = Image::createWithFile(dir_.file(c.file));
        EXPECT_EQ(image != nullptr, c.decodes);
        EXPECT_EQ(lines_.size(), c.decodes ? 0u : 1u) << (lines_.empty() ? "" : lines_.front());
        if (!lines_.empty()) {
            EXPECT_NE(lines_.front().find(c.file), std::string::npos) << lines_.front();
        }
    }
}

TEST_F(ImageTest, PngRoundTripKeepsPixelsAndPremultipliesAtLoad) {
    // Straight-alpha pixels as a PNG file holds them.
    const uint8_t straight[4 * 4] = {255, 0, 0, 255, 0, 255, 0, 128, 200, 100, 50, 0, 10, 20, 30, 64};
    const std::string path = dir_.file("roundtrip.png");
    // saveToPNG takes premultiplied pixels: premultiply first, as a loaded picture would be.
    uint8_t premultiplied[16];
    // Adding 127 before the division rounds to the nearest value: green 255 at alpha 128 gives
    // (32640 + 127) / 255 = 128. The third pixel has alpha 0 and loses its colour altogether, so
    // its 200, 100, 50 cannot come back.
    for (int i = 0; i < 16; i += 4) {
        for (int c = 0; c < 3; ++c)
            premultiplied[i + c] = static_cast<uint8_t>((straight[i + c] * straight[i + 3] + 127) / 255);
        premultiplied[i + 3] = straight[i + 3];
    }
    ASSERT_TRUE(Image::createWithRGBA(2, 2, premultiplied)->saveToPNG(path));
    Image* loaded = Image::createWithFile(path);
    ASSERT_NE(loaded, nullptr);
    ASSERT_EQ(loaded->getWidth(), 2);
    ASSERT_EQ(loaded->getHeight(), 2);
    // Colours are divided by alpha for the file and multiplied again at load; rounding on the way
    // may shift a byte by one.
    for (int i = 0; i < 16; ++i) EXPECT_NEAR(loaded->getData()[i], premultiplied[i], 1) << "byte " << i;
    // Rows top to bottom: the second pixel of the first row is the half-transparent green one.
    EXPECT_NEAR(loaded->pixelAt(1, 0)[1], 128, 1);
    EXPECT_EQ(loaded->pixelAt(1, 0)[3], 128);
    EXPECT_FALSE(loaded->isOpaque());
    EXPECT_TRUE(lines_.empty());
}

TEST_F(ImageTest, JpegDecodesOpaque) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 16, 8, 24, SDL_PIXELFORMAT_RGB24);
    SDL_FillRect(s, nullptr, SDL_MapRGB(s->format, 40, 160, 220));
    const std::string path = dir_.file("blue.jpg");
    ASSERT_EQ(IMG_SaveJPG(s, path.c_str(), 95), 0);
    SDL_FreeSurface(s);
    Image* image = Image::createWithFile(path);
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->getWidth(), 16);
    EXPECT_EQ(image->getHeight(), 8);
    const uint8_t* p = image->pixelAt(7, 3);
    // JPEG is lossy, so even a single flat colour comes back only approximately. Alpha is exact
    // because the format has none and the loader fills in 255.
    EXPECT_NEAR(p[0], 40, 4);
    EXPECT_NEAR(p[1], 160, 4);
    EXPECT_NEAR(p[2], 220, 4);
    EXPECT_EQ(p[3], 255);
    EXPECT_TRUE(image->isOpaque());
}

TEST_F(ImageTest, AJpegCutShortOrDamagedInItsDataStillDecodesAndSaysSoOnce) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 24, SDL_PIXELFORMAT_RGB24);
    auto* pixels = static_cast<uint8_t*>(s->pixels);
    // Uneven values from 0 to 250 compress badly, which makes the coded picture data long enough
    // for the cut and the flipped bytes to fall inside it and not in the headers.
    for (int i = 0; i < s->pitch * 64; ++i) pixels[i] = static_cast<uint8_t>(i * 37 % 251);
    const std::string source = dir_.file("noise.jpg");
    ASSERT_EQ(IMG_SaveJPG(s, source.c_str(), 90), 0);
    SDL_FreeSurface(s);
    const Bytes good = readFile(source);
    struct Case {
        const char* name;
        Bytes bytes;
        bool decodes;  // a cut file gives its rows (the rest grey); damaged codes may stop the decoder
    };
    // Multiplying before dividing keeps the whole-number arithmetic from rounding 7 / 10 down to
    // zero.
    Bytes cut(good.begin(), good.begin() + static_cast<long>(good.size() * 7 / 10));
    Bytes flipped = good;
    for (size_t i = flipped.size() / 2; i < flipped.size() / 2 + 40; ++i) flipped[i] ^= 0x5a;
    for (const Case& c :
         {Case{"cut at 70 %", cut, true}, Case{"40 bytes flipped in the scan", flipped, false}}) {
        SCOPED_TRACE(c.name);
        const std::string path = dir_.file("damaged.jpg");
        writeFile(path, c.bytes);
        lines_.clear();
        Image* image = Image::createWithFile(path);
        // A false value makes no demand here: the damaged picture may load or give null, but
        // either way it must log exactly one line.
        if (c.decodes) {
            ASSERT_NE(image, nullptr);
            EXPECT_EQ(image->getWidth(), 64);
        }
        ASSERT_EQ(lines_.size(), 1u);
        EXPECT_NE(lines_.front().find("damaged.jpg"), std::string::npos) << lines_.front();
    }
}

}  // namespace
