#pragma once
// One good of a layout file, as read: every field keeps its default when its key is absent. The market
// desk's goods and the fridge's goods are records of this one type (VegetableConfig, PutVegetableConfig).
#include <string>

#include "engine/base/Rect.h"

struct LayoutRecord {
    int id = 0;   // the good's identity and its item's tag: 1 to 9 on the desk, 1 to 17 in the fridge
    float x = 0;  // where the good stands, or ends up in the fridge: design points of the standard set
    float y = 0;
    engine::Rect rect;           // "actionRect" (desk, read and kept) or "targetRect" (fridge drop area)
    std::string stillName;       // picture at rest, relative to the activity's picture folder
    std::string handMovingName;  // picture while dragged, same folder
    std::string selectEffect;    // sound played when the good is picked up
    std::string moveEffect;      // read and kept
    std::string workEffect;      // read and kept
    bool enableTouch = false;    // read and kept
};
