#pragma once
// Writes every input event that reaches the GL view (from the window, the autoplay bot or a replay) to
// a replay file (see ReplayFile.h), one line as each arrives, stamped with the number of frames the loop
// has run; finish() adds the end line. Lines are flushed as they are written, so the file of a run that
// crashed still replays up to the crash.
#include <cstdio>
#include <string>

#include "desktop/ReplayFile.h"

namespace engine {
class FrameLoop;
}

namespace desktop {

class InputRecorder {
public:
    InputRecorder(std::string path, const engine::FrameLoop& loop);
    ~InputRecorder();
    InputRecorder(const InputRecorder&) = delete;
    InputRecorder& operator=(const InputRecorder&) = delete;

    // Creates the file, writes the header and starts listening. False, logged, when it cannot be written.
    bool open(const ReplayFile::Header& header);
    // Writes the end line (the frames run) and stops listening.
    void finish();
    int eventsWritten() const { return events_; }

private:
    void write(const std::string& line);

    std::string path_;
    const engine::FrameLoop& loop_;
    std::FILE* file_ = nullptr;
    int events_ = 0;
};

}  // namespace desktop
