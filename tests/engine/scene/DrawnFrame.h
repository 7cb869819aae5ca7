#pragma once
// Draws a node tree into the shared headless context and reads the pixels back, for pixel checks.
#include <GLES2/gl2.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "engine/base/Color.h"
#include "engine/render/Renderer.h"
#include "engine/render/ShaderCache.h"
#include "engine/scene/Node.h"
#include "support/HeadlessContext.h"

struct DrawnFrame {
    static constexpr int kWidth = HeadlessContext::kWidth;
    static constexpr int kHeight = HeadlessContext::kHeight;
    std::vector<uint8_t> rgba;  // rows bottom-up, as GL reads them

    // The RGBA of pixel (x, y), y counted from the bottom (the way points run).
    const uint8_t* at(int x, int y) const { return &rgba[(static_cast<size_t>(y) * kWidth + x) * 4]; }
    engine::Color4B color(int x, int y) const {
        const uint8_t* p = at(x, y);
        return {p[0], p[1], p[2], p[3]};
    }

    // Clears to `clear`, draws `root` at the window's scale of one pixel per point, reads back.
    static DrawnFrame draw(engine::Node* root, const engine::Color4F& clear = {0, 0, 0, 1}) {
        static engine::Renderer renderer;
        engine::ShaderCache::getInstance()->loadDefaultPrograms();
        HeadlessContext::backend().bindDefaultFramebuffer();
        glViewport(0, 0, kWidth, kHeight);
        glClearColor(clear.r, clear.g, clear.b, clear.a);
        glClear(GL_COLOR_BUFFER_BIT);
        renderer.invalidateStateCache();
        renderer.pushTarget(engine::Size(kWidth, kHeight), 1);
        root->visit(&renderer);
        renderer.flush();
        renderer.popTarget();
        DrawnFrame frame;
        frame.rgba.resize(static_cast<size_t>(kWidth) * kHeight * 4);
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glReadPixels(0, 0, kWidth, kHeight, GL_RGBA, GL_UNSIGNED_BYTE, frame.rgba.data());
        EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
        return frame;
    }

    // The bounding box of the pixels whose red, green or blue exceeds `threshold`: {minX, minY, maxX, maxY},
    // all -1 when none does.
    struct Box {
        int minX = -1, minY = -1, maxX = -1, maxY = -1;
        bool empty() const { return minX < 0; }
    };
    Box litBox(int threshold = 100) const {
        Box b;
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x) {
                const uint8_t* p = at(x, y);
                if (p[0] <= threshold && p[1] <= threshold && p[2] <= threshold) continue;
                if (b.empty()) b = {x, y, x, y};
                b.minX = std::min(b.minX, x);
                b.minY = std::min(b.minY, y);
                b.maxX = std::max(b.maxX, x);
                b.maxY = std::max(b.maxY, y);
            }
        return b;
    }
};
