// Test main for gl and e2e tests: one headless GL context (1024x768) for the whole binary, made before
// the first test and closed after the last. Tests reach it through HeadlessContext::backend().
#include <gtest/gtest.h>

#include "support/DrainPoolAfterEachTest.h"

#include <cstdio>
#include <cstdlib>

#include "engine/base/Size.h"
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
    testing::InitGoogleTest(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new DrainPoolAfterEachTest);
    testing::AddGlobalTestEnvironment(new HeadlessEnvironment);
    return RUN_ALL_TESTS();
}
