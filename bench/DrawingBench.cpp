// Drawing speed, headless at 1024x768, each frame against references drawn in the same run:
//   floor  - the same pixels with the fewest GL calls and the same per-draw state as ours: a vertex buffer
//            built once, one draw call per texture run, the program, blending and sampling that our
//            renderer picks for that run (texture-only program for white quads, no blending where the
//            run is opaque, nearest sampling where every quad shows one texel per pixel);
//   sdl    - SDL2's own renderer (opengles2, linear filtering, RGBA8, no depth) on the offscreen driver.
// Besides, ours_cpu/small_2000 times our own work alone for the 2,000 small sprites: visiting the tree and
// queuing the quads, up to the draw call (the frame is then drawn and finished outside the timing).
// Every frame ends with glFinish, so the software renderer's work is inside the timing. Before timing,
// one frame of each is read back and compared with ours, so that every contender is seen to draw the
// same pixels (the atlas may differ by a little where linear filtering reaches a neighbouring picture).
// The program prints the ratios of the medians at the end.
#include <EGL/egl.h>
#include <GLES2/gl2.h>
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/base/AutoreleasePool.h"
#include "engine/base/Log.h"
#include "engine/base/RefPtr.h"
#include "engine/platform/headless/HeadlessBackend.h"
#include "engine/render/GLProgram.h"
#include "engine/render/Image.h"
#include "engine/render/Renderer.h"
#include "engine/render/ShaderCache.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Node.h"
#include "engine/scene/Sprite.h"
#include "support/Medians.h"

using namespace engine;
using benchsupport::MedianReporter;
using benchsupport::printRatio;

namespace {

constexpr int kWidth = 1024;
constexpr int kHeight = 768;

// ---- pictures and scenes ------------------------------------------------------------------------

struct Picture {
    int w = 0, h = 0;
    std::vector<uint8_t> rgba;  // premultiplied
};

// A soft disc on an opaque-ish card: some pixels opaque, some half, some clear, as game pictures are.
Picture makePicture(int w, int h, uint32_t seed) {
    Picture p{w, h, std::vector<uint8_t>(static_cast<size_t>(w) * h * 4)};
    const uint8_t r = static_cast<uint8_t>(seed * 97), g = static_cast<uint8_t>(seed * 53 + 80),
                  b = static_cast<uint8_t>(seed * 31 + 160);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const float dx = (x + 0.5f) / w - 0.5f, dy = (y + 0.5f) / h - 0.5f;
            const float d = std::sqrt(dx * dx + dy * dy) * 2;
            const uint8_t a = d < 0.8f ? 255 : d < 1.0f ? static_cast<uint8_t>((1.0f - d) * 5 * 255) : 0;
            uint8_t* px = &p.rgba[(static_cast<size_t>(y) * w + x) * 4];
            px[0] = static_cast<uint8_t>(r * a / 255);
            px[1] = static_cast<uint8_t>(g * a / 255);
            px[2] = static_cast<uint8_t>(b * a / 255);
            px[3] = a;
        }
    }
    return p;
}

struct Placed {
    int picture;  // index into the scene's pictures
    float x, y;   // centre
    float w, h;   // drawn size (the picture's size unless scaled)
};

struct SceneContent {
    std::vector<Picture> pictures;
    std::vector<Placed> sprites;
};

uint32_t nextRandom(uint32_t& state) {
    state = state * 1664525u + 1013904223u;
    return state >> 8;
}

// A full-screen background plus 40 pictures of 100 to 600 px, each its own texture.
SceneContent fullFrameScene() {
    SceneContent s;
    uint32_t rnd = 7;
    s.pictures.push_back(makePicture(kWidth, kHeight, 1));
    for (int i = 0; i < kWidth * kHeight; ++i) s.pictures[0].rgba[i * 4 + 3] = 255;  // opaque background
    s.sprites.push_back({0, kWidth / 2.f, kHeight / 2.f, kWidth, kHeight});
    for (int i = 0; i < 40; ++i) {
        const int w = 100 + static_cast<int>(nextRandom(rnd) % 501);
        const int h = 100 + static_cast<int>(nextRandom(rnd) % 501);
        s.pictures.push_back(makePicture(w, h, static_cast<uint32_t>(i + 2)));
        s.sprites.push_back({i + 1, static_cast<float>(nextRandom(rnd) % kWidth),
                             static_cast<float>(nextRandom(rnd) % kHeight), static_cast<float>(w),
                             static_cast<float>(h)});
    }
    return s;
}

