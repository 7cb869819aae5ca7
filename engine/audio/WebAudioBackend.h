#pragma once
// Sound through the browser's Web Audio API (WebAudioBackend.js holds the JavaScript side).
//
// Each file is read through FileUtils once and handed to the browser, whose own decoder (mp3, ogg)
// turns it into a buffer; decoding is asynchronous, so a sound asked for before its buffer is ready
// starts when it is (unless it was stopped meanwhile). A file the browser cannot decode gives one log
// line, like a missing one. Music is one buffer source at a time; a looping tune loops inside Web Audio,
// with no gap. Effects keep the other backends' rules: a fresh handle per play, never reused; stopAll
// spares the one-shot effects started since the last beginFrame(). Pausing effects remembers where each
// one was and starts it again from there.
//
// Browsers start an audio context suspended until the user touches the page: the first touch, click or
// key resumes it. Without Web Audio (or when the browser refuses a context) open() fails and the factory
// falls back to the silent backend.
#include <memory>
#include <set>
#include <string>
#include <unordered_map>

#include "engine/audio/AudioBackend.h"

namespace engine {

class WebAudioBackend : public AudioBackend {
public:
    // Null, with the reason in *error, when the browser gives no audio context.
    static std::unique_ptr<WebAudioBackend> open(std::string* error = nullptr);
    ~WebAudioBackend() override;
    WebAudioBackend(const WebAudioBackend&) = delete;
    WebAudioBackend& operator=(const WebAudioBackend&) = delete;

    const char* name() const override { return "web-audio"; }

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

    // The browser could not decode `path` (called from JavaScript): one log line per path.
    void decodeFailed(const std::string& path);

private:
    struct Effect {
        bool loop = false;
        unsigned long frame = 0;  // the frame it started in
    };

    WebAudioBackend() = default;
    // Hands the file to the browser once; false (one log line) when it is missing or unreadable.
    bool load(const std::string& path);
    void reportOnce(const std::string& path, const std::string& why);

    std::unordered_map<std::string, bool> loaded_;  // false: known to be unplayable
    std::unordered_map<unsigned int, Effect> effects_;
    std::set<std::string> reported_;
    unsigned int nextHandle_ = 1;
    unsigned long frame_ = 0;
    bool musicPlaying_ = false;
    bool musicPaused_ = false;
};

}  // namespace engine
