/*
 * Turns encoded pictures into pixels on at most three worker threads, with a shared job carrying
 * each result back. decode() queues the job, work() takes it out under mutex_ and runs it with
 * that lock released, and the job's own mutex and condition variable announce the end. Buffers to
 * be freed reach the same workers through a second list. The threads start with the first queued
 * job or buffer; an exit handler stops them.
 */
#include "engine/render/PictureDecoder.h"

#include <algorithm>
#include <cstdlib>

#include "engine/base/Threads.h"

namespace engine {

bool PictureDecoder::Job::isDone() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return done_;
}

Image::Pixels& PictureDecoder::Job::wait(bool& ok) {
    std::unique_lock<std::mutex> lock(mutex_);
    doneChanged_.wait(lock, [this] { return done_; });
    // reportIfDone() takes mutex_ again through isDone(), and a std::mutex cannot be locked twice
    // by one thread, so it is released first.
    lock.unlock();
    reportIfDone();
    ok = ok_;
    return pixels_;
}

void PictureDecoder::Job::reportIfDone() {
    if (linesWritten_ || !isDone()) return;
    linesWritten_ = true;
    Log::writeHeld(lines_);
    lines_.clear();
}

void PictureDecoder::Job::run() {
    Log::holdOnThisThread(&lines_);
    ok_ = Image::decode(bytes_.data(), bytes_.size(), name_, pixels_);
    Log::holdOnThisThread(nullptr);
    bytes_.clear();
    bytes_.shrink_to_fit();
    {
        // ok_, pixels_ and lines_ are all written before done_ turns true under the lock, so
        // whoever sees done_ also sees the finished result.
        std::lock_guard<std::mutex> lock(mutex_);
        done_ = true;
    }
    doneChanged_.notify_all();
}

void PictureDecoder::Job::abandon() {
    {
        // ok_ keeps its initial false, which is how wait() reports no picture.
        std::lock_guard<std::mutex> lock(mutex_);
        done_ = true;
        linesWritten_ = true;
    }
    doneChanged_.notify_all();
}

// Never destroyed: its threads wait for work until the process ends.
PictureDecoder* PictureDecoder::getInstance() {
    static PictureDecoder* instance = new PictureDecoder();
    return instance;
}

PictureDecoder::PictureDecoder() : threaded_(kHasThreads) {}

void PictureDecoder::setThreaded(bool threaded) {
    threaded_ = threaded && kHasThreads;
}

void PictureDecoder::startWorkers() {
    if (!workers_.empty()) return;
    // Leave a core to the main thread; three are plenty for a scene's pictures.
    const unsigned cores = std::max(2u, std::thread::hardware_concurrency());
    // hardware_concurrency() may give 0 when unknown; 0, 1 or 2 cores make one worker, 3 make two,
    // 4 or more make three.
    const unsigned count = std::min(3u, cores - 1);
    for (unsigned i = 0; i < count; ++i) workers_.emplace_back([this] { work(); });
    std::atexit(stopWorkers);
}

std::shared_ptr<PictureDecoder::Job> PictureDecoder::decode(std::vector<uint8_t> bytes,
                                                            const std::string& name) {
    auto job = std::make_shared<Job>();
    job->bytes_ = std::move(bytes);
    job->name_ = name;
    if (!threaded_) {
        job->run();
        return job;
    }
    {
        std::lock_guard<std::mutex> lock(mutex_);
        startWorkers();
        queue_.push_back(job);
    }
    queued_.notify_one();
    return job;
}

void PictureDecoder::freeLater(PixelBuffer buffer) {
    if (!buffer) return;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        if (threaded_) {
            startWorkers();
            toFree_.push_back(std::move(buffer));
        }
    }
    queued_.notify_one();
    // Without threads (or once they stopped) `buffer` is freed here, as it goes out of scope.
}

void PictureDecoder::work() {
    for (;;) {
        std::shared_ptr<Job> job;
        std::vector<PixelBuffer> done;
        {
            std::unique_lock<std::mutex> lock(mutex_);
            queued_.wait(lock, [this] { return stopping_ || !queue_.empty() || !toFree_.empty(); });
            if (stopping_) return;
            // One pass takes all waiting buffers but a single job, leaving further jobs to the
            // other workers.
            done.swap(toFree_);
            if (!queue_.empty()) {
                job = std::move(queue_.front());
                queue_.pop_front();
            }
        }
        done.clear();  // outside the lock
        if (job) job->run();
    }
}

void PictureDecoder::stopWorkers() {
    PictureDecoder* decoder = getInstance();
    std::deque<std::shared_ptr<Job>> left;
    {
        std::lock_guard<std::mutex> lock(decoder->mutex_);
        decoder->stopping_ = true;
        decoder->threaded_ = false;  // anything asked from here on is decoded in place
        left.swap(decoder->queue_);
        decoder->toFree_.clear();
    }
    decoder->queued_.notify_all();
    // Joined with mutex_ released, because a worker needs it to wake and see stopping_.
    for (std::thread& worker : decoder->workers_) worker.join();
    decoder->workers_.clear();
    for (const std::shared_ptr<Job>& job : left) job->abandon();
}

}  // namespace engine
