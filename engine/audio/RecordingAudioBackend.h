#pragma once
// A backend for tests: plays nothing, writes down every command with the clock time, and answers
// as a real player would. Music plays from play until stop or pause (a tune never ends by itself
// here); effects play until stopped (a one-shot never ends by itself either); handles start at 1 and
// only grow; a missing file (FileUtils::isFileExist false) gives handle 0 and one log line per path.
// Queries (isBackgroundMusicPlaying, isEffectPlaying...) are not written down.
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/audio/AudioBackend.h"

namespace engine {

class RecordingAudioBackend : public AudioBackend {
public:
    struct Record {
        double time = 0;          // Clock::instance().now() when the command arrived, in seconds
        std::string operation;    // the AudioBackend member's name: "playEffect", "stopAllEffects"...
        std::string path;         // for the commands that take one
        bool loop = false;        // for the play commands
        unsigned int handle = 0;  // given to stopEffect, or returned by playEffect (0: nothing plays)
        float value = 0;          // a volume, or stopBackgroundMusic's releaseData as 0 / 1
    };

    const char* name() const override { return "recording"; }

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

    // What tests read.
    const std::vector<Record>& records() const { return records_; }
    void clearRecords() { records_.clear(); }
    // The tune most recently asked for (kept even when its file is missing).
    const std::string& musicPath() const { return musicPath_; }
    bool isMusicPaused() const { return music_ == Music::Paused; }
    // True while the effect plays (started, not stopped, not paused).
    bool isEffectPlaying(unsigned int handle) const;
    // Paths of the effects playing now, oldest first.
    std::vector<std::string> playingEffectPaths() const;
    float musicVolume() const { return musicVolume_; }
    float effectsVolume() const { return effectsVolume_; }

private:
    enum class Music { Stopped, Playing, Paused };
    struct Effect {
        std::string path;
        bool loop = false;
        unsigned long frame = 0;  // the frame it started in
        bool paused = false;
    };

    Record& record(const char* operation);
    bool fileExists(const std::string& path);

    std::vector<Record> records_;
    std::string musicPath_;
    Music music_ = Music::Stopped;
    std::map<unsigned int, Effect> effects_;  // the effects not stopped yet, by handle
    unsigned int nextHandle_ = 1;
    unsigned long frame_ = 0;
    std::set<std::string> reportedMissing_;
    float musicVolume_ = 1.0f;
    float effectsVolume_ = 1.0f;
};

}  // namespace engine
