/*
 * Owns a block of bytes that comes either from mmap or from new[], with mapped_ remembering which,
 * so that free() gives it back the same way. Moves empty the source, leaving each block one owner.
 */
#include "engine/render/PixelBuffer.h"

#include <new>
#include <utility>

#if defined(__unix__) && !defined(__EMSCRIPTEN__)
#include <sys/mman.h>
#include <unistd.h>
#define HW_PIXELS_MAPPED 1
#endif

namespace engine {

namespace {
#ifdef HW_PIXELS_MAPPED
// Below this a picture is small enough that the allocator's own reuse serves it well.
constexpr size_t kMapFrom = 64 * 1024;

size_t pageSize() {
    static const size_t size = static_cast<size_t>(sysconf(_SC_PAGESIZE));
    return size;
}
#endif
}  // namespace

PixelBuffer::PixelBuffer(PixelBuffer&& other) noexcept
    : data_(std::exchange(other.data_, nullptr)),
      size_(std::exchange(other.size_, 0)),
      mapped_(std::exchange(other.mapped_, false)) {}

PixelBuffer& PixelBuffer::operator=(PixelBuffer&& other) noexcept {
    if (this != &other) {
        free();
        data_ = std::exchange(other.data_, nullptr);
        size_ = std::exchange(other.size_, 0);
        mapped_ = std::exchange(other.mapped_, false);
    }
    return *this;
}

void PixelBuffer::allocate(size_t size) {
    // Freed first, so the old and new blocks never coexist, and a failed allocation leaves the
    // buffer empty.
    free();
#ifdef HW_PIXELS_MAPPED
    if (size >= kMapFrom) {
        void* pages = mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (pages == MAP_FAILED) throw std::bad_alloc();
        data_ = static_cast<uint8_t*>(pages);
        size_ = size;
        mapped_ = true;
        return;
    }
#endif
    data_ = new uint8_t[size];
    size_ = size;
}

void PixelBuffer::discard(size_t offset, size_t length) {
#ifdef HW_PIXELS_MAPPED
    if (!mapped_ || offset >= size_) return;
    if (length > size_ - offset) length = size_ - offset;
    const size_t page = pageSize();
    // The start rounds up and the end down, so bytes outside the range survive. With 4096-byte
    // pages, offset 5000 and length 10000 give 8192 to 12288, one page. A range reaching the
    // buffer's end keeps size_ as its end, since nothing else lives in the last page.
    const size_t first = (offset + page - 1) / page * page;  // whole pages only
    const size_t end = offset + length == size_ ? size_ : (offset + length) / page * page;
    if (end > first) madvise(data_ + first, end - first, MADV_DONTNEED);
#else
    (void)offset;
    (void)length;
#endif
}

void PixelBuffer::free() {
    if (!data_) return;
#ifdef HW_PIXELS_MAPPED
    if (mapped_) {
        munmap(data_, size_);
    } else {
        delete[] data_;
    }
#else
    delete[] data_;
#endif
    data_ = nullptr;
    size_ = 0;
    mapped_ = false;
}

}  // namespace engine
