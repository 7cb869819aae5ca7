#pragma once
// Plays nothing: used when no audio device can be opened, and until a real backend is set.
// Music is never playing and playEffect always gives 0, so callers that start a sound when
// "none is playing" simply ask again later, harmlessly.
#include "engine/audio/AudioBackend.h"

namespace engine {

class SilentAudioBackend : public AudioBackend {
public:
    const char* name() const override { return "silent"; }

    void preloadBackgroundMusic(const std::string& path) override;
    void playBackgroundMusic(const std::string& path, bool loop) override;
    void stopBackgroundMusic(bool releaseData) override;
    void pauseBackgroundMusic() override;
    void resumeBackgroundMusic() override;
    bool isBackgroundMusicPlaying() const override;

    void preloadEffect(const std::string& path) override;
    unsigned int playEffect(const std::string& path, bool loop) override;
    void stopEffect(unsigned int handle) override;
    void stopAllEffects() override;
    void pauseAllEffects() override;
    void resumeAllEffects() override;

    void setBackgroundMusicVolume(float volume) override;
    void setEffectsVolume(float volume) override;
    void beginFrame() override;
};

}  // namespace engine
