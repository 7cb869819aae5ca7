/*
 * Reads sound files, passes their bytes to JavaScript and keeps on this side what it needs to
 * filter and answer calls: which paths loaded, which handles are live, and whether music plays or
 * is paused. A play goes through load(), which sends a file's bytes once, and afterwards names the
 * sound by its path. Decoding failures come back through housework_audio_decode_failed(), which
 * marks the path unplayable. beginFrame() forgets ended effects and moves on the frame number that
 * stopAllEffects() compares with.
 */
#include "engine/audio/WebAudioBackend.h"

#include <emscripten/emscripten.h>

#include <vector>

#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"

// The JavaScript side (WebAudioBackend.js).
extern "C" {
// C linkage keeps these names unmangled so the JavaScript functions can match them. Loop and
// paused flags cross as int, 1 for yes and 0 for no.
int housework_audio_open(void* backend);
void housework_audio_close();
void housework_audio_load(const char* path, const uint8_t* data, int size);
void housework_audio_play_music(const char* path, int loop);
void housework_audio_stop_music();
void housework_audio_pause_music(int paused);
int housework_audio_music_playing();
void housework_audio_play_effect(unsigned int handle, const char* path, int loop);
void housework_audio_stop_effect(unsigned int handle);
int housework_audio_effect_alive(unsigned int handle);
void housework_audio_pause_effects(int paused);
void housework_audio_volumes(float music, float effects);
}

