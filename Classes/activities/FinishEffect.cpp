#include "activities/FinishEffect.h"

#include <cstdlib>

#include "engine/actions/Actions.h"
#include "engine/scene/ParticleSystem.h"
#include "shell/ScreenValues.h"
#include "shell/SoundUtil.h"
#include "shell/Util.h"

void FinishEffect::play(engine::Node* layer, const char* particleFile, float delaySeconds,
                        const std::function<void()>& then) {
    const auto& clips = SoundUtil::kPositiveClips;
    SoundUtil::getInstance()->playSound(clips[static_cast<size_t>(lrand48() % 3)]);
    if (engine::ParticleSystem* burst = engine::ParticleSystem::create(Util::getUIFilePath(particleFile))) {
        burst->setAutoRemoveOnFinish(true);
        // The screen's centre in full-screen coordinates, seen from the layer (which may be offset by
        // margins).
        burst->setPosition(
            layer->convertToNodeSpace(engine::Point(screenSize.width * 0.5f, screenSize.height * 0.5f)));
        layer->addChild(burst, 100);
    }
    layer->runAction(
        engine::Sequence::create(engine::DelayTime::create(delaySeconds), engine::CallFunc::create(then)));
}
