/*
 * Turns what happens in the game into timed lines for the sink. Two paths meet in write(): the
 * listeners set by start() report notifications, sounds and answers at once, while look() compares
 * the screen with the pointers kept from the look before. Both paths share the remembered dialog.
 * The listeners capture this object, so stop() must run before it goes, which the destructor
 * ensures.
 */
#include "desktop/GameTrace.h"

#include <cxxabi.h>

#include <cstdio>
#include <cstdlib>
#include <typeinfo>
#include <utility>

#include "engine/Director.h"
#include "engine/audio/AudioEngine.h"
#include "engine/event/NotificationCenter.h"
#include "engine/platform/Clock.h"
#include "engine/scene/Label.h"
#include "engine/scene/Layer.h"
#include "engine/scene/TransitionFade.h"
#include "scenes/ChoreScene.h"
#include "scenes/Dialog.h"
#include "scenes/ExtensionScene.h"

namespace desktop {

namespace {

std::string oneLine(std::string text) {
    for (char& c : text) {
        // Keeps a message inside one quoted field on one line: a double quote becomes a single
        // one, a line break a blank.
        if (c == '\n' || c == '\r' || c == '"') c = c == '"' ? '\'' : ' ';
    }
    return text;
}

}  // namespace

GameTrace::GameTrace(Sink sink) : sink_(std::move(sink)) {}

double GameTrace::now() const {
    const engine::Clock& clock = engine::Clock::instance();
    // The simulated clock starts at a fixed epoch, which is taken off: 12350000 microseconds past
    // it give 12.350.
    if (clock.mode() == engine::Clock::Mode::Simulated)
        return static_cast<double>(clock.simulatedMicros() - engine::Clock::kSimulatedEpochMicros) / 1e6;
    return clock.now() - startReal_;
}

GameTrace::~GameTrace() {
    stop();
}

std::string GameTrace::className(const engine::Node* node) {
    if (!node) return "none";
    const char* mangled = typeid(*node).name();
    int status = 0;
    // The demangler returns a malloc'ed buffer, or null on failure, when the mangled name is used
    // instead; free() accepts both.
    char* demangled = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
    std::string name = status == 0 && demangled ? demangled : mangled;
    std::free(demangled);
    return name;
}

engine::Node* GameTrace::sceneShown() {
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    if (auto* fade = dynamic_cast<engine::TransitionFade*>(scene)) scene = fade->getInScene();
    if (!scene) return nullptr;
    // Children are searched only when the scene is not itself an ExtensionScene; with no match the
    // holder is returned.
    if (!dynamic_cast<ExtensionScene*>(scene)) {
        for (engine::Node* child : scene->getChildren()) {
            if (dynamic_cast<ExtensionScene*>(child)) return child;
        }
    }
    return scene;
}

void GameTrace::start() {
    if (started_) return;
    started_ = true;
    startReal_ = engine::Clock::instance().now();
    engine::NotificationCenter::getInstance()->setPostListener(
        [this](const std::string& name, engine::Ref* object) {
            write("notification " + name + (object ? " object=set" : " object=null"));
        });
    engine::AudioEngine::getInstance()->setPlayListener(
        [this](const std::string& kind, const std::string& path) { write(kind + " " + path); });
    Dialog::setAnswerListener([this](Dialog* dialog, bool positive) {
        write(std::string("dialog-answered ") + (positive ? "positive" : "negative"));
        // Forgotten once answered, so a later dialog at the same address still counts as new.
        if (dialog == dialog_) dialog_ = nullptr;
    });
}

void GameTrace::stop() {
    // Makes a second call harmless, such as the destructor's after an explicit stop(); it would
    // otherwise clear listeners set by others since.
    if (!started_) return;
    started_ = false;
    engine::NotificationCenter::getInstance()->setPostListener(nullptr);
    engine::AudioEngine::getInstance()->setPlayListener(nullptr);
    Dialog::setAnswerListener(nullptr);
}

void GameTrace::look() {
    // Only pointers are kept from one look to the next: a scene is always made before the one it
    // replaces goes, so two scenes in a row never share an address; a chore scene's new layer may take
    // its old layer's place in memory, but the stage number changes with it.
    engine::Node* scene = sceneShown();
    auto* chores = dynamic_cast<ChoreScene*>(scene);
    engine::Node* layer = chores ? chores->getActivityLayer() : nullptr;
    const int stage = chores ? chores->getStage() : 0;
    const bool sceneChanged = scene != scene_;
    // Uses the stored class name, since the old layer may already be destroyed. On a full change
    // the lines come as activity-removed, scene, activity-added; going from stage 1 to 2 writes
    // the first and last even if the layer's address is the same.
    if ((sceneChanged || layer != layer_ || stage != stage_) && layer_)
        write("activity-removed " + layerClass_);
    if (sceneChanged) {
        scene_ = scene;
        dialog_ = nullptr;
        write("scene " + className(scene));
    }
    if ((sceneChanged || layer != layer_ || stage != stage_) && layer) {
        layerClass_ = className(layer);
        write("activity-added " + layerClass_);
    }
    layer_ = layer;
    stage_ = stage;

    Dialog* dialog = nullptr;
    if (scene) {
        for (engine::Node* child : scene->getChildren()) {
            if ((dialog = dynamic_cast<Dialog*>(child))) break;
        }
    }
    if (dialog && dialog != dialog_) {
        const engine::Label* message = dialog->getContentLabel();
        write("dialog-opened \"" + oneLine(message ? message->getString() : std::string()) + "\"");
    }
    dialog_ = dialog;
}

void GameTrace::write(const std::string& event) {
    char time[32];
    std::snprintf(time, sizeof time, "%.3f", now());
    sink_(std::string("trace ") + time + " " + event);
}

}  // namespace desktop
