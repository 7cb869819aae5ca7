/*
 * Takes one snapshot of the scene tree and sorts it into a screen kind, an activity, items and
 * buttons. of() settles the screen first: a fade yields only the name of the scene it draws, while
 * other screens are found through the game's frame and then walked by collect(). The activity must
 * be known before that walk, because collect() keeps only buttons lying beneath it. The pointers
 * in a survey are borrowed from the tree and not retained, so it is meant for use while that tree
 * stands. The naming methods work from the fields filled here.
 */
#include "autoplay/ScreenSurvey.h"

#include <cxxabi.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <typeinfo>

#include "engine/Director.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItem.h"
#include "engine/scene/Scene.h"
#include "engine/scene/TransitionFade.h"
#include "kit/TargetRectMoveItem.h"
#include "scenes/BaseScene.h"
#include "scenes/ContentLayer.h"
#include "scenes/ExtensionScene.h"
#include "scenes/MainScene.h"
#include "scenes/SelectScene.h"

using namespace engine;

namespace autoplay {

namespace {

// The game's scene inside the plain scene that holds it (or the scene itself).
ExtensionScene* findFrame(Node* node, int depth) {
    // The search covers the given node and three levels below it, depth first, and the first match
    // wins.
    if (!node || depth > 3) return nullptr;
    if (auto* frame = dynamic_cast<ExtensionScene*>(node)) return frame;
    for (Node* child : node->getChildren()) {
        if (ExtensionScene* frame = findFrame(child, depth + 1)) return frame;
    }
    return nullptr;
}

bool takesAFinger(const TargetRectMoveItem* item) {
    return item->getTouchable() && !item->getTargetRects().empty();
}

// Only called for shown parents: a hidden node is skipped with all it holds, except a touchable item
// itself, which a finger finds all the same (a good at rest under its picture on the market desk shows
// itself only once touched).
void collect(Node* node, const Menu* topRow, ScreenSurvey& survey, bool insideActivity) {
    // Nodes that are off the stage are dropped with their whole subtree, before visibility is
    // looked at.
    if (!node->isRunning()) return;
    auto* item = dynamic_cast<TargetRectMoveItem*>(node);
    if (!node->isVisible()) {
        if (item && takesAFinger(item)) survey.items.push_back(item);
        return;
    }
    if (item && takesAFinger(item)) survey.items.push_back(item);
    if (auto* menu = dynamic_cast<Menu*>(node)) {
        for (Node* child : menu->getChildren()) {
            auto* button = dynamic_cast<MenuItem*>(child);
            if (!button || !button->isVisible()) continue;
            // Recorded before the checks below, so that disabled buttons and those of the top row
            // still count as places to keep the finger off.
            survey.buttonAreas.push_back(ScreenSurvey::worldRect(button));
            if (menu != topRow && insideActivity && menu->isEnabled() && button->isEnabled())
                survey.buttons.push_back(button);
        }
    }
    // Passed down, so everything under the activity counts as inside it. When activity is null, as
    // on the home and selection screens, no node matches and the walk adds no buttons.
    const bool inside = insideActivity || node == survey.activity;
    for (Node* child : node->getChildren()) collect(child, topRow, survey, inside);
}

// On a chore screen: the activity on show, the last layer of the content layer (or null).
Layer* activityOf(ExtensionScene* frame) {
    ContentLayer* content = frame->getContentLayer();
    if (!content) return nullptr;
    const auto& children = content->getChildren();
    // Searched from the back, since the last layer is the one on show; children that are not
    // layers are passed over.
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        if (auto* layer = dynamic_cast<Layer*>(*it)) return layer;
    }
    return nullptr;
}

// The stage a scene shows, as stageName() names it, without surveying its items.
std::string stageOf(Scene* scene) {
    ScreenSurvey survey;
    survey.frame = scene ? findFrame(scene, 0) : nullptr;
    if (!survey.frame) return survey.stageName();
    using Screen = ScreenSurvey::Screen;
    // Any frame that is neither the home nor the selection scene counts as a chore.
    survey.screen = dynamic_cast<MainScene*>(survey.frame)     ? Screen::Home
                    : dynamic_cast<SelectScene*>(survey.frame) ? Screen::Selection
                                                               : Screen::Chore;
    if (survey.screen == Screen::Chore) survey.activity = activityOf(survey.frame);
    return survey.stageName();
}

}  // namespace

