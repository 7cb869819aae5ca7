// The desktop backend on SDL's offscreen video driver: SDL events become touches, keys and focus changes.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "engine/Director.h"
#include "engine/base/RefPtr.h"
#include "engine/event/EngineNotifications.h"
#include "engine/event/KeypadDelegate.h"
#include "engine/event/KeypadDispatcher.h"
#include "engine/event/NotificationCenter.h"
#include "engine/event/TouchDispatcher.h"
#include "engine/platform/Application.h"
#include "engine/platform/GLView.h"
#include "engine/platform/sdl/SdlBackend.h"
#include "engine/render/Image.h"

namespace {

using engine::TouchDispatcher;

// One touch as the input listener received it, kept so that a test can compare the whole sequence
// after polling.
struct Recorded {
    TouchDispatcher::Phase phase;
    int id;
    float x, y;
};

// Each callback appends a word and a space, so a single string comparison checks which keys
// arrived, how often and in what order.
class Keys : public engine::KeypadDelegate {
public:
    void keyBackClicked() override { log += "back "; }
    void keyMenuClicked() override { log += "menu "; }
    std::string log;
};

// Appends to a string owned by the test, which must outlive this object.
class RecordingApp : public engine::Application {
public:
    explicit RecordingApp(std::string* log) : log_(log) {}
    bool applicationDidFinishLaunching() override { return true; }
    void applicationDidEnterBackground() override { *log_ += "background "; }
    void applicationWillEnterForeground() override { *log_ += "foreground "; }

private:
    std::string* log_;
};

class SdlBackendTest : public testing::Test {
protected:
    void SetUp() override {
        // SDL reads this variable when its video part starts, so it has to be set before open.
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        // A skip here leaves out the test body, but TearDown still runs and undoes registrations
        // that were then never made.
        if (!backend_.open(engine::Size(320, 200), false)) GTEST_SKIP() << "no SDL offscreen video driver";
        // The design size equals the window size, so the scale is one and a mouse position differs
        // from its touch only in the flipped y.
        engine::GLView::getInstance()->setDesignResolutionSize(320, 200, engine::ResolutionPolicy::ShowAll);
        // The lambda captures nothing and reaches the fixture through the context pointer, which
        // is the last argument.
        director()->getTouchDispatcher()->setInputListener(
            [](void* context, TouchDispatcher::Phase phase, int id, const engine::Point& p) {
                static_cast<SdlBackendTest*>(context)->touches_.push_back({phase, id, p.x, p.y});
            },
            this);
        director()->getKeypadDispatcher()->addDelegate(&keys_);
        engine::NotificationCenter::getInstance()->setPostListener(
            [this](const std::string& name, engine::Ref*) { log_ += name + " "; });
    }
    // The director and the notification centre are singletons that outlive the fixture, so the
    // pointers they hold to it and to keys_ must be taken back before it is destroyed.
    void TearDown() override {
        director()->getTouchDispatcher()->setInputListener(nullptr, nullptr);
        director()->getKeypadDispatcher()->removeDelegate(&keys_);
        engine::NotificationCenter::getInstance()->setPostListener(nullptr);
        backend_.close();
        unsetenv("SDL_VIDEODRIVER");
    }
    static engine::Director* director() { return engine::Director::getInstance(); }
    // SDL copies the event into its queue, so passing the address of a parameter is fine. Nothing
    // reaches the backend until pollEvents runs.
    static void push(SDL_Event event) { SDL_PushEvent(&event); }
    // Motion and button data are different members of the SDL_Event union, so the fields filled in
    // must follow the type. Positions are window pixels from the top left.
    static SDL_Event mouse(Uint32 type, int x, int y, Uint32 which = 0) {
        SDL_Event e{};
        e.type = type;
        if (type == SDL_MOUSEMOTION) {
            e.motion.which = which;
            e.motion.x = x;
            e.motion.y = y;
        } else {
            e.button.which = which;
            e.button.button = SDL_BUTTON_LEFT;
            e.button.x = x;
            e.button.y = y;
        }
        return e;
    }
    // Finger positions are fractions of the window from 0 to 1, not pixels as for the mouse.
    static SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.fingerId = id;
        e.tfinger.x = x;
        e.tfinger.y = y;
        return e;
    }
    // A repeat other than zero marks a key press that the keyboard generates while the key is held
    // down.
    static SDL_Event key(SDL_Keycode sym, Uint8 repeat = 0) {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.keysym.sym = sym;
        e.key.repeat = repeat;
        return e;
    }
    static SDL_Event window(Uint8 what) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = what;
        return e;
    }

    engine::SdlBackend backend_;
    std::vector<Recorded> touches_;
    Keys keys_;
    std::string log_;
};

