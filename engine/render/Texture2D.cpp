#include "engine/render/Texture2D.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/render/GLStateCache.h"
#include "engine/render/Image.h"
#include "engine/render/TextureStoragePool.h"

namespace engine {

Texture2D* Texture2D::createWithImage(Image* image) {
    if (!image || image->getWidth() <= 0 || image->getHeight() <= 0) return nullptr;
    auto* texture = new Texture2D();
    texture->picture_ = true;
    if (!texture->initWithPixels(image->getData(), image->getWidth(), image->getHeight())) {
        delete texture;
        return nullptr;
    }
    texture->opaque_ = image->isOpaque();
    texture->coverage_ = image->coverage();
    texture->autorelease();
    return texture;
}

Texture2D* Texture2D::createEmpty(int pixelsWide, int pixelsHigh) {
    if (pixelsWide <= 0 || pixelsHigh <= 0) return nullptr;
    auto* texture = new Texture2D();
    if (!texture->initWithPixels(nullptr, pixelsWide, pixelsHigh)) {
        delete texture;
        return nullptr;
    }
    texture->autorelease();
    return texture;
}

Texture2D* Texture2D::createPending(int pixelsWide, int pixelsHigh,
                                    std::shared_ptr<PictureDecoder::Job> job) {
    if (pixelsWide <= 0 || pixelsHigh <= 0 || !job) return nullptr;
    auto* texture = new Texture2D();
    texture->picture_ = true;
    // No storage yet (unless a picture of that size left some): the driver's copy is made when the pixels
    // arrive, so that a picture waiting for its upload is not held twice (decoded here and as blank storage
    // in the driver).
    if (!texture->initWithPixels(nullptr, pixelsWide, pixelsHigh, false)) {
        delete texture;
        return nullptr;
    }
    texture->pending_ = std::make_unique<Pending>(Pending{std::move(job), 0});
    texture->autorelease();
    return texture;
}

bool Texture2D::prepareStorage() {
    if (!pending_ || hasStorage_) return false;
    GLint activeUnit = GL_TEXTURE0;
    glGetIntegerv(GL_ACTIVE_TEXTURE, &activeUnit);
    GLStateCache::bindTexture2D(name_);
    makeStorage();
    glActiveTexture(static_cast<GLenum>(activeUnit));
    return true;
}

void Texture2D::makeStorage() const {
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, pixelsWide_, pixelsHigh_, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    hasStorage_ = true;
}

size_t Texture2D::uploadSome(size_t budgetBytes) {
    if (!pending_ || !pending_->job->isDone()) return 0;
    return uploadRows(budgetBytes, false);
}

unsigned long Texture2D::loadsWaitedFor_ = 0;

void Texture2D::finishLoading() const {
    if (!pending_) return;
    ++loadsWaitedFor_;
    uploadRows(0, true);
}

size_t Texture2D::uploadRows(size_t budgetBytes, bool all) const {
    bool ok = false;
    Image::Pixels& pixels = pending_->job->wait(ok);
    const size_t rowBytes = static_cast<size_t>(pixelsWide_) * 4;
    // A plain opaque stand-in, so that whatever shows the picture still shows something.
    if (!ok || pixels.width != pixelsWide_ || pixels.height != pixelsHigh_)
        pixels.makeStandIn(pixelsWide_, pixelsHigh_);
    const int rowsLeft = pixelsHigh_ - pending_->rowsDone;
    const int rows = all ? rowsLeft : std::clamp(static_cast<int>(budgetBytes / rowBytes), 1, rowsLeft);
    // Asked for its name, the texture may be about to be bound to another unit: leave that unit active.
    GLint activeUnit = GL_TEXTURE0;
    glGetIntegerv(GL_ACTIVE_TEXTURE, &activeUnit);
    GLStateCache::bindTexture2D(name_);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    if (!hasStorage_) makeStorage();
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, pending_->rowsDone, pixelsWide_, rows, GL_RGBA, GL_UNSIGNED_BYTE,
                    pixels.data.get() + rowBytes * static_cast<size_t>(pending_->rowsDone));
    glActiveTexture(static_cast<GLenum>(activeUnit));
    const size_t uploadedFrom = rowBytes * static_cast<size_t>(pending_->rowsDone);
    pending_->rowsDone += rows;
    if (pending_->rowsDone >= pixelsHigh_) {
        opaque_ = pixels.opaque;
        coverage_ = std::move(pixels.coverage);
        PictureDecoder::getInstance()->freeLater(std::move(pixels.data));
        pending_.reset();
    } else {
        // The driver has its own copy of those rows now.
        pixels.data.discard(uploadedFrom, rowBytes * static_cast<size_t>(rows));
    }
    return rowBytes * static_cast<size_t>(rows);
}

Texture2D::~Texture2D() {
    // A picture let go before it was shown still says what was wrong with it.
    if (pending_) {
        bool ok = false;
        pending_->job->wait(ok);
    }
    if (name_) {
        GLStateCache::forgetTexture(name_);
        if (!picture_ || !hasStorage_ ||
            !TextureStoragePool::getInstance()->keep(name_, pixelsWide_, pixelsHigh_))
            glDeleteTextures(1, &name_);
    }
}

bool Texture2D::initWithPixels(const void* rgba, int w, int h, bool withStorage) {
    GLint maxSize = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &maxSize);
    if (maxSize > 0 && (w > maxSize || h > maxSize)) {
        HW_LOGW("texture: %dx%d is larger than the driver allows (%d)", w, h, maxSize);
        return false;
    }
    // A picture writes every pixel before it is drawn: it may take storage another picture left.
    GLuint name = picture_ ? TextureStoragePool::getInstance()->take(w, h) : 0;
    const bool reused = name != 0;
    if (!reused) glGenTextures(1, &name);
    if (!name) {
        HW_LOGW("texture: glGenTextures failed");
        return false;
    }
    name_ = name;
    GLStateCache::bindTexture2D(name_);
    GLStateCache::forgetFilter(name_);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    if (reused && rgba) {
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    } else if (!reused && withStorage) {
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    }
    hasStorage_ = withStorage || reused;
    // Non-power-of-two textures in GL ES 2.0: clamp to edge, no mipmaps.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    GLint filter = antiAlias_ ? GL_LINEAR : GL_NEAREST;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    pixelsWide_ = w;
    pixelsHigh_ = h;
    return true;
}

Size Texture2D::getContentSize() const {
    return Size(static_cast<float>(pixelsWide_), static_cast<float>(pixelsHigh_));
}

void Texture2D::setAntiAliasTexParameters() {
    antiAlias_ = true;
    if (!name_) return;
    GLStateCache::bindTexture2D(name_);
    GLStateCache::forgetFilter(name_);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
}

void Texture2D::setAliasTexParameters() {
    antiAlias_ = false;
    if (!name_) return;
    GLStateCache::bindTexture2D(name_);
    GLStateCache::forgetFilter(name_);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
}

bool Texture2D::reloadWithImage(Image* image) {
    if (!image) return false;
    pending_.reset();  // the file's pixels come in whole now
    opaque_ = image->isOpaque();
    coverage_ = image->coverage();
    // The old name died with the lost context; forget it rather than delete it.
    GLStateCache::forgetTexture(name_);
    name_ = 0;
    return initWithPixels(image->getData(), image->getWidth(), image->getHeight());
}

}  // namespace engine