// `count` copies of one picture of `size` px spread over the screen.
SceneContent manySpritesScene(int count, int size) {
    SceneContent s;
    uint32_t rnd = 11;
    s.pictures.push_back(makePicture(size, size, 3));
    for (int i = 0; i < count; ++i) {
        s.sprites.push_back({0, static_cast<float>(nextRandom(rnd) % kWidth),
                             static_cast<float>(nextRandom(rnd) % kHeight), static_cast<float>(size),
                             static_cast<float>(size)});
    }
    return s;
}

// ---- GL objects shared by our engine and the floor ------------------------------------------------

struct GLScene {
    const SceneContent* content = nullptr;
    std::vector<RefPtr<Texture2D>> textures;  // one per picture
    // The sprites' pictures packed into one atlas: texture and the rectangle of each picture. The
    // full-screen background (picture 0) keeps its own texture, as a game keeps it.
    RefPtr<Texture2D> atlas;
    std::vector<Rect> atlasRects;
    RefPtr<Node> root;       // sprites of their own textures
    RefPtr<Node> atlasRoot;  // the same sprites from the atlas
};

Rect packAtlas(const SceneContent& content, std::vector<uint8_t>& pixels, int& atlasW, int& atlasH,
               std::vector<Rect>& rects) {
    atlasW = 4096;
    int x = 0, y = 0, rowH = 0;
    rects.emplace_back();  // the background is not in the atlas
    for (size_t i = 1; i < content.pictures.size(); ++i) {
        const Picture& p = content.pictures[i];
        if (x + p.w > atlasW) {
            x = 0;
            y += rowH;
            rowH = 0;
        }
        rects.emplace_back(static_cast<float>(x), static_cast<float>(y), static_cast<float>(p.w),
                           static_cast<float>(p.h));
        x += p.w;
        rowH = std::max(rowH, p.h);
    }
    atlasH = y + rowH;
    pixels.assign(static_cast<size_t>(atlasW) * atlasH * 4, 0);
    for (size_t i = 1; i < content.pictures.size(); ++i) {
        const Picture& p = content.pictures[i];
        for (int row = 0; row < p.h; ++row) {
            std::memcpy(&pixels[((static_cast<size_t>(rects[i].origin.y) + row) * atlasW +
                                 static_cast<size_t>(rects[i].origin.x)) *
                                4],
                        &p.rgba[static_cast<size_t>(row) * p.w * 4], static_cast<size_t>(p.w) * 4);
        }
    }
    return {};
}

Node* buildTree(const SceneContent& content, const std::vector<RefPtr<Texture2D>>& textures, Texture2D* atlas,
                const std::vector<Rect>& rects) {
    Node* root = Node::create();
    for (const Placed& p : content.sprites) {
        Sprite* s = atlas && p.picture > 0 ? Sprite::createWithTexture(atlas, rects[p.picture])
                                           : Sprite::createWithTexture(textures[p.picture].get());
        s->setPosition(p.x, p.y);
        s->setScale(p.w / content.pictures[p.picture].w, p.h / content.pictures[p.picture].h);
        root->addChild(s);
    }
    return root;
}

std::unique_ptr<GLScene> makeGLScene(const SceneContent& content) {
    auto scene = std::make_unique<GLScene>();
    scene->content = &content;
    for (const Picture& p : content.pictures)
        scene->textures.emplace_back(
            Texture2D::createWithImage(Image::createWithRGBA(p.w, p.h, p.rgba.data())));
    if (content.pictures.size() > 1) {
        std::vector<uint8_t> pixels;
        int w = 0, h = 0;
        packAtlas(content, pixels, w, h, scene->atlasRects);
        // Too big for an Image (over 4096 rows would be refused): made straight from the pixels.
        scene->atlas = Texture2D::createWithImage(Image::createWithRGBA(w, h, pixels.data()));
        scene->atlasRoot = buildTree(content, scene->textures, scene->atlas.get(), scene->atlasRects);
    }
    scene->root = buildTree(content, scene->textures, nullptr, {});
    AutoreleasePool::getInstance()->drain();
    return scene;
}

// ---- contexts -------------------------------------------------------------------------------------

struct Contexts {
    HeadlessBackend backend;
    EGLDisplay display = EGL_NO_DISPLAY;
    EGLContext context = EGL_NO_CONTEXT;
    SDL_Window* sdlWindow = nullptr;
    SDL_Renderer* sdlRenderer = nullptr;
    SDL_GLContext sdlContext = nullptr;
};
Contexts* g = nullptr;

