#pragma once
// One good that belongs in the fridge ("putVegetableConfig.json"). A plain value.
#include <string>

#include "engine/base/Rect.h"

struct PutVegetableConfig {
    int id = 0;   // the good's identity and its item's tag: 1 to 17
    float x = 0;  // the good's place in the fridge, design points of the standard set
    float y = 0;
    engine::Rect targetRect;     // the drop area of the good, design points
    std::string stillName;       // picture at rest, relative to "vegetables/put_vegetables/"
    std::string handMovingName;  // picture while dragged, same folder
    std::string selectEffect;    // sound played when the good is picked up
    std::string moveEffect;      // read and kept
    std::string workEffect;      // read and kept
    bool enableTouch = false;    // read and kept
};
