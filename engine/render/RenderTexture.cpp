/*
 * Draws queued quads into a framebuffer whose colour attachment is the texture of a sprite, which
 * then shows the result in the scene. begin() and end() bracket the drawing: they switch the
 * renderer's target together with GL's framebuffer and viewport, and clear() opens such a bracket
 * itself when none is open. Read-back flushes the renderer first, and images, PNG files and
 * background copies are all made from it. A list of live objects and a context generation number
 * let the pixels survive a trip to the background or the loss of the GL context.
 */
#include "engine/render/RenderTexture.h"

#include <algorithm>
#include <cstring>

#include "engine/Director.h"
#include "engine/base/Log.h"
#include "engine/event/EngineNotifications.h"
#include "engine/event/NotificationCenter.h"
#include "engine/render/GLStateCache.h"
#include "engine/render/Image.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Sprite.h"

namespace engine {

namespace {

// The framebuffer and viewport in use now, to be put back later.
void currentFramebuffer(int* framebuffer, int* viewport) {
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, framebuffer);
    glGetIntegerv(GL_VIEWPORT, viewport);
}
}  // namespace

RenderTexture::RenderTexture() = default;

RenderTexture* RenderTexture::create(int width, int height) {
    auto* rt = new RenderTexture();
    if (!rt->initWithWidthAndHeight(width, height, PixelFormat::RGBA8888, DepthStencilFormat::None)) {
        delete rt;
        return nullptr;
    }
    rt->autorelease();
    return rt;
}

namespace {
// Every live render texture: each keeps its pixels across a context loss, whether or not it observes the
// background notifications.
std::vector<RenderTexture*>& everyRenderTexture() {
    static std::vector<RenderTexture*> all;
    return all;
}
}  // namespace

// Walks the live list itself, so nothing called from the loop may create or destroy a render
// texture.
void RenderTexture::keepPixelsOfAll() {
    for (RenderTexture* rt : everyRenderTexture()) rt->saveForBackground();
}

// Those still in the current context are skipped and keep their saved pixels for the foreground
// notification. A restored one takes the new generation in makeFramebuffer(), so that later
// notification finds nothing left to upload.
void RenderTexture::contextRestoredForAll() {
    for (RenderTexture* rt : everyRenderTexture())
        if (rt->generation_ != GLStateCache::contextGeneration()) rt->restoreFromBackground();
}

// Also runs on an object whose init failed early: it is then not in the list, and its framebuffer
// name is still 0.
RenderTexture::~RenderTexture() {
    auto& all = everyRenderTexture();
    all.erase(std::remove(all.begin(), all.end(), this), all.end());
    NotificationCenter* center = NotificationCenter::getInstance();
    center->removeObserver(this, EngineNotifications::comeToBackground);
    center->removeObserver(this, EngineNotifications::comeToForeground);
    // A name from a lost context may be another object's now: leave it.
    if (framebuffer_ && generation_ == GLStateCache::contextGeneration()) {
        GLuint name = framebuffer_;
        glDeleteFramebuffers(1, &name);
    }
    safeRelease(sprite_);
}

bool RenderTexture::initWithWidthAndHeight(int width, int height, PixelFormat, DepthStencilFormat depth) {
    if (!init()) return false;
    if (width <= 0 || height <= 0) {
        HW_LOGW("render texture: bad size %dx%d", width, height);
        return false;
    }
    // Asking for depth or stencil only logs; creation goes on with a colour attachment alone.
    if (depth != DepthStencilFormat::None)
        HW_LOGW("render texture: depth and stencil buffers are not supported");
    Texture2D* texture = Texture2D::createEmpty(width, height);
    if (!texture) {
        HW_LOGW("render texture: cannot make a %dx%d texture", width, height);
        return false;
    }
    sprite_ = Sprite::createWithTexture(texture);
    // This reference is the one the destructor releases.
    sprite_->retain();
    // Framebuffer rows run bottom-up: turning the sprite over shows them the right way up. Its own space
    // is upside down too, which is what drawing code that mirrors y in it expects.
    sprite_->setScaleY(-1);
    pixelsWide_ = width;
    pixelsHigh_ = height;
    if (!makeFramebuffer()) return false;
    clear(0, 0, 0, 0);
    // Registered only once the texture and framebuffer exist, so the calls that walk the list can
    // rely on both.
    everyRenderTexture().push_back(this);

    NotificationCenter* center = NotificationCenter::getInstance();
    center->addObserver(
        this, [this](Ref*) { saveForBackground(); }, EngineNotifications::comeToBackground);
    center->addObserver(
        this, [this](Ref*) { restoreFromBackground(); }, EngineNotifications::comeToForeground);
    return true;
}

// Attaches the sprite's current texture to a new framebuffer and puts the caller's binding back,
// so it can run while another target is in use. The members change only on success; on failure the
// new name is deleted and the old generation stays.
bool RenderTexture::makeFramebuffer() {
    int previous = 0, viewport[4];
    currentFramebuffer(&previous, viewport);
    GLuint name = 0;
    glGenFramebuffers(1, &name);
    glBindFramebuffer(GL_FRAMEBUFFER, name);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, getTexture()->getName(), 0);
    GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous));
    if (status != GL_FRAMEBUFFER_COMPLETE) {
        HW_LOGW("render texture: framebuffer incomplete (0x%x)", status);
        glDeleteFramebuffers(1, &name);
        return false;
    }
    framebuffer_ = name;
    generation_ = GLStateCache::contextGeneration();
    return true;
}

Texture2D* RenderTexture::getTexture() const {
    return sprite_ ? sprite_->getTexture() : nullptr;
}