TEST_F(SdlBackendTest, MouseAndFingersBecomeTouchesInPointsFromTheBottomLeft) {
    using P = TouchDispatcher::Phase;
    push(mouse(SDL_MOUSEBUTTONDOWN, 10, 20));
    push(mouse(SDL_MOUSEMOTION, 30, 40));
    push(mouse(SDL_MOUSEMOTION, 31, 41, SDL_TOUCH_MOUSEID));  // made up by SDL from a finger: ignored
    push(mouse(SDL_MOUSEBUTTONUP, 50, 60));
    push(mouse(SDL_MOUSEMOTION, 70, 80));  // no button held: no touch
    push(finger(SDL_FINGERDOWN, 77, 0.5f, 0.25f));
    push(finger(SDL_FINGERDOWN, 99, 0.0f, 1.0f));
    push(finger(SDL_FINGERMOTION, 77, 0.75f, 0.5f));
    push(finger(SDL_FINGERUP, 77, 0.75f, 0.5f));
    push(finger(SDL_FINGERUP, 99, 0.0f, 1.0f));
    // One call works through the whole queue, in the order of the pushes.
    backend_.pollEvents();

    // y is turned over: the mouse press at 20 gives 200 - 20 = 180. Finger 77 at (0.5, 0.25) gives
    // 0.5 * 320 = 160 and 200 - 0.25 * 200 = 150. The mouse has touch id 0; SDL's finger ids 77
    // and 99 become 1 and 2 in order of arrival, although the mouse touch has ended by then.
    const Recorded expected[] = {
        {P::Began, 0, 10, 180}, {P::Moved, 0, 30, 160},  {P::Ended, 0, 50, 140},  {P::Began, 1, 160, 150},
        {P::Began, 2, 0, 0},    {P::Moved, 1, 240, 100}, {P::Ended, 1, 240, 100}, {P::Ended, 2, 0, 0},
    };
    // This has to stop the test on a mismatch, because the loop indexes expected by the number of
    // touches received.
    ASSERT_EQ(touches_.size(), std::size(expected));
    for (size_t i = 0; i < touches_.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(touches_[i].phase, expected[i].phase);
        EXPECT_EQ(touches_[i].id, expected[i].id);
        EXPECT_FLOAT_EQ(touches_[i].x, expected[i].x);
        EXPECT_FLOAT_EQ(touches_[i].y, expected[i].y);
    }
}

TEST_F(SdlBackendTest, KeysFocusAndClose) {
    std::string appLog;
    // The app is not handed to the backend anywhere in this test: constructing it is enough for
    // the focus callbacks to reach it.
    RecordingApp app(&appLog);
    push(key(SDLK_ESCAPE));
    push(key(SDLK_ESCAPE, 1));  // auto-repeat: ignored
    push(key(SDLK_AC_BACK));
    push(key(SDLK_MENU));
    push(key(SDLK_a));
    push(window(SDL_WINDOWEVENT_FOCUS_LOST));
    push(window(SDL_WINDOWEVENT_FOCUS_GAINED));
    backend_.pollEvents();
    // Escape and the Android back key both count as back, giving two; the repeated escape and the
    // letter add nothing.
    EXPECT_EQ(keys_.log, "back back menu ");
    // Focus first, then background: render textures keep their pixels before the application is told.
    EXPECT_EQ(log_, std::string(engine::EngineNotifications::willLoseFocus) + " " +
                        engine::EngineNotifications::comeToBackground + " ");
    // Gaining focus reaches the application but adds no name to log_, which ends with the two
    // notifications of the loss.
    EXPECT_EQ(appLog, "background foreground ");
    EXPECT_FALSE(backend_.shouldQuit());

    // Losing focus did not ask to quit; a close request does, and it shows in shouldQuit once it
    // has been polled.
    push(window(SDL_WINDOWEVENT_CLOSE));
    backend_.pollEvents();
    EXPECT_TRUE(backend_.shouldQuit());
}

TEST_F(SdlBackendTest, AWindowOpenedAgainDrawsAndHearsNothingOfTheOneBefore) {
    // Both events are still unpolled when the window closes. If they survived into the next
    // window, it would begin with a touch and a request to quit.
    push(window(SDL_WINDOWEVENT_CLOSE));
    push(mouse(SDL_MOUSEBUTTONDOWN, 10, 20));
    backend_.close();
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        // The size differs from the one in SetUp, so a frame still measured by the first window
        // would fail the width check.
        ASSERT_TRUE(backend_.open(engine::Size(160, 100), false));
        backend_.pollEvents();
        EXPECT_TRUE(touches_.empty());
        EXPECT_FALSE(backend_.shouldQuit());
        engine::RefPtr<engine::Image> frame(backend_.readFrame());
        ASSERT_TRUE(frame);
        EXPECT_EQ(frame->getWidth(), 160);
        // TearDown closes once more after the last round, so close must also work on a backend
        // that is already closed.
        backend_.close();
    }
}

}  // namespace