void makeOursCurrent() {
    if (eglGetCurrentContext() != g->context) {
        if (g->sdlWindow) SDL_GL_MakeCurrent(g->sdlWindow, nullptr);
        eglMakeCurrent(g->display, EGL_NO_SURFACE, EGL_NO_SURFACE, g->context);
    }
}

void makeSdlCurrent() {
    // SDL keeps its own idea of the current context: release it so that the next call really binds.
    SDL_GL_MakeCurrent(g->sdlWindow, nullptr);
    SDL_GL_MakeCurrent(g->sdlWindow, g->sdlContext);
}

void beginScreen() {
    g->backend.bindDefaultFramebuffer();
    glViewport(0, 0, kWidth, kHeight);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
}

// ---- the three ways of drawing a frame -----------------------------------------------------------

Renderer& ourRenderer() {
    static Renderer renderer;
    return renderer;
}

void drawOurs(Node* root) {
    Renderer& renderer = ourRenderer();
    beginScreen();
    renderer.resetStats();
    renderer.pushTarget(Size(kWidth, kHeight), 1);
    root->visit(&renderer);
    renderer.popTarget();
    glFinish();
}

void runOursCpu(benchmark::State& state, const GLScene& scene) {
    makeOursCurrent();
    Renderer& renderer = ourRenderer();
    for (auto _ : state) {
        beginScreen();
        renderer.resetStats();
        const auto start = std::chrono::steady_clock::now();
        renderer.pushTarget(Size(kWidth, kHeight), 1);
        scene.root->visit(&renderer);
        const auto queued = std::chrono::steady_clock::now();
        renderer.popTarget();
        glFinish();
        state.SetIterationTime(std::chrono::duration<double>(queued - start).count());
    }
}

void runOurs(benchmark::State& state, const GLScene& scene, bool fromAtlas) {
    makeOursCurrent();
    Node* root = fromAtlas ? scene.atlasRoot.get() : scene.root.get();
    for (auto _ : state) drawOurs(root);
    state.counters["draw_calls"] = ourRenderer().getStats().drawCalls;
}

// The floor's own vertex: position, colour, texture coordinate.
struct FloorVertex {
    float x, y;
    Color4B color;
    float u, v;
};

struct FloorBuffers {
    GLuint vertices = 0, indices = 0;
    struct Run {
        GLuint texture;
        GLsizei first, count;
        bool opaque, nearest, linear;
    };
    std::vector<Run> runs;
    // The filter each texture was last given: as our renderer, the floor sets one only where it changes.
    mutable std::unordered_map<GLuint, GLint> filters;
};

FloorBuffers buildFloor(const GLScene& scene) {
    FloorBuffers f;
    std::vector<FloorVertex> v;
    std::vector<GLushort> idx;
    for (const Placed& p : scene.content->sprites) {
        const float l = p.x - p.w / 2, r = p.x + p.w / 2, b = p.y - p.h / 2, t = p.y + p.h / 2;
        const Color4B white{255, 255, 255, 255};
        const GLushort base = static_cast<GLushort>(v.size());
        v.push_back({l, b, white, 0, 1});
        v.push_back({r, b, white, 1, 1});
        v.push_back({l, t, white, 0, 0});
        v.push_back({r, t, white, 1, 0});
        for (GLushort k : {0, 1, 2, 3, 2, 1}) idx.push_back(static_cast<GLushort>(base + k));
        const Texture2D* texture = scene.textures[p.picture].get();
        const GLuint tex = texture->getName();
        if (f.runs.empty() || f.runs.back().texture != tex) {
            f.runs.push_back({tex, static_cast<GLsizei>(idx.size() - 6), 0, texture->isOpaque(),
                              texture->isAntiAliased(), texture->isAntiAliased()});
        }
        FloorBuffers::Run& run = f.runs.back();
        run.count += 6;
        const Quad quad{{l, b, white, 0, 1}, {r, b, white, 1, 1}, {l, t, white, 0, 0}, {r, t, white, 1, 0}};
        run.nearest = run.nearest && Renderer::isTexelExact(quad, texture, PixelMapping{});
    }
    glGenBuffers(1, &f.vertices);
    glBindBuffer(GL_ARRAY_BUFFER, f.vertices);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(v.size() * sizeof(FloorVertex)), v.data(),
                 GL_STATIC_DRAW);
    glGenBuffers(1, &f.indices);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, f.indices);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(idx.size() * sizeof(GLushort)), idx.data(),
                 GL_STATIC_DRAW);
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    return f;
}

