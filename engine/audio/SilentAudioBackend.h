#pragma once
// Plays nothing: used when no audio device can be opened, and until a real backend is set.
// Music is never playing. Effects get handles as a real player gives them (starting at 1, only
// growing, never 0), so a caller that starts a looping sound once and keeps its handle behaves
// headless exactly as on a device, and a trace of what was asked to play is what a device would hear.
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

private:
    unsigned int nextHandle_ = 1;
};

}  // namespace engine
