/*
 * Fills a layer's rectangle with one colour, kept as the node's colour and opacity rather than in
 * a field of its own. The create() variants end in the sized initWithColor(), and draw() reads the
 * displayed values back for each quad.
 */
#include "engine/scene/LayerColor.h"

#include "engine/Director.h"
#include "engine/render/Renderer.h"

namespace engine {

namespace {
// The initialisers are protected, so each create() passes a lambda that may call them; a failed
// one deletes the layer.
template <typename Init>
LayerColor* finish(LayerColor* layer, Init init) {
    if (!init(layer)) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}
}  // namespace

LayerColor* LayerColor::create() {
    return finish(new LayerColor(), [](LayerColor* l) { return l->init(); });
}

LayerColor* LayerColor::create(const Color4B& color) {
    return finish(new LayerColor(), [&](LayerColor* l) { return l->initWithColor(color); });
}

LayerColor* LayerColor::create(const Color4B& color, float width, float height) {
    return finish(new LayerColor(), [&](LayerColor* l) { return l->initWithColor(color, width, height); });
}

bool LayerColor::init() {
    Size size = Director::getInstance()->getVisibleSize();
    return initWithColor(Color4B{0, 0, 0, 0}, size.width, size.height);
}

bool LayerColor::initWithColor(const Color4B& color) {
    Size size = Director::getInstance()->getVisibleSize();
    return initWithColor(color, size.width, size.height);
}

bool LayerColor::initWithColor(const Color4B& color, float width, float height) {
    // Named explicitly: a virtual init() call would come back here through LayerColor::init()
    // without end. It also sets the full-screen size, so the requested size must follow it.
    if (!Layer::init()) return false;
    setContentSize(Size(width, height));
    setColor(Color3B{color.r, color.g, color.b});
    setOpacity(color.a);
    return true;
}

void LayerColor::draw(Renderer* renderer, const AffineTransform& transform) {
    const Size& size = getContentSize();
    const uint8_t opacity = getDisplayedOpacity();
    if (size.width <= 0 || size.height <= 0 || opacity == 0) return;
    const Color3B rgb = getDisplayedColor();
    // Premultiplies, with 127 added to round to nearest: 201 at opacity 128 gives 25855 / 255 =
    // 101, where plain division gives 100.
    const Color4B color{static_cast<uint8_t>((rgb.r * opacity + 127) / 255),
                        static_cast<uint8_t>((rgb.g * opacity + 127) / 255),
                        static_cast<uint8_t>((rgb.b * opacity + 127) / 255), opacity};
    auto corner = [&](float x, float y) {
        Point p = transform.apply(Point(x, y));
        return QuadVertex{p.x, p.y, color, 0, 0};
    };
    const Quad quad{corner(0, 0), corner(size.width, 0), corner(0, size.height),
                    corner(size.width, size.height)};
    renderer->drawQuad(quad, nullptr, getShaderProgram(), BlendFunc::premultiplied());
}

}  // namespace engine
