// Test main for unit tests (no GL).
#include <gtest/gtest.h>

#include "support/DrainPoolAfterEachTest.h"

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new DrainPoolAfterEachTest);
    return RUN_ALL_TESTS();
}
