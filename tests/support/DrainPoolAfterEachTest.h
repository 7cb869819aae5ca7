#pragma once
// A test listener that drains the autorelease pool after every test, as the frame loop does after every
// frame: what a test made and autoreleased is freed then, so the leak checker reports only real leaks.
#include <gtest/gtest.h>

#include "engine/base/AutoreleasePool.h"

class DrainPoolAfterEachTest : public testing::EmptyTestEventListener {
public:
    void OnTestEnd(const testing::TestInfo&) override { engine::AutoreleasePool::getInstance()->drain(); }
};
