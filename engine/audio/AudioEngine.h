#pragma once
// The audio facade: one background-music channel and any number of sound effects.
// Paths are resource names ("Sounds/bgm/main.mp3"), resolved through FileUtils.
//
// Backends: SDL2_mixer on the desktop; a silent one when no audio device can be opened; a recording
// one for tests. A missing or undecodable file logs one line and plays nothing (playEffect gives 0);
// the music keeps its requested path all the same. An empty path plays nothing and logs nothing
// (an item without a sound).
//
// Stop-all and effects started in the same frame: stopAllEffects() silences every effect that is
// playing, *except* one-shot effects started since the current frame began. A voice clip that a drop
// handler starts just before the stop-all that ends every touch is therefore still heard. The frame
// loop calls beginFrame() once a frame to close that window. Looping effects get no such shelter:
// a loop started in the frame of a stop-all (a drag's moving sound when the move and the release
// arrive together) would otherwise never end. stopEffect(handle) always stops its effect.
#include <functional>
#include <memory>
#include <string>

namespace engine {

class AudioBackend;

class AudioEngine {
public:
    // The process-wide engine. Until a backend is set it uses the silent backend.
    static AudioEngine* getInstance();
    // Replaces the backend (the old one is shut down); nullptr sets the silent backend.
    // Platform start-up and tests call it.
    void setBackend(std::unique_ptr<AudioBackend> backend);
    AudioBackend* getBackend() const { return backend_.get(); }

    // Music. `loop` repeats it with no gap.
    void preloadBackgroundMusic(const std::string& path);
    void playBackgroundMusic(const std::string& path, bool loop = true);
    // Stops the music; with releaseData the decoded data is freed too.
    void stopBackgroundMusic(bool releaseData = false);
    void pauseBackgroundMusic();
    void resumeBackgroundMusic();
    // True while music plays (a paused or stopped tune is not playing).
    bool isBackgroundMusicPlaying() const;
    // The path of the tune most recently asked for, whether or not it could be played.
    const std::string& getBackgroundMusicPath() const { return musicPath_; }

    // Effects. playEffect returns a handle (never 0 for an effect that plays; 0 when nothing plays).
    void preloadEffect(const std::string& path);
    unsigned int playEffect(const std::string& path, bool loop = false);
    void stopEffect(unsigned int handle);
    void stopAllEffects();
    void pauseAllEffects();
    void resumeAllEffects();

    // Volumes from 0.0 to 1.0 (values outside are clamped).
    void setBackgroundMusicVolume(float volume);
    void setEffectsVolume(float volume);

    // Called by the frame loop at the start of each frame, before input is delivered (see the
    // stop-all rule above).
    void beginFrame();

    // Hears every request to play: kind "music" or "effect", and the path as given. It is called
    // before the backend plays, also for files that turn out to be missing. Empty: none.
    using PlayListener = std::function<void(const std::string& kind, const std::string& path)>;
    void setPlayListener(PlayListener listener);

private:
    AudioEngine();
    std::unique_ptr<AudioBackend> backend_;
    std::string musicPath_;
    PlayListener playListener_;
};

}  // namespace engine
