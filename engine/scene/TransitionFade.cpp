/*
 * Runs two scenes through a colour fade and hands over to the director at the end. onEnter
 * schedules advance, which adds up time until finish takes the old scene down and reports to the
 * director. finished_ lets the teardown happen once: either in finish or, when the fade is left
 * early, in onExit.
 */
#include "engine/scene/TransitionFade.h"

#include <algorithm>

#include "engine/Director.h"
#include "engine/event/TouchDispatcher.h"
#include "engine/render/Renderer.h"

namespace engine {
namespace {
constexpr const char* kFadeKey = "__fade";
}

TransitionFade* TransitionFade::create(float duration, Scene* scene, const Color3B& color) {
    if (!scene) return nullptr;
    auto* fade = new TransitionFade();
    if (!fade->init()) {
        delete fade;
        return nullptr;
    }
    scene->retain();
    fade->inScene_ = scene;
    // A negative duration counts as zero: getProgress then returns 1 without dividing, and the
    // first advance ends the fade.
    fade->duration_ = std::max(0.0f, duration);
    fade->color_ = color;
    fade->autorelease();
    return fade;
}

TransitionFade::~TransitionFade() {
    safeRelease(inScene_);
    safeRelease(outScene_);
}

float TransitionFade::getProgress() const {
    if (finished_ || duration_ <= 0) return 1;
    return static_cast<float>(std::min(1.0, elapsed_ / duration_));
}

void TransitionFade::onEnter() {
    Scene::onEnter();
    Director::getInstance()->getTouchDispatcher()->setDispatchEvents(false);
    if (outScene_) outScene_->onExitTransitionDidStart();
    // A fade to the scene already on stage: it stays on until the end, then leaves and comes back.
    if (inScene_ != outScene_) inScene_->onEnter();
    schedule([this](float dt) { advance(dt); }, kFadeKey);
}

void TransitionFade::advance(float dt) {
    elapsed_ += dt;
    if (elapsed_ >= duration_) finish();
}

void TransitionFade::finish() {
    if (finished_) return;
    // Set before any scene is called, so that onExit, when the fade itself leaves the stage, does
    // not take the scenes down again.
    finished_ = true;
    unschedule(kFadeKey);
    if (outScene_) {
        outScene_->onExit();
        outScene_->cleanup();
        if (outScene_ == inScene_) inScene_->onEnter();
        safeRelease(outScene_);
        outScene_ = nullptr;
    }
    Director::getInstance()->transitionDidFinish(this);
}

// Left before its end (the game ended, or the director was reset): both scenes leave too.
void TransitionFade::onExit() {
    Scene::onExit();
    if (finished_) return;
    finished_ = true;
    if (outScene_ && outScene_->isRunning()) outScene_->onExit();
    if (outScene_) outScene_->cleanup();
    // When both pointers name one scene, it has already left above, so this test keeps it from
    // exiting twice.
    if (inScene_->isRunning()) {
        inScene_->onExitTransitionDidStart();
        inScene_->onExit();
    }
    inScene_->cleanup();
    Director::getInstance()->getTouchDispatcher()->setDispatchEvents(true);
}

void TransitionFade::visit(Renderer* renderer) {
    const float t = getProgress();
    Scene* shown = showsInScene() ? inScene_ : outScene_;
    if (shown) shown->visit(renderer);
    // The colour's opacity rises to full at half-time, then falls back to nothing.
    const float alpha = t < 0.5f ? t * 2 : (1 - t) * 2;
    // At a quarter of the time alpha is 0.5, so a is 128 (127.5 plus 0.5); the colour is then
    // multiplied by it for the premultiplied blend, red 255 becoming 128.
    const auto a = static_cast<uint8_t>(std::clamp(alpha * 255.0f + 0.5f, 0.0f, 255.0f));
    const Color4B c{static_cast<uint8_t>(color_.r * a / 255), static_cast<uint8_t>(color_.g * a / 255),
                    static_cast<uint8_t>(color_.b * a / 255), a};
    const Size size = getContentSize();
    const AffineTransform& m = renderer->currentTransform();
    auto corner = [&](float x, float y) {
        Point p = m.apply(Point(x, y));
        return QuadVertex{p.x, p.y, c, 0, 0};
    };
    Quad quad{corner(0, 0), corner(size.width, 0), corner(0, size.height), corner(size.width, size.height)};
    renderer->drawQuad(quad, nullptr, nullptr, BlendFunc::premultiplied());
}

}  // namespace engine
