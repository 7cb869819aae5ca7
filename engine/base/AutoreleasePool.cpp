/*
 * Keeps borrowed references in one process-wide list and pays each entry back with a single
 * release on drain.
 */
#include "engine/base/AutoreleasePool.h"

#include <algorithm>

#include "engine/base/Ref.h"

namespace engine {

AutoreleasePool* AutoreleasePool::getInstance() {
    static AutoreleasePool pool;
    return &pool;
}

void AutoreleasePool::addObject(Ref* object) { objects_.push_back(object); }

void AutoreleasePool::drain() {
    if (draining_) return;
    draining_ = true;
    // Releasing may autorelease more objects; those stay for the next drain.
    std::vector<Ref*> releasing;
    // Swapping leaves objects_ empty, so addObject can append while the loop walks a vector that
    // nobody else touches.
    releasing.swap(objects_);
    for (Ref* r : releasing) r->release();
    draining_ = false;
}

bool AutoreleasePool::contains(const Ref* object) const {
    return std::find(objects_.begin(), objects_.end(), object) != objects_.end();
}

}  // namespace engine
