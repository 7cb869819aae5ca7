#pragma once
// Decodes pictures on worker threads, so that a scene being built does not wait for its pixels.
// Only bytes and pixels cross threads: the main thread reads the file, a worker decodes it into a plain
// buffer (no Ref, nothing of the engine's objects), and the main thread takes the pixels and uploads them.
// The worker's log lines are held and written out by the main thread when it takes the result, so the log
// stays on one thread and keeps one order.
//
// Where the platform gives a second GL context, the pixels do not come back to the main thread at all: a
// finished job goes on to the TextureUploader, which makes the texture on its own thread.
//
// Without threads (a platform that has none, or setThreaded(false)) every job is decoded as it is queued.
#include <GLES2/gl2.h>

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
        // Where the job's pixels go once decoded.
        enum class Upload {
            MainThread,  // the texture takes them and uploads them itself
            Asked,       // to the TextureUploader, which has not begun
            Running,     // being uploaded there
            Done,        // in a texture of their own (takeUploaded)
        };
        // True once the pixels (or the failure) are there; never blocks.
        bool isDone() const;
        // Waits until the decode is done, writes its held log lines out (once) and returns the pixels;
        // `ok` is false when the bytes held no picture. Main thread only.
        Image::Pixels& wait(bool& ok);
        // If the decode is done, writes its held log lines out (once); never blocks. Main thread only.
        void reportIfDone();

        Upload upload() const;
        // For a texture that is needed now: an upload not begun is taken back (MainThread: the caller
        // uploads the pixels, so that it never waits behind the uploader's other pictures); one running is
        // waited for (Done).
        Upload claimUpload();
        // Once Done: the texture made (its filter linear, clamped to its edges) and the picture's opacity;
        // the job goes back to MainThread with no pixels. Main thread only.
        GLuint takeUploaded(bool& opaque);
        // The texture no longer wants the upload: one not begun is dropped, one running is waited for.
        // Returns a texture already made for it (0 if none), which the caller deletes.
        GLuint cancelUpload();

    private:
        friend class PictureDecoder;
        friend class TextureUploader;
        // Decodes; true when an upload was asked for meanwhile, so the caller hands the job on.
        bool run();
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
        Upload upload_ = Upload::MainThread;
        int uploadWidth_ = 0, uploadHeight_ = 0;  // the texture's size, which the pixels must have
        GLuint uploaded_ = 0;
        bool uploadedOpaque_ = false;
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
