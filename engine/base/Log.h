#pragma once
// The engine's log: printf-style lines with a level, to stderr and optionally to a file.
#include <cstdarg>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace engine {

enum class LogLevel { Debug = 0, Info = 1, Warning = 2, Error = 3 };

class Log {
public:
    // Writes one line (a newline is added when missing).
    static void write(LogLevel level, const char* format, ...) __attribute__((format(printf, 2, 3)));
    static void writev(LogLevel level, const char* format, va_list args);

    // Lines below this level are dropped (default: Info; HOUSEWORK_LOG_DEBUG=1 in the environment lowers it).
    static void setMinimumLevel(LogLevel level);
    static LogLevel minimumLevel();
    // Also append every line to this file (empty path: stop). Returns false when the file cannot be opened.
    static bool setFile(const std::string& path);
    // Quiet stderr (tests); file and listener still get the lines.
    static void setStderrEnabled(bool enabled);
    // A listener sees every line that passes the level filter (tests capture lines with it). Empty: none.
    using Listener = std::function<void(LogLevel, const std::string&)>;
    static void setListener(Listener listener);

    // Lines written on a worker thread are held there, not printed: the thread that owns the log writes
    // them out later, in order (so listeners and files are only ever touched by one thread).
    using HeldLines = std::vector<std::pair<LogLevel, std::string>>;
    // While `lines` is set (non-null), this thread's lines go into it. Only the level filter applies.
    static void holdOnThisThread(HeldLines* lines);
    static void writeHeld(const HeldLines& lines);
};

}  // namespace engine

// Short forms used all through the engine and the game.
#define HW_LOGD(...) ::engine::Log::write(::engine::LogLevel::Debug, __VA_ARGS__)
#define HW_LOG(...) ::engine::Log::write(::engine::LogLevel::Info, __VA_ARGS__)
#define HW_LOGW(...) ::engine::Log::write(::engine::LogLevel::Warning, __VA_ARGS__)
#define HW_LOGE(...) ::engine::Log::write(::engine::LogLevel::Error, __VA_ARGS__)
