#pragma once
// One good of a layout file, as read: every field keeps its default when its key is absent.
#include <string>

#include "engine/base/Rect.h"

struct LayoutRecord {
    int id = 0;
    float x = 0;  // design points of the standard set
    float y = 0;
    engine::Rect rect;  // "actionRect" or "targetRect", design points
    std::string stillName;
    std::string handMovingName;
    std::string selectEffect;
    std::string moveEffect;
    std::string workEffect;
    bool enableTouch = false;
};
