/*
 * Requests for sound pass through one switch, loaded from the settings at construction and stored
 * at every change. The path of the last requested tune outlives both stopping and muting, which
 * lets the switch bring the music back.
 */
#include "shell/SoundUtil.h"

#include "engine/audio/AudioEngine.h"
#include "engine/platform/UserDefault.h"
#include "shell/RandomOrder.h"

using namespace engine;

int bgmIndex[4] = {0, 1, 2, 3};

void drawBgmIndex() {
    std::vector<int> order = RandomOrder::draw({0, 1, 2, 3});
    for (size_t i = 0; i < order.size(); ++i) bgmIndex[i] = order[i];
}

SoundUtil* SoundUtil::getInstance() {
    static SoundUtil* instance = new SoundUtil();
    return instance;
}

SoundUtil::SoundUtil() : soundOn_(UserDefault::getInstance()->getBoolForKey(kSettingKey, true)) {}

void SoundUtil::playBackgroundMusic(const std::string& path) {
    if (soundOn_) {
        AudioEngine* audio = AudioEngine::getInstance();
        // The same path starts again if its music has stopped; a different path replaces a playing
        // tune.
        if (!(audio->isBackgroundMusicPlaying() && currentMusic_ == path)) {
            audio->preloadBackgroundMusic(path);
            audio->playBackgroundMusic(path, true);
        }
    }
    // Set after the comparison above, which needs the previous path, and also when muted, so
    // changeMusic() can start this tune later.
    currentMusic_ = path;
}

void SoundUtil::playBackgroundMusic() {
    if (!soundOn_) return;
    AudioEngine* audio = AudioEngine::getInstance();
    audio->preloadBackgroundMusic(currentMusic_);
    audio->playBackgroundMusic(currentMusic_, true);
}

void SoundUtil::stopBackgroundMusic() {
    AudioEngine::getInstance()->stopBackgroundMusic(true);
}

void SoundUtil::playSound(const std::string& path) {
    if (soundOn_) AudioEngine::getInstance()->playEffect(path, false);
}

bool SoundUtil::changeMusic() {
    // Inverted first, because playBackgroundMusic() returns at once while the switch is off.
    soundOn_ = !soundOn_;
    UserDefault::getInstance()->setBoolForKey(kSettingKey, soundOn_);
    if (soundOn_) {
        playBackgroundMusic();
    } else {
        stopBackgroundMusic();
    }
    return soundOn_;
}
