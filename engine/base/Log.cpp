/*
 * Formats printf-style lines, drops those below the minimum level and passes the rest either to
 * the calling thread's held list or to stderr, the file and the listener. The level and outputs
 * sit in one shared state object used without a lock, so a worker sets its held list before
 * logging and the owning thread later replays it.
 */
#include "engine/base/Log.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace engine {
namespace {

struct LogState {
    // Only the variable's presence is tested, so even a value of 0 selects Debug.
    LogLevel minimum = std::getenv("HOUSEWORK_LOG_DEBUG") ? LogLevel::Debug : LogLevel::Info;
    bool toStderr = true;
    FILE* file = nullptr;
    Log::Listener listener;
};

LogState& state() {
    static LogState s;
    return s;
}

thread_local Log::HeldLines* tHeld = nullptr;

const char* levelName(LogLevel level) {
    switch (level) {
        case LogLevel::Debug:
            return "D";
        case LogLevel::Info:
            return "I";
        case LogLevel::Warning:
            return "W";
        case LogLevel::Error:
            return "E";
    }
    return "?";
}

}  // namespace

void Log::write(LogLevel level, const char* format, ...) {
    va_list args;
    va_start(args, format);
    writev(level, format, args);
    va_end(args);
}

void Log::writev(LogLevel level, const char* format, va_list args) {
    LogState& s = state();
    if (level < s.minimum) return;
    // Formatting consumes a va_list, so the measuring pass uses a copy and leaves args for the
    // second pass.
    va_list copy;
    va_copy(copy, args);
    int needed = std::vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    if (needed < 0) return;
    std::string line(static_cast<size_t>(needed), '\0');
    // The extra byte is the string's own terminator: "abc" has size 3 and vsnprintf is given 4.
    std::vsnprintf(line.data(), line.size() + 1, format, args);
    while (!line.empty() && line.back() == '\n') line.pop_back();
    if (tHeld) {
        tHeld->emplace_back(level, std::move(line));
        return;
    }
    if (s.toStderr) std::fprintf(stderr, "[%s] %s\n", levelName(level), line.c_str());
    if (s.file) {
        std::fprintf(s.file, "[%s] %s\n", levelName(level), line.c_str());
        std::fflush(s.file);
    }
    if (s.listener) s.listener(level, line);
}

void Log::holdOnThisThread(HeldLines* lines) {
    tHeld = lines;
}

void Log::writeHeld(const HeldLines& lines) {
    // The "%s" keeps percent signs in a finished line from being read as conversions.
    for (const auto& [level, line] : lines) write(level, "%s", line.c_str());
}

void Log::setMinimumLevel(LogLevel level) {
    state().minimum = level;
}
LogLevel Log::minimumLevel() {
    return state().minimum;
}

bool Log::setFile(const std::string& path) {
    LogState& s = state();
    if (s.file) std::fclose(s.file);
    s.file = nullptr;
    if (path.empty()) return true;
    s.file = std::fopen(path.c_str(), "a");
    return s.file != nullptr;
}

void Log::setStderrEnabled(bool enabled) {
    state().toStderr = enabled;
}
void Log::setListener(Listener listener) {
    state().listener = std::move(listener);
}

}  // namespace engine
