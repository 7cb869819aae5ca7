/*
 * Keeps a timestamped list of the commands it receives and, beside it, a small model of what a
 * player would be doing, so tests can check both the calls and their outcome. Commands add a
 * record and then update the model, which is one music state plus a map of live effects keyed by
 * handle. beginFrame() advances the counter that stopAllEffects() compares with to spare the
 * current frame's one-shots. Clearing the records leaves the model as it is.
 */
#include "engine/audio/RecordingAudioBackend.h"

#include "engine/base/Log.h"
#include "engine/platform/Clock.h"
#include "engine/platform/FileUtils.h"

namespace engine {

// The returned reference points into records_, so it holds only until the next record() or
// clearRecords(); callers fill in the fields right away.
RecordingAudioBackend::Record& RecordingAudioBackend::record(const char* operation) {
    Record r;
    r.time = Clock::instance().now();
    r.operation = operation;
    records_.push_back(std::move(r));
    return records_.back();
}

bool RecordingAudioBackend::fileExists(const std::string& path) {
    if (FileUtils::getInstance()->isFileExist(path)) return true;
    // insert().second is true only when the path is new to the set, so three plays of one missing
    // file log a single line.
    if (reportedMissing_.insert(path).second) HW_LOGW("audio: cannot play %s: no such file", path.c_str());
    return false;
}

void RecordingAudioBackend::preloadBackgroundMusic(const std::string& path) {
    record("preloadBackgroundMusic").path = path;
    fileExists(path);
}

void RecordingAudioBackend::playBackgroundMusic(const std::string& path, bool loop) {
    Record& r = record("playBackgroundMusic");
    r.path = path;
    r.loop = loop;
    musicPath_ = path;
    // Like a real player, a new tune replaces the old one even when the new one cannot play.
    music_ = fileExists(path) ? Music::Playing : Music::Stopped;
}

void RecordingAudioBackend::stopBackgroundMusic(bool releaseData) {
    record("stopBackgroundMusic").value = releaseData ? 1.0f : 0.0f;
    music_ = Music::Stopped;
}

void RecordingAudioBackend::pauseBackgroundMusic() {
    record("pauseBackgroundMusic");
    // Only playing music can pause: after a stop the state stays Stopped, and a later resume
    // starts nothing.
    if (music_ == Music::Playing) music_ = Music::Paused;
}

void RecordingAudioBackend::resumeBackgroundMusic() {
    record("resumeBackgroundMusic");
    if (music_ == Music::Paused) music_ = Music::Playing;
}

bool RecordingAudioBackend::isBackgroundMusicPlaying() const {
    return music_ == Music::Playing;
}

void RecordingAudioBackend::preloadEffect(const std::string& path) {
    record("preloadEffect").path = path;
    fileExists(path);
}

unsigned int RecordingAudioBackend::playEffect(const std::string& path, bool loop) {
    // Look the file up first: its log line must not come between the record and its handle.
    const bool exists = fileExists(path);
    Record& r = record("playEffect");
    r.path = path;
    r.loop = loop;
    // A missing file still leaves its record, with handle 0, and uses up no handle number.
    if (!exists) return 0;
    r.handle = nextHandle_++;
    effects_[r.handle] = Effect{path, loop, frame_, false};
    return r.handle;
}

void RecordingAudioBackend::stopEffect(unsigned int handle) {
    record("stopEffect").handle = handle;
    effects_.erase(handle);
}

void RecordingAudioBackend::stopAllEffects() {
    record("stopAllEffects");
    // With frame_ at 5, a one-shot begun in frame 5 stays, one from frame 4 goes, and a loop goes
    // whichever frame it began in.
    std::erase_if(effects_, [this](const auto& entry) {
        const Effect& e = entry.second;
        return e.loop || e.frame != frame_;
    });
}

void RecordingAudioBackend::pauseAllEffects() {
    record("pauseAllEffects");
    // Marks only the effects present now; one started after this call begins unpaused.
    for (auto& [handle, effect] : effects_) effect.paused = true;
}

void RecordingAudioBackend::resumeAllEffects() {
    record("resumeAllEffects");
    for (auto& [handle, effect] : effects_) effect.paused = false;
}

void RecordingAudioBackend::setBackgroundMusicVolume(float volume) {
    record("setBackgroundMusicVolume").value = volume;
    musicVolume_ = volume;
}

void RecordingAudioBackend::setEffectsVolume(float volume) {
    record("setEffectsVolume").value = volume;
    effectsVolume_ = volume;
}

void RecordingAudioBackend::beginFrame() {
    record("beginFrame");
    ++frame_;
}

bool RecordingAudioBackend::isEffectPlaying(unsigned int handle) const {
    auto it = effects_.find(handle);
    return it != effects_.end() && !it->second.paused;
}

std::vector<std::string> RecordingAudioBackend::playingEffectPaths() const {
    std::vector<std::string> paths;
    // The map iterates by ascending handle and handles grow with each play, which gives the
    // oldest-first order.
    for (const auto& [handle, effect] : effects_) {
        if (!effect.paused) paths.push_back(effect.path);
    }
    return paths;
}

}  // namespace engine
