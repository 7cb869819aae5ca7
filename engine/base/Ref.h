#pragma once
// Intrusive reference counting. A new Ref has a count of 1 and belongs to whoever made it;
// `create` factories autorelease it so the pool's drain gives that first reference up after the frame.
#include <cstddef>

namespace engine {

class Ref {
public:
    Ref(const Ref&) = delete;
    Ref& operator=(const Ref&) = delete;
    virtual ~Ref();

    void retain();
    // Gives up one reference; the object is deleted when the count reaches 0.
    void release();
    // Hands one reference to the current autorelease pool; returns this.
    Ref* autorelease();
    unsigned int getReferenceCount() const { return referenceCount_; }

    // Debug count of live Ref objects in the process (tests use it to find leaks).
    static size_t liveCount();

protected:
    Ref();

private:
    unsigned int referenceCount_ = 1;
};

// Safe helpers for raw pointers that may be null.
inline void safeRetain(Ref* r) {
    if (r) r->retain();
}
inline void safeRelease(Ref* r) {
    if (r) r->release();
}

}  // namespace engine