namespace engine {

namespace {
// 32 shifted left by 20 is 33554432 bytes (32 MiB), which fits the int that carries the size to
// JavaScript.
constexpr size_t kMaxSoundBytes = 32u << 20;
// The volumes live outside the class, so they carry over to a backend opened later. Both are kept
// because the JavaScript call takes them as a pair.
float musicVolume = 1;
float effectsVolume = 1;
}  // namespace

std::unique_ptr<WebAudioBackend> WebAudioBackend::open(std::string* error) {
    std::unique_ptr<WebAudioBackend> backend(new WebAudioBackend());
    if (!housework_audio_open(backend.get())) {
        if (error) *error = "this browser gives no Web Audio context";
        // Returning here destroys the backend, so housework_audio_close() runs after a failed open
        // too.
        return nullptr;
    }
    housework_audio_volumes(musicVolume, effectsVolume);
    return backend;
}

WebAudioBackend::~WebAudioBackend() {
    housework_audio_close();
}

void WebAudioBackend::reportOnce(const std::string& path, const std::string& why) {
    if (reported_.insert(path).second) HW_LOGW("audio: cannot play %s: %s", path.c_str(), why.c_str());
}

void WebAudioBackend::decodeFailed(const std::string& path) {
    // Replaces the true that load() stored when it handed the file over, so the next play of this
    // path gives up before reaching the browser.
    loaded_[path] = false;
    reportOnce(path, "the browser cannot decode it");
}

bool WebAudioBackend::load(const std::string& path) {
    if (auto it = loaded_.find(path); it != loaded_.end()) return it->second;
    FileUtils* files = FileUtils::getInstance();
    const std::string full = files->fullPathForFilename(path);
    if (full.empty() || !files->isFileExist(full)) {
        loaded_[path] = false;
        reportOnce(path, "no such file");
        return false;
    }
    const std::vector<uint8_t> data = files->getDataFromFile(full, kMaxSoundBytes);
    if (data.empty()) {
        loaded_[path] = false;
        reportOnce(path, "unreadable or empty");
        return false;
    }
    // Stored before the hand-over, so that a decodeFailed() arriving during the call would not be
    // overwritten with true.
    loaded_[path] = true;
    housework_audio_load(path.c_str(), data.data(), static_cast<int>(data.size()));
    return true;
}

void WebAudioBackend::preloadBackgroundMusic(const std::string& path) {
    load(path);
}

void WebAudioBackend::playBackgroundMusic(const std::string& path, bool loop) {
    housework_audio_stop_music();
    // Cleared before load(), so a tune that cannot be loaded leaves the music stopped, not in the
    // previous tune's state.
    musicPlaying_ = false;
    musicPaused_ = false;
    if (!load(path)) return;
    housework_audio_play_music(path.c_str(), loop ? 1 : 0);
    musicPlaying_ = true;
}

void WebAudioBackend::stopBackgroundMusic(bool releaseData) {
    housework_audio_stop_music();
    musicPlaying_ = false;
    musicPaused_ = false;
    // The decoded buffers stay either way: effects share them, and the few tunes are small next to the
    // pictures.
    (void)releaseData;
}

void WebAudioBackend::pauseBackgroundMusic() {
    // A second pause, or a pause with no music, sends nothing to JavaScript.
    if (!musicPlaying_ || musicPaused_) return;
    musicPaused_ = true;
    housework_audio_pause_music(1);
}

void WebAudioBackend::resumeBackgroundMusic() {
    // musicPaused_ is set only while musicPlaying_ is true, and play and stop clear it, so this
    // single test also covers stopped music.
    if (!musicPaused_) return;
    musicPaused_ = false;
    housework_audio_pause_music(0);
}

bool WebAudioBackend::isBackgroundMusicPlaying() const {
    // musicPlaying_ stays true when a tune that does not loop reaches its end, so JavaScript has
    // the last word.
    return musicPlaying_ && !musicPaused_ && housework_audio_music_playing();
}

void WebAudioBackend::preloadEffect(const std::string& path) {
    load(path);
}

unsigned int WebAudioBackend::playEffect(const std::string& path, bool loop) {
    if (!load(path)) return 0;
    const unsigned int handle = nextHandle_++;
    effects_[handle] = Effect{loop, frame_};
    housework_audio_play_effect(handle, path.c_str(), loop ? 1 : 0);
    return handle;
}

void WebAudioBackend::stopEffect(unsigned int handle) {
    // erase() returns 0 for handle 0 and for one already stopped or forgotten, so only a handle
    // still in the map is passed on.
    if (effects_.erase(handle)) housework_audio_stop_effect(handle);
}

void WebAudioBackend::stopAllEffects() {
    for (auto it = effects_.begin(); it != effects_.end();) {
        // A spared one-shot keeps its entry, so a stop-all in a later frame still reaches it.
        if (!it->second.loop && it->second.frame == frame_) {
            ++it;
            continue;
        }
        housework_audio_stop_effect(it->first);
        // Erasing invalidates the current iterator, so the loop goes on from the one erase()
        // returns.
        it = effects_.erase(it);
    }
}

void WebAudioBackend::pauseAllEffects() {
    housework_audio_pause_effects(1);
}

void WebAudioBackend::resumeAllEffects() {
    housework_audio_pause_effects(0);
}

void WebAudioBackend::setBackgroundMusicVolume(float volume) {
    musicVolume = volume;
    housework_audio_volumes(musicVolume, effectsVolume);
}

void WebAudioBackend::setEffectsVolume(float volume) {
    effectsVolume = volume;
    housework_audio_volumes(musicVolume, effectsVolume);
}

void WebAudioBackend::beginFrame() {
    ++frame_;
    // Effects that ended on their own are forgotten.
    for (auto it = effects_.begin(); it != effects_.end();)
        it = housework_audio_effect_alive(it->first) ? std::next(it) : effects_.erase(it);
}

}  // namespace engine

// EMSCRIPTEN_KEEPALIVE keeps this function exported although no C++ code here calls it. The
// pointer must be to a live WebAudioBackend, as it is cast back and used directly.
extern "C" EMSCRIPTEN_KEEPALIVE void housework_audio_decode_failed(void* backend, const char* path) {
    static_cast<engine::WebAudioBackend*>(backend)->decodeFailed(path);
}
