#pragma once
// Chooses the backend the platform starts with.
#include <memory>

#include "engine/audio/AudioBackend.h"

namespace engine {

// SDL2_mixer on the default audio device (Web Audio in the browser); when no device can be opened, the
// silent backend and one log line saying why (the game runs on without sound).
std::unique_ptr<AudioBackend> createDefaultAudioBackend();

}  // namespace engine
