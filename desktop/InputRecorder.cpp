/*
 * Copies the GL view's input events into a replay file between the header from open() and the end
 * line from finish(). The frame count is read through a reference, so the loop must outlive the
 * recorder.
 */
#include "desktop/InputRecorder.h"

#include <utility>

#include "engine/base/Log.h"
#include "engine/platform/FrameLoop.h"

namespace desktop {

InputRecorder::InputRecorder(std::string path, const engine::FrameLoop& loop)
    : path_(std::move(path)), loop_(loop) {}

InputRecorder::~InputRecorder() {
    finish();
}

bool InputRecorder::open(const ReplayFile::Header& header) {
    file_ = std::fopen(path_.c_str(), "w");
    if (!file_) {
        HW_LOGE("--record: cannot write %s", path_.c_str());
        return false;
    }
    write(ReplayFile::headerLine(header));
    engine::GLView::getInstance()->setInputListener([this](const engine::GLView::InputEvent& input) {
        ReplayFile::Event event;
        event.frame = loop_.framesRun();
        // Derived from the frame count, not from a clock: at 1/60 s a step, frame 90 gives 1.5.
        event.time = static_cast<double>(event.frame) * engine::FrameLoop::kHeadlessStep;
        event.input = input;
        write(ReplayFile::eventLine(event));
        ++events_;
    });
    return true;
}

void InputRecorder::finish() {
    // A null file means never opened or already finished, so the destructor may call this again.
    if (!file_) return;
    // The listener writes to the file, so it is removed before the file is closed.
    engine::GLView::getInstance()->setInputListener(nullptr);
    const unsigned long frames = loop_.framesRun();
    write(ReplayFile::endLine(frames, static_cast<double>(frames) * engine::FrameLoop::kHeadlessStep));
    std::fclose(file_);
    file_ = nullptr;
    HW_LOG("recorded %d input events over %lu frames: %s", events_, frames, path_.c_str());
}

void InputRecorder::write(const std::string& line) {
    std::fputs(line.c_str(), file_);
    std::fputc('\n', file_);
    std::fflush(file_);
}

}  // namespace desktop
