#include "engine/render/TextureCache.h"

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

#include <unordered_map>

#include "engine/base/Log.h"
#include "engine/platform/FileReadAhead.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/GLStateCache.h"
#include "engine/render/Image.h"
#include "engine/render/PictureDecoder.h"
#include "engine/render/Texture2D.h"

namespace engine {

struct TextureCache::State {
    std::unordered_map<std::string, Texture2D*> textures;                        // retained, by full path
    std::vector<std::pair<const void*, std::function<void()>>> reloadListeners;  // in order of addition
    std::vector<Texture2D*> pending;  // cached textures whose pixels are still to come, oldest first
    std::unordered_map<std::string, std::pair<int, int>> standIns;  // keys standing in, with their size
};

TextureCache* TextureCache::getInstance() {
    static TextureCache instance;
    return &instance;
}

TextureCache::TextureCache() : state_(new State) {}

namespace {
std::string keyFor(const std::string& path) {
    std::string full = FileUtils::getInstance()->fullPathForFilename(path);
    return full.empty() ? path : full;
}

constexpr int kStandInSide = 64;  // when not even the picture's header tells its size

// A plain opaque grey picture.
Image* standInImage(int width, int height) {
    Image::Pixels pixels;
    pixels.makeStandIn(width, height);
    return Image::createWithPixels(std::move(pixels));
}
}  // namespace

Texture2D* TextureCache::standIn(const std::string& key, const std::string& path, int width, int height) {
    if (!standIns_) return nullptr;
    if ((width <= 0 || height <= 0) && sizeHint_ && !sizeHint_(path, width, height)) width = height = 0;
    if (width <= 0 || height <= 0 || width > Image::kMaxDimension || height > Image::kMaxDimension)
        width = height = kStandInSide;
    Texture2D* texture = Texture2D::createWithImage(standInImage(width, height));
    if (!texture) return nullptr;
    texture->retain();
    state_->textures.emplace(key, texture);
    state_->standIns[key] = {width, height};
    return texture;
}

Texture2D* TextureCache::addImage(const std::string& path) {
    std::string key = keyFor(path);
    auto it = state_->textures.find(key);
    if (it != state_->textures.end()) return it->second;
    Texture2D* texture = nullptr;
    if (background_ && PictureDecoder::getInstance()->isThreaded()) {
        std::vector<uint8_t> bytes = Image::readFile(path);
        if (bytes.empty()) return standIn(key, path, 0, 0);
        int width = 0, height = 0;
        if (!Image::probeSize(bytes.data(), bytes.size(), path, width, height)) {
            Image::createWithEncodedData(bytes.data(), bytes.size(), path);  // says what is wrong
            return standIn(key, path, width, height);
        }
        texture = Texture2D::createPending(width, height,
                                           PictureDecoder::getInstance()->decode(std::move(bytes), path));
        if (texture) state_->pending.push_back(texture);
    } else {
        Image* image = Image::createWithFile(path);
        if (!image) return standIn(key, path, 0, 0);
        texture = Texture2D::createWithImage(image);
    }
    if (!texture) {
        HW_LOGW("texture cache: cannot make a texture of %s", path.c_str());
        return standIn(key, path, 0, 0);
    }
    texture->setPath(key);
    texture->retain();
    state_->textures.emplace(key, texture);
    return texture;
}

void TextureCache::readAhead(const std::vector<std::string>& paths) const {
    std::vector<std::string> files;
    for (const std::string& path : paths) {
        std::string full = FileUtils::getInstance()->fullPathForFilename(path);
        if (!full.empty() && state_->textures.count(full) == 0) files.push_back(std::move(full));
    }
    FileReadAhead::getInstance()->request(std::move(files));
}

Texture2D* TextureCache::textureForKey(const std::string& path) const {
    auto it = state_->textures.find(keyFor(path));
    return it == state_->textures.end() ? nullptr : it->second;
}

void TextureCache::removeTextureForKey(const std::string& path) {
    auto it = state_->textures.find(keyFor(path));
    if (it == state_->textures.end()) return;
    forgetPending(it->second);
    it->second->release();
    state_->standIns.erase(it->first);
    state_->textures.erase(it);
}

void TextureCache::removeAllTextures() {
    for (auto& [key, texture] : state_->textures) texture->release();
    state_->textures.clear();
    state_->standIns.clear();
    state_->pending.clear();
}

size_t TextureCache::uploadPending(size_t budgetBytes) {
    // New storage, up to about one full-screen picture's worth a frame, whether made for the first rows or
    // ahead of them for pictures still decoding: the driver clears new storage, which costs ten times a
    // copy of the same bytes, and a picture drawn before it is readied pays that in the frame that shows it.
    // The first picture without storage always gets it, so that none waits for ever.
    const size_t readyBudget = 3 * budgetBytes;
    // A picture whose storage is made before its rows are up is held twice, decoded and in the driver:
    // storage goes ahead of the rows only while less than that share's worth is held so (a scene to come with
    // many large pictures would otherwise be held twice all at once, as each decode finishes long before its
    // rows go up at the budget's pace).
    auto heldTwiceBytes = [](const Texture2D* texture) {
        return texture->isPending() && texture->hasStorage() ? texture->getMemoryBytes() : size_t{0};
    };
    auto& pending = state_->pending;
    size_t heldTwice = 0;
    for (const Texture2D* texture : pending) heldTwice += heldTwiceBytes(texture);
    size_t used = 0, readied = 0;
    for (auto it = pending.begin(); it != pending.end();) {
        Texture2D* texture = *it;
        const bool hadStorage = texture->hasStorage();
        const size_t heldTwiceBefore = heldTwiceBytes(texture);
        if (texture->isPending() && used < budgetBytes && (hadStorage || readied < readyBudget))
            used += texture->uploadSome(budgetBytes - used);
        if (texture->isPending() && readied < readyBudget && heldTwice < readyBudget)
            texture->prepareStorage();
        if (!hadStorage && texture->hasStorage()) readied += texture->getMemoryBytes();
        heldTwice = heldTwice - heldTwiceBefore + heldTwiceBytes(texture);
        // Done (here, or because something drew it meanwhile): off the list.
        it = texture->isPending() ? it + 1 : pending.erase(it);
    }
    return used;
}

bool TextureCache::hasPendingUploads() const {
    return !state_->pending.empty();
}

size_t TextureCache::pendingUploadCount() const {
    return state_->pending.size();
}

void TextureCache::reportFinishedDecodes() {
    for (Texture2D* texture : state_->pending) texture->reportDecode();
}

void TextureCache::forgetPending(Texture2D* texture) {
    auto& pending = state_->pending;
    pending.erase(std::remove(pending.begin(), pending.end(), texture), pending.end());
}

void TextureCache::removeUnusedTextures() {
    removeUnusedTextures(SIZE_MAX);
}

bool TextureCache::removeUnusedTextures(size_t budgetBytes) {
    size_t freed = 0;
    auto& textures = state_->textures;
    for (auto it = textures.begin(); it != textures.end();) {
        if (it->second->getReferenceCount() == 1) {
            if (freed >= budgetBytes) return true;
            freed += it->second->getMemoryBytes();
            forgetPending(it->second);
            it->second->release();
            state_->standIns.erase(it->first);
            it = textures.erase(it);
        } else {
            ++it;
        }
    }
    return false;
}

void TextureCache::reloadAllTextures() {
    GLStateCache::invalidate();
    state_->pending.clear();  // each is loaded whole from its file below
    for (auto& [key, texture] : state_->textures) {
        const auto standIn = state_->standIns.find(key);
        Image* image = standIn != state_->standIns.end()
                           ? standInImage(standIn->second.first, standIn->second.second)
                           : Image::createWithFile(key);
        if (!image || !texture->reloadWithImage(image))
            HW_LOGW("texture cache: cannot reload %s", key.c_str());
    }
    // A listener may add or remove listeners: call a copy.
    const auto listeners = state_->reloadListeners;
    for (const auto& entry : listeners) entry.second();
}

void TextureCache::addReloadListener(const void* owner, std::function<void()> listener) {
    removeReloadListener(owner);
    state_->reloadListeners.emplace_back(owner, std::move(listener));
}

void TextureCache::removeReloadListener(const void* owner) {
    auto& list = state_->reloadListeners;
    list.erase(std::remove_if(list.begin(), list.end(), [owner](const auto& e) { return e.first == owner; }),
               list.end());
}

size_t TextureCache::getTotalMemoryBytes() const {
    size_t total = 0;
    for (const auto& [key, texture] : state_->textures) total += texture->getMemoryBytes();
    return total;
}

}  // namespace engine
