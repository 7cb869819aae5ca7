/*
 * Launches the real app on a chosen screen size and platform, then checks what it leaves in the
 * global screen values, the view, the director and the audio engine. Nearly all of that state
 * lives in singletons, so the fixture installs a recording audio backend before a launch and
 * undoes the launch afterwards. Tests that launch several times in a loop call TearDown and SetUp
 * themselves between cases. The tests also follow the back key to a listener, a trip to the
 * background and back, and the moment the brush program gets built.
 */
#include "app/GameApp.h"

#include <gtest/gtest.h>

#include <memory>

#include "Depends/Scribble/Scribble.h"
#include "engine/Director.h"
#include "engine/audio/AudioEngine.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/base/Ref.h"
#include "engine/event/KeypadDelegate.h"
#include "engine/event/KeypadDispatcher.h"
#include "engine/platform/Application.h"
#include "engine/platform/GLView.h"
#include "engine/render/ShaderCache.h"
#include "shell/KeypadDispatchCenter.h"
#include "shell/ScreenValues.h"

using namespace engine;

namespace {

struct BackListener : Ref, KeypadDelegate {
    int backs = 0;
    void keyBackClicked() override { ++backs; }
};

class GameAppGLTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto backend = std::make_unique<RecordingAudioBackend>();
        // The raw pointer is taken before the move, because the engine owns the backend from then
        // on. It is good until TearDown replaces the backend, and SetUp then sets it anew.
        audio_ = backend.get();
        AudioEngine::getInstance()->setBackend(std::move(backend));
    }
    void TearDown() override {
        // The dispatch centre is a singleton that outlives the case, so its registration is taken
        // back by hand before the director is reset.
        Director::getInstance()->getKeypadDispatcher()->removeDelegate(KeypadDispatchCenter::getInstance());
        Director::getInstance()->reset();
        AudioEngine::getInstance()->setBackend(nullptr);
    }
    // Frame size and platform must be set before launch(), which works out the screen values from
    // them. ASSERT_TRUE leaves only this helper: a failed launch fails the test, but the caller
    // runs on.
    void launch(GameApp& app, float width, float height, int platform) {
        GLView::getInstance()->setFrameSize(width, height);
        app.setTargetPlatform(platform);
        ASSERT_TRUE(app.launch());
    }
    RecordingAudioBackend* audio_ = nullptr;
};

TEST_F(GameAppGLTest, LaunchWritesTheScreenValuesAndRunsTheFirstScene) {
    struct Case {
        Size pixels;
        int platform;
        int resourceType;
        Size screen;
        float blankWidth;
    };
    // The height is fitted to 768 and the width follows. For 1280 x 800 the scale is 800 / 768,
    // which makes the width 1228.8 and leaves (1228.8 - 1024) / 2 = 102.4 on each side. Only the
    // iPad with 2048 x 1536 pixels gets resource type 1 and a doubled screen; the same pixels on
    // Android, or 2000 x 1500 on an iPad, stay at 1024 x 768.
    const Case cases[] = {
        {{1280, 800}, Application::kPlatformAndroid, 0, {1228.8f, 768}, 102.4f},
        {{2048, 1536}, Application::kPlatformAndroid, 0, {1024, 768}, 0},
        {{2048, 1536}, Application::kPlatformIPad, 1, {2048, 1536}, 0},
        {{2000, 1500}, Application::kPlatformIPad, 0, {1024, 768}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.pixels.width << " x " << c.pixels.height << " on " << c.platform);
        GameApp app;
        launch(app, c.pixels.width, c.pixels.height, c.platform);
        // Stays the same in all cases, even where the screen size doubles.
        EXPECT_EQ(design_size, Size(1024, 768));
        EXPECT_EQ(resourceType, c.resourceType);
        EXPECT_NEAR(screenSize.width, c.screen.width, 1e-3);
        EXPECT_NEAR(screenSize.height, c.screen.height, 1e-3);
        EXPECT_NEAR(blankArea_width, c.blankWidth, 1e-3);
        GLView* view = GLView::getInstance();
        EXPECT_EQ(view->getDesignResolutionSize(), screenSize);
        EXPECT_NEAR(view->getScaleX(), view->getScaleY(), 1e-5) << "no letter-box bars";
        // Touches arrive in design-resolution units: the top-right pixel is the top-right of screenSize.
        Point corner = view->convertPixelsToPoints(c.pixels.width, 0);
        EXPECT_NEAR(corner.x, screenSize.width, 1e-2);
        EXPECT_NEAR(corner.y, screenSize.height, 1e-2);
        EXPECT_NE(Director::getInstance()->getRunningScene(), nullptr);
        EXPECT_DOUBLE_EQ(Director::getInstance()->getAnimationInterval(), 1.0 / 60);
        // Ends this case while its app still exists. The SetUp after it readies the next case and,
        // after the last one, gives the framework's own TearDown something to undo.
        TearDown();
        SetUp();
    }
}

