/*
 * Checks when reference-counted objects die: at the pool's drain if nothing else holds them,
 * otherwise when the last RefPtr goes. A probe object reports its own deletion through a flag.
 */
#include <gtest/gtest.h>

#include "engine/base/AutoreleasePool.h"
#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"

namespace {

class Probe : public engine::Ref {
public:
    explicit Probe(bool* deleted) : deleted_(deleted) {}
    // Writes through the pointer, so the flag must outlive the probe.
    ~Probe() override { *deleted_ = true; }

private:
    bool* deleted_;
};

TEST(RefTest, AutoreleasedObjectLivesUntilThePoolIsDrained) {
    bool deleted = false;
    // Compared as a difference, since other objects may already be alive.
    size_t before = engine::Ref::liveCount();
    auto* p = new Probe(&deleted);
    p->autorelease();
    EXPECT_EQ(engine::Ref::liveCount(), before + 1);
    engine::AutoreleasePool::getInstance()->drain();
    EXPECT_TRUE(deleted);
    EXPECT_EQ(engine::Ref::liveCount(), before);
}

TEST(RefTest, RefPtrKeepsAnAutoreleasedObjectAliveAndReleasesItAtTheEnd) {
    bool deleted = false;
    {
        engine::RefPtr<Probe> held;
        {
            auto* p = new Probe(&deleted);
            p->autorelease();
            held = p;
        }
        engine::AutoreleasePool::getInstance()->drain();
        EXPECT_FALSE(deleted);
        // The drain gave up the pool's reference, leaving only the one in held.
        EXPECT_EQ(held->getReferenceCount(), 1u);
        engine::RefPtr<Probe> moved = std::move(held);
        EXPECT_FALSE(held);
        EXPECT_EQ(moved->getReferenceCount(), 1u);
    }
    EXPECT_TRUE(deleted);
}

}  // namespace
