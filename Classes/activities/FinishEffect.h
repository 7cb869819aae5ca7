#pragma once
// How every finished activity ends: a cheering voice (one of the positive clips, chosen by a random
// number modulo 3), a particle burst at the centre of the screen at z-order 100 that removes itself,
// and a call-back after a pause.
#include <functional>

namespace engine {
class Node;
}

class FinishEffect {
public:
    // `layer` is the activity layer; the burst is placed at the screen's centre whatever the layer's origin.
    static void play(engine::Node* layer, const char* particleFile, float delaySeconds,
                     const std::function<void()>& then);
};
