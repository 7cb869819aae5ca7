#pragma once
// The whole frame last drawn, written as a PNG file.
#include <string>

namespace engine {

class PlatformBackend;

class Screenshot {
public:
    // Reads the frame back from the backend and writes it; false (logged) on failure.
    static bool saveFrame(PlatformBackend* backend, const std::string& path);
};

}  // namespace engine
