#pragma once
// Reads the layout files of the market goods. A layout text is a JSON root (object or array) of groups
// (arrays or objects) of records (objects); group names are not looked at. Records come out in document
// order: groups in order, records within a group in order.
#include <string>
#include <string_view>
#include <vector>

#include "config/LayoutRecord.h"

class LayoutFileParser {
public:
    // A layout file is a few kilobytes; anything larger is refused (one log line).
    static constexpr size_t kMaxFileBytes = 1u << 20;

    // The records of a layout text, reading the rectangle from `rectKey`. Text after a NUL byte is
    // ignored. Invalid JSON logs "jsonData is invalid!!!", a root that is neither an object nor an array
    // logs "mainNode is invalid!!!"; both give no records.
    static std::vector<LayoutRecord> parseText(std::string_view text, const char* rectKey);
    // The same for a file found in the resource search paths; a missing or empty file gives no records
    // and no log line.
    static std::vector<LayoutRecord> parseFile(const std::string& fileName, const char* rectKey);
};
