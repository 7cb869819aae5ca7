/*
 * Plays music and effects through the function tables of SDL and SDL2_mixer. open() brings up the
 * libraries, the audio subsystem and the device in that order, and the destructor frees the loaded
 * sounds before closing the device and the subsystem. Sounds are loaded on first use into two
 * caches, where null marks a name that failed. An effect goes from its cached chunk to a mixer
 * channel, and channels_ holds, under that channel's number, the handle, loop flag and start frame
 * that the stop and query methods search.
 */
#include "engine/audio/SdlMixerAudioBackend.h"

#include <dlfcn.h>

#include <cmath>

#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/sdl/SdlLibrary.h"
#include "engine/platform/sdl/SdlMixerLibrary.h"

namespace engine {
namespace {

constexpr int kFirstChannelCount = 32;
constexpr int kMaxChannelCount = 256;
constexpr int kFrequency = 44100;
constexpr int kChunkSamples = 1024;

bool deviceOpen = false;  // SDL2_mixer has one device per process

// ALSA writes its own lines to stderr while SDL probes a machine without a sound card ("cannot find card
// '0'", "Unknown PCM default", ...); our one warning says what matters. SDL loads libasound at run time,
// so it is looked up the same way: no ALSA headers or link needed, and nothing to do where it is absent.
void ignoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

void quietenAlsa() {
    static bool done = false;
    if (done) return;
    // Set before the attempt, so a machine without the library is tried only once per process.
    done = true;
    using ErrorHandler = void (*)(const char*, int, const char*, int, const char*, ...);
    using SetHandler = int (*)(ErrorHandler);
    void* alsa = dlopen("libasound.so.2", RTLD_NOW | RTLD_GLOBAL);
    if (!alsa) return;
    if (auto set = reinterpret_cast<SetHandler>(dlsym(alsa, "snd_lib_error_set_handler")))
        set(ignoreAlsaError);
    // Kept loaded: the handler must outlive every ALSA call SDL makes.
}

int mixerVolume(float volume) {
    // MIX_MAX_VOLUME is 128, so 0.5 gives 64 and 1.0 gives 128; lround goes to the nearest step
    // instead of cutting off the fraction.
    return static_cast<int>(std::lround(volume * MIX_MAX_VOLUME));
}

}  // namespace

std::unique_ptr<SdlMixerAudioBackend> SdlMixerAudioBackend::open(std::string* error) {
    // Returns nullptr, which converts to an empty unique_ptr, so a failing step can set the reason
    // and leave in one statement.
    auto fail = [error](const std::string& why) {
        if (error) *error = why;
        return nullptr;
    };
    // Tested before anything is initialised, so a refused second open() does not disturb the
    // backend that holds the device.
    if (deviceOpen) return fail("the audio device is already open");
    std::string why;
    const SdlLibrary* sdl = SdlLibrary::load(&why);
    const SdlMixerLibrary* mix = sdl ? SdlMixerLibrary::load(&why) : nullptr;
    if (!mix) return fail(why);
    // Has to come before InitSubSystem(), which is where SDL probes the sound card and ALSA would
    // write its lines.
    quietenAlsa();
    if (sdl->InitSubSystem(SDL_INIT_AUDIO) != 0) return fail(sdl->GetError());
    const int wanted = MIX_INIT_MP3 | MIX_INIT_OGG;
    // Init() returns a bit mask of the decoders it has, so both bits must be present; a missing
    // one only warns and opening goes on.
    if ((mix->Init(wanted) & wanted) != wanted)
        HW_LOGW("audio: mp3 or ogg decoding unavailable: %s", sdl->GetError());
    // The device may run at another rate or channel count than asked for, but not with another
    // sample format. effectSeconds() therefore queries the real values instead of using the
    // constants.
    const int allowed = SDL_AUDIO_ALLOW_FREQUENCY_CHANGE | SDL_AUDIO_ALLOW_CHANNELS_CHANGE;
    if (mix->OpenAudioDevice(kFrequency, MIX_DEFAULT_FORMAT, 2, kChunkSamples, nullptr, allowed) != 0) {
        // Copied before the clean-up calls, which could replace SDL's current error message.
        why = sdl->GetError();
        mix->Quit();
        sdl->QuitSubSystem(SDL_INIT_AUDIO);
        return fail(why);
    }
    deviceOpen = true;
    std::unique_ptr<SdlMixerAudioBackend> backend(new SdlMixerAudioBackend(sdl, mix));
    // AllocateChannels() returns how many channels there are now, and channels_ must match it
    // because a mixer channel number is used directly as an index.
    backend->channels_.resize(static_cast<size_t>(mix->AllocateChannels(kFirstChannelCount)));
    return backend;
}

SdlMixerAudioBackend::~SdlMixerAudioBackend() {
    // Channels stop before their chunks are freed, since a playing channel reads from its chunk.
    // The device closes only after both caches have been released.
    mix_->HaltChannel(-1);
    freeTunes();
    for (auto& [path, chunk] : chunks_) {
        if (chunk) mix_->FreeChunk(chunk);
    }
    mix_->CloseAudio();
    mix_->Quit();
    sdl_->QuitSubSystem(SDL_INIT_AUDIO);
    deviceOpen = false;
}

void SdlMixerAudioBackend::reportOnce(const std::string& path, const std::string& why) {
    // Music and effects share this set, as do missing files and failed loads, so a name that fails
    // in several ways is logged once, with the first reason.
    if (reported_.insert(path).second) HW_LOGW("audio: cannot play %s: %s", path.c_str(), why.c_str());
}

std::string SdlMixerAudioBackend::resolve(const std::string& path) {
    FileUtils* files = FileUtils::getInstance();
    std::string full = files->fullPathForFilename(path);
    if (full.empty() || !files->isFileExist(full)) {
        reportOnce(path, "no such file");
        return {};
    }
    return full;
}

// --- music ---

void SdlMixerAudioBackend::freeTunes() {
    // No tune may be playing while it is freed, so the music halts first.
    mix_->HaltMusic();
    for (auto& [path, music] : tunes_) {
        if (music) mix_->FreeMusic(music);
    }
    // The null entries go too, so a tune that failed earlier is looked up again on its next use,
    // though without a second log line.
    tunes_.clear();
}

Mix_Music* SdlMixerAudioBackend::tune(const std::string& path) {
    if (auto it = tunes_.find(path); it != tunes_.end()) return it->second;
    Mix_Music* loaded = nullptr;
    if (std::string full = resolve(path); !full.empty()) {
        loaded = mix_->LoadMUS(full.c_str());
        if (!loaded) reportOnce(path, sdl_->GetError());
    }
    // A failure is stored as null as well, so later plays of that name return at once without
    // going back to the disk.
    tunes_[path] = loaded;
    return loaded;
}

void SdlMixerAudioBackend::preloadBackgroundMusic(const std::string& path) {
    tune(path);
}

void SdlMixerAudioBackend::playBackgroundMusic(const std::string& path, bool loop) {
    Mix_Music* music = tune(path);
    if (!music) {
        mix_->HaltMusic();  // a tune that cannot play still replaces the one playing
        return;
    }
    if (mix_->PlayMusic(music, loop ? -1 : 0) != 0) reportOnce(path, sdl_->GetError());
}

void SdlMixerAudioBackend::stopBackgroundMusic(bool releaseData) {
    mix_->HaltMusic();
    // This empties the whole cache, so tunes that were preloaded but never played are released
    // along with the current one.
    if (releaseData) freeTunes();
}

void SdlMixerAudioBackend::pauseBackgroundMusic() {
    mix_->PauseMusic();
}
void SdlMixerAudioBackend::resumeBackgroundMusic() {
    mix_->ResumeMusic();
}

// The mixer counts paused music as playing; the facade does not.
bool SdlMixerAudioBackend::isBackgroundMusicPlaying() const {
    return mix_->PlayingMusic() && !mix_->PausedMusic();
}

double SdlMixerAudioBackend::musicSeconds(const std::string& path) const {
    auto it = tunes_.find(path);
    // Looks only in the cache and loads nothing: a tune has to be preloaded or played first, and a
    // null entry gives -1 like an absent one.
    return it != tunes_.end() && it->second ? mix_->MusicDuration(it->second) : -1.0;
}

void SdlMixerAudioBackend::setBackgroundMusicVolume(float volume) {
    mix_->VolumeMusic(mixerVolume(volume));
}

// --- effects ---

Mix_Chunk* SdlMixerAudioBackend::chunk(const std::string& path) {
    if (auto it = chunks_.find(path); it != chunks_.end()) return it->second;
    Mix_Chunk* loaded = nullptr;
    if (std::string full = resolve(path); !full.empty()) {
        loaded = mix_->LoadWAV(full.c_str());
        if (!loaded) reportOnce(path, sdl_->GetError());
    }
    chunks_[path] = loaded;
    return loaded;
}

void SdlMixerAudioBackend::preloadEffect(const std::string& path) {
    chunk(path);
}

int SdlMixerAudioBackend::startChannel(Mix_Chunk* sound, bool loop) {
    // Channel -1 asks the mixer for the first free channel; a negative result means the sound did
    // not start.
    int channel = mix_->PlayChannel(-1, sound, loop ? -1 : 0);
    // The count doubles on each pass, 32, 64, 128, 256, and at 256 the loop gives up and returns
    // the negative channel.
    while (channel < 0 && static_cast<int>(channels_.size()) < kMaxChannelCount) {
        // Every channel is busy: open more. New channels start at full volume, so set ours again.
        const int count = mix_->AllocateChannels(static_cast<int>(channels_.size()) * 2);
        channels_.resize(static_cast<size_t>(count));
        mix_->Volume(-1, effectsVolume_);
        channel = mix_->PlayChannel(-1, sound, loop ? -1 : 0);
    }
    return channel;
}

unsigned int SdlMixerAudioBackend::playEffect(const std::string& path, bool loop) {
    Mix_Chunk* sound = chunk(path);
    if (!sound) return 0;
    const int channel = startChannel(sound, loop);
    if (channel < 0 || channel >= static_cast<int>(channels_.size())) {
        HW_LOGW("audio: no free channel for %s", path.c_str());
        return 0;
    }
    const unsigned int handle = nextHandle_++;
    // When the counter wraps past the largest unsigned value it skips 0, which callers read as
    // "nothing plays".
    if (nextHandle_ == 0) nextHandle_ = 1;
    // An effect that ends by itself leaves its entry behind; this overwrite is what makes its old
    // handle stop matching.
    channels_[static_cast<size_t>(channel)] = Channel{handle, loop, frame_};
    return handle;
}

void SdlMixerAudioBackend::halt(int channel) {
    mix_->HaltChannel(channel);
    // Zero marks the slot as empty, so stopAllEffects() passes over it and the old handle is no
    // longer found.
    channels_[static_cast<size_t>(channel)].handle = 0;
}

void SdlMixerAudioBackend::stopEffect(unsigned int handle) {
    for (size_t i = 0; i < channels_.size(); ++i) {
        if (channels_[i].handle == handle) {
            halt(static_cast<int>(i));
            return;
        }
    }
}

void SdlMixerAudioBackend::stopAllEffects() {
    for (size_t i = 0; i < channels_.size(); ++i) {
        const Channel& c = channels_[i];
        if (c.handle == 0) continue;
        if (!c.loop && c.frame == frame_) continue;  // started this frame: let it be heard
        halt(static_cast<int>(i));
    }
}

void SdlMixerAudioBackend::pauseAllEffects() {
    // The mixer marks a paused channel with the tick count, so a pause in SDL's first millisecond
    // (tick 0) would pause nothing.
    while (sdl_->GetTicks() == 0) sdl_->Delay(1);
    mix_->Pause(-1);
}
void SdlMixerAudioBackend::resumeAllEffects() {
    mix_->Resume(-1);
}

void SdlMixerAudioBackend::setEffectsVolume(float volume) {
    // Kept in mixer units so that startChannel() can give the same volume to channels it opens
    // later.
    effectsVolume_ = mixerVolume(volume);
    mix_->Volume(-1, effectsVolume_);
}

void SdlMixerAudioBackend::beginFrame() {
    ++frame_;
}

bool SdlMixerAudioBackend::isEffectPlaying(unsigned int handle) const {
    // Empty slots hold handle 0, so without this test 0 would match one of them.
    if (handle == 0) return false;
    for (size_t i = 0; i < channels_.size(); ++i) {
        if (channels_[i].handle != handle) continue;
        const int channel = static_cast<int>(i);
        // A matching slot is not proof of sound, since a finished effect keeps its handle there,
        // so the mixer is asked. It counts a paused channel as playing, hence the second test.
        return mix_->Playing(channel) && !mix_->Paused(channel);
    }
    return false;
}

double SdlMixerAudioBackend::effectSeconds(const std::string& path) {
    Mix_Chunk* sound = chunk(path);
    int frequency = 0, channels = 0;
    Uint16 format = 0;
    if (!sound || !mix_->QuerySpec(&frequency, &format, &channels)) return 0;
    // The mixer converts chunks to the device's format on loading, so the device's figures apply.
    // At 44100 Hz, 2 channels and 16 bits this is 44100 * 2 * 2 = 176400, and a chunk of 88200
    // bytes lasts 0.5 seconds.
    const double bytesPerSecond = double(frequency) * channels * (SDL_AUDIO_BITSIZE(format) / 8);
    return bytesPerSecond > 0 ? sound->alen / bytesPerSecond : 0;
}

}  // namespace engine
