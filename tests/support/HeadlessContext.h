#pragma once
// The headless GL context every gl and e2e test binary shares (tests/support/main_gl.cpp opens it once).
#include "engine/platform/headless/HeadlessBackend.h"

class HeadlessContext {
public:
    static constexpr int kWidth = 1024;
    static constexpr int kHeight = 768;
    // The backend: open while tests run in a gl or e2e binary, closed in unit binaries.
    static engine::HeadlessBackend& backend();
};
