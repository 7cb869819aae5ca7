#pragma once
// Driver storage of pictures let go, kept for the next picture of the same size. Making a large texture's
// storage costs the driver new memory, cleared and so touched page by page: on a software renderer several
// times what copying the same pixels into storage that exists costs, in the one frame that makes it. The
// scenes of a game bring pictures of a few sizes (full-screen backgrounds above all), so storage let go at
// one scene change is often wanted again at the next: a new picture of that size takes it and only copies
// its rows in.
//
// Kept storage is memory held for nothing until it is taken: the pool keeps pictures of kSmallestKept bytes
// and more (smaller storage is cheap to make), up to its capacity, and lets the oldest go first. Names of an
// earlier GL context (see GLStateCache::contextGeneration) are dropped, not handed out. Main thread only.
#include <GLES2/gl2.h>

#include <cstddef>
#include <deque>

namespace engine {

class TextureStoragePool {
public:
    static constexpr size_t kSmallestKept = 1u << 20;
    static constexpr size_t kDefaultCapacity = 2u * 1024 * 768 * 4;  // two full-screen pictures

    static TextureStoragePool* getInstance();
    // Keeps `name`, whose level 0 is RGBA `width` x `height`, letting older storage go to make room. False
    // when it does not keep it (too small, or larger than the whole capacity): the caller deletes it.
    bool keep(GLuint name, int width, int height);
    // A kept name whose storage is exactly that size, no longer kept; 0 when there is none.
    GLuint take(int width, int height);
    // Deletes every kept name.
    void clear();
    size_t getBytesKept() const { return bytes_; }
    // Lets the oldest go until what is kept fits.
    void setCapacity(size_t bytes);

private:
    struct Kept {
        GLuint name;
        int width, height;
        unsigned context;
        size_t bytes() const { return static_cast<size_t>(width) * static_cast<size_t>(height) * 4; }
    };
    void dropOldest();
    void dropStale();        // names of a lost context
    std::deque<Kept> kept_;  // oldest first
    size_t bytes_ = 0;
    size_t capacity_ = kDefaultCapacity;
};

}  // namespace engine
