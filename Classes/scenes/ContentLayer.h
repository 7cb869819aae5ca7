#pragma once
// The design box of a scene: an invisible colour layer the size of the effective design area, centred on
// the visible area. Activity layers are its children and use design coordinates directly.
#include "engine/scene/LayerColor.h"

class ContentLayer : public engine::LayerColor {
public:
    static ContentLayer* create();

protected:
    ContentLayer() = default;
    bool init() override;
};
