#pragma once
// Reads files on a background thread a little before the main thread needs them, so that they are in the
// system's file cache by then. A file nobody has read for a while may have left that cache, and reading
// it from the disk stalls the main thread for a fraction of a millisecond a file: a long frame when a
// scene asks for its pictures one a frame. Nothing is kept here (the bytes are read and dropped), so the
// main thread reads exactly what it would have read, only sooner; only paths cross threads.
//
// On a platform without threads requests are dropped.
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace engine {

class FileReadAhead {
public:
    static FileReadAhead* getInstance();
    // Queues absolute paths behind those already queued. What is not a regular file (missing, a
    // directory, a pipe) is passed over without a word: the main thread's own read reports it.
    void request(std::vector<std::string> paths);
    // Waits until every queued file has been read (tests).
    void waitUntilIdle();
    // How many files the thread has read through (tests).
    size_t filesRead() const;

    FileReadAhead(const FileReadAhead&) = delete;
    FileReadAhead& operator=(const FileReadAhead&) = delete;

private:
    FileReadAhead();
    void work();
    // At exit: the thread finishes the file in hand, drops the rest and stops.
    static void stop();
    mutable std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<std::string> queue_;
    std::thread worker_;  // started on first use, kept until the process exits
    size_t filesRead_ = 0;
    bool busy_ = false;
    bool stopping_ = false;
};

}  // namespace engine
