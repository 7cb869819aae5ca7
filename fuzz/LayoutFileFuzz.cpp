// Feeds arbitrary bytes to the layout-file reader, with both rectangle keys.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "config/LayoutFileParser.h"
#include "engine/base/Log.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::Log::setStderrEnabled(false);  // a log line for every invalid input would only slow the run
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    LayoutFileParser::parseText(text, "actionRect");
    LayoutFileParser::parseText(text, "targetRect");
    return 0;
}
