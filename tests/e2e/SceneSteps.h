#pragma once
// Steps the scene tests share: reaching a scene, answering a dialog, reading the top buttons.
#include <algorithm>
#include <string>
#include <vector>

#include "engine/Director.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItem.h"
#include "scenes/Dialog.h"
#include "scenes/SelectScene.h"
#include "support/GameHarness.h"

namespace scenesteps {

// Long enough for a dialog to pop up (0.15 s) or close and answer (0.25 s).
constexpr double kDialogSettle = 0.3;
// A 1.0 s fade and a frame to spare.
constexpr double kFade = 1.05;

// Shows `scene` without a transition and lets its entering finish.
inline void show(GameHarness& game, engine::Scene* scene) {
    engine::Director::getInstance()->replaceScene(scene);
    game.step(2);
}

// The selection scene for `page`, settled: its scroll is over and it takes touches.
inline SelectScene* settledSelection(GameHarness& game, int page) {
    show(game, SelectScene::createScene(page));
    game.advance(3.1);
    return game.find<SelectScene>();
}

inline engine::MenuItem* item(engine::Node* menu, int tag) {
    return menu ? dynamic_cast<engine::MenuItem*>(menu->getChildByTag(tag)) : nullptr;
}

// The open dialog's buttons: positive first, then negative (when there is one).
inline std::vector<engine::MenuItem*> dialogButtons(GameHarness& game) {
    std::vector<engine::MenuItem*> buttons;
    if (Dialog* dialog = game.find<Dialog>()) {
        for (engine::Node* child : dialog->getButtons()->getChildren())
            if (auto* button = dynamic_cast<engine::MenuItem*>(child)) buttons.push_back(button);
    }
    return buttons;
}

// Taps the open dialog's positive (or negative) button and waits for the answer.
inline void answer(GameHarness& game, bool positive) {
    game.advance(kDialogSettle);
    std::vector<engine::MenuItem*> buttons = dialogButtons(game);
    ASSERT_EQ(buttons.size(), 2u);
    game.tapNode(buttons[positive ? 0 : 1]);
    game.advance(kDialogSettle);
}

inline int count(const std::vector<std::string>& paths, const std::string& path) {
    return static_cast<int>(std::count(paths.begin(), paths.end(), path));
}

// The names posted so far that are among `names`, in the order they were posted.
inline std::vector<std::string> postedAmong(const GameHarness& game, const std::vector<std::string>& names) {
    std::vector<std::string> posted;
    for (const auto& p : game.notifications())
        if (std::find(names.begin(), names.end(), p.name) != names.end()) posted.push_back(p.name);
    return posted;
}

}  // namespace scenesteps
