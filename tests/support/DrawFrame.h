#pragma once
// Drawing one frame in a gl test: the shared headless screen is cleared, nodes are visited with the
// director's renderer, and the pixels are read back (rows top to bottom, as the backend gives them).
#include <GLES2/gl2.h>

#include <cstdint>
#include <vector>

#include "engine/Director.h"
#include "engine/base/Color.h"
#include "engine/render/Renderer.h"
#include "engine/render/ShaderCache.h"
#include "engine/scene/Node.h"
#include "support/HeadlessContext.h"

class DrawFrame {
public:
    static constexpr int kWidth = HeadlessContext::kWidth;
    static constexpr int kHeight = HeadlessContext::kHeight;

    explicit DrawFrame(engine::Color4B clear = {0, 0, 0, 255}) {
        engine::ShaderCache::getInstance()->loadDefaultPrograms();
        HeadlessContext::backend().bindDefaultFramebuffer();
        glViewport(0, 0, kWidth, kHeight);
        glClearColor(clear.r / 255.f, clear.g / 255.f, clear.b / 255.f, clear.a / 255.f);
        glClear(GL_COLOR_BUFFER_BIT);
        renderer()->resetStats();
        renderer()->pushTarget(engine::Size(kWidth, kHeight), 1);
    }
    static engine::Renderer* renderer() { return engine::Director::getInstance()->getRenderer(); }
    void draw(engine::Node* node) { node->visit(renderer()); }
    // Ends the frame (pending quads drawn) and reads it back.
    void finish() {
        renderer()->popTarget();
        pixels_ = HeadlessContext::backend().readPixels();
    }
    // The pixel at (x, y) in points, y counted from the bottom as the scene counts it.
    engine::Color4B at(int x, int y) const {
        const uint8_t* p = &pixels_[(static_cast<size_t>(kHeight - 1 - y) * kWidth + x) * 4];
        return {p[0], p[1], p[2], p[3]};
    }

private:
    std::vector<uint8_t> pixels_;
};
