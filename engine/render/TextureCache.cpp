#include "engine/render/TextureCache.h"

#include <algorithm>
#include <vector>

#include <unordered_map>

#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/GLStateCache.h"
#include "engine/render/Image.h"
#include "engine/render/Texture2D.h"

namespace engine {

struct TextureCache::State {
    std::unordered_map<std::string, Texture2D*> textures;                        // retained, by full path
    std::vector<std::pair<const void*, std::function<void()>>> reloadListeners;  // in order of addition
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
}  // namespace

Texture2D* TextureCache::addImage(const std::string& path) {
    std::string key = keyFor(path);
    auto it = state_->textures.find(key);
    if (it != state_->textures.end()) return it->second;
    Image* image = Image::createWithFile(path);
    if (!image) return nullptr;
    Texture2D* texture = Texture2D::createWithImage(image);
    if (!texture) {
        HW_LOGW("texture cache: cannot make a texture of %s", path.c_str());
        return nullptr;
    }
    texture->setPath(key);
    texture->retain();
    state_->textures.emplace(key, texture);
    return texture;
}

Texture2D* TextureCache::textureForKey(const std::string& path) const {
    auto it = state_->textures.find(keyFor(path));
    return it == state_->textures.end() ? nullptr : it->second;
}

void TextureCache::removeTextureForKey(const std::string& path) {
    auto it = state_->textures.find(keyFor(path));
    if (it == state_->textures.end()) return;
    it->second->release();
    state_->textures.erase(it);
}

void TextureCache::removeAllTextures() {
    for (auto& [key, texture] : state_->textures) texture->release();
    state_->textures.clear();
}

void TextureCache::removeUnusedTextures() {
    auto& textures = state_->textures;
    for (auto it = textures.begin(); it != textures.end();) {
        if (it->second->getReferenceCount() == 1) {
            it->second->release();
            it = textures.erase(it);
        } else {
            ++it;
        }
    }
}

void TextureCache::reloadAllTextures() {
    GLStateCache::invalidate();
    for (auto& [key, texture] : state_->textures) {
        Image* image = Image::createWithFile(key);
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
