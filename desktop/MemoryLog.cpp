/*
 * Writes one line of memory figures for each scene that stays long enough to settle. look() runs
 * between frames, restarts its wait whenever the running scene changes, and does nothing without a
 * file from open().
 */
#include "desktop/MemoryLog.h"

#include <unistd.h>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "desktop/GameTrace.h"
#include "engine/Director.h"
#include "engine/base/Log.h"
#include "engine/base/Ref.h"
#include "engine/scene/Scene.h"

namespace desktop {

MemoryLog::~MemoryLog() {
    if (file_) std::fclose(file_);
}

bool MemoryLog::open() {
    file_ = std::fopen(path_.c_str(), "w");
    if (!file_) HW_LOGE("--memory-log: cannot write %s", path_.c_str());
    return file_ != nullptr;
}

long MemoryLog::residentKiB() {
    std::FILE* statm = std::fopen("/proc/self/statm", "r");
    if (!statm) return 0;
    long size = 0, resident = 0;
    const bool read = std::fscanf(statm, "%ld %ld", &size, &resident) == 2;
    std::fclose(statm);
    // statm counts pages: 5000 resident pages of 4096 bytes are 5000 * 4 = 20000 KiB.
    return read ? resident * (sysconf(_SC_PAGESIZE) / 1024) : 0;
}

long MemoryLog::heapInUseKiB() {
#if defined(__GLIBC__)
    const struct mallinfo2 info = mallinfo2();
    // Adds the blocks in use in the arenas to those mapped on their own.
    return static_cast<long>((info.uordblks + info.hblkhd) / 1024);
#else
    return 0;
#endif
}

void MemoryLog::look(unsigned long frame) {
    if (!file_) return;
    const engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    if (scene != scene_) {
        scene_ = scene;
        changedAt_ = frame;
        due_ = scene != nullptr;
    }
    // A change seen at frame 100 is written at 130; another at 110 moves that to 140, and the
    // first scene gets no line.
    if (!due_ || frame < changedAt_ + kSettleFrames) return;
    due_ = false;
    std::fprintf(file_, "%lu %s %zu %ld %ld\n", frame, GameTrace::className(scene).c_str(),
                 engine::Ref::liveCount(), residentKiB(), heapInUseKiB());
    std::fflush(file_);
}

}  // namespace desktop
