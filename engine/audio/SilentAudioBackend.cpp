/*
 * Accepts the audio commands without acting on them and reports music as not playing; its one
 * piece of state is the counter that supplies effect handles.
 */
#include "engine/audio/SilentAudioBackend.h"

namespace engine {

void SilentAudioBackend::preloadBackgroundMusic(const std::string&) {}
void SilentAudioBackend::playBackgroundMusic(const std::string&, bool) {}
void SilentAudioBackend::stopBackgroundMusic(bool) {}
void SilentAudioBackend::pauseBackgroundMusic() {}
void SilentAudioBackend::resumeBackgroundMusic() {}
bool SilentAudioBackend::isBackgroundMusicPlaying() const {
    return false;
}

void SilentAudioBackend::preloadEffect(const std::string&) {}
// The path is not looked at, so even a file that does not exist gets a handle.
unsigned int SilentAudioBackend::playEffect(const std::string&, bool) {
    const unsigned int handle = nextHandle_++;
    // Skips 0 when the counter wraps, so a caller does not take the play for a failed one.
    if (nextHandle_ == 0) nextHandle_ = 1;
    return handle;
}
void SilentAudioBackend::stopEffect(unsigned int) {}
void SilentAudioBackend::stopAllEffects() {}
void SilentAudioBackend::pauseAllEffects() {}
void SilentAudioBackend::resumeAllEffects() {}

void SilentAudioBackend::setBackgroundMusicVolume(float) {}
void SilentAudioBackend::setEffectsVolume(float) {}
void SilentAudioBackend::beginFrame() {}

}  // namespace engine
