#pragma once
// Makes the textures of decoded pictures on a thread of its own, in a second GL context that shares its
// textures with the main one. A software driver spends more on a large picture's storage (it clears it)
// and its copy than the main thread can spare in a frame; here the main thread only adopts a finished
// texture by name.
//
// The platform starts it when it has such a context to give (start) and stops it before that context, or
// the main one, goes away (stop). Without it the main thread uploads the pixels itself, a slice a frame.
//
// One job at a time, in the order the decodes finish. Only the job crosses threads: the uploader reads
// its pixels once they are decoded, frees them once the texture is made, and leaves the texture's name
// in the job for the main thread (PictureDecoder::Job::takeUploaded).
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>

#include "engine/render/PictureDecoder.h"

namespace engine {

class TextureUploader {
public:
    // A GL context sharing textures with the main one, made current on the uploader's thread.
    class Context {
    public:
        virtual ~Context() = default;
        // On the uploader's thread, before any upload (the context may be made here too: it need not
        // exist before); false when it cannot be made current there.
        virtual bool makeCurrent() = 0;
        // On the uploader's thread, after the last upload.
        virtual void releaseCurrent() = 0;
    };

    static TextureUploader* getInstance();

    // Starts the thread with `context` (main thread), which the thread makes current before its first
    // upload; if it cannot, the uploader stops by itself and what was asked of it goes back to the main
    // thread. False without a context.
    bool start(std::unique_ptr<Context> context);
    // Finishes the upload in hand and stops the thread; uploads not begun go back to the main thread
    // (their jobs say MainThread) and the context is destroyed. Main thread; harmless when not running.
    void stop();
    bool isRunning() const;

    // Asks for `job`'s pixels to go into a texture of `width` x `height` once decoded (a failed decode, or
    // pixels of another size, give a plain opaque grey of that size). False when not running: the main
    // thread uploads them.
    bool upload(const std::shared_ptr<PictureDecoder::Job>& job, int width, int height);
    // A decoder worker's finished job that asked for an upload: queued, or back to the main thread when
    // the uploader has stopped meanwhile.
    void handOn(const std::shared_ptr<PictureDecoder::Job>& job);

    TextureUploader(const TextureUploader&) = delete;
    TextureUploader& operator=(const TextureUploader&) = delete;

private:
    TextureUploader() = default;
    void work();
    void failedToStart();
    static void uploadOne(PictureDecoder::Job& job);
    static void backToMainThread(PictureDecoder::Job& job);

    mutable std::mutex mutex_;
    std::condition_variable queued_;
    std::deque<std::shared_ptr<PictureDecoder::Job>> queue_;
    std::unique_ptr<Context> context_;
    std::thread thread_;
    bool running_ = false;
    bool stopping_ = false;
};

}  // namespace engine
