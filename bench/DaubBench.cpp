// The wiping chores' drawing and measuring, headless: one stroke of 20 dabs into a 400 x 400 surface,
// one easePercent() beside its floor (the same read-back into a kept buffer and the same count, with
// nothing else), and the count loop beside a plain pass over the same bytes.
#include <benchmark/benchmark.h>

#include <GLES2/gl2.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "Depends/Scribble/Scribble.h"
#include "effects/DaubSprite.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Size.h"
#include "engine/platform/headless/HeadlessBackend.h"
#include "engine/render/Image.h"
#include "engine/render/ShaderCache.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Sprite.h"
#include "support/Medians.h"

using namespace engine;

namespace {

constexpr int kSide = 400;

// Resources/ from HOUSEWORK_DATA_DIR, or beside this source's folder.
std::string resourcesDir() {
    if (const char* dir = std::getenv("HOUSEWORK_DATA_DIR")) return std::string(dir) + "/";
    std::string here = __FILE__;
    return here.substr(0, here.rfind("/bench/")) + "/Resources/";
}

// The shared set-up: a headless context, the real brush, a 400 x 400 surface showing a picture with
// soft edges (so that the count has both kinds of pixel to sort).
struct Fixture {
    HeadlessBackend backend;
    Scribble* scribble = nullptr;
    DaubSprite* surface = nullptr;

    static Fixture& get() {
        static Fixture f;
        return f;
    }

    Fixture() {
        if (!backend.open(Size(1024, 768), false)) {
            std::fprintf(stderr, "cannot open the headless GL context\n");
            std::exit(1);
        }
        ShaderCache::getInstance()->loadDefaultPrograms();
        const std::string resources = resourcesDir();
        Sprite* brush = Sprite::create(resources + "UI/pen/brush_96.png");
        if (!brush) std::exit(1);
        scribble = new Scribble(brush);
        scribble->setBrushShader();
        scribble->setTargetSolid(true);
        scribble->setTargetAlphaTestValue(0);
        scribble->setBrushType(ScribbleBrushTypeErase);
        surface = DaubSprite::create(scribble, picture());
        surface->retain();
        surface->setPosition(kSide / 2.0f, kSide / 2.0f);  // world = surface points
        surface->show();
        AutoreleasePool::getInstance()->drain();
    }
    // An opaque disc with a soft rim, and transparent corners.
    static Sprite* picture() {
        std::vector<uint8_t> px(static_cast<size_t>(kSide) * kSide * 4);
        for (int y = 0; y < kSide; ++y) {
            for (int x = 0; x < kSide; ++x) {
                const float dx = x - kSide / 2.0f, dy = y - kSide / 2.0f;
                const float r = std::sqrt(dx * dx + dy * dy);
                const float a = r < 170 ? 1.0f : (r < 200 ? (200 - r) / 30 : 0.0f);
                uint8_t* p = &px[(static_cast<size_t>(y) * kSide + x) * 4];
                p[3] = static_cast<uint8_t>(a * 255);
                p[0] = static_cast<uint8_t>(a * 120);
                p[1] = static_cast<uint8_t>(a * 90);
                p[2] = static_cast<uint8_t>(a * 40);
            }
        }
        return Sprite::createWithTexture(
            Texture2D::createWithImage(Image::createWithRGBA(kSide, kSide, px.data())));
    }
};

void BM_StrokeOf20Dabs(benchmark::State& state) {
    Fixture& f = Fixture::get();
    // 480 points at a step of 24 (a quarter of the 96-point brush): dabs at 0, 24, ..., 456.
    const Point from(-40, 200), to(440, 200);
    if (Scribble::strokePoints(from, to, f.scribble->strokeStep()).size() != 20) {
        state.SkipWithError("the stroke does not have 20 dabs");
        return;
    }
    for (auto _ : state) {
        f.surface->paint(from, to);
        glFinish();
    }
    f.surface->show();
}
BENCHMARK(BM_StrokeOf20Dabs)->Unit(benchmark::kMicrosecond);

void BM_EasePercent(benchmark::State& state) {
    Fixture& f = Fixture::get();
    for (auto _ : state) {
        benchmark::DoNotOptimize(f.surface->easePercent());
        AutoreleasePool::getInstance()->drain();
    }
}
BENCHMARK(BM_EasePercent)->Unit(benchmark::kMicrosecond)->UseRealTime();

// easePercent's floor: glReadPixels of the surface into a buffer kept between runs, then the count.
void BM_ReadBackPlusCount(benchmark::State& state) {
    Fixture& f = Fixture::get();
    const int w = f.surface->getSprite()->getTexture()->getPixelsWide();
    const int h = f.surface->getSprite()->getTexture()->getPixelsHigh();
    std::vector<uint8_t> pixels(static_cast<size_t>(w) * h * 4);
    for (auto _ : state) {
        f.surface->begin();
        glReadPixels(0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
        f.surface->end();
        benchmark::DoNotOptimize(DaubSprite::countPixels(pixels.data(), pixels.size() / 4));
    }
}
BENCHMARK(BM_ReadBackPlusCount)->Unit(benchmark::kMicrosecond)->UseRealTime();

Image* snapshot() {
    Fixture& f = Fixture::get();
    static Image* image = [&] {
        f.surface->paint(Point(-40, 200), Point(440, 200));  // some rubbed, some shown, some soft
        Image* i = f.surface->newImage();
        i->retain();
        return i;
    }();
    return image;
}

void BM_CountLoop(benchmark::State& state) {
    Image* image = snapshot();
    for (auto _ : state) benchmark::DoNotOptimize(DaubSprite::calcute(image));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) *
                            static_cast<int64_t>(image->getDataLength()));
}
BENCHMARK(BM_CountLoop)->Unit(benchmark::kMicrosecond);

// The floor: one plain pass over the same bytes, summing them as 64-bit words.
void BM_PlainPassOverTheSameBytes(benchmark::State& state) {
    Image* image = snapshot();
    const uint8_t* bytes = image->getData();
    const size_t words = image->getDataLength() / 8;
    for (auto _ : state) {
        uint64_t sum = 0;
        for (size_t i = 0; i < words; ++i) {
            uint64_t w;
            std::memcpy(&w, bytes + i * 8, sizeof w);
            sum += w;
        }
        benchmark::DoNotOptimize(sum);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(words * 8));
}
BENCHMARK(BM_PlainPassOverTheSameBytes)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    benchsupport::MedianReporter reporter;
    benchsupport::initialize(argc, argv, 9);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchsupport::printRatioHeading();
    benchsupport::printRatio(reporter, "BM_EasePercent", "BM_ReadBackPlusCount", "<= 1.3");
    benchsupport::printRatio(reporter, "BM_CountLoop", "BM_PlainPassOverTheSameBytes", "report");
    return 0;
}
