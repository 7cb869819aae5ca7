#pragma once
// Small helpers of the drag-and-drop kit and the layout readers. All static.
#include <cstdint>
#include <string>

#include "engine/base/Point.h"
#include "engine/base/Rect.h"

namespace engine {
class Node;
}

class NodeHelper {
public:
    // "x,y,w,h" to a Rect: fields split at any of `delimiters` (empty fields skipped), each read like
    // atoi (leading blanks, sign, digits; no digits gives 0); missing fields are 0.
    static engine::Rect stringToRect(const std::string& text, const std::string& delimiters);
    // The centre of the node's content in its own space; (0, 0) for no node.
    static engine::Point getNodeCenterLocal(const engine::Node* node);
    // Milliseconds of the engine's time of day, wrapping in 32 bits (seconds x 1000 + microseconds / 1000).
    static int32_t milliSecondNow();
};
