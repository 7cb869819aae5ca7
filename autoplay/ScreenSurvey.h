#pragma once
// What a player can see of the game at one moment, read from the running scene's tree: which screen is
// up, the activity on it, the items a finger can take (touchable, on the stage, under shown parents) and the
// buttons that belong to the activity (never the top row of back, home, sound and more games). The bot acts
// on it, the storyboard and the benchmark name what they record after it.
#include <string>
#include <vector>

#include "engine/base/Rect.h"

namespace engine {
class Layer;
class MenuItem;
class Node;
class Scene;
}  // namespace engine

class ExtensionScene;
class MainScene;
class SelectScene;
class TargetRectMoveItem;

namespace autoplay {

class ScreenSurvey {
public:
    enum class Screen { None, Transition, Home, Selection, Chore };

    // A survey of the director's running scene.
    static ScreenSurvey take();
    // A survey of `scene` (null: nothing on screen).
    static ScreenSurvey of(engine::Scene* scene);

    // The class name of `node` as written in the code ("CleanScene"), or "" for null.
    static std::string className(const engine::Node* node);
    // Whether `node` and all its ancestors are visible.
    static bool isShown(const engine::Node* node);
    // The node's content rectangle in world points (unturned).
    static engine::Rect worldRect(const engine::Node* node);

    Screen screen = Screen::None;
    // The game's own scene on screen (inside the plain scene that holds it), or null.
    ExtensionScene* frame = nullptr;
    // On a chore screen: the activity layer on show (the last layer of the content layer), or null.
    engine::Layer* activity = nullptr;
    // Items a finger could take now, in tree order: touchable, with a target, on the stage, under shown
    // parents (the item itself may be hidden until touched).
    std::vector<TargetRectMoveItem*> items;
    // Enabled, shown buttons that belong to the activity, in tree order; on the home screen, play.
    std::vector<engine::MenuItem*> buttons;
    // The rectangles (world points) of every shown button of any menu, the top row included: places a
    // finger must not go down on when it means to take an item.
    std::vector<engine::Rect> buttonAreas;

    // During a scene change: the stage of the scene the fade draws (the old scene in its first half, the
    // new one in its second), and whether that is the new one.
    std::string fadeShows;
    bool fadingIn = false;

    MainScene* home() const;
    SelectScene* selection() const;
    // "CleanScene", "CleanScene/BedroomLayer", "SelectScene", "transition" or "none".
    std::string stageName() const;
    // The same, but a scene change is named by the half of it on show, "transition out of
    // CleanScene/KitchenLayer" or "transition into SelectScene": each half draws one scene under the
    // colour, so its frames are compared with frames of the same scene's fade, not another's.
    std::string stageNameInChange() const;
};

}  // namespace autoplay
