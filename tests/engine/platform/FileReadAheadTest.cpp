#include "engine/platform/FileReadAhead.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <future>
#include <string>

#include "support/TempDir.h"

using engine::FileReadAhead;

namespace {

// What is not a regular file is passed over, and a pipe nobody writes to does not hold the reader up:
// the file queued after it is still read.
TEST(FileReadAheadTest, PassesOverWhatIsNoFileAndGoesOn) {
    TempDir dir;
    const std::string pipe = dir.file("pipe");
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    std::filesystem::create_directory(dir.file("folder"));
    const std::string file = dir.file("picture.png");
    FILE* out = std::fopen(file.c_str(), "wb");
    ASSERT_NE(out, nullptr);
    for (int i = 0; i < 100000; ++i) std::fputc(i & 0xff, out);
    std::fclose(out);

    FileReadAhead* readAhead = FileReadAhead::getInstance();
    const size_t before = readAhead->filesRead();
    readAhead->request({pipe, dir.file("missing.png"), dir.file("folder"), file});
    auto idle = std::async(std::launch::async, [readAhead] { readAhead->waitUntilIdle(); });
    if (idle.wait_for(std::chrono::seconds(10)) != std::future_status::ready) {
        // Let a reader stuck opening the pipe go, so that the failure does not hang the run.
        const int writer = ::open(pipe.c_str(), O_WRONLY | O_NONBLOCK);
        if (writer >= 0) ::close(writer);
        idle.wait();
        FAIL() << "the reader waited on the pipe";
    }
    EXPECT_EQ(readAhead->filesRead(), before + 1);
}

}  // namespace
