/*
 * Builds the three layers that hold a scene's nodes and routes added nodes to them. The add
 * methods use the layer pointers unchecked, so initScene must have returned true before any of
 * them is called.
 */
#include "scenes/ExtensionScene.h"

#include "engine/Director.h"
#include "engine/platform/GLView.h"
#include "engine/scene/Layer.h"
#include "scenes/ContentLayer.h"
#include "shell/ScreenValues.h"

using namespace engine;

bool ExtensionScene::initScene() {
    bgLayer_ = Layer::create();
    uiLayer_ = Layer::create();
    contentLayer_ = ContentLayer::create();
    // All three are checked before the first addChild, so a failure leaves none of them attached.
    if (!bgLayer_ || !uiLayer_ || !contentLayer_) return false;
    // Layers scale about their centre: the cover scale crops the longer axis evenly on both sides.
    const float viewScale = GLView::getInstance()->getScaleX();
    // Without a positive view scale the division is skipped and the layer keeps its natural size.
    bgLayer_->setScale(viewScale > 0 ? contentScale / viewScale : 1.0f);
    addChild(bgLayer_, kBgLayerZ);
    addChild(uiLayer_, kUILayerZ);
    addChild(contentLayer_, kContentLayerZ);
    return true;
}

void ExtensionScene::addChildToBgLayer(Node* node) {
    if (node) bgLayer_->addChild(node, node->getZOrder());
}

void ExtensionScene::addChildToUILayer(Node* node) {
    if (node) uiLayer_->addChild(node, node->getZOrder());
}

void ExtensionScene::addChildToContentLayer(Node* node) {
    if (node) contentLayer_->addChild(node, node->getZOrder());
}
