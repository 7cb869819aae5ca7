#pragma once
// What the home screen and the top row of every other scene share: how their row of picture buttons
// is made, what the sound and more-games buttons do, and how a yes-or-no question is put.
#include <functional>
#include <initializer_list>

#include "engine/base/Point.h"

namespace engine {
class Menu;
class MenuItemSprite;
class Node;
class Ref;
}  // namespace engine
class Dialog;
class DialogCallback;

class SceneButtons {
public:
    struct Button {
        const char* picture;  // a UI picture name
        int tag;
        engine::Point place;  // in the 1024 x 768 design, placed proportionally on the screen
    };
    // The z-order of a question above everything else of the scene.
    static constexpr int kDialogZ = 999;

    // A menu at the origin holding a button for each entry whose picture can be loaded (the others are
    // left out); a tap on any calls `onTap` with the button.
    static engine::Menu* createMenu(std::initializer_list<Button> buttons,
                                    const std::function<void(engine::Ref*)>& onTap);
    // Puts the question `text` to the player on `owner`: the two-button dialog, answering `answerer`.
    // Null when the dialog cannot be built.
    static Dialog* ask(engine::Node* owner, const char* text, DialogCallback* answerer);
    // Switches sound on or off, plays the click (heard only when sound just came on) and shows the new
    // state: normal image the on or off picture (a UI picture name), selected image the same tinted grey.
    static void toggleSound(engine::MenuItemSprite* button, const char* onPicture, const char* offPicture);
    // Opens the host's more-games page unless `enabled` is false; then disables it and schedules `unlock`
    // on `owner` once, `guardSeconds` later.
    static void openMoreGames(engine::Node* owner, bool& enabled, float guardSeconds,
                              const std::function<void(float)>& unlock);
};