// Calls do not nest: a second begin() does nothing, and the first end() closes the bracket.
void RenderTexture::begin() {
    if (drawing_) return;
    // Pushing the target flushes, so it must come before the bind: quads queued for the previous
    // target would otherwise land in this texture.
    Director::getInstance()->getRenderer()->pushTarget(
        Size(static_cast<float>(pixelsWide_), static_cast<float>(pixelsHigh_)), 1);
    currentFramebuffer(&previousFramebuffer_, previousViewport_);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glViewport(0, 0, pixelsWide_, pixelsHigh_);
    drawing_ = true;
}

void RenderTexture::beginWithClear(float r, float g, float b, float a) {
    begin();
    clear(r, g, b, a);
}

void RenderTexture::end() {
    if (!drawing_) return;
    // Popping flushes the last quads while this framebuffer is still bound; only then may the old
    // one return.
    Director::getInstance()->getRenderer()->popTarget();
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previousFramebuffer_));
    glViewport(previousViewport_[0], previousViewport_[1], previousViewport_[2], previousViewport_[3]);
    drawing_ = false;
}

void RenderTexture::clear(float r, float g, float b, float a) {
    const bool wasDrawing = drawing_;
    // Quads queued before the clear must be drawn before it, or they would appear on top of the
    // cleared colour. Outside a bracket, begin() does that flush.
    if (wasDrawing) {
        Director::getInstance()->getRenderer()->flush();
    } else {
        begin();
    }
    GLfloat previous[4];
    // The clear colour is global GL state that other code may rely on, so it is read and put back.
    glGetFloatv(GL_COLOR_CLEAR_VALUE, previous);
    glClearColor(r, g, b, a);
    glClear(GL_COLOR_BUFFER_BIT);
    glClearColor(previous[0], previous[1], previous[2], previous[3]);
    if (!wasDrawing) end();
}

std::vector<uint8_t> RenderTexture::readRows() const {
    std::vector<uint8_t> pixels;
    readPixelsInto(pixels);
    return pixels;
}

void RenderTexture::readPixelsInto(std::vector<uint8_t>& pixels) const {
    // Quads still queued would be missing from the pixels read.
    Director::getInstance()->getRenderer()->flush();
    // Four bytes a pixel: 100 x 50 gives 20000. The cast comes first so that the product is
    // computed in size_t, not int.
    pixels.resize(static_cast<size_t>(pixelsWide_) * pixelsHigh_ * 4);
    if (pixels.empty()) return;
    int previous = 0, viewport[4];
    currentFramebuffer(&previous, viewport);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    glReadPixels(0, 0, pixelsWide_, pixelsHigh_, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous));
}

Image* RenderTexture::newImage() const {
    std::vector<uint8_t> bottomUp = readRows();
    if (bottomUp.empty()) return nullptr;
    const size_t row = static_cast<size_t>(pixelsWide_) * 4;
    std::vector<uint8_t> topDown(bottomUp.size());
    for (int y = 0; y < pixelsHigh_; ++y) {
        // With a height of 4, row 0 of the image comes from row 3 of the buffer, and row 3 from
        // row 0.
        std::memcpy(&topDown[row * y], &bottomUp[row * (pixelsHigh_ - 1 - y)], row);
    }
    return Image::createWithRGBA(pixelsWide_, pixelsHigh_, topDown.data());
}

bool RenderTexture::saveToFile(const std::string& path) const {
    Image* image = newImage();
    if (!image) {
        HW_LOGW("render texture: nothing to save to %s", path.c_str());
        return false;
    }
    return image->saveToPNG(path);
}

void RenderTexture::visit(Renderer* renderer) {
    if (!isVisible()) return;
    // The sprite is drawn under this node's transform on top of the parent's. That is popped again
    // before Node::visit, which therefore starts from the parent's transform, and what it draws
    // comes after the sprite.
    AffineTransform world = nodeToParentTransform().concat(renderer->currentTransform());
    renderer->pushTransform(world);
    sprite_->visit(renderer);
    renderer->popTransform();
    Node::visit(renderer);
}

// A repeated save replaces the earlier copy, so being called by both keepPixelsOfAll() and the
// notification costs only a second read.
void RenderTexture::saveForBackground() {
    backgroundPixels_ = readRows();
}

// Takes one of two ways by generation: in the same context the kept pixels are uploaded into the
// existing texture, in a new one the texture and framebuffer are made again. The rows stay
// bottom-up throughout, as glReadPixels gave them, so no flip is needed.
void RenderTexture::restoreFromBackground() {
    Texture2D* texture = getTexture();
    if (generation_ == GLStateCache::contextGeneration()) {
        if (backgroundPixels_.empty()) return;
        GLStateCache::bindTexture2D(texture->getName());
        glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, pixelsWide_, pixelsHigh_, GL_RGBA, GL_UNSIGNED_BYTE,
                        backgroundPixels_.data());
    } else {
        // The context was lost with its objects (their old names may now be other objects'): make them
        // again around the kept pixels, or clear when none were kept.
        if (backgroundPixels_.empty())
            backgroundPixels_.assign(static_cast<size_t>(pixelsWide_) * pixelsHigh_ * 4, 0);
        Image* image = Image::createWithRGBA(pixelsWide_, pixelsHigh_, backgroundPixels_.data());
        // Forgotten, not deleted, as the number may now belong to another object.
        framebuffer_ = 0;
        // The order matters: the texture must be reloaded first, because makeFramebuffer()
        // attaches it by its current name.
        if (!image || !texture->reloadWithImage(image) || !makeFramebuffer()) {
            HW_LOGW("render texture: cannot restore its pixels");
        }
    }
    // An empty buffer means nothing is kept, which makes a second restore in the same context
    // return at once; shrinking asks for the memory back too.
    backgroundPixels_.clear();
    backgroundPixels_.shrink_to_fit();
}

}  // namespace engine
