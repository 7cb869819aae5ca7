#pragma once
// Feeds a replay file's input events back through the GL view, each just before the frame after the one
// it was recorded at (the frame loop's input source), so that the run sees them exactly when the
// recorded run did.
#include "desktop/ReplayFile.h"

namespace desktop {

class ReplayPlayer {
public:
    // Frames a replay without an end line runs on after its last event.
    static constexpr unsigned long kTailFrames = 60;

    explicit ReplayPlayer(ReplayFile file);

    // Delivers every event not yet delivered whose frame is `framesRun` or earlier.
    void deliver(unsigned long framesRun);
    // The frames the replay runs: its end line's, else its last event's and the tail.
    unsigned long frames() const;
    bool finished() const { return next_ >= file_.events.size(); }
    const ReplayFile& file() const { return file_; }

private:
    ReplayFile file_;
    size_t next_ = 0;
};

}  // namespace desktop
