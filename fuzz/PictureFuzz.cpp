// Feeds arbitrary bytes to the picture decoder, under both names a picture of ours has.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "engine/base/AutoreleasePool.h"
#include "engine/base/Log.h"
#include "engine/render/Image.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::Log::setStderrEnabled(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    for (const char* name : {"fuzz.png", "fuzz.jpg"}) {
        if (engine::Image* image = engine::Image::createWithEncodedData(data, size, name)) {
            // Every pixel of what was decoded must be there to read.
            const size_t bytes = static_cast<size_t>(image->getWidth()) * image->getHeight() * 4;
            unsigned sum = 0;
            for (size_t i = 0; i < bytes; ++i) sum += image->getData()[i];
            if (image->getWidth() <= 0 || image->getHeight() <= 0 || sum == 0xffffffffu) std::abort();
        }
    }
    engine::AutoreleasePool::getInstance()->drain();
    return 0;
}