ScreenSurvey ScreenSurvey::take() {
    return of(Director::getInstance()->getRunningScene());
}

ScreenSurvey ScreenSurvey::of(Scene* scene) {
    ScreenSurvey survey;
    if (!scene) return survey;
    // Tested before the frame search, so that a scene change leaves items and buttons empty and
    // offers nothing to touch.
    if (auto* fade = dynamic_cast<TransitionFade*>(scene)) {
        survey.screen = Screen::Transition;
        survey.fadingIn = fade->showsInScene();
        survey.fadeShows = stageOf(survey.fadingIn ? fade->getInScene() : fade->getOutScene());
        return survey;
    }
    survey.frame = findFrame(scene, 0);
    if (!survey.frame) return survey;
    if (auto* home = dynamic_cast<MainScene*>(survey.frame)) {
        survey.screen = Screen::Home;
        collect(scene, nullptr, survey, false);
        Menu* menu = home->getMenu();
        auto* play = menu ? dynamic_cast<MenuItem*>(menu->getChildByTag(MainScene::kTagPlay)) : nullptr;
        // The play button is fetched by tag instead of through the walk, so the checks collect()
        // would make, on enabling and on the visibility of every ancestor, are made here.
        if (play && menu->isEnabled() && play->isEnabled() && isShown(play)) survey.buttons.push_back(play);
        return survey;
    }
    if (dynamic_cast<SelectScene*>(survey.frame)) {
        survey.screen = Screen::Selection;
        collect(scene, nullptr, survey, false);
        survey.buttons.clear();
        return survey;
    }
    survey.screen = Screen::Chore;
    // Set ahead of collect(), which compares each node with it to tell the activity's buttons from
    // the rest.
    survey.activity = activityOf(survey.frame);
    auto* base = dynamic_cast<BaseScene*>(survey.frame);
    // Without a BaseScene there is no top row to leave out, and the null matches no menu.
    collect(scene, base ? base->getMenu() : nullptr, survey, false);
    return survey;
}

std::string ScreenSurvey::className(const Node* node) {
    if (!node) return "";
    const char* mangled = typeid(*node).name();
    int status = 0;
    // __cxa_demangle hands back a malloc'd buffer, hence std::free as the deleter. If it fails,
    // the mangled name is used as it is.
    std::unique_ptr<char, void (*)(void*)> plain(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                 std::free);
    std::string name = status == 0 && plain ? plain.get() : mangled;
    // Only what follows the last "::" is kept, so "autoplay::ScreenSurvey" would become
    // "ScreenSurvey".
    const size_t colons = name.rfind("::");
    return colons == std::string::npos ? name : name.substr(colons + 2);
}

// Walks up to the root and stops at the first hidden node. Null gives true, so callers test the
// pointer first.
bool ScreenSurvey::isShown(const Node* node) {
    for (; node; node = node->getParent()) {
        if (!node->isVisible()) return false;
    }
    return true;
}

Rect ScreenSurvey::worldRect(const Node* node) {
    const Size size = node->getContentSize();
    const Point a = node->convertToWorldSpace(Point(0, 0));
    const Point b = node->convertToWorldSpace(Point(size.width, size.height));
    // A mirrored node swaps its corners, hence the minimum and the absolute difference: corners at
    // x = 150 and x = 100 give a rectangle starting at 100, 50 wide. Only two opposite corners are
    // converted, so the result fits nodes that are not rotated.
    return Rect(std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y));
}

MainScene* ScreenSurvey::home() const {
    // Null on any other screen, and also during a fade, when frame is left unset.
    return dynamic_cast<MainScene*>(frame);
}

SelectScene* ScreenSurvey::selection() const {
    return dynamic_cast<SelectScene*>(frame);
}

std::string ScreenSurvey::stageName() const {
    switch (screen) {
        case Screen::None:
            return "none";
        case Screen::Transition:
            return "transition";
        default:
            break;
    }
    std::string name = className(frame);
    if (activity) name += "/" + className(activity);
    return name;
}

std::string ScreenSurvey::stageNameInChange() const {
    if (screen != Screen::Transition) return stageName();
    // fadeShows is "none" when the faded scene holds no frame, which gives "transition into none".
    return (fadingIn ? "transition into " : "transition out of ") + fadeShows;
}

}  // namespace autoplay
