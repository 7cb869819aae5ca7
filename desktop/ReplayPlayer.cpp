#include "desktop/ReplayPlayer.h"

#include <utility>

namespace desktop {

ReplayPlayer::ReplayPlayer(ReplayFile file) : file_(std::move(file)) {}

void ReplayPlayer::deliver(unsigned long framesRun) {
    engine::GLView* view = engine::GLView::getInstance();
    while (next_ < file_.events.size() && file_.events[next_].frame <= framesRun) {
        // The index moves first: an event may lead to anything, even to this being called again.
        const ReplayFile::Event& event = file_.events[next_++];
        view->handleInput(event.input);
    }
}

unsigned long ReplayPlayer::frames() const {
    if (file_.hasEnd) return file_.endFrame;
    return (file_.events.empty() ? 0 : file_.events.back().frame) + kTailFrames;
}

}  // namespace desktop
