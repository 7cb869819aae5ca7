/*
 * Tries the one real backend compiled in for the platform and falls back to silence, so callers
 * get a backend either way.
 */
#include "engine/audio/AudioBackendFactory.h"

#include <string>

#if defined(__EMSCRIPTEN__)
#include "engine/audio/WebAudioBackend.h"
#else
#include "engine/audio/SdlMixerAudioBackend.h"
#endif
#include "engine/audio/SilentAudioBackend.h"
#include "engine/base/Log.h"

namespace engine {

std::unique_ptr<AudioBackend> createDefaultAudioBackend() {
    std::string why;
#if defined(__EMSCRIPTEN__)
    if (auto web = WebAudioBackend::open(&why)) return web;
#else
    if (auto mixer = SdlMixerAudioBackend::open(&why)) return mixer;
#endif
    // Reached only when open returned null.
    HW_LOGW("audio: no audio device (%s); running without sound", why.c_str());
    return std::make_unique<SilentAudioBackend>();
}

}  // namespace engine
