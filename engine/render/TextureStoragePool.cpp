/*
 * Holds let-go GL texture names in a queue, with bytes_ kept equal to the summed size of its
 * entries. keep, take, clear and setCapacity run dropStale before they use the queue, so the
 * deletes and reuse that follow only see names of the current context.
 */
#include "engine/render/TextureStoragePool.h"

#include "engine/render/GLStateCache.h"

namespace engine {

TextureStoragePool* TextureStoragePool::getInstance() {
    static TextureStoragePool pool;
    return &pool;
}

bool TextureStoragePool::keep(GLuint name, int width, int height) {
    if (!name || width <= 0 || height <= 0) return false;
    dropStale();
    const Kept kept{name, width, height, GLStateCache::contextGeneration()};
    // Refusing comes before evicting, so storage too large to fit pushes nothing out. A 512 x 512
    // picture is 1048576 bytes, exactly the minimum, and passes.
    if (kept.bytes() < kSmallestKept || kept.bytes() > capacity_) return false;
    while (!kept_.empty() && bytes_ + kept.bytes() > capacity_) dropOldest();
    kept_.push_back(kept);
    bytes_ += kept.bytes();
    return true;
}

GLuint TextureStoragePool::take(int width, int height) {
    dropStale();
    for (auto it = kept_.begin(); it != kept_.end(); ++it) {
        if (it->width != width || it->height != height) continue;
        const GLuint name = it->name;
        bytes_ -= it->bytes();
        kept_.erase(it);
        return name;
    }
    return 0;
}

void TextureStoragePool::clear() {
    dropStale();
    while (!kept_.empty()) dropOldest();
}

void TextureStoragePool::setCapacity(size_t bytes) {
    capacity_ = bytes;
    dropStale();
    while (bytes_ > capacity_) dropOldest();
}

void TextureStoragePool::dropOldest() {
    const Kept& oldest = kept_.front();
    // GL may hand a deleted name out again, so state remembered under it must go too.
    GLStateCache::forgetTexture(oldest.name);
    glDeleteTextures(1, &oldest.name);
    // The reference points into the queue, so its size is read before pop_front destroys it.
    bytes_ -= oldest.bytes();
    kept_.pop_front();
}

void TextureStoragePool::dropStale() {
    const unsigned context = GLStateCache::contextGeneration();
    for (auto it = kept_.begin(); it != kept_.end();) {
        if (it->context == context) {
            ++it;
            continue;
        }
        bytes_ -= it->bytes();  // died with its context: nothing to delete
        it = kept_.erase(it);
    }
}

}  // namespace engine
