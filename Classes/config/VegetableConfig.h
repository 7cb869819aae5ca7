#pragma once
// One good of the market desk ("buyVegetableConfig.json"). A plain value.
#include <string>

#include "engine/base/Rect.h"

struct VegetableConfig {
    int id = 0;   // the good's identity and its item's tag: 1 to 9
    float x = 0;  // where the good stands on the desk, design points of the standard set
    float y = 0;
    engine::Rect actionRect;     // design points; read and kept, not used by the market
    std::string stillName;       // picture at rest, relative to "vegetables/buy_vegetables/"
    std::string handMovingName;  // picture while dragged, same folder
    std::string selectEffect;    // sound played when the good is picked up
    std::string moveEffect;      // read and kept
    std::string workEffect;      // read and kept
    bool enableTouch = false;    // read and kept
};
