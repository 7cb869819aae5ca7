#include "engine/render/PixelBuffer.h"

#include <gtest/gtest.h>

#include <utility>

using engine::PixelBuffer;

namespace {

uint8_t patternAt(size_t i) {
    return static_cast<uint8_t>(i * 131 + 7);
}

void fill(PixelBuffer& buffer) {
    for (size_t i = 0; i < buffer.size(); ++i) buffer[i] = patternAt(i);
}

}  // namespace

// Whatever a discard gives back, every byte outside the range it was told of still reads as written: a
// picture's rows are handed over a slice at a time, and the rows still to come share pages with those
// already handed over.
TEST(PixelBufferTest, DiscardNeverTouchesBytesOutsideItsRange) {
    struct Case {
        size_t size, offset, length;
    };
    const Case cases[] = {
        {100, 0, 50},                     // small: held by the allocator, discard does nothing
        {1 << 20, 0, 4096},               // one whole page at the start
        {1 << 20, 1, 4094},               // inside one page: nothing can go
        {1 << 20, 4000, 10000},           // across pages, both ends mid-page
        {1'000'003, 999'000, 1003},       // the last, partial page
        {1'000'003, 500'000, 1'000'000},  // a length past the end
    };
    for (const Case& c : cases) {
        PixelBuffer buffer;
        buffer.allocate(c.size);
        ASSERT_TRUE(buffer);
        ASSERT_EQ(buffer.size(), c.size);
        fill(buffer);
        buffer.discard(c.offset, c.length);
        size_t wrong = 0;
        for (size_t i = 0; i < c.size; ++i) {
            const bool discarded = i >= c.offset && i - c.offset < c.length;
            if (!discarded && buffer[i] != patternAt(i)) ++wrong;
        }
        EXPECT_EQ(wrong, 0u) << "size " << c.size << ", discard " << c.offset << " + " << c.length;
    }
}

TEST(PixelBufferTest, MovesHandTheBytesOverAndFreeWhatWasHeld) {
    for (const size_t size : {size_t{64}, size_t{3} << 20}) {
        PixelBuffer first;
        first.allocate(size);
        fill(first);
        const uint8_t* bytes = first.get();
        PixelBuffer second(std::move(first));
        EXPECT_FALSE(first);
        EXPECT_EQ(first.size(), 0u);
        EXPECT_EQ(second.get(), bytes);
        PixelBuffer third;
        third.allocate(size);  // freed by the assignment below
        third = std::move(second);
        EXPECT_EQ(third.get(), bytes);
        EXPECT_EQ(third[size - 1], patternAt(size - 1));
        third.reset();
        EXPECT_FALSE(third);
    }
}
