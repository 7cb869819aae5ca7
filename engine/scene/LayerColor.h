#pragma once
// A layer filled with one colour (premultiplied-alpha blending). Default: transparent black, full-screen.
#include "engine/scene/Layer.h"

namespace engine {

class LayerColor : public Layer {
public:
    static LayerColor* create();
    static LayerColor* create(const Color4B& color);
    static LayerColor* create(const Color4B& color, float width, float height);

    void draw(Renderer* renderer, const AffineTransform& transform) override;

protected:
    bool init() override;
    virtual bool initWithColor(const Color4B& color, float width, float height);
    virtual bool initWithColor(const Color4B& color);
};

}  // namespace engine
