/*
 * A single worker thread pulls file contents into the system's cache ahead of use. request queues
 * paths and starts the thread on first use; work takes them one at a time and reads without
 * holding the lock. One mutex guards the queue, flags and count, and one condition variable wakes
 * both the worker and waitUntilIdle.
 */
#include "engine/platform/FileReadAhead.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/base/Threads.h"

namespace engine {

namespace {
constexpr size_t kChunkBytes = 64u << 10;
// As much of a file as anyone here reads whole (a picture's limit).
constexpr uint64_t kMaxBytes = 64u << 20;

// Reads the regular file at `path` through, into `chunk` and away; false if it is none.
bool readThrough(const std::string& path, std::vector<uint8_t>& chunk) {
    // Not blocking: opening a pipe for reading would otherwise wait for a writer.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) return false;
    struct stat info {};
    const bool regular = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode);
    if (regular) {
        // Bounded by the size at opening, so a file that keeps growing cannot hold the thread.
        uint64_t left = std::min<uint64_t>(static_cast<uint64_t>(info.st_size), kMaxBytes);
        while (left > 0) {
            const ssize_t got = ::read(fd, chunk.data(), chunk.size());
            if (got < 0 && errno == EINTR) continue;
            // Zero means the file shrank meanwhile, so there is nothing more to fetch.
            if (got <= 0) break;
            left -= std::min<uint64_t>(left, static_cast<uint64_t>(got));
        }
    }
    ::close(fd);
    return regular;
}
}  // namespace

// Never destroyed: its thread waits for work until the process ends.
FileReadAhead* FileReadAhead::getInstance() {
    static FileReadAhead* instance = new FileReadAhead();
    return instance;
}

FileReadAhead::FileReadAhead() = default;

void FileReadAhead::request(std::vector<std::string> paths) {
    if (paths.empty()) return;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        if (!kHasThreads || stopping_) return;
        if (!worker_.joinable()) {
            worker_ = std::thread([this] { work(); });
            std::atexit(stop);
        }
        for (std::string& path : paths) queue_.push_back(std::move(path));
    }
    // Wakes all, since a single wake could go to a thread in waitUntilIdle instead of the worker.
    changed_.notify_all();
}

void FileReadAhead::waitUntilIdle() {
    std::unique_lock<std::mutex> lock(mutex_);
    changed_.wait(lock, [this] { return stopping_ || (queue_.empty() && !busy_); });
}

size_t FileReadAhead::filesRead() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return filesRead_;
}

void FileReadAhead::work() {
    std::vector<uint8_t> chunk(kChunkBytes);
    for (;;) {
        std::string path;
        {
            std::unique_lock<std::mutex> lock(mutex_);
            // Cleared only here, after the count has gone up, so a waiter that finds the thread
            // idle also sees the last file counted.
            busy_ = false;
            changed_.notify_all();
            changed_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
            if (stopping_) return;
            path = std::move(queue_.front());
            queue_.pop_front();
            // Set under the same lock that took the path, so an empty queue is not mistaken for
            // idle while a file is in hand.
            busy_ = true;
        }
        const bool read = readThrough(path, chunk);
        std::lock_guard<std::mutex> lock(mutex_);
        if (read) ++filesRead_;
    }
}

void FileReadAhead::stop() {
    FileReadAhead* self = getInstance();
    {
        std::lock_guard<std::mutex> lock(self->mutex_);
        self->stopping_ = true;
        self->queue_.clear();
    }
    self->changed_.notify_all();
    // Joined outside the lock, because the worker needs the lock to see stopping_ and return.
    if (self->worker_.joinable()) self->worker_.join();
}

}  // namespace engine
