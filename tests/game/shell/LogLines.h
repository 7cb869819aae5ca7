/*
 * The constructor redirects the log into `lines` and the destructor clears the listener and turns
 * stderr on, whatever the state was before.
 */
#pragma once
// The engine log lines written while it lives (stderr stays quiet meanwhile).
#include <algorithm>
#include <string>
#include <vector>

#include "engine/base/Log.h"

// The listener captures `this`, so the object has to stay where it was built.
struct LogLines {
    std::vector<std::string> lines;
    LogLines() {
        engine::Log::setStderrEnabled(false);
        engine::Log::setListener(
            [this](engine::LogLevel, const std::string& line) { lines.push_back(line); });
    }
    ~LogLines() {
        engine::Log::setListener({});
        engine::Log::setStderrEnabled(true);
    }
    // Counts lines, not occurrences: a line holding `part` twice adds one.
    size_t count(const std::string& part) const {
        return static_cast<size_t>(std::count_if(lines.begin(), lines.end(), [&](const std::string& line) {
            return line.find(part) != std::string::npos;
        }));
    }
};
