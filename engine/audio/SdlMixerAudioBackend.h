#pragma once
// Sound through SDL2_mixer on the default audio device: mp3 and ogg. SDL2 and SDL2_mixer are loaded by
// the first open() (see SdlLibrary.h).
//
// Music: each tune preloaded or played is opened once as a Mix_Music and kept until a stop that
// releases data; looping plays pass -1 loops, so the mixer repeats the tune with no gap. Effects are decoded
// once into a cache of Mix_Chunk keyed by resource name and played on mixer channels (32 to begin with, more
// when all are busy). Each play gets a fresh handle that is written beside its channel: a handle whose effect
// has ended, and whose channel now plays something else, matches nothing, so a stale handle never stops
// another effect.
//
// Stop-all and the current frame: stopAllEffects() halts every channel except those whose one-shot
// effect started since the last beginFrame(); a looping effect is halted whenever it started.
//
// SDL2_mixer is process-wide: only one of these can be open at a time (a second open() fails).
#include <memory>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/audio/AudioBackend.h"

struct Mix_Chunk;
typedef struct _Mix_Music Mix_Music;

namespace engine {

struct SdlLibrary;
struct SdlMixerLibrary;

class SdlMixerAudioBackend : public AudioBackend {
public:
    // Starts SDL's audio subsystem and opens the default device. Null when that fails, with the
    // reason in *error (when given). The audio driver follows SDL_AUDIODRIVER as usual.
    static std::unique_ptr<SdlMixerAudioBackend> open(std::string* error = nullptr);
    ~SdlMixerAudioBackend() override;
    SdlMixerAudioBackend(const SdlMixerAudioBackend&) = delete;
    SdlMixerAudioBackend& operator=(const SdlMixerAudioBackend&) = delete;

    const char* name() const override { return "sdl-mixer"; }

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

    // True while the effect sounds (not ended, stopped or paused).
    bool isEffectPlaying(unsigned int handle) const;
    // Length of a decoded effect in seconds (decoding it if needed); 0 when it cannot be decoded.
    double effectSeconds(const std::string& path);
    // Length of a loaded tune in seconds; negative when it is not loaded or its length is unknown.
    double musicSeconds(const std::string& path) const;

private:
    struct Channel {
        unsigned int handle = 0;  // 0: nothing of ours plays here
        bool loop = false;
        unsigned long frame = 0;  // the frame the effect started in
    };

    SdlMixerAudioBackend(const SdlLibrary* sdl, const SdlMixerLibrary* mix) : sdl_(sdl), mix_(mix) {}
    // The resolved file of a resource name, or empty (and one log line per name) when it is missing.
    std::string resolve(const std::string& path);
    void reportOnce(const std::string& path, const std::string& why);
    Mix_Music* tune(const std::string& path);
    void freeTunes();
    Mix_Chunk* chunk(const std::string& path);
    int startChannel(Mix_Chunk* chunk, bool loop);
    void halt(int channel);

    const SdlLibrary* sdl_;
    const SdlMixerLibrary* mix_;
    std::unordered_map<std::string, Mix_Music*> tunes_;   // null: known to be unplayable
    std::unordered_map<std::string, Mix_Chunk*> chunks_;  // null: known to be unplayable
    std::vector<Channel> channels_;
    std::set<std::string> reported_;
    unsigned int nextHandle_ = 1;
    unsigned long frame_ = 0;
    int effectsVolume_ = 128;
};

}  // namespace engine
