// --memory-log: what the soak script reads to see that nothing grows from set to set.
#include "desktop/MemoryLog.h"

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "ProgramRun.h"
#include "support/TempDir.h"

#if defined(__SANITIZE_ADDRESS__)
#define HOUSEWORK_OWN_ALLOCATOR 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define HOUSEWORK_OWN_ALLOCATOR 1
#endif
#endif

TEST(MemoryLogTest, MemoryInUseCountsALargeBlockOnlyWhileItIsHeld) {
#if defined(HOUSEWORK_OWN_ALLOCATOR)
    GTEST_SKIP() << "the sanitizer's allocator does not report to the C library's";
#else
    // Large enough that the allocator maps it on its own rather than from its heap.
    constexpr size_t kBytes = 16u << 20;
    const long before = desktop::MemoryLog::heapInUseKiB();
    auto block = std::make_unique<char[]>(kBytes);
    std::memset(block.get(), 1, kBytes);
    // The block escapes: a compiler may otherwise leave out an allocation nothing reads.
    asm volatile("" : : "r"(block.get()) : "memory");
    const long held = desktop::MemoryLog::heapInUseKiB();
    block.reset();
    const long after = desktop::MemoryLog::heapInUseKiB();
    EXPECT_GE(held - before, static_cast<long>(kBytes / 1024) - 64);
    EXPECT_LE(after - before, 64);
#endif
}

TEST(MemoryLogTest, EachSceneChangeWritesItsFrameSceneObjectsAndMemory) {
    TempDir dir;
    const std::string log = dir.file("memory.txt");
    const ProgramRun run =
        runProgram("--headless --autoplay --start-set cleaning --seconds 8 --memory-log " + log, dir);
    ASSERT_EQ(run.code, 0) << run.err;
    std::ifstream in(log);
    std::string line;
    int lines = 0;
    unsigned long lastFrame = 0;
    while (std::getline(in, line)) {
        std::istringstream fields(line);
        unsigned long frame = 0;
        std::string scene, extra;
        long live = 0, resident = 0, inUse = -1;
        ASSERT_TRUE(fields >> frame >> scene >> live >> resident >> inUse) << line;
        EXPECT_FALSE(fields >> extra) << line;
        EXPECT_GT(frame, lastFrame) << line;
        EXPECT_GT(live, 0) << line;
        EXPECT_GT(resident, 0) << line;
#if !defined(HOUSEWORK_OWN_ALLOCATOR)
        EXPECT_GT(inUse, 0) << line;
#endif
        lastFrame = frame;
        ++lines;
    }
    // The home screen, then the selection it opens.
    EXPECT_GE(lines, 2);
}