void drawFloor(const FloorBuffers& f) {
    // Every floor quad is opaque white, so the texture alone gives the colour, as our renderer sees it.
    static GLProgram* program = ShaderCache::getInstance()->getProgram(ShaderCache::kPositionTexture);
    static const GLint mvpLocation = program->getUniformLocation("u_MVPMatrix");
    static const GLint samplerLocation = program->getUniformLocation("CC_Texture0");
    static const float mvp[16] = {2.f / kWidth, 0, 0, 0, 0, 2.f / kHeight, 0, 0, 0, 0, -1, 0, -1, -1, 0, 1};
    beginScreen();
    glUseProgram(program->getProgram());
    glUniformMatrix4fv(mvpLocation, 1, GL_FALSE, mvp);
    glUniform1i(samplerLocation, 0);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glBindBuffer(GL_ARRAY_BUFFER, f.vertices);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, f.indices);
    glEnableVertexAttribArray(0);
    glEnableVertexAttribArray(1);
    glEnableVertexAttribArray(2);
    const auto stride = static_cast<GLsizei>(sizeof(FloorVertex));
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(FloorVertex, x)));
    glVertexAttribPointer(1, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                          reinterpret_cast<void*>(offsetof(FloorVertex, color)));
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(FloorVertex, u)));
    glActiveTexture(GL_TEXTURE0);
    bool blending = false;
    glDisable(GL_BLEND);
    for (const auto& run : f.runs) {
        glBindTexture(GL_TEXTURE_2D, run.texture);
        if (run.opaque == blending) {
            blending = !run.opaque;
            blending ? glEnable(GL_BLEND) : glDisable(GL_BLEND);
        }
        if (run.linear) {
            const GLint filter = run.nearest ? GL_NEAREST : GL_LINEAR;
            auto [it, added] = f.filters.try_emplace(run.texture, filter);
            if (added || it->second != filter) {
                it->second = filter;
                glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
                glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
            }
        }
        glDrawElements(GL_TRIANGLES, run.count, GL_UNSIGNED_SHORT,
                       reinterpret_cast<void*>(static_cast<size_t>(run.first) * sizeof(GLushort)));
    }
    glFinish();
}

void releaseFloor(FloorBuffers& f) {
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    glDeleteBuffers(1, &f.vertices);
    glDeleteBuffers(1, &f.indices);
    // We changed GL state behind the renderer's back.
    ourRenderer().invalidateStateCache();
}

void runFloor(benchmark::State& state, const GLScene& scene) {
    makeOursCurrent();
    FloorBuffers f = buildFloor(scene);
    for (auto _ : state) drawFloor(f);
    releaseFloor(f);
    state.counters["draw_calls"] = static_cast<double>(f.runs.size());
}

