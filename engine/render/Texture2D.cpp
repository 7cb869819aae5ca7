#include "engine/render/Texture2D.h"

#include "engine/base/Log.h"
#include "engine/render/GLStateCache.h"
#include "engine/render/Image.h"

namespace engine {

Texture2D* Texture2D::createWithImage(Image* image) {
    if (!image || image->getWidth() <= 0 || image->getHeight() <= 0) return nullptr;
    auto* texture = new Texture2D();
    if (!texture->initWithPixels(image->getData(), image->getWidth(), image->getHeight())) {
        delete texture;
        return nullptr;
    }
    texture->opaque_ = image->isOpaque();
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

Texture2D::~Texture2D() {
    if (name_) {
        GLStateCache::forgetTexture(name_);
        glDeleteTextures(1, &name_);
    }
}

bool Texture2D::initWithPixels(const void* rgba, int w, int h) {
    GLint maxSize = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &maxSize);
    if (maxSize > 0 && (w > maxSize || h > maxSize)) {
        HW_LOGW("texture: %dx%d is larger than the driver allows (%d)", w, h, maxSize);
        return false;
    }
    GLuint name = 0;
    glGenTextures(1, &name);
    if (!name) {
        HW_LOGW("texture: glGenTextures failed");
        return false;
    }
    name_ = name;
    GLStateCache::bindTexture2D(name_);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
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
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
}

void Texture2D::setAliasTexParameters() {
    antiAlias_ = false;
    if (!name_) return;
    GLStateCache::bindTexture2D(name_);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
}

bool Texture2D::reloadWithImage(Image* image) {
    if (!image) return false;
    // The old name died with the lost context; forget it rather than delete it.
    GLStateCache::forgetTexture(name_);
    name_ = 0;
    return initWithPixels(image->getData(), image->getWidth(), image->getHeight());
}

}  // namespace engine
