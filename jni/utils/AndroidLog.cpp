/*
 * Formats a printf-style message into a string and hands it, prefixed with its tag, to the
 * engine's log at the matching level.
 */
#include "jni/utils/AndroidLog.h"

#include <cstdio>
#include <string>

#include "engine/base/Log.h"

namespace {

engine::LogLevel levelOf(AndroidLog::Priority priority) {
    if (priority >= AndroidLog::Error) return engine::LogLevel::Error;
    if (priority == AndroidLog::Warn) return engine::LogLevel::Warning;
    if (priority == AndroidLog::Info) return engine::LogLevel::Info;
    return engine::LogLevel::Debug;
}

}  // namespace

void AndroidLog::print(Priority priority, const char* tag, const char* format, ...) {
    va_list args;
    va_start(args, format);
    vprint(priority, tag, format, args);
    va_end(args);
}

void AndroidLog::vprint(Priority priority, const char* tag, const char* format, va_list args) {
    // The arguments are walked twice, first to measure and then to write. A va_list cannot be
    // reused after vsnprintf, so the measuring pass gets a copy.
    va_list copy;
    va_copy(copy, args);
    int needed = std::vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    if (needed < 0) return;
    std::string message(static_cast<size_t>(needed), '\0');
    std::vsnprintf(message.data(), message.size() + 1, format, args);
    engine::Log::write(levelOf(priority), "%s: %s", tag ? tag : "", message.c_str());
}
