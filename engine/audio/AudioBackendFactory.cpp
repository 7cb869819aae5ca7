#include "engine/audio/AudioBackendFactory.h"

#include <string>

#include "engine/audio/SdlMixerAudioBackend.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/base/Log.h"

namespace engine {

std::unique_ptr<AudioBackend> createDefaultAudioBackend() {
    std::string why;
    if (auto mixer = SdlMixerAudioBackend::open(&why)) return mixer;
    HW_LOGW("audio: no audio device (%s); running without sound", why.c_str());
    return std::make_unique<SilentAudioBackend>();
}

}  // namespace engine
