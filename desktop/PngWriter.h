#pragma once
// Writes a frame read back from the screen as an RGB PNG, quickly: the storyboard keeps many of them.
// The frame's colours are what the screen shows, so its alpha channel is dropped, not divided out.
#include <string>

namespace engine {
class Image;
}

namespace desktop {

class PngWriter {
public:
    // False when the file cannot be written.
    static bool writeOpaque(const engine::Image& frame, const std::string& path);
};

}  // namespace desktop
