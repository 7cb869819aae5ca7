/*
 * Plays an ending in a fixed order: sounds and burst at once, then word to the host, then a pause
 * before the layer's next step. The three makers above play only fill in the options it reads.
 */
#include "activities/FinishEffect.h"

#include <cstdlib>

#include "activities/ChoreSetHost.h"
#include "engine/actions/Actions.h"
#include "engine/scene/ParticleSystem.h"
#include "shell/ScreenValues.h"
#include "shell/SoundUtil.h"
#include "shell/Util.h"

FinishEffect::Options FinishEffect::cheer(float delaySeconds) {
    return {kStarParticles, false, true, delaySeconds};
}

FinishEffect::Options FinishEffect::bigStars(float delaySeconds) {
    return {kBigStarParticles, true, false, delaySeconds};
}

FinishEffect::Options FinishEffect::bigStarsAndCheer(float delaySeconds) {
    return {kBigStarParticles, true, true, delaySeconds};
}

std::vector<engine::RefPtr<engine::Texture2D>> FinishEffect::preload() {
    std::vector<engine::RefPtr<engine::Texture2D>> pictures;
    // A picture that cannot be had is left out, so the result may hold fewer than two.
    for (const char* file : {kStarParticles, kBigStarParticles})
        if (engine::Texture2D* picture = engine::ParticleSystem::preload(Util::getUIFilePath(file)))
            pictures.emplace_back(picture);
    return pictures;
}

void FinishEffect::play(engine::Node* layer, const Options& options, const std::function<void()>& then) {
    SoundUtil* sound = SoundUtil::getInstance();
    if (options.bigStarsSound) sound->playSound(kBigStarsSound);
    if (options.cheer) {
        // Only a cheering finish draws a random number: the others leave the game's sequence alone.
        const auto& clips = SoundUtil::kPositiveClips;
        // lrand48() is never negative, so the remainder is a valid index from 0 to 2; a draw of 7
        // picks clip 1.
        sound->playSound(clips[static_cast<size_t>(lrand48() % 3)]);
    }
    if (engine::ParticleSystem* burst =
            engine::ParticleSystem::create(Util::getUIFilePath(options.particleFile))) {
        burst->setAutoRemoveOnFinish(true);
        // The screen's centre in full-screen coordinates, seen from the layer (which may be offset by
        // margins).
        burst->setPosition(
            layer->convertToNodeSpace(engine::Point(screenSize.width * 0.5f, screenSize.height * 0.5f)));
        layer->addChild(burst, 100);
    }
    // Told before the pause begins, so the host has the whole delay for its work.
    ChoreSetHost::finishingOf(layer);
    // The layer runs the pause, not the burst, so the next step still comes when the particle file
    // gives no burst.
    layer->runAction(engine::Sequence::create(engine::DelayTime::create(options.delaySeconds),
                                              engine::CallFunc::create(then)));
}
