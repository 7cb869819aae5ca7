// Every file the game loads by name must be in Resources/. The names live in one
// list, art/manifest.txt, which each new screen or chore extends.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/RefPtr.h"
#include "engine/render/Image.h"

namespace {

namespace fs = std::filesystem;

struct Entry {
    std::string path;
    std::string group;
    int line;
};

fs::path resourcesDir() {
    return fs::path(HOUSEWORK_SOURCE_DIR) / "Resources";
}

// Reads the manifest: one path a line, '#' comments, "## name" starts a group.
std::vector<Entry> readManifest() {
    std::ifstream in(fs::path(HOUSEWORK_SOURCE_DIR) / "art" / "manifest.txt");
    std::vector<Entry> entries;
    std::string text;
    std::string group = "(no group)";
    int line = 0;
    while (std::getline(in, text)) {
        ++line;
        if (text.rfind("## ", 0) == 0) {
            group = text.substr(3);
            continue;
        }
        if (text.empty() || text[0] == '#') {
            continue;
        }
        entries.push_back({text, group, line});
    }
    return entries;
}

struct PixelSize {
    uint32_t width;
    uint32_t height;
    bool operator==(const PixelSize&) const = default;
};

std::vector<unsigned char> readBytes(const fs::path& file, size_t limit) {
    std::ifstream in(file, std::ios::binary);
    std::vector<unsigned char> bytes(limit);
    in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(limit));
    bytes.resize(static_cast<size_t>(in.gcount()));
    return bytes;
}

uint32_t bigEndian(const std::vector<unsigned char>& b, size_t at, int count) {
    uint32_t v = 0;
    for (int i = 0; i < count; ++i) {
        v = (v << 8) | b[at + static_cast<size_t>(i)];
    }
    return v;
}

// The size written in a PNG's header or a JPEG's frame header; nothing when the
// file is neither.
std::optional<PixelSize> pictureSize(const fs::path& file) {
    const auto b = readBytes(file, 1 << 16);
    static const std::array<unsigned char, 8> png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    if (b.size() >= 24 && std::equal(png.begin(), png.end(), b.begin())) {
        return PixelSize{bigEndian(b, 16, 4), bigEndian(b, 20, 4)};
    }
    if (b.size() < 4 || b[0] != 0xFF || b[1] != 0xD8) {
        return std::nullopt;
    }
    size_t i = 2;
    while (i + 9 < b.size() && b[i] == 0xFF) {
        const unsigned char marker = b[i + 1];
        if (marker == 0xC0 || marker == 0xC1 || marker == 0xC2) {
            return PixelSize{bigEndian(b, i + 7, 2), bigEndian(b, i + 5, 2)};
        }
        i += 2 + bigEndian(b, i + 2, 2);
    }
    return std::nullopt;
}

bool isPicture(const std::string& path) {
    return path.ends_with(".png") || path.ends_with(".jpg");
}

TEST(ResourcesTest, ManifestListsEachFileOnceAsAPlainRelativePath) {
    const auto entries = readManifest();
    ASSERT_FALSE(entries.empty()) << "art/manifest.txt is missing or empty";
    std::set<std::string> seen;
    for (const auto& e : entries) {
        SCOPED_TRACE("manifest line " + std::to_string(e.line) + ": " + e.path);
        EXPECT_TRUE(seen.insert(e.path).second) << "listed twice";
        EXPECT_FALSE(fs::path(e.path).is_absolute());
        EXPECT_EQ(e.path.find(".."), std::string::npos);
        EXPECT_EQ(e.path.find('\\'), std::string::npos);
        EXPECT_NE(e.path.front(), ' ');
        EXPECT_NE(e.path.back(), ' ');
    }
}

// Sounds and particle files come from their own build scripts: a group that is
// still missing shows up here by name, with every missing file.
TEST(ResourcesTest, EveryFileTheGameNamesIsInResources) {
    std::map<std::string, std::vector<std::string>> missing;
    for (const auto& e : readManifest()) {
        const fs::path file = resourcesDir() / e.path;
        if (!fs::is_regular_file(file) || fs::file_size(file) == 0) {
            missing[e.group].push_back(e.path);
        }
    }
    for (const auto& [group, paths] : missing) {
        std::string list;
        for (const auto& p : paths) {
            list += "\n  " + p;
        }
        ADD_FAILURE() << "group \"" << group << "\": " << paths.size()
                      << " file(s) missing under Resources/:" << list;
    }
}

TEST(ResourcesTest, EveryPictureIsAPngOrJpegOfItsKind) {
    for (const auto& e : readManifest()) {
        if (!isPicture(e.path) || !fs::exists(resourcesDir() / e.path)) {
            continue;
        }
        SCOPED_TRACE(e.path);
        const auto b = readBytes(resourcesDir() / e.path, 4);
        ASSERT_GE(b.size(), 4U);
        if (e.path.ends_with(".png")) {
            EXPECT_EQ(b[1], 'P');
            EXPECT_EQ(b[2], 'N');
        } else {
            EXPECT_EQ(b[0], 0xFF);
            EXPECT_EQ(b[1], 0xD8);
        }
        EXPECT_TRUE(pictureSize(resourcesDir() / e.path).has_value());
    }
}

