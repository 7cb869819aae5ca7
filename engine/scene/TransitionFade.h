#pragma once
// A scene change through a colour: the old scene fades out to the colour in half the duration, then the
// new scene fades in from it. While it runs, the transition is the director's running scene.
//
// Order of the scenes' calls (the director starts the fade at the start of the frame after replaceScene):
//   fade starts: old onExitTransitionDidStart, new onEnter (so it runs, and is drawn, while it fades in);
//                touch dispatch is switched off for the length of the fade;
//   fade ends:   old onExit, old cleanup and release, the new scene becomes the running scene, touch
//                dispatch back on, new onEnterTransitionDidFinish (last).
// So in between neither scene has had its "transition" call that makes it the one on screen.
// A fade to the scene on stage itself: it stays on during the fade, then at its end leaves (onExit,
// cleanup) and comes back (onEnter, onEnterTransitionDidFinish), as a replacement without a fade does.
#include "engine/base/Color.h"
#include "engine/scene/Scene.h"

namespace engine {

class TransitionFade : public Scene {
public:
    // An autoreleased transition to `scene` over `duration` seconds through `color`; null without a scene.
    static TransitionFade* create(float duration, Scene* scene, const Color3B& color = Color3B::black());
    ~TransitionFade() override;
    Scene* getInScene() const { return inScene_; }
    Scene* getOutScene() const { return outScene_; }
    float getDuration() const { return duration_; }
    const Color3B& getFadeColor() const { return color_; }
    // 0 at the start, 1 at the end.
    float getProgress() const;
    // Whether the fade draws the new scene now (its second half) rather than the old one.
    bool showsInScene() const { return getProgress() >= 0.5f; }
    bool isFinished() const { return finished_; }

    void onEnter() override;
    void onExit() override;
    // Draws the old scene (first half) or the new one (second half) under the colour.
    void visit(Renderer* renderer) override;

private:
    TransitionFade() = default;
    void advance(float dt);
    void finish();

    Scene* inScene_ = nullptr;   // retained
    Scene* outScene_ = nullptr;  // retained; set by the director when the fade starts
    float duration_ = 0;
    Color3B color_;
    double elapsed_ = 0;
    bool finished_ = false;

    friend class Director;
};

}  // namespace engine
