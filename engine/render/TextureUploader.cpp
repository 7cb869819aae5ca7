#include "engine/render/TextureUploader.h"

#include <algorithm>
#include <utility>

namespace engine {

namespace {
constexpr size_t kSliceBytes = 512u << 10;
}  // namespace

// Never destroyed: stop() ends its thread, and a job may still ask for it as the process ends.
TextureUploader* TextureUploader::getInstance() {
    static TextureUploader* instance = new TextureUploader();
    return instance;
}

bool TextureUploader::start(std::unique_ptr<Context> context) {
    stop();
    if (!context) return false;
    Context* raw = context.get();
    std::lock_guard<std::mutex> lock(mutex_);
    context_ = std::move(context);
    running_ = true;
    stopping_ = false;
    // Making a context costs a software driver a few milliseconds: the thread does it, so that the first
    // frame does not wait (pictures it needs before the uploader is ready, it takes back and uploads).
    thread_ = std::thread([this, raw] {
        if (!raw->makeCurrent()) {
            failedToStart();
            return;
        }
        work();
        raw->releaseCurrent();
    });
    return true;
}

void TextureUploader::failedToStart() {
    std::deque<std::shared_ptr<PictureDecoder::Job>> left;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        running_ = false;
        left.swap(queue_);
    }
    for (const std::shared_ptr<PictureDecoder::Job>& job : left) backToMainThread(*job);
}

void TextureUploader::stop() {
    std::deque<std::shared_ptr<PictureDecoder::Job>> left;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        if (!thread_.joinable()) return;
        running_ = false;
        stopping_ = true;
        left.swap(queue_);
    }
    queued_.notify_all();
    thread_.join();
    context_.reset();
    for (const std::shared_ptr<PictureDecoder::Job>& job : left) backToMainThread(*job);
}

bool TextureUploader::isRunning() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return running_;
}

bool TextureUploader::upload(const std::shared_ptr<PictureDecoder::Job>& job, int width, int height) {
    if (!job || !isRunning()) return false;
    bool decoded = false;
    {
        std::lock_guard<std::mutex> lock(job->mutex_);
        job->upload_ = PictureDecoder::Job::Upload::Asked;
        job->uploadWidth_ = width;
        job->uploadHeight_ = height;
        decoded = job->done_;
    }
    // Still decoding: the worker hands it on when it is done (PictureDecoder::Job::run says so).
    if (decoded) handOn(job);
    return true;
}

void TextureUploader::handOn(const std::shared_ptr<PictureDecoder::Job>& job) {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        if (running_) {
            queue_.push_back(job);
            queued_.notify_one();
            return;
        }
    }
    backToMainThread(*job);
}

void TextureUploader::backToMainThread(PictureDecoder::Job& job) {
    {
        std::lock_guard<std::mutex> lock(job.mutex_);
        if (job.upload_ == PictureDecoder::Job::Upload::Asked)
            job.upload_ = PictureDecoder::Job::Upload::MainThread;
    }
    job.doneChanged_.notify_all();
}

void TextureUploader::work() {
    for (;;) {
        std::shared_ptr<PictureDecoder::Job> job;
        {
            std::unique_lock<std::mutex> lock(mutex_);
            queued_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
            if (stopping_) return;
            job = std::move(queue_.front());
            queue_.pop_front();
        }
        uploadOne(*job);
    }
}

void TextureUploader::uploadOne(PictureDecoder::Job& job) {
    using Upload = PictureDecoder::Job::Upload;
    int width = 0, height = 0;
    {
        std::lock_guard<std::mutex> lock(job.mutex_);
        if (job.upload_ != Upload::Asked) return;  // cancelled meanwhile
        job.upload_ = Upload::Running;
        width = job.uploadWidth_;
        height = job.uploadHeight_;
    }
    // The decode is done and nobody else reads the pixels while the upload runs.
    Image::Pixels& pixels = job.pixels_;
    if (!job.ok_ || pixels.width != width || pixels.height != height) pixels.makeStandIn(width, height);
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    // A slice at a time, each given back once the driver has its copy: the picture is not held twice.
    const size_t rowBytes = static_cast<size_t>(width) * 4;
    const int sliceRows = std::max(1, static_cast<int>(kSliceBytes / rowBytes));
    for (int row = 0; row < height; row += sliceRows) {
        const int rows = std::min(sliceRows, height - row);
        const size_t offset = rowBytes * static_cast<size_t>(row);
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, row, width, rows, GL_RGBA, GL_UNSIGNED_BYTE,
                        pixels.data.get() + offset);
        pixels.data.discard(offset, rowBytes * static_cast<size_t>(rows));
    }
    glBindTexture(GL_TEXTURE_2D, 0);
    // The main context may draw with it as soon as it is named: the copy must be complete by then.
    glFinish();
    const bool opaque = pixels.opaque;
    pixels.data.reset();
    pixels.length = 0;
    {
        std::lock_guard<std::mutex> lock(job.mutex_);
        job.uploaded_ = texture;
        job.uploadedOpaque_ = opaque;
        job.upload_ = Upload::Done;
    }
    job.doneChanged_.notify_all();
}

}  // namespace engine
