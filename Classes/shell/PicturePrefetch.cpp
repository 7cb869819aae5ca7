#include "shell/PicturePrefetch.h"

#include "engine/render/TextureCache.h"
#include "engine/scene/Node.h"

namespace {
constexpr const char* kKey = "picturePrefetch";
}

void PicturePrefetch::request(const std::vector<std::string>& paths) {
    queue_.insert(queue_.end(), paths.begin(), paths.end());
    // Their files are read meanwhile, so that the frames that load them do not wait for the disk.
    engine::TextureCache::getInstance()->readAhead(paths);
}

bool PicturePrefetch::loadNext() {
    if (queue_.empty()) return false;
    const std::string path = std::move(queue_.front());
    queue_.pop_front();
    // A picture that cannot be loaded says so here, as it would have when shown.
    if (engine::Texture2D* texture = engine::TextureCache::getInstance()->addImage(path))
        held_.emplace_back(texture);
    return true;
}

void PicturePrefetch::holdLoaded() {
    engine::TextureCache* cache = engine::TextureCache::getInstance();
    std::deque<std::string> left;
    for (std::string& path : queue_) {
        if (engine::Texture2D* texture = cache->textureForKey(path))
            held_.emplace_back(texture);
        else
            left.push_back(std::move(path));
    }
    queue_ = std::move(left);
}

void PicturePrefetch::loadOnePerFrameOn(engine::Node* owner) {
    if (!owner || queue_.empty() || owner->isScheduled(kKey)) return;
    owner->schedule(
        [this, owner](float) {
            if (!loadNext() || !hasQueued()) owner->unschedule(kKey);
        },
        kKey);
}

void PicturePrefetch::clear() {
    queue_.clear();
    held_.clear();
}

std::vector<engine::Texture2D*> PicturePrefetch::held() const {
    std::vector<engine::Texture2D*> textures;
    textures.reserve(held_.size());
    for (const auto& texture : held_) textures.push_back(texture.get());
    return textures;
}
