// The game's own frames against their raw replay, headless at 1024x768. For each scene (home, selection,
// and the first activity of every chore set, each at rest after its opening animations):
//   ours   - the director's drawing of the scene: visit the tree, batch the quads, draw;
//   replay - the very draw calls our renderer issued for that frame, recorded once, replayed as plain GL:
//            every quad in one vertex buffer made once, and per draw only the state that changes
//            (program, texture, blending, sampling), so it is the least GL work for the same pixels.
// The gap between them is the engine's own CPU work per frame. Before timing, both frames are read back
// and compared. Every frame ends with glFinish.
// Then each scene's frame is drawn a thousand times more by each, in alternating blocks, every frame timed
// on its own: the longest frame against the median shows how steady the frames are, and the replay's own
// figure is how steady this machine lets any frame of that scene be.
#include <GLES2/gl2.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/Director.h"
#include "engine/platform/GLView.h"
#include "engine/render/GLProgram.h"
#include "engine/render/Renderer.h"
#include "scenes/CleanScene.h"
#include "scenes/KitchenScene.h"
#include "scenes/MainScene.h"
#include "scenes/MarketScene.h"
#include "scenes/SelectScene.h"
#include "scenes/WashScene.h"
#include "support/GameHarness.h"
#include "support/HeadlessContext.h"
#include "support/Medians.h"

using namespace engine;

namespace {

GameHarness* game = nullptr;

void beginFrame() {
    Rect viewport = Director::getInstance()->getOpenGLView()->getViewportRect();
    glViewport(static_cast<GLint>(viewport.origin.x), static_cast<GLint>(viewport.origin.y),
               static_cast<GLsizei>(viewport.size.width), static_cast<GLsizei>(viewport.size.height));
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
}

void drawOurs() {
    Renderer* renderer = Director::getInstance()->getRenderer();
    GLView* view = Director::getInstance()->getOpenGLView();
    beginFrame();
    renderer->resetStats();
    renderer->pushTarget(view->getDesignResolutionSize(), view->getScaleX());
    Director::getInstance()->getRunningScene()->visit(renderer);
    renderer->popTarget();
    glFinish();
}

std::vector<uint8_t> readFrame() {
    Rect viewport = Director::getInstance()->getOpenGLView()->getViewportRect();
    const int w = static_cast<int>(viewport.size.width), h = static_cast<int>(viewport.size.height);
    std::vector<uint8_t> pixels(static_cast<size_t>(w) * h * 4);
    glReadPixels(0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    return pixels;
}

// A recorded frame as plain GL: one vertex buffer, one index buffer, the draws' state.
struct Replay {
    std::vector<RecordedDraw> draws;
    std::vector<size_t> firstQuad;
    GLuint vertices = 0, indices = 0;
    mutable std::unordered_map<GLuint, GLint> filters;  // the filter each texture was last given

    void build() {
        std::vector<Quad> quads;
        for (const RecordedDraw& d : draws) {
            firstQuad.push_back(quads.size());
            quads.insert(quads.end(), d.quads.begin(), d.quads.end());
        }
        std::vector<GLushort> index;
        for (size_t q = 0; q < quads.size(); ++q) {
            const auto v = static_cast<GLushort>(q * 4);
            for (int k : {0, 1, 2, 3, 2, 1}) index.push_back(static_cast<GLushort>(v + k));
        }
        glGenBuffers(1, &vertices);
        glBindBuffer(GL_ARRAY_BUFFER, vertices);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(quads.size() * sizeof(Quad)), quads.data(),
                     GL_STATIC_DRAW);
        glGenBuffers(1, &indices);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(index.size() * sizeof(GLushort)),
                     index.data(), GL_STATIC_DRAW);
        glBindBuffer(GL_ARRAY_BUFFER, 0);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
    }

