#pragma once
// A running scene for the tool handlers: small fixture items and targets, touches and frames in simulated
// time, and a record of the notifications posted and the sound effects played.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "engine/Director.h"
#include "engine/audio/AudioEngine.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/base/Log.h"
#include "engine/base/RefPtr.h"
#include "engine/event/NotificationCenter.h"
#include "engine/event/TouchDispatcher.h"
#include "engine/platform/Clock.h"
#include "engine/platform/FileUtils.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "kit/TargetRectMoveItem.h"
#include "shell/ScreenValues.h"
#include "support/TempDir.h"

// Notification names as HandlerFixture::postedNames() joins them.
inline std::string joinedNames(std::initializer_list<const char*> names) {
    std::string out;
    for (const char* n : names) out += (out.empty() ? "" : " ") + std::string(n);
    return out;
}

class HandlerFixture : public testing::Test {
protected:
    using Phase = engine::TouchDispatcher::Phase;

    struct Post {
        std::string name;
        engine::RefPtr<engine::Ref> object;  // held, so a test can read it after the frame's pool is drained
    };

    void SetUp() override {
        engine::Log::setStderrEnabled(false);
        engine::FileUtils* files = engine::FileUtils::getInstance();
        files->setWritablePath(settingsDir.path());
        savedSearchPaths = files->getSearchPaths();
        files->setSearchPaths({pictures.path()});
        engine::Clock::instance().setMode(engine::Clock::Mode::Simulated);
        engine::Clock::instance().setSimulatedMicros(engine::Clock::kSimulatedEpochMicros);
        auto recorder = std::make_unique<engine::RecordingAudioBackend>();
        audio = recorder.get();
        engine::AudioEngine::getInstance()->setBackend(std::move(recorder));
        savedResourceType = resourceType;
        resourceType = 0;
        engine::NotificationCenter::getInstance()->setPostListener(
            [this](const std::string& name, engine::Ref* object) {
                posts.push_back({name, object});
            });
        scene = engine::Scene::create();
        engine::Director::getInstance()->runWithScene(scene);
        frame();
    }
    void TearDown() override {
        engine::Director::getInstance()->reset();
        engine::NotificationCenter::getInstance()->setPostListener({});
        posts.clear();  // a placed marker is a handler of the test, which goes before this fixture does
        engine::AudioEngine::getInstance()->setBackend(nullptr);
        engine::Clock::instance().setMode(engine::Clock::Mode::Real);
        engine::FileUtils::getInstance()->setSearchPaths(savedSearchPaths);
        resourceType = savedResourceType;
        engine::Log::setStderrEnabled(true);
    }

    // Frames of 1/60 s, the clock moving with them.
    void frame(int count = 1) {
        for (int i = 0; i < count; ++i) {
            engine::Clock::instance().advance(1.0 / 60);
            engine::Director::getInstance()->mainLoop(1.0f / 60, false);
            engine::AudioEngine::getInstance()->beginFrame();
        }
    }
    void seconds(double s) { frame(static_cast<int>(std::lround(s * 60))); }

    void touch(Phase phase, engine::Point at) {
        engine::Director::getInstance()->getTouchDispatcher()->handleTouch(phase, 1, at);
    }
    // Grabs the item at its position, moves along `path`, then lifts the finger at the last point.
    void drag(engine::Node* item, const std::vector<engine::Point>& path, Phase end = Phase::Ended) {
        engine::Point at = item->getPosition();
        touch(Phase::Began, at);
        for (engine::Point p : path) touch(Phase::Moved, at = p);
        touch(end, at);
    }

    // A touchable 40 x 40 item standing at `at` (also its start location), free to move anywhere.
    TargetRectMoveItem* makeItem(engine::Point at, int tag = 0, engine::Size size = engine::Size(40, 40)) {
        TargetRectMoveItem* item = TargetRectMoveItem::create("");
        item->setContentSize(size);
        item->setPosition(at);
        item->setStartLocation(at);
        item->setMoveRect(engine::Rect(-5000, -5000, 10000, 10000));
        item->setTouchable(true);
        item->setTag(tag);
        scene->addChild(item);
        return item;
    }
    // A sprite covering `area` (its centre is its position).
    engine::Sprite* makeTarget(engine::Rect area) {
        engine::Sprite* target = engine::Sprite::create();
        target->setContentSize(area.size);
        target->setPosition(area.origin + engine::Point(area.size.width / 2, area.size.height / 2));
        scene->addChild(target);
        return target;
    }

    // The names posted so far, joined by spaces.
    std::string postedNames() const {
        std::string out;
        for (const Post& p : posts) out += (out.empty() ? "" : " ") + p.name;
        return out;
    }
    // The effects asked for so far, in order.
    std::vector<std::string> playedEffects() const {
        std::vector<std::string> paths;
        for (const auto& r : audio->records())
            if (r.operation == "playEffect") paths.push_back(r.path);
        return paths;
    }

    TempDir settingsDir;
    TempDir pictures;  // a search path: tests put small pictures under Content/ here
    std::vector<std::string> savedSearchPaths;
    int savedResourceType = 0;
    engine::RecordingAudioBackend* audio = nullptr;
    engine::Scene* scene = nullptr;
    std::vector<Post> posts;
};
