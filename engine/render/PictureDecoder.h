#pragma once
// Decodes pictures on worker threads, so that a scene being built does not wait for its pixels.
// Only bytes and pixels cross threads: the main thread reads the file, a worker decodes it into a plain
// buffer (no Ref, nothing of the engine's objects), and the main thread takes the pixels and uploads them.
// The worker's log lines are held and written out by the main thread when it takes the result, so the log
// stays on one thread and keeps one order.
//
// Without threads (a platform that has none, or setThreaded(false)) every job is decoded as it is queued.
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/base/Log.h"
#include "engine/render/Image.h"

namespace engine {

class PictureDecoder {
public:
    // One picture's decode; shared by the queue and the texture waiting for it.
    class Job {
    public:
        // True once the pixels (or the failure) are there; never blocks.
        bool isDone() const;
        // Waits until the decode is done, writes its held log lines out (once) and returns the pixels;
        // `ok` is false when the bytes held no picture. Main thread only.
        Image::Pixels& wait(bool& ok);
        // If the decode is done, writes its held log lines out (once); never blocks. Main thread only.
        void reportIfDone();

    private:
        friend class PictureDecoder;
        void run();
        // Done without decoding (the process is ending): a waiter gets no picture and no log line.
        void abandon();
        std::vector<uint8_t> bytes_;
        std::string name_;
        Image::Pixels pixels_;
        Log::HeldLines lines_;
        bool ok_ = false;
        bool linesWritten_ = false;
        mutable std::mutex mutex_;
        std::condition_variable doneChanged_;
        bool done_ = false;
    };

    static PictureDecoder* getInstance();
    // Queues `bytes` (the whole file) for decoding; `name` is used in log lines.
    std::shared_ptr<Job> decode(std::vector<uint8_t> bytes, const std::string& name);
    // Frees `buffer` on a worker (giving a large picture's pages back costs the main thread time it has
    // better uses for at a scene change); in place without threads.
    void freeLater(PixelBuffer buffer);
    // Off: jobs are decoded on the calling thread as they are queued (same pixels, same log lines).
    void setThreaded(bool threaded);
    bool isThreaded() const { return threaded_; }

    PictureDecoder(const PictureDecoder&) = delete;
    PictureDecoder& operator=(const PictureDecoder&) = delete;

private:
    PictureDecoder();
    void work();
    void startWorkers();  // under mutex_
    // At exit: the workers finish the picture in hand and stop, so that nothing decodes while the
    // process tears down (and a leak checker looks at a still process).
    static void stopWorkers();
    std::mutex mutex_;
    std::condition_variable queued_;
    std::deque<std::shared_ptr<Job>> queue_;
    std::vector<PixelBuffer> toFree_;
    std::vector<std::thread> workers_;  // started on first use, kept until the process exits
    bool stopping_ = false;
    bool threaded_;
};

}  // namespace engine
