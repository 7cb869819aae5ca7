// Feeds arbitrary bytes to the particle file reader.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/base/Log.h"
#include "engine/scene/ParticleEmitterConfig.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::Log::setStderrEnabled(false);  // a log line for every invalid input would only slow the run
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::string error;
    engine::ParticleEmitterConfig::fromPlist(text, &error);
    return 0;
}