    void draw() const {
        beginFrame();
        glBindBuffer(GL_ARRAY_BUFFER, vertices);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices);
        const auto stride = static_cast<GLsizei>(sizeof(QuadVertex));
        glEnableVertexAttribArray(GLProgram::kPosition);
        glEnableVertexAttribArray(GLProgram::kColor);
        glEnableVertexAttribArray(GLProgram::kTexCoord);
        glVertexAttribPointer(GLProgram::kPosition, 2, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<void*>(offsetof(QuadVertex, x)));
        glVertexAttribPointer(GLProgram::kColor, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                              reinterpret_cast<void*>(offsetof(QuadVertex, color)));
        glVertexAttribPointer(GLProgram::kTexCoord, 2, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<void*>(offsetof(QuadVertex, u)));
        glActiveTexture(GL_TEXTURE0);
        GLProgram* program = nullptr;
        GLuint texture = ~0u;
        int blending = -1;
        BlendFunc blend{0, 0};
        for (size_t i = 0; i < draws.size(); ++i) {
            const RecordedDraw& d = draws[i];
            if (d.program != program) {
                program = d.program;
                glUseProgram(program->getProgram());
                glUniformMatrix4fv(program->getUniformLocation("u_MVPMatrix"), 1, GL_FALSE, d.projection);
                glUniform1i(program->getUniformLocation("CC_Texture0"), 0);
            }
            if (d.texture != texture) {
                texture = d.texture;
                glBindTexture(GL_TEXTURE_2D, texture);
            }
            if (static_cast<int>(d.blending) != blending) {
                blending = d.blending;
                d.blending ? glEnable(GL_BLEND) : glDisable(GL_BLEND);
            }
            if (d.blending && d.blend != blend) {
                blend = d.blend;
                glBlendFunc(blend.src, blend.dst);
            }
            if (d.linear) {  // a filter set only where it changes, as our renderer does
                const GLint filter = d.nearest ? GL_NEAREST : GL_LINEAR;
                auto [it, added] = filters.try_emplace(d.texture, filter);
                if (added || it->second != filter) {
                    it->second = filter;
                    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
                    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
                }
            }
            glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(d.quads.size() * 6), GL_UNSIGNED_SHORT,
                           reinterpret_cast<void*>(firstQuad[i] * 6 * sizeof(GLushort)));
        }
        glBindBuffer(GL_ARRAY_BUFFER, 0);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
        glFinish();
    }

    void release() {
        glDeleteBuffers(1, &vertices);
        glDeleteBuffers(1, &indices);
        vertices = indices = 0;
        // State was changed behind the renderer's back.
        Director::getInstance()->getRenderer()->invalidateStateCache();
    }
};

// Puts the scene on stage, lets its opening animations finish, records one frame, compares the replay.
std::unique_ptr<Replay> showAndRecord(const char* name, const std::function<Scene*()>& make) {
    Director::getInstance()->replaceScene(make());
    game->advance(6);
    auto replay = std::make_unique<Replay>();
    Renderer* renderer = Director::getInstance()->getRenderer();
    renderer->setRecording(&replay->draws);
    drawOurs();
    renderer->setRecording(nullptr);
    const std::vector<uint8_t> ours = readFrame();
    replay->build();
    replay->draw();
    const std::vector<uint8_t> replayed = readFrame();
    renderer->invalidateStateCache();
    size_t differ = 0;
    for (size_t i = 0; i < ours.size(); ++i) differ += ours[i] != replayed[i];
    std::printf("  %-10s %3zu draw calls; replay vs ours: %zu of %zu bytes differ\n", name,
                replay->draws.size(), differ, ours.size());
    return replay;
}

// Median and longest of frames timed one by one.
struct Steadiness {
    std::vector<double> ms;