std::vector<SDL_Texture*> makeSdlTextures(const SceneContent& content) {
    const SDL_BlendMode premultiplied = SDL_ComposeCustomBlendMode(
        SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
        SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
    std::vector<SDL_Texture*> textures;
    for (const Picture& p : content.pictures) {
        SDL_Texture* t =
            SDL_CreateTexture(g->sdlRenderer, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_STATIC, p.w, p.h);
        SDL_UpdateTexture(t, nullptr, p.rgba.data(), p.w * 4);
        SDL_SetTextureBlendMode(t, premultiplied);
        SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
        textures.push_back(t);
    }
    return textures;
}

void drawSdl(const SceneContent& content, const std::vector<SDL_Texture*>& textures) {
    SDL_SetRenderDrawColor(g->sdlRenderer, 0, 0, 0, 255);
    SDL_RenderClear(g->sdlRenderer);
    for (const Placed& p : content.sprites) {
        const SDL_FRect dst{p.x - p.w / 2, kHeight - p.y - p.h / 2, p.w, p.h};
        SDL_RenderCopyF(g->sdlRenderer, textures[p.picture], nullptr, &dst);
    }
    SDL_RenderFlush(g->sdlRenderer);
    glFinish();
}

void runSdl(benchmark::State& state, const SceneContent& content) {
    if (!g->sdlRenderer) {
        state.SkipWithError("SDL_Renderer could not run headless here");
        return;
    }
    makeSdlCurrent();
    std::vector<SDL_Texture*> textures = makeSdlTextures(content);
    for (auto _ : state) drawSdl(content, textures);
    for (SDL_Texture* t : textures) SDL_DestroyTexture(t);
    makeOursCurrent();
}

// ---- the contenders draw the same pixels ----------------------------------------------------------

std::vector<uint8_t> readFrame() {
    std::vector<uint8_t> pixels(static_cast<size_t>(kWidth) * kHeight * 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    glReadPixels(0, 0, kWidth, kHeight, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    return pixels;
}

void compareFrames(const char* scene, const char* name, const std::vector<uint8_t>& ours,
                   const std::vector<uint8_t>& other) {
    size_t differing = 0;
    int largest = 0;
    for (size_t i = 0; i < ours.size(); i += 4) {
        int d = 0;
        for (size_t c = 0; c < 4; ++c) d = std::max(d, std::abs(int(ours[i + c]) - int(other[i + c])));
        if (d) ++differing;
        largest = std::max(largest, d);
    }
    std::printf("  %-10s ours vs %-6s: %zu of %d pixels differ, by %d at most\n", scene, name, differing,
                kWidth * kHeight, largest);
}

// Draws one frame of every contender and compares what each left in its framebuffer with ours.
void checkSamePixels(const char* name, const SceneContent& content, const GLScene& scene) {
    makeOursCurrent();
    drawOurs(scene.root.get());
    const std::vector<uint8_t> ours = readFrame();
    FloorBuffers f = buildFloor(scene);
    drawFloor(f);
    compareFrames(name, "floor", ours, readFrame());
    releaseFloor(f);
    if (scene.atlasRoot) {
        drawOurs(scene.atlasRoot.get());
        compareFrames(name, "atlas", ours, readFrame());
    }
    if (g->sdlRenderer) {
        makeSdlCurrent();
        std::vector<SDL_Texture*> textures = makeSdlTextures(content);
        drawSdl(content, textures);
        const std::vector<uint8_t> sdl = readFrame();
        for (SDL_Texture* t : textures) SDL_DestroyTexture(t);
        makeOursCurrent();
        compareFrames(name, "sdl", ours, sdl);
    }
}

// ---- scenes and registration ---------------------------------------------------------------------

struct Scenes {
    SceneContent full = fullFrameScene();
    SceneContent small = manySpritesScene(2000, 8);
    SceneContent large = manySpritesScene(2000, 128);
    std::unique_ptr<GLScene> fullGL, smallGL, largeGL;
};
Scenes* scenes = nullptr;

void registerAll() {
    struct Entry {
        const char* name;
        SceneContent* content;
        std::unique_ptr<GLScene>* gl;
        bool withSdl, withAtlas;
    };
    const Entry entries[] = {
        {"full_frame", &scenes->full, &scenes->fullGL, true, true},
        {"small_2000", &scenes->small, &scenes->smallGL, true, false},
        {"large_2000", &scenes->large, &scenes->largeGL, false, false},
    };
    for (const Entry& e : entries) {
        GLScene* gl = e.gl->get();
        SceneContent* content = e.content;
        benchmark::RegisterBenchmark((std::string("ours/") + e.name).c_str(),
                                     [gl](benchmark::State& s) { runOurs(s, *gl, false); })
            ->UseRealTime()
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark((std::string("floor/") + e.name).c_str(),
                                     [gl](benchmark::State& s) { runFloor(s, *gl); })
            ->UseRealTime()
            ->Unit(benchmark::kMillisecond);
        if (e.withSdl) {
            benchmark::RegisterBenchmark((std::string("sdl/") + e.name).c_str(),
                                         [content](benchmark::State& s) { runSdl(s, *content); })
                ->UseRealTime()
                ->Unit(benchmark::kMillisecond);
        }
        if (e.withAtlas) {
            benchmark::RegisterBenchmark((std::string("ours_atlas/") + e.name).c_str(),
                                         [gl](benchmark::State& s) { runOurs(s, *gl, true); })
                ->UseRealTime()
                ->Unit(benchmark::kMillisecond);
        }
    }
    GLScene* small = scenes->smallGL.get();
    // A fixed count: at a fifth of a millisecond of timed work in a frame of two, a timed minimum would
    // take a thousand frames a repetition.
    benchmark::RegisterBenchmark("ours_cpu/small_2000",
                                 [small](benchmark::State& s) { runOursCpu(s, *small); })
        ->UseManualTime()
        ->Iterations(200)
        ->Unit(benchmark::kMicrosecond);
}

bool openSdl() {
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengles2");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
    if (!std::getenv("SDL_VIDEODRIVER")) setenv("SDL_VIDEODRIVER", "offscreen", 1);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return false;
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 0);
    g->sdlWindow = SDL_CreateWindow("bench", 0, 0, kWidth, kHeight, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    if (!g->sdlWindow) return false;
    g->sdlRenderer = SDL_CreateRenderer(g->sdlWindow, -1, SDL_RENDERER_ACCELERATED);
    if (!g->sdlRenderer) return false;
    g->sdlContext = SDL_GL_GetCurrentContext();
    SDL_RendererInfo info;
    SDL_GetRendererInfo(g->sdlRenderer, &info);
    int r = 0, gr = 0, b = 0, a = 0, depth = 0;
    SDL_GL_GetAttribute(SDL_GL_RED_SIZE, &r);
    SDL_GL_GetAttribute(SDL_GL_GREEN_SIZE, &gr);
    SDL_GL_GetAttribute(SDL_GL_BLUE_SIZE, &b);
    SDL_GL_GetAttribute(SDL_GL_ALPHA_SIZE, &a);
    SDL_GL_GetAttribute(SDL_GL_DEPTH_SIZE, &depth);
    // What the driver itself says about the framebuffer SDL draws into.
    GLint glBits[5] = {};
    const GLenum queries[5] = {GL_RED_BITS, GL_GREEN_BITS, GL_BLUE_BITS, GL_ALPHA_BITS, GL_DEPTH_BITS};
    for (int i = 0; i < 5; ++i) glGetIntegerv(queries[i], &glBits[i]);
    std::printf(
        "SDL_Renderer: %s on the %s video driver, RGBA %d%d%d%d, depth %d (GL: RGBA %d%d%d%d, depth %d)\n",
        info.name, SDL_GetCurrentVideoDriver(), r, gr, b, a, depth, glBits[0], glBits[1], glBits[2],
        glBits[3], glBits[4]);
    return std::strcmp(info.name, "opengles2") == 0;
}

}  // namespace

int main(int argc, char** argv) {
    g = new Contexts;
    if (!g->backend.open(Size(kWidth, kHeight), false)) {
        std::fprintf(stderr, "cannot open the headless GL context\n");
        return 1;
    }
    g->display = eglGetCurrentDisplay();
    g->context = eglGetCurrentContext();
    int bits[4];
    g->backend.getConfigBits(bits);
    std::printf("ours: headless EGL, RGBA %d%d%d%d, %s\n", bits[0], bits[1], bits[2], bits[3],
                reinterpret_cast<const char*>(glGetString(GL_RENDERER)));
    if (!openSdl()) {
        std::printf("SDL_Renderer cannot run headless here (%s): its comparisons are skipped\n",
                    SDL_GetError());
        if (g->sdlRenderer) SDL_DestroyRenderer(g->sdlRenderer);
        g->sdlRenderer = nullptr;
    }
    makeOursCurrent();
    ShaderCache::getInstance()->loadDefaultPrograms();

    scenes = new Scenes;
    scenes->fullGL = makeGLScene(scenes->full);
    scenes->smallGL = makeGLScene(scenes->small);
    scenes->largeGL = makeGLScene(scenes->large);
    std::printf("Frames read back:\n");
    checkSamePixels("full_frame", scenes->full, *scenes->fullGL);
    checkSamePixels("small_2000", scenes->small, *scenes->smallGL);
    checkSamePixels("large_2000", scenes->large, *scenes->largeGL);
    registerAll();

    MedianReporter reporter;
    benchsupport::initialize(argc, argv);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchsupport::printRatioHeading();
    printRatio(reporter, "ours/full_frame", "floor/full_frame", "<= 1.05");
    printRatio(reporter, "ours/small_2000", "floor/small_2000", "<= 1.05");
    printRatio(reporter, "ours/large_2000", "floor/large_2000", "<= 1.05");
    printRatio(reporter, "ours/small_2000", "sdl/small_2000", "<= 0.55");
    printRatio(reporter, "ours/full_frame", "sdl/full_frame", "<= 1.0");
    printRatio(reporter, "ours/full_frame", "ours_atlas/full_frame", "<= 1.1 (many textures / one atlas)");

    scenes->fullGL.reset();
    scenes->smallGL.reset();
    scenes->largeGL.reset();
    if (g->sdlRenderer) SDL_DestroyRenderer(g->sdlRenderer);
    if (g->sdlWindow) SDL_DestroyWindow(g->sdlWindow);
    SDL_Quit();
    makeOursCurrent();
    ShaderCache::getInstance()->purge();
    g->backend.close();
    return 0;
}
