/*
 * Checks the status and the bytes that a whole-file read returns for files at, under and over the
 * size limit, and for paths that lead to no regular file.
 */
#include "engine/platform/FileUtils.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "support/TempDir.h"

using engine::FileUtils;

namespace {

// A failed ASSERT only returns from this helper; the calling test goes on.
void write(const std::string& path, const std::string& bytes) {
    FILE* file = std::fopen(path.c_str(), "wb");
    ASSERT_NE(file, nullptr);
    std::fwrite(bytes.data(), 1, bytes.size(), file);
    std::fclose(file);
}

TEST(FileUtilsTest, AWholeFileReadSaysWhatItFound) {
    TempDir dir;
    write(dir.file("ten.bin"), "0123456789");
    write(dir.file("empty.bin"), "");
    std::filesystem::create_directory(dir.file("folder"));
    struct Case {
        const char* name;
        size_t maxBytes;
        FileUtils::ReadStatus status;
        std::string bytes;
    };
    // The limit is inclusive: ten bytes pass with 10 and fail with 9, and then no partial content
    // is handed back.
    const Case cases[] = {
        {"ten.bin", 64, FileUtils::ReadStatus::Ok, "0123456789"},
        {"ten.bin", 10, FileUtils::ReadStatus::Ok, "0123456789"},  // exactly the limit
        {"ten.bin", 9, FileUtils::ReadStatus::TooLarge, ""},
        {"empty.bin", 64, FileUtils::ReadStatus::Ok, ""},
        {"missing.bin", 64, FileUtils::ReadStatus::Missing, ""},
        {"folder", 64, FileUtils::ReadStatus::Missing, ""},         // not a regular file
        {"ten.bin/below", 64, FileUtils::ReadStatus::Missing, ""},  // a file taken for a folder
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " within " + std::to_string(c.maxBytes));
        // Filled beforehand so that bytes left in place on a failed read would show up in the
        // comparison.
        std::vector<uint8_t> out{1, 2, 3};  // whatever it held goes
        EXPECT_EQ(FileUtils::readWholeFile(dir.file(c.name), c.maxBytes, out), c.status);
        EXPECT_EQ(std::string(out.begin(), out.end()), c.bytes);
    }
}

}  // namespace
