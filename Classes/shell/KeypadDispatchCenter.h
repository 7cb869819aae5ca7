#pragma once
// The one Back-key dispatcher of the game. Registered once with the engine's keypad dispatcher; scenes
// add themselves while they are on screen, and the Back key goes to the most recently added entry that
// is a keypad delegate. The Menu key is ignored.
#include <cstddef>
#include <vector>

#include "engine/event/KeypadDelegate.h"

namespace engine {
class Ref;
}

class KeypadDispatchCenter : public engine::KeypadDelegate {
public:
    // Created on first use, never destroyed.
    static KeypadDispatchCenter* getInstance();

    // Appends `object` (retained while it is in the list).
    void addDelegate(engine::Ref* object);
    // Removes `object` (released); unknown objects are ignored.
    void removeDelegate(engine::Ref* object);
    size_t count() const { return delegates_.size(); }

    void keyBackClicked() override;
    void keyMenuClicked() override {}

private:
    KeypadDispatchCenter() = default;
    std::vector<engine::Ref*> delegates_;
};
