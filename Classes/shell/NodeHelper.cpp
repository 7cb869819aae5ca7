/*
 * Reads rectangles from text, finds the middle of a node's content and gives a wrapping
 * millisecond clock.
 */
#include "shell/NodeHelper.h"

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <vector>

#include "engine/platform/Clock.h"
#include "engine/scene/Node.h"

using namespace engine;

// With "," as delimiter, "10,,20" gives Rect(10, 20, 0, 0): the empty field takes no slot. Reading
// stops after four fields, and any further text is ignored.
Rect NodeHelper::stringToRect(const std::string& text, const std::string& delimiters) {
    float fields[4] = {0, 0, 0, 0};
    size_t count = 0;
    size_t start = 0;
    while (count < 4 && start <= text.size()) {
        size_t end = text.find_first_of(delimiters, start);
        if (end == std::string::npos) end = text.size();
        if (end > start) {
            std::string field = text.substr(start, end - start);
            // Read like atoi, but out-of-range numbers saturate at the int limits instead of overflowing.
            long value = std::strtol(field.c_str(), nullptr, 10);
            value = std::clamp<long>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
            // A float holds whole numbers exactly only up to 16777216; larger fields may be
            // rounded.
            fields[count++] = static_cast<float>(value);
        }
        start = end + 1;
    }
    return Rect(fields[0], fields[1], fields[2], fields[3]);
}

Point NodeHelper::getNodeCenterLocal(const Node* node) {
    if (!node) return Point();
    const Size& size = node->getContentSize();
    return Point(size.width * 0.5f, size.height * 0.5f);
}

// At 4294968 seconds the product 4294968000 wraps to 704. The result can be negative, and a later
// reading can be smaller than an earlier one.
int32_t NodeHelper::milliSecondNow() {
    int64_t seconds = 0, micros = 0;
    Clock::instance().timeOfDay(&seconds, &micros);
    // Unsigned 32-bit arithmetic wraps by definition; the conversion back is modular (C++20).
    uint32_t ms = static_cast<uint32_t>(seconds) * 1000u + static_cast<uint32_t>(micros / 1000);
    return static_cast<int32_t>(ms);
}
