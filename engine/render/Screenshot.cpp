/*
 * Asks the backend for its frame and writes that image as a PNG, passing on the writer's result; a
 * null backend counts as no frame.
 */
#include "engine/render/Screenshot.h"

#include "engine/base/Log.h"
#include "engine/platform/PlatformBackend.h"
#include "engine/render/Image.h"

namespace engine {

bool Screenshot::saveFrame(PlatformBackend* backend, const std::string& path) {
    Image* frame = backend ? backend->readFrame() : nullptr;
    if (!frame) {
        HW_LOGW("screenshot: no frame to save to %s", path.c_str());
        return false;
    }
    return frame->saveToPNG(path);
}

}  // namespace engine
