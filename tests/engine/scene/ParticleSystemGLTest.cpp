/*
 * Steps particle systems by hand with fixed frames of 1/60 s and checks how many particles live,
 * when a system finishes and what it draws. Settings come from a plist on disk or from a config
 * filled in by the test, with the texture then taken from the shared TextureCache. Emission
 * happens in update(), so a test has to update a system before it can count or draw particles.
 * Drawing tests put the system under a root node, render that into a DrawnFrame and read back
 * single pixels.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <string>

#include "DrawnFrame.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/RefPtr.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/ParticleSystem.h"

using namespace engine;

namespace {

const std::string kData = std::string(HOUSEWORK_TEST_DATA) + "/particles/";
constexpr float kFrame = 1.0f / 60;

class ParticleSystemGLTest : public testing::Test {
protected:
    // Drops what the test left in the pool, so that its systems do not pile up over the following
    // tests.
    void TearDown() override { AutoreleasePool::getInstance()->drain(); }
};

TEST_F(ParticleSystemGLTest, ABurstFileEmitsItsCountAtOnceAndTheSystemLeavesWhenTheLastParticleDies) {
    // burst.plist: 12 particles at once, duration 0, lifetime 0.5 s, additive.
    RefPtr<Node> parent = Node::create();
    ParticleSystem* system = ParticleSystem::create(kData + "burst.plist");
    ASSERT_NE(system, nullptr);
    EXPECT_EQ(system->getBlendFunc(), (BlendFunc{GL_ONE, GL_ONE}));
    system->setAutoRemoveOnFinish(true);
    parent->addChild(system);
    // Once finished, the system takes itself off its parent; this reference keeps it valid for the
    // checks that follow.
    RefPtr<ParticleSystem> held = system;

    // Creating the system and adding it emits nothing: the burst waits for the first update.
    EXPECT_EQ(system->getParticleCount(), 0u);
    system->update(kFrame);
    EXPECT_EQ(system->getParticleCount(), 12u);
    EXPECT_FALSE(system->isActive());  // a zero duration emits the burst only
    // The burst is born in frame 1 at age 0, so after frame 30 its age is 29/60 = 0.483 s, still
    // below 0.5. The next update makes it 30/60 and ends all twelve together.
    for (int frame = 2; frame <= 30; ++frame) {
        system->update(kFrame);
        EXPECT_EQ(system->getParticleCount(), 12u) << "frame " << frame;
        EXPECT_EQ(system->getParent(), parent.get());
    }
    system->update(kFrame);  // the particles reach 0.5 s
    EXPECT_EQ(system->getParticleCount(), 0u);
    EXPECT_TRUE(system->isFinished());
    EXPECT_EQ(system->getParent(), nullptr);
    EXPECT_EQ(parent->getChildrenCount(), 0u);
}

TEST_F(ParticleSystemGLTest, SteadyEmissionCarriesFractionsAndStopsAtMaxParticles) {
    ParticleEmitterConfig config;
    config.textureFile = "white.png";
    config.emissionRate = 45;  // 0.75 a frame
    // Value and variance. Ten seconds outlasts the 65 updates of this test (about 1.1 s), so no
    // death disturbs the counts.
    config.lifetime = {10, 0};
    config.maxParticles = 20;
    ParticleSystem* system =
        ParticleSystem::createWithConfig(config, TextureCache::getInstance()->addImage(kData + "white.png"));
    ASSERT_NE(system, nullptr);
    // The first update just starts the system; the rate begins to count with the second.
    system->update(kFrame);  // the start: no burst
    EXPECT_EQ(system->getParticleCount(), 0u);
    for (int i = 0; i < 4; ++i) system->update(kFrame);
    EXPECT_EQ(system->getParticleCount(), 3u);  // 4 × 0.75
    // 60 * 0.75 would add 45 to the 3 already there, so the limit of 20 decides the count.
    for (int i = 0; i < 60; ++i) system->update(kFrame);
    EXPECT_EQ(system->getParticleCount(), 20u);
    EXPECT_TRUE(system->isActive());  // duration -1: for ever
    EXPECT_FALSE(system->isFinished());
}

struct BlendCase {
    const char* name;
    bool additive;
    Color4B expect;  // a red particle of alpha 0.5 over mid grey
};
void PrintTo(const BlendCase& c, std::ostream* os) {
    *os << c.name;
}

class ParticleBlendingGLTest : public testing::TestWithParam<BlendCase> {
protected:
    void TearDown() override { AutoreleasePool::getInstance()->drain(); }
};

TEST_P(ParticleBlendingGLTest, BlendingFollowsTheFile) {
    ParticleEmitterConfig config;
    config.textureFile = "white.png";
    config.additive = GetParam().additive;
    // One burst particle and no duration: exactly one square is drawn, with nothing overlapping
    // it.
    config.burstCount = 1;
    config.duration = 0;
    config.sizeAtBirth = {40, 0};
    // Red is left at its default, which makes the particle pure red.
    config.colourAtBirth.g = config.colourAtBirth.b = {0, 0};
    config.colourAtBirth.a = {0.5f, 0};
    RefPtr<Node> root = Node::create();
    ParticleSystem* system =
        ParticleSystem::createWithConfig(config, TextureCache::getInstance()->addImage(kData + "white.png"));
    ASSERT_NE(system, nullptr);
    system->setPosition(Point(300, 200));
    root->addChild(system);
    system->update(kFrame);
    ASSERT_EQ(system->getParticleCount(), 1u);

    const DrawnFrame frame = DrawnFrame::draw(root.get(), {0.5f, 0.5f, 0.5f, 1});
    const Color4B got = frame.color(300, 200);
    const Color4B want = GetParam().expect;
    EXPECT_NEAR(got.r, want.r, 3);
    EXPECT_NEAR(got.g, want.g, 3);
    EXPECT_NEAR(got.b, want.b, 3);
    // The square is 40 points wide, centred on the emitter.
    EXPECT_NEAR(frame.color(317, 217).r, want.r, 3);
    // 323 is 23 points from the centre, past the half width of 20, so the background shows: 0.5 *
    // 255 rounded to 128.
    EXPECT_EQ(frame.color(323, 200).r, 128);
}

// Normal keeps half of the background: red 0.5 * 255 + 0.5 * 128 = 192, green and blue 64.
// Additive keeps all of it: red 128 + 128 is capped at 255, green and blue stay 128. The
// particle's red counts by half in both, so alpha weighs the colour even when blending is
// additive.
INSTANTIATE_TEST_SUITE_P(Cases, ParticleBlendingGLTest,
                         testing::Values(BlendCase{"Normal", false, {192, 64, 64, 255}},
                                         BlendCase{"Additive", true, {255, 128, 128, 255}}),
                         [](const testing::TestParamInfo<BlendCase>& p) {
                             return std::string(p.param.name);
                         });

TEST_F(ParticleSystemGLTest, ParticlesBornBeforeTheEmitterMovesStayBehind) {
    ParticleEmitterConfig config;
    config.textureFile = "white.png";
    config.burstCount = 1;
    config.duration = 0;
    config.sizeAtBirth = {10, 0};
    RefPtr<Node> root = Node::create();
    ParticleSystem* system =
        ParticleSystem::createWithConfig(config, TextureCache::getInstance()->addImage(kData + "white.png"));
    ASSERT_NE(system, nullptr);
    system->setPosition(Point(100, 100));
    root->addChild(system);
    // The particle is born here, while the emitter is at (100, 100). No update follows the move,
    // so the picture shows where the existing particle is drawn from.
    system->update(kFrame);
    system->setPosition(Point(500, 300));
    const DrawnFrame frame = DrawnFrame::draw(root.get());
    EXPECT_EQ(frame.color(100, 100), (Color4B{255, 255, 255, 255}));
    EXPECT_EQ(frame.color(500, 300), (Color4B{0, 0, 0, 255}));
}

TEST_F(ParticleSystemGLTest, EveryParticleFileOfTheGameLoadsAndEmits) {
    namespace fs = std::filesystem;
    // The standard set and the HD set (distances doubled) hold the same five effects.
    for (const char* root : {"/Resources/UI/scene_select", "/Resources/UI-HD/scene_select"}) {
        // Counted so that a folder without particle files fails the test instead of passing with
        // an empty loop.
        int files = 0;
        for (const auto& entry : fs::directory_iterator(std::string(HOUSEWORK_SOURCE_DIR) + root)) {
            if (entry.path().extension() != ".plist") continue;
            ++files;
            ParticleSystem* system = ParticleSystem::create(entry.path().string());
            ASSERT_NE(system, nullptr) << entry.path();
            // Several frames, because a system that emits at a steady rate has no particles after
            // its first update.
            for (int i = 0; i < 10; ++i) system->update(kFrame);
            EXPECT_GT(system->getParticleCount(), 0u) << entry.path();
        }
        EXPECT_EQ(files, 5) << root;
    }
}

}  // namespace
