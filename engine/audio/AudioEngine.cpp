/*
 * Passes the game's sound requests to one replaceable backend. The checks common to all backends
 * are made here: empty paths are dropped, volumes are clamped, and the play listener is told
 * before the backend acts. The facade itself remembers only the last requested music path and the
 * listener; playing state and handles live in the backend.
 */
#include "engine/audio/AudioEngine.h"

#include "engine/audio/AudioBackend.h"
#include "engine/audio/SilentAudioBackend.h"

namespace engine {
namespace {

// NaN counts as silence.
float clampVolume(float volume) {
    // Written as a negation because every comparison with NaN is false; a plain "volume <= 0"
    // would let NaN through.
    if (!(volume > 0.0f)) return 0.0f;
    return volume > 1.0f ? 1.0f : volume;
}

}  // namespace

AudioEngine* AudioEngine::getInstance() {
    static AudioEngine instance;
    return &instance;
}

// Starting with the silent backend means backend_ can be called without a null check.
AudioEngine::AudioEngine() : backend_(std::make_unique<SilentAudioBackend>()) {}

void AudioEngine::setBackend(std::unique_ptr<AudioBackend> backend) {
    // The old backend goes first, so that a device it holds is free for the new one.
    backend_.reset();
    // The music path and listener survive the change. Volumes aren't stored here, so a caller who
    // wants them on the new backend sets them again.
    backend_ = backend ? std::move(backend) : std::make_unique<SilentAudioBackend>();
}

void AudioEngine::preloadBackgroundMusic(const std::string& path) {
    if (!path.empty()) backend_->preloadBackgroundMusic(path);
}

void AudioEngine::playBackgroundMusic(const std::string& path, bool loop) {
    // Returning before the assignment keeps the earlier tune's path when an empty one is asked
    // for.
    if (path.empty()) return;
    // Recorded before playing, so the path stands even if the backend can't play the file.
    musicPath_ = path;
    if (playListener_) playListener_("music", path);
    backend_->playBackgroundMusic(path, loop);
}

void AudioEngine::stopBackgroundMusic(bool releaseData) {
    backend_->stopBackgroundMusic(releaseData);
}
void AudioEngine::pauseBackgroundMusic() {
    backend_->pauseBackgroundMusic();
}
void AudioEngine::resumeBackgroundMusic() {
    backend_->resumeBackgroundMusic();
}
bool AudioEngine::isBackgroundMusicPlaying() const {
    return backend_->isBackgroundMusicPlaying();
}

void AudioEngine::preloadEffect(const std::string& path) {
    if (!path.empty()) backend_->preloadEffect(path);
}

unsigned int AudioEngine::playEffect(const std::string& path, bool loop) {
    if (path.empty()) return 0;
    if (playListener_) playListener_("effect", path);
    return backend_->playEffect(path, loop);
}

void AudioEngine::stopEffect(unsigned int handle) {
    // 0 is what playEffect returns when nothing plays, so callers may pass its result on
    // unchecked.
    if (handle != 0) backend_->stopEffect(handle);
}

void AudioEngine::stopAllEffects() {
    backend_->stopAllEffects();
}
void AudioEngine::pauseAllEffects() {
    backend_->pauseAllEffects();
}
void AudioEngine::resumeAllEffects() {
    backend_->resumeAllEffects();
}

void AudioEngine::setBackgroundMusicVolume(float volume) {
    backend_->setBackgroundMusicVolume(clampVolume(volume));
}

void AudioEngine::setEffectsVolume(float volume) {
    backend_->setEffectsVolume(clampVolume(volume));
}

void AudioEngine::beginFrame() {
    backend_->beginFrame();
}

void AudioEngine::setPlayListener(PlayListener listener) {
    playListener_ = std::move(listener);
}

}  // namespace engine
