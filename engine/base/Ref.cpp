/*
 * Keeps each object's reference count and deletes it at zero, tallying live objects on the way.
 */
#include "engine/base/Ref.h"

#include <cassert>

#include "engine/base/AutoreleasePool.h"

namespace engine {
namespace {
size_t g_liveRefs = 0;
}

Ref::Ref() { ++g_liveRefs; }
Ref::~Ref() { --g_liveRefs; }

void Ref::retain() {
    assert(referenceCount_ > 0);
    ++referenceCount_;
}

void Ref::release() {
    assert(referenceCount_ > 0);
    if (--referenceCount_ == 0) delete this;
}

Ref* Ref::autorelease() {
    // The count stays unchanged: the pool takes over a reference the caller already holds.
    AutoreleasePool::getInstance()->addObject(this);
    return this;
}

size_t Ref::liveCount() { return g_liveRefs; }

}  // namespace engine
