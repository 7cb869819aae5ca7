#pragma once
// The only way the game plays music and sound effects. Owns the player's sound switch (the "sound"
// setting, default on) and the tune the current scene asked for; a tune that already plays is never
// restarted by asking for it again.
#include <array>
#include <string>

// The order of the four chore tunes: a permutation of 0..3, drawn anew each time the home scene is built.
// The chore set on selection page p plays tune kChoreTunes[bgmIndex[p - 1]].
extern int bgmIndex[4];
// Draws a new bgmIndex from the C library's generator.
void drawBgmIndex();

class SoundUtil {
public:
    static constexpr std::array<const char*, 3> kPositiveClips = {
        "Sounds/positive/boy_kiddo_laugh_yeah.mp3",
        "Sounds/positive/girl_sunny_yes.mp3",
        "Sounds/positive/girl_poppy_netural_finished.mp3",
    };
    static constexpr std::array<const char*, 3> kNegativeClips = {
        "Sounds/negative/female_displeased.mp3",
        "Sounds/negative/female_girl_displeased1.mp3",
        "Sounds/negative/female_ohno.mp3",
    };
    static constexpr std::array<const char*, 4> kChoreTunes = {
        "Sounds/bgm/happy-sweet1.mp3",
        "Sounds/bgm/happy-sweet2.mp3",
        "Sounds/bgm/happy-sweet3.mp3",
        "Sounds/bgm/happy-sweet4.mp3",
    };
    static constexpr const char* kSettingKey = "sound";

    // The process-wide object, created on first use; lives until the process ends.
    static SoundUtil* getInstance();
    // Reads the switch from the settings store. The game uses getInstance(); tests make their own.
    SoundUtil();

    // Asks for `path` as the background tune (looping). With the switch off only remembers it.
    void playBackgroundMusic(const std::string& path);
    // Starts the remembered tune from its beginning (switch on only).
    void playBackgroundMusic();
    // Stops the music and frees its data.
    void stopBackgroundMusic();
    // Plays `path` once (switch on only); the effect is not kept.
    void playSound(const std::string& path);
    // Inverts the switch, stores it, then plays the remembered tune or stops the music. Returns the new
    // switch.
    bool changeMusic();

    bool isSoundOn() const { return soundOn_; }
    const std::string& getCurrentMusic() const { return currentMusic_; }

private:
    std::string currentMusic_;
    bool soundOn_ = true;
};