    template <typename Draw>
    void time(Draw draw) {
        const auto start = std::chrono::steady_clock::now();
        draw();
        ms.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    double median() const {
        std::vector<double> sorted = ms;
        std::nth_element(sorted.begin(), sorted.begin() + static_cast<std::ptrdiff_t>(sorted.size() / 2),
                         sorted.end());
        return sorted[sorted.size() / 2];
    }
    double longest() const { return *std::max_element(ms.begin(), ms.end()); }
};

struct SteadyFigures {
    std::string scene;
    Steadiness ours, replay;
};

// Draws the scene's frame by ours and by its replay, in alternating blocks so that a busy spell of the
// machine falls on both alike.
SteadyFigures timeFrameByFrame(const std::string& scene, const Replay& replay) {
    constexpr int kBlocks = 10, kFramesPerBlock = 100;
    SteadyFigures figures{scene, {}, {}};
    for (int block = 0; block < kBlocks; ++block) {
        for (int i = 0; i < kFramesPerBlock; ++i) figures.ours.time(drawOurs);
        for (int i = 0; i < kFramesPerBlock; ++i) figures.replay.time([&] { replay.draw(); });
        Director::getInstance()->getRenderer()->invalidateStateCache();
    }
    return figures;
}

void printSteadiness(const std::vector<SteadyFigures>& all) {
    std::printf("\nLongest frame / median frame, %s frames each (goal <= 2, which the replay bounds):\n",
                all.empty() ? "0" : std::to_string(all.front().ours.ms.size()).c_str());
    for (const SteadyFigures& f : all) {
        std::printf("  %-10s ours %6.3f / %6.3f ms = %5.2fx   replay %6.3f / %6.3f ms = %5.2fx\n",
                    f.scene.c_str(), f.ours.longest(), f.ours.median(), f.ours.longest() / f.ours.median(),
                    f.replay.longest(), f.replay.median(), f.replay.longest() / f.replay.median());
    }
}

struct SceneCase {
    const char* name;
    std::function<Scene*()> make;
};

}  // namespace

int main(int argc, char** argv) {
    if (!std::getenv("HOUSEWORK_DATA_DIR")) {
        const std::string here = __FILE__;
        setenv("HOUSEWORK_DATA_DIR", (here.substr(0, here.rfind("/bench/")) + "/Resources").c_str(), 1);
    }
    if (!HeadlessContext::backend().open(Size(1024, 768), false)) {
        std::fprintf(stderr, "cannot open the headless GL context\n");
        return 1;
    }
    game = new GameHarness();
    const SceneCase scenes[] = {
        {"home", [] { return MainScene::scene(); }},
        {"selection", [] { return static_cast<Scene*>(SelectScene::createScene(3)); }},
        {"bedroom", [] { return CleanScene::scene(); }},
        {"dining", [] { return KitchenScene::scene(); }},
        {"laundry", [] { return WashScene::scene(); }},
        {"shop", [] { return MarketScene::scene(); }},
    };
    std::printf("Frames recorded and read back:\n");
    // Each scene is timed while it is on stage: the registered benchmarks run one scene after another.
    benchsupport::MedianReporter reporter;
    benchsupport::initialize(argc, argv, 11);
    std::vector<std::string> names;
    std::vector<SteadyFigures> steadiness;
    for (const SceneCase& scene : scenes) {
        std::shared_ptr<Replay> replay = showAndRecord(scene.name, scene.make);
        benchmark::ClearRegisteredBenchmarks();
        const std::string ours = std::string("ours/") + scene.name, raw = std::string("replay/") + scene.name;
        benchmark::RegisterBenchmark(ours.c_str(),
                                     [](benchmark::State& s) {
                                         for (auto _ : s) drawOurs();
                                     })
            ->UseRealTime()
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(raw.c_str(),
                                     [replay](benchmark::State& s) {
                                         for (auto _ : s) replay->draw();
                                         Director::getInstance()->getRenderer()->invalidateStateCache();
                                     })
            ->UseRealTime()
            ->Unit(benchmark::kMillisecond);
        benchmark::RunSpecifiedBenchmarks(&reporter);
        steadiness.push_back(timeFrameByFrame(scene.name, *replay));
        replay->release();
        names.push_back(scene.name);
    }
    benchsupport::printRatioHeading();
    for (const std::string& name : names)
        benchsupport::printRatio(reporter, "ours/" + name, "replay/" + name, "<= 1.05");
    printSteadiness(steadiness);
    delete game;
    HeadlessContext::backend().close();
    return 0;
}
