#pragma once
// The bytes of a decoded picture. A large buffer is mapped straight from the system and handed back to it
// whole when freed, whichever thread made it: through the allocator, a picture decoded on a worker lands in
// that worker's arena, and once freed its pages stay with the process, where only that worker can use them
// again (after a scene change the pictures it let go still counted in the resident memory).
// Rows already handed to the driver can be given back early (discard).
#include <cstddef>
#include <cstdint>

namespace engine {

class PixelBuffer {
public:
    PixelBuffer() = default;
    ~PixelBuffer() { free(); }
    PixelBuffer(PixelBuffer&& other) noexcept;
    PixelBuffer& operator=(PixelBuffer&& other) noexcept;
    PixelBuffer(const PixelBuffer&) = delete;
    PixelBuffer& operator=(const PixelBuffer&) = delete;

    // Room for `size` bytes, not cleared (the decoder writes every byte); what was held before is freed.
    void allocate(size_t size);
    void reset() { free(); }
    uint8_t* get() const { return data_; }
    uint8_t& operator[](size_t i) const { return data_[i]; }
    explicit operator bool() const { return data_ != nullptr; }
    size_t size() const { return size_; }
    // The bytes [offset, offset + length) will not be read again: the whole pages among them go back to
    // the system at once (mapped buffers only; a no-op otherwise).
    void discard(size_t offset, size_t length);

private:
    void free();
    uint8_t* data_ = nullptr;
    size_t size_ = 0;
    bool mapped_ = false;
};

}  // namespace engine
