// Test main for gl and e2e tests: one headless GL context (1024x768) for the whole binary, made before
// the first test and closed after the last. Tests reach it through HeadlessContext::backend().
#include <gtest/gtest.h>

#include "support/DrainPoolAfterEachTest.h"

#include <cstdio>
#include <cstdlib>

#include "engine/base/Size.h"
#include "engine/platform/sdl/SdlMixerLibrary.h"
#include "support/HeadlessContext.h"

namespace {

class HeadlessEnvironment : public testing::Environment {
public:
    void SetUp() override {
        if (!HeadlessContext::backend().open(engine::Size(HeadlessContext::kWidth, HeadlessContext::kHeight),
                                             false)) {
            std::fprintf(stderr, "cannot open the headless GL context\n");
            std::fflush(stderr);
            std::_Exit(1);
        }
    }
    void TearDown() override { HeadlessContext::backend().close(); }
};

}  // namespace

int main(int argc, char** argv) {
    // SDL2 and SDL2_mixer are loaded at start, before the GL driver, as the game's tests always had them:
    // loaded later (as the game itself now does when it opens a window), LeakSanitizer's thread tracer
    // crashed at the exit of the move-area tests under ctest.
    engine::SdlMixerLibrary::load();
    testing::InitGoogleTest(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new DrainPoolAfterEachTest);
    testing::AddGlobalTestEnvironment(new HeadlessEnvironment);
    return RUN_ALL_TESTS();
}