TEST_F(GameAppGLTest, BackKeyReachesTheNewestRegisteredScene) {
    GameApp app;
    // Has to come first: the launch is what connects the dispatch centre to the director's keypad
    // dispatcher.
    launch(app, 1024, 768, Application::kPlatformAndroid);
    BackListener* scene = new BackListener();
    KeypadDispatchCenter::getInstance()->addDelegate(scene);
    Director::getInstance()->getKeypadDispatcher()->dispatchKey(KeypadDispatcher::Key::Back);
    EXPECT_EQ(scene->backs, 1);
    // Taken out before the test gives up its own reference, since the centre lasts beyond this
    // test.
    KeypadDispatchCenter::getInstance()->removeDelegate(scene);
    scene->release();
}

TEST_F(GameAppGLTest, BackgroundPausesOnlyMusicThatPlays) {
    struct Case {
        bool musicPlaying;
        std::vector<std::string> background;
        std::vector<std::string> foreground;
    };
    // Effects are stopped either way, but the pause is sent only when music plays. The resume is
    // sent in both cases.
    const Case cases[] = {
        {true, {"stopAllEffects", "pauseBackgroundMusic"}, {"resumeBackgroundMusic"}},
        {false, {"stopAllEffects"}, {"resumeBackgroundMusic"}},  // resumes nothing audible
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.musicPlaying ? "music on" : "music off");
        GameApp app;
        launch(app, 1024, 768, Application::kPlatformAndroid);
        // The home scene may have started its tune (sound on) or not (sound off): set the case up.
        if (c.musicPlaying) {
            AudioEngine::getInstance()->playBackgroundMusic("Sounds/bgm/main.mp3", true);
        } else {
            AudioEngine::getInstance()->stopBackgroundMusic();
        }
        // Returns the operations recorded since the last call and empties the record, so each
        // check sees only its own step.
        auto take = [&] {
            std::vector<std::string> ops;
            for (const auto& r : audio_->records()) ops.push_back(r.operation);
            audio_->clearRecords();
            return ops;
        };
        // Throws away what the launch and the set-up above recorded.
        take();
        app.applicationDidEnterBackground();
        EXPECT_FALSE(Director::getInstance()->isAnimating());
        EXPECT_EQ(take(), c.background);
        EXPECT_FALSE(AudioEngine::getInstance()->isBackgroundMusicPlaying());
        app.applicationWillEnterForeground();
        EXPECT_TRUE(Director::getInstance()->isAnimating());
        EXPECT_EQ(take(), c.foreground);
        // Music that was off must stay off, although a resume was sent.
        EXPECT_EQ(AudioEngine::getInstance()->isBackgroundMusicPlaying(), c.musicPlaying);
        TearDown();
        SetUp();
    }
}

TEST_F(GameAppGLTest, TheBrushProgramIsBuiltInAnIdleFrameAfterLaunchBeforeAnyBrush) {
    ShaderCache* shaders = ShaderCache::getInstance();
    // The cache lasts as long as the process, so once the program is there the moment of its
    // building can no longer be observed.
    if (shaders->getProgram(Scribble::kShaderName))
        GTEST_SKIP() << "built by an earlier test in this process";
    GameApp app;
    launch(app, 1024, 768, Application::kPlatformAndroid);
    EXPECT_EQ(shaders->getProgram(Scribble::kShaderName), nullptr) << "not while launching";
    // Allows up to 200 frames of 1/60 s, about 3.3 s of game time, and stops once the program
    // appears. No Scribble is created here, so the app itself must have built it.
    for (int frame = 0; frame < 200 && !shaders->getProgram(Scribble::kShaderName); ++frame)
        Director::getInstance()->mainLoop(1.0f / 60, true);
    EXPECT_NE(shaders->getProgram(Scribble::kShaderName), nullptr);
}

}  // namespace
