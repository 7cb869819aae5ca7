#pragma once
// What a sound system must offer the audio facade: one virtual per facade operation, plus beginFrame.
// Paths arrive as the game wrote them (resource names); each backend resolves them through FileUtils.
// The facade has already dropped empty paths and clamped volumes to 0..1.
//
// Every backend keeps the same rules (AudioEngine.h states them for the game):
// - playEffect returns a handle that is never 0 and never reused while the backend lives; 0 means
//   nothing plays (missing or undecodable file: one log line per path, no crash).
// - stopEffect(handle) stops that effect whenever it was started; a stale handle does nothing.
// - stopAllEffects() stops every effect except one-shot effects started since the last beginFrame().
//   Looping effects are always stopped: nothing else would ever end them.
// - The music keeps its requested path even when its file cannot be played.
#include <string>

namespace engine {

class AudioBackend {
public:
    virtual ~AudioBackend() = default;

    // A short name for log lines and tests ("sdl-mixer", "silent", "recording").
    virtual const char* name() const = 0;

    virtual void preloadBackgroundMusic(const std::string& path) = 0;
    virtual void playBackgroundMusic(const std::string& path, bool loop) = 0;
    virtual void stopBackgroundMusic(bool releaseData) = 0;
    virtual void pauseBackgroundMusic() = 0;
    virtual void resumeBackgroundMusic() = 0;
    virtual bool isBackgroundMusicPlaying() const = 0;

    virtual void preloadEffect(const std::string& path) = 0;
    virtual unsigned int playEffect(const std::string& path, bool loop) = 0;
    virtual void stopEffect(unsigned int handle) = 0;
    virtual void stopAllEffects() = 0;
    virtual void pauseAllEffects() = 0;
    virtual void resumeAllEffects() = 0;

    // 0.0 (silent) to 1.0 (full).
    virtual void setBackgroundMusicVolume(float volume) = 0;
    virtual void setEffectsVolume(float volume) = 0;

    // A new frame begins: effects started before now lose their shelter from stopAllEffects().
    virtual void beginFrame() = 0;
};

}  // namespace engine
