#pragma once
// What the sound and more-games buttons do, the same on the home screen and in the top row.
#include <functional>

namespace engine {
class MenuItemSprite;
class Node;
}  // namespace engine

class SceneButtons {
public:
    // Switches sound on or off, plays the click (heard only when sound just came on) and shows the new
    // state: normal image the on or off picture (a UI picture name), selected image the same tinted grey.
    static void toggleSound(engine::MenuItemSprite* button, const char* onPicture, const char* offPicture);
    // Opens the host's more-games page unless `enabled` is false; then disables it and schedules `unlock`
    // on `owner` once, `guardSeconds` later.
    static void openMoreGames(engine::Node* owner, bool& enabled, float guardSeconds,
                              const std::function<void(float)>& unlock);
};
