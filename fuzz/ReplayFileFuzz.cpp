// Feeds arbitrary bytes to the replay file reader; what it accepts must be written back to the same events.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "desktop/ReplayFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    desktop::ReplayFile file;
    std::string error;
    if (!desktop::ReplayFile::parse(text, &file, &error)) {
        if (error.empty()) std::abort();  // a refusal always says why
        return 0;
    }
    std::string written = desktop::ReplayFile::headerLine(file.header) + "\n";
    // Written with each frame's own time, as the recorder writes it (a time read within the slack of its
    // frame may round past it when printed again).
    for (auto event : file.events) {
        event.time = static_cast<double>(event.frame) / 60.0;
        written += desktop::ReplayFile::eventLine(event) + "\n";
    }
    if (file.hasEnd)
        written += desktop::ReplayFile::endLine(file.endFrame, static_cast<double>(file.endFrame) / 60.0) + "\n";
    desktop::ReplayFile again;
    if (!desktop::ReplayFile::parse(written, &again, &error) || again.events.size() != file.events.size() ||
        again.hasEnd != file.hasEnd || again.endFrame != file.endFrame)
        std::abort();
    for (size_t i = 0; i < file.events.size(); ++i) {
        const auto& a = file.events[i];
        const auto& b = again.events[i];
        if (a.frame != b.frame || a.input.kind != b.input.kind || a.input.id != b.input.id ||
            a.input.x != b.input.x || a.input.y != b.input.y)
            std::abort();
    }
    return 0;
}
