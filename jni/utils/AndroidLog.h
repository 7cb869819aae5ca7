#pragma once
// The Android log as the host bridge uses it: a tag, a priority and a printf format. On Linux the
// lines go to the engine's log as "<tag>: <message>".
#include <cstdarg>

class AndroidLog {
public:
    enum Priority { Verbose = 2, Debug = 3, Info = 4, Warn = 5, Error = 6, Fatal = 7 };

    static void print(Priority priority, const char* tag, const char* format, ...)
        __attribute__((format(printf, 3, 4)));
    static void vprint(Priority priority, const char* tag, const char* format, va_list args);
};

// The bridge's own tag.
#define JNI_LOG_TAG "from jni"
#define JNI_LOGI(...) AndroidLog::print(AndroidLog::Info, JNI_LOG_TAG, __VA_ARGS__)
#define JNI_LOGE(...) AndroidLog::print(AndroidLog::Error, JNI_LOG_TAG, __VA_ARGS__)
