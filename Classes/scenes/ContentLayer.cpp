/*
 * Makes a fully transparent box of the design size and centres it on the visible area, so children
 * placed in design coordinates stay centred whatever the screen's shape.
 */
#include "scenes/ContentLayer.h"

#include "engine/Director.h"
#include "shell/ScreenValues.h"

using namespace engine;

ContentLayer* ContentLayer::create() {
    auto* layer = new ContentLayer();
    if (!layer->init()) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

bool ContentLayer::init() {
    const Size design = effectiveDesignSize();
    if (!initWithColor(Color4B{150, 100, 200, 0}, design.width, design.height)) return false;
    setAnchorPoint(Point(0.5f, 0.5f));
    // Makes the position below refer to the box's centre; otherwise its corner would land
    // mid-screen.
    ignoreAnchorPointForPosition(false);
    const Size visible = Director::getInstance()->getVisibleSize();
    setPosition(visible.width * 0.5f, visible.height * 0.5f);
    return true;
}