// Sizes the game's layout depends on: the dialog's nine-slice rectangle, the
// brush's name, and backgrounds made for the design area.
TEST(ResourcesTest, PicturesHaveTheSizesTheLayoutReliesOn) {
    struct Case {
        std::string path;
        PixelSize size;
    };
    std::vector<Case> cases = {
        {"UI/popup_box.png", {416, 268}},
        {"UI/pen/brush_96.png", {96, 96}},
    };
    for (const auto& e : readManifest()) {
        if (e.path.ends_with(".jpg")) {
            cases.push_back({e.path, {1024, 768}});
        }
    }
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        const auto size = pictureSize(resourcesDir() / c.path);
        ASSERT_TRUE(size.has_value());
        EXPECT_EQ(size->width, c.size.width);
        EXPECT_EQ(size->height, c.size.height);
    }
}

// Pictures that take each other's place on one sprite, or whose positions assume each other's size:
// the washer with its door open and closed, each garment dirty and clean, spread on the ironing board
// (whose wrinkles are a child at the picture's centre, 266 x 212.5) and with its wrinkles.
TEST(ResourcesTest, PicturesThatReplaceEachOtherHaveOneSize) {
    std::vector<std::pair<std::string, std::string>> pairs = {
        {"Content/washing_place/washer_1.png", "Content/washing_place/washer_2.png"},
        {"Content/washing_place/detergent_1.png", "Content/washing_place/detergent_1_1.png"},
    };
    for (int i = 1; i <= 8; ++i) {
        const std::string n = std::to_string(i);
        pairs.push_back({"Content/washing_place/dirty_clothes_" + n + ".png",
                         "Content/washing_place/cleaned_clothes_" + n + ".png"});
        pairs.push_back({"Content/iron_clothes/iron_clothes" + n + "_1.png",
                         "Content/iron_clothes/iron_clothes" + n + "_2.png"});
    }
    for (const auto& [first, second] : pairs) {
        SCOPED_TRACE(first + " and " + second);
        const auto a = pictureSize(resourcesDir() / first);
        const auto b = pictureSize(resourcesDir() / second);
        ASSERT_TRUE(a.has_value() && b.has_value());
        EXPECT_EQ(*a, *b);
        if (first.find("iron_clothes/iron_clothes") != std::string::npos) {
            EXPECT_EQ(*a, (PixelSize{532, 425}));
        }
    }
}

// Screens that take HD resources double every design coordinate and look in UI-HD/ and Content-HD/
// first: every picture of the standard set has its HD twin there, at exactly twice the size.
TEST(ResourcesTest, EveryPictureHasAnHdTwinOfTwiceItsSize) {
    for (const auto& e : readManifest()) {
        if (!isPicture(e.path) || !(e.path.starts_with("UI/") || e.path.starts_with("Content/"))) continue;
        SCOPED_TRACE(e.path);
        const std::string root = e.path.substr(0, e.path.find('/'));
        const fs::path twin = resourcesDir() / (root + "-HD" + e.path.substr(root.size()));
        const auto standard = pictureSize(resourcesDir() / e.path);
        const auto hd = pictureSize(twin);
        ASSERT_TRUE(standard.has_value());
        ASSERT_TRUE(hd.has_value()) << "no HD twin " << twin;
        EXPECT_EQ(hd->width, standard->width * 2);
        EXPECT_EQ(hd->height, standard->height * 2);
    }
}

// The brush takes away as much of a dirt pixel as the dirt's own alpha there, so a half-clear edge
// pixel would only fade, dab after dab, and leave an outline of the dirt behind the last one: the
// cleaning set's dirt is all dirt or none at every pixel, in both sets.
TEST(ResourcesTest, TheCleaningDirtHasCrispEdges) {
    for (const char* root : {"Content", "Content-HD"}) {
        for (const char* name : {"bedroom/blot.png", "kitchen/desk_blot.png"}) {
            const fs::path file = resourcesDir() / root / name;
            SCOPED_TRACE(file.string());
            engine::RefPtr<engine::Image> image(engine::Image::createWithFile(file.string()));
            ASSERT_TRUE(image);
            int halfClear = 0, dirt = 0;
            for (size_t i = 3; i < image->getDataLength(); i += 4) {
                const uint8_t alpha = image->getData()[i];
                halfClear += alpha != 0 && alpha != 255;
                dirt += alpha == 255;
            }
            EXPECT_EQ(halfClear, 0);
            EXPECT_GT(dirt, image->getWidth() * image->getHeight() / 4);
        }
    }
}

}  // namespace
