#pragma once
// A scene change through a colour: the old scene fades out to the colour in half the duration, then the
// new scene fades in from it. The old scene hears onExitTransitionDidStart when the fade starts; the new
// scene hears onEnterTransitionDidFinish when it ends. In between neither has it.
#include "engine/base/Color.h"
#include "engine/scene/Scene.h"

namespace engine {

class TransitionFade : public Scene {
public:
    // An autoreleased transition to `scene` over `duration` seconds through `color`.
    static TransitionFade* create(float duration, Scene* scene, const Color3B& color = Color3B::black());
    Scene* getInScene() const;
    float getDuration() const;
};

}  // namespace engine
