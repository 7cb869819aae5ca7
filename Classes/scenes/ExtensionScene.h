#pragma once
// A scene in three layers: the background (z 10, scaled so a design-size picture covers the screen),
// the content box (z 20, design coordinates) and the UI (z 90, full-screen coordinates).
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"

class ContentLayer;

class ExtensionScene : public engine::Scene {
public:
    static constexpr int kBgLayerZ = 10;
    static constexpr int kContentLayerZ = 20;
    static constexpr int kUILayerZ = 90;

    // Builds the three layers; false when one cannot be made.
    virtual bool initScene();
    // Adds `node` to one of the layers, keeping the node's own z-order.
    void addChildToBgLayer(engine::Node* node);
    void addChildToUILayer(engine::Node* node);
    void addChildToContentLayer(engine::Node* node);

    engine::Layer* getBgLayer() const { return bgLayer_; }
    engine::Layer* getUILayer() const { return uiLayer_; }
    ContentLayer* getContentLayer() const { return contentLayer_; }

protected:
    ExtensionScene() = default;

private:
    engine::Layer* bgLayer_ = nullptr;
    engine::Layer* uiLayer_ = nullptr;
    ContentLayer* contentLayer_ = nullptr;
};
