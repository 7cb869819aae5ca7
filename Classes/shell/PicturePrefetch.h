#pragma once
// Pictures asked for a little before the frame that first shows them. A picture costs the main thread
// in its first frames (the file read and checked, the driver's storage readied and cleared, the rows
// uploaded; all at once if it is drawn first), so a whole scene's or stage's pictures asked for in the frame
// that shows them make long frames: this asks for one a frame instead, while the screen is quiet, and holds
// each texture so that the cache's clean-up at a scene change keeps it. What it holds it lets go when
// cleared or destroyed.
#include <deque>
#include <string>
#include <vector>

#include "engine/base/RefPtr.h"
#include "engine/render/Texture2D.h"

namespace engine {
class Node;
}

class PicturePrefetch {
public:
    PicturePrefetch() = default;
    PicturePrefetch(const PicturePrefetch&) = delete;
    PicturePrefetch& operator=(const PicturePrefetch&) = delete;

    // Queues resource paths (resolved, as the texture cache takes them) behind those already queued, and
    // has the cache read their files ahead.
    void request(const std::vector<std::string>& paths);
    // Asks the cache for the next queued picture and holds its texture. False when nothing was queued.
    bool loadNext();
    bool hasQueued() const { return !queue_.empty(); }
    // Holds at once every queued picture that the cache has already (no file is read); the rest stay queued.
    void holdLoaded();
    // Loads what is queued, one picture a frame, through a call-back scheduled on `owner` (which must
    // outlive the queue or clear it when it leaves).
    void loadOnePerFrameOn(engine::Node* owner);
    // Lets go of every texture held and forgets the queue.
    void clear();
    std::vector<engine::Texture2D*> held() const;

private:
    std::deque<std::string> queue_;
    std::vector<engine::RefPtr<engine::Texture2D>> held_;
};
