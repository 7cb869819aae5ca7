#pragma once
// --memory-log FILE: after each scene change, once the scene before it is gone (half a second later), one
// line "FRAME SCENE LIVE RSS_KB HEAP_KB": the live engine objects, the process's resident memory and the
// allocator's memory in use. The soak script reads it to see that nothing grows from set to set.
#include <cstdio>
#include <string>

namespace engine {
class Scene;
}

namespace desktop {

class MemoryLog {
public:
    explicit MemoryLog(std::string path) : path_(std::move(path)) {}
    ~MemoryLog();
    MemoryLog(const MemoryLog&) = delete;
    MemoryLog& operator=(const MemoryLog&) = delete;
    bool open();
    // Between frames: notices scene changes and writes a line when one has settled.
    void look(unsigned long frame);
    // Resident memory of this process in KiB (0 when unknown).
    static long residentKiB();
    // What the C library's allocator has handed out and not had back, in KiB (0 when unknown): unlike
    // resident memory, it does not count memory the allocator keeps once it is freed.
    static long heapInUseKiB();

private:
    static constexpr unsigned long kSettleFrames = 30;
    std::string path_;
    std::FILE* file_ = nullptr;
    const engine::Scene* scene_ = nullptr;
    unsigned long changedAt_ = 0;
    bool due_ = false;
};

}  // namespace desktop
