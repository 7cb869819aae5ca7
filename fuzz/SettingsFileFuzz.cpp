// Feeds arbitrary bytes to the settings file reader; what it accepts must be written back to the same values.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <string>

#include "engine/platform/UserDefault.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::map<std::string, std::string> values;
    if (!engine::UserDefault::parseText(text, values)) return 0;
    std::map<std::string, std::string> again;
    if (!engine::UserDefault::parseText(engine::UserDefault::formatText(values), again) || again != values)
        std::abort();
    return 0;
}
