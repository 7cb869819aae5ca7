#include "web/WebProgram.h"

#include <GLES2/gl2.h>
#include <emscripten/emscripten.h>

#include <algorithm>
#include <string>

#include "app/RendererLaunch.h"
#include "autoplay/ScreenSurvey.h"
#include "desktop/BenchRecorder.h"
#include "engine/Director.h"
#include "engine/audio/AudioBackendFactory.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Log.h"
#include "engine/platform/Clock.h"
#include "engine/platform/GLView.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Node.h"

namespace web {

namespace {

// What the page learns from the game (page.js reads these).
EM_JS(void, page_game_started, (), {
    if (Module["onGameStarted"]) Module["onGameStarted"]();
});
EM_JS(void, page_no_webgl, (), {
    if (Module["onNoWebGL"]) Module["onNoWebGL"]();
});
EM_JS(void, page_trace, (const char* line),
      { (window.houseworkTrace = window.houseworkTrace || []).push(UTF8ToString(line)); });
EM_JS(void, page_autoplay_finished, (int done, const char* report),
      { window.houseworkAutoplay = {done : !!done, report : UTF8ToString(report)}; });
EM_JS(void, page_bench, (const char* json), { window.houseworkBench = JSON.parse(UTF8ToString(json)); });
EM_JS(void, page_first_frame, (), {
    if (Module["onFirstFrame"]) Module["onFirstFrame"]();
});

// With the bot, steps per animation frame stop once this much of the frame's time went by.
constexpr double kBotBudgetMs = 12;

}  // namespace

WebProgram::WebProgram(const WebOptions& options) : options_(options) {}

bool WebProgram::start() {
    if (!backend_.open(engine::Size(), false)) {
        page_no_webgl();
        return false;
    }
    engine::AudioEngine::getInstance()->setBackend(engine::createDefaultAudioBackend());
    if (options_.autoplay) {
        // Fixed steps, as a headless run takes: the same input gives the same game.
        engine::Clock::instance().setMode(engine::Clock::Mode::Simulated);
        backend_.setSimulated(true);
    }
    if (options_.trace) {
        trace_.emplace([](const std::string& line) { page_trace(line.c_str()); });
        trace_->start();
    }
    engine::Director::getInstance()->setOpenGLView(engine::GLView::getInstance());
    // The game starts, and comes back after a lost context, the way every host with a drawing surface
    // that can be taken away does.
    const engine::Size size = backend_.getDrawableSize();
    RendererLaunch::surfaceCreated(static_cast<int>(size.width), static_cast<int>(size.height));
    backend_.setContextRestoredListener([this]() {
        const engine::Size now = backend_.getDrawableSize();
        RendererLaunch::surfaceCreated(static_cast<int>(now.width), static_cast<int>(now.height));
    });
    loop_ = std::make_unique<engine::FrameLoop>(backend_);
    loop_->setFixedStep(options_.autoplay);
    if (options_.bench) bench_.emplace();
    if (options_.autoplay)
        bot_.emplace(autoplay::AutoplayBot::Settings{options_.sets,
                                                     autoplay::AutoplayBot::pageOfSet(options_.startSet)});
    page_game_started();
    emscripten_set_main_loop_arg(&WebProgram::frame, this, 0, false);
    return true;
}

void WebProgram::frame(void* program) {
    static_cast<WebProgram*>(program)->runFrame();
}

void WebProgram::runFrame() {
    // While the context is lost nothing can be drawn; the game waits where it is.
    if (!backend_.hasContext()) return;
    if (trace_) trace_->look();
    if (bot_ && !botFinished_) {
        runBotFrames();
    } else {
        loop_->step(true);
    }
    if (!firstFrameTold_) {
        firstFrameTold_ = true;
        page_first_frame();
    }
}

void WebProgram::runBotFrames() {
    const double start = emscripten_get_now();
    for (;;) {
        const double stepStart = emscripten_get_now();
        // At the page's pace (the demo, the benchmark) each step is drawn; fast, the last of the steps
        // that fit in this animation frame.
        const bool draw = !options_.fast || options_.bench || emscripten_get_now() - start > kBotBudgetMs;
        loop_->step(draw);
        if (options_.bench) {
            // WebGL's finish() does not wait for the drawing; reading a pixel back does.
            uint8_t pixel[4];
            glReadPixels(0, 0, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel);
        }
        const double frameMs = emscripten_get_now() - stepStart;
        if (trace_) trace_->look();
        const autoplay::ScreenSurvey survey = autoplay::ScreenSurvey::take();
        if (bench_) {
            const engine::RenderStats& stats = engine::Director::getInstance()->getRenderer()->getStats();
            bench_->record(survey.stageName(), {frameMs, stats.drawCalls, stats.quads, stats.textureSwitches,
                                                engine::Node::liveNodeCount(),
                                                engine::TextureCache::getInstance()->getTotalMemoryBytes()});
        }
        bot_->afterFrame(survey, loop_->elapsed());
        if (bot_->isDone() || bot_->isStuck()) {
            botFinished_ = true;
            HW_LOG("autoplay: %s after %lu frames, %.2f s", bot_->isDone() ? "done" : "stuck",
                   loop_->framesRun(), loop_->elapsed());
            if (trace_) trace_->look();
            if (bench_) {
                const engine::Size size = backend_.getDrawableSize();
                page_bench(bench_->json(static_cast<int>(size.width), static_cast<int>(size.height)).c_str());
            }
            page_autoplay_finished(bot_->isDone(), bot_->report().c_str());
            // The screen it stopped on, at the browser's own pace from here on.
            backend_.setSimulated(false);
            return;
        }
        if (draw) return;
    }
}

}  // namespace web
