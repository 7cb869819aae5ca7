#pragma once
// The whole game, headless, for end-to-end tests: boots the game through GameApp's real launch at a
// chosen pixel size, platform and language, with the recording audio backend and a temporary settings
// directory; runs frames of exactly 1/60 s through the desktop program's frame loop; injects touches
// and keys; finds nodes; records the notifications posted and the sounds asked for; writes screenshots.
//
// Points are design-resolution points (origin bottom-left, what the game's nodes use); pixels are
// window pixels (origin top-left, what a real screen reports). Touches always enter through the GL
// view in pixels, so the conversion the desktop program relies on is exercised too.
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Point.h"
#include "engine/platform/Application.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "support/TempDir.h"

namespace engine {
class FrameLoop;
class RecordingAudioBackend;
}  // namespace engine

class GameApp;

class GameHarness {
public:
    struct Options {
        int width = 1024;
        int height = 768;
        int platform = engine::Application::kPlatformLinux;
        std::string language = "en";
        // Runs this many frames after the launch (the first scene's entering has finished after one).
        int settleFrames = 1;
    };
    struct Sound {
        double time;       // simulated seconds since the launch
        std::string kind;  // "music" or "effect"
        std::string path;
    };
    struct Posted {
        double time;
        std::string name;
    };

    GameHarness();
    explicit GameHarness(const Options& options);
    ~GameHarness();
    GameHarness(const GameHarness&) = delete;
    GameHarness& operator=(const GameHarness&) = delete;

    // --- time ----------------------------------------------------------------------------------
    // Runs `frames` frames of 1/60 s.
    void step(int frames = 1);
    // Runs frames until at least `seconds` more simulated seconds have passed.
    void advance(double seconds);
    // Simulated seconds since the launch.
    double now() const;

    // --- input ---------------------------------------------------------------------------------
    // A finger down and up at `point` (design points), a frame after each.
    void tap(const engine::Point& point);
    void tapPixels(float px, float py);
    // Down at `from`, `moves` moves evenly along the line to `to`, up at `to`; a frame after each.
    void drag(const engine::Point& from, const engine::Point& to, int moves);
    // Down at the first point, a move to each later one, up at the last; a frame after each.
    void dragAlong(const std::vector<engine::Point>& path);
    // Single phases, for several fingers at once. No frame is run.
    void touchDown(int id, const engine::Point& point);
    void touchMove(int id, const engine::Point& point);
    void touchUp(int id, const engine::Point& point);
    void touchCancel(int id, const engine::Point& point);
    // The device keys; no frame is run.
    void pressBack();
    void pressMenu();
    // Taps the centre of `node` (its content rectangle's centre, in world points).
    void tapNode(const engine::Node* node);
    static engine::Point worldCenter(const engine::Node* node);

    // --- the tree ------------------------------------------------------------------------------
    engine::Scene* runningScene() const;
    bool inTransition() const;
    // Every node of class T in the running tree, in tree order (parents before children).
    template <typename T>
    std::vector<T*> findAll() const {
        std::vector<T*> found;
        collect<T>(runningScene(), found);
        return found;
    }
    // The first node of class T in the running tree, or null.
    template <typename T>
    T* find() const {
        std::vector<T*> all = findAll<T>();
        return all.empty() ? nullptr : all.front();
    }
    // The first node with `tag` under `root` (the running scene when null), depth first, or null.
    engine::Node* findByTag(int tag, const engine::Node* root = nullptr) const;

    // --- what the game did ---------------------------------------------------------------------
    const std::vector<Posted>& notifications() const { return notifications_; }
    const std::vector<Sound>& sounds() const { return sounds_; }
    // The paths of the effects (or tunes) asked for since `since` seconds.
    std::vector<std::string> effects(double since = -1) const;
    std::vector<std::string> music(double since = -1) const;
    void clearRecords();
    engine::RecordingAudioBackend& audio() const { return *audio_; }
    // Posts a notification as a game object would.
    void post(const std::string& name);
    // True once the game asked the director to end.
    bool hasEnded() const;

    // --- pictures ------------------------------------------------------------------------------
    // Draws the current picture (no time passes) and writes it as a PNG file; false on failure.
    bool screenshot(const std::string& path);

    const std::string& settingsDir() const { return settings_.path(); }
    engine::FrameLoop& loop() const { return *loop_; }

private:
    template <typename T>
    static void collect(engine::Node* node, std::vector<T*>& found) {
        if (!node) return;
        if (T* hit = dynamic_cast<T*>(node)) found.push_back(hit);
        for (engine::Node* child : node->getChildren()) collect<T>(child, found);
    }
    engine::Point toPixels(const engine::Point& point) const;

    TempDir settings_;
    engine::RecordingAudioBackend* audio_ = nullptr;
    std::unique_ptr<engine::FrameLoop> loop_;
    std::unique_ptr<GameApp> app_;
    double startTime_ = 0;
    std::vector<Posted> notifications_;
    std::vector<Sound> sounds_;
};
