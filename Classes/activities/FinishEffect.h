#pragma once
// How a finished activity (or one of its stages) ends: optionally the big-stars sound, optionally a
// cheering voice (one of the positive clips, chosen by a random number modulo 3), a particle burst at the
// centre of the screen at z-order 100 that removes itself, and, after a pause, the layer's own next step.
//
// | Activity                     | Options                                    |
// |------------------------------|--------------------------------------------|
// | bedroom, kitchen counter     | cheer(3)                                   |
// | dining table, serving stage  | bigStars(3)                                |
// | dining table, end; dishes    | cheer(5)                                   |
// | plate shelving, laundry      | bigStarsAndCheer(3)                        |
// | ironing                      | cheer(3)                                   |
// | fridge                       | bigStarsAndCheer(2), then ChoreSetHost      |
#include <functional>
#include <vector>

#include "engine/base/RefPtr.h"
#include "engine/render/Texture2D.h"

namespace engine {
class Node;
}

class FinishEffect {
public:
    static constexpr const char* kStarParticles = "scene_select/star.plist";
    static constexpr const char* kBigStarParticles = "scene_select/finishPartical.plist";
    static constexpr const char* kBigStarsSound = "Sounds/bigstars.mp3";

    struct Options {
        const char* particleFile = kStarParticles;  // a UI file
        bool bigStarsSound = false;                 // "Sounds/bigstars.mp3" first
        bool cheer = true;                          // one of the positive voice clips
        float delaySeconds = 3;                     // before the layer's step
    };
    // A voice and the small stars.
    static Options cheer(float delaySeconds);
    // The big-stars sound and burst, no voice.
    static Options bigStars(float delaySeconds);
    // The big-stars sound, a voice and the big burst.
    static Options bigStarsAndCheer(float delaySeconds);

    // `layer` is the activity layer: the burst is its child, placed at the screen's centre whatever the
    // layer's origin; `then` runs on the layer after the delay (and not at all if the layer leaves first).
    static void play(engine::Node* layer, const Options& options, const std::function<void()>& then);
    // The bursts' pictures, asked for now: held by a chore scene from its start, they are up when a stage
    // finishes (asked for then, the finishing frame would load them).
    static std::vector<engine::RefPtr<engine::Texture2D>> preload();
};
