// Engine core costs per frame: stepping running actions, visiting a node tree, dispatching a touch; and
// the main thread's file reads of a stage's pictures loaded one a frame, from a cold file cache, with and
// without the files read ahead.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/Director.h"
#include "engine/actions/Actions.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/RefPtr.h"
#include "engine/event/Scheduler.h"
#include "engine/event/Touch.h"
#include "engine/event/TouchDispatcher.h"
#include "engine/event/TouchHandler.h"
#include "engine/platform/FileReadAhead.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Node.h"

namespace {

using namespace engine;

// 1,000 nodes each running an endless move-and-turn: one scheduler update steps them all.
void BM_UpdateThousandRunningActions(benchmark::State& state) {
    Director* director = Director::getInstance();
    RefPtr<Node> root = Node::create();
    root->onEnter();
    for (int i = 0; i < 1000; ++i) {
        Node* n = Node::create();
        root->addChild(n);
        n->runAction(RepeatForever::create(
            Sequence::create(MoveBy::create(0.5f, Point(10, 0)), RotateBy::create(0.5f, 90))));
    }
    for (auto _ : state) director->getScheduler()->update(1 / 60.0f);
    state.SetItemsProcessed(state.iterations() * 1000);
    root->cleanup();
    root->onExit();
    root.reset();
    director->reset();
}
BENCHMARK(BM_UpdateThousandRunningActions);

// A tree of 500 nodes (a root, 20 branches of 24 leaves, some turned and scaled) whose transforms are
// recomputed each visit; draw does nothing.
void BM_VisitFiveHundredNodes(benchmark::State& state) {
    Renderer* renderer = Director::getInstance()->getRenderer();
    RefPtr<Node> root = Node::create();
    std::vector<Node*> all;
    for (int b = 0; b < 20; ++b) {
        Node* branch = Node::create();
        branch->setPosition(static_cast<float>(b * 10), 5);
        branch->setRotation(static_cast<float>(b));
        root->addChild(branch, b % 3 - 1);
        all.push_back(branch);
        for (int l = 0; l < 24; ++l) {
            Node* leaf = Node::create();
            leaf->setContentSize(Size(10, 10));
            leaf->setAnchorPoint(Point(0.5f, 0.5f));
            leaf->setScale(1.5f);
            branch->addChild(leaf, l % 2);
            all.push_back(leaf);
        }
    }
    float x = 0;
    for (auto _ : state) {
        x += 1;
        for (Node* n : all) n->setPosition(x, n->getPositionY());  // every transform is dirty again
        root->visit(renderer);
    }
    state.SetItemsProcessed(state.iterations() * 500);
    root.reset();
    AutoreleasePool::getInstance()->drain();
}
BENCHMARK(BM_VisitFiveHundredNodes);

// 200 handlers of equal priority that decline, and one at the back that claims: began, move, end.
struct Decliner final : TouchHandler {
    bool onTouchBegan(Touch* t) override { return t->getLocation().x < 0; }
};
struct Claimer : TouchHandler {
    bool onTouchBegan(Touch*) override { return true; }
    void onTouchMoved(Touch*) override { ++moves; }
    int moves = 0;
};

void BM_DispatchTouchToTwoHundredHandlers(benchmark::State& state) {
    TouchDispatcher dispatcher;
    std::vector<std::unique_ptr<Decliner>> decliners;
    Claimer claimer;
    dispatcher.addTargetedHandler(&claimer, 1, true);
    for (int i = 0; i < 199; ++i) {
        decliners.push_back(std::make_unique<Decliner>());
        dispatcher.addTargetedHandler(decliners.back().get(), 0, true);
    }
    for (auto _ : state) {
        dispatcher.handleTouch(TouchDispatcher::Phase::Began, 1, Point(5, 5));
        dispatcher.handleTouch(TouchDispatcher::Phase::Moved, 1, Point(6, 6));
        dispatcher.handleTouch(TouchDispatcher::Phase::Ended, 1, Point(6, 6));
    }
    benchmark::DoNotOptimize(claimer.moves);
    AutoreleasePool::getInstance()->drain();
}
BENCHMARK(BM_DispatchTouchToTwoHundredHandlers);

// The ironing stage's pictures, loaded one a frame as the prefetch loads them: each frame's read (timed)
// after a millisecond of the frame's other work. Before each pass the files are put out of the system's
// file cache, as a minute of not being read does on a machine short of memory. Argument 1: the files are
// read ahead when the pass begins, as a prefetch request has them.
void BM_ReadStagePicturesOneAFrameFromAColdCache(benchmark::State& state) {
    const bool readAhead = state.range(0) != 0;
    std::vector<std::string> paths;
    for (const auto& entry : std::filesystem::directory_iterator(HOUSEWORK_RESOURCES "/Content/iron_clothes"))
        if (entry.is_regular_file()) paths.push_back(entry.path().string());
    std::sort(paths.begin(), paths.end());
    if (paths.empty()) {
        state.SkipWithError("no pictures found under " HOUSEWORK_RESOURCES);
        return;
    }
    std::vector<uint8_t> bytes;
    for (auto _ : state) {
        for (const std::string& path : paths) {
            const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
            if (fd < 0) continue;
            ::posix_fadvise(fd, 0, 0, POSIX_FADV_DONTNEED);
            ::close(fd);
        }
        if (readAhead) FileReadAhead::getInstance()->request(paths);
        double seconds = 0;
        for (const std::string& path : paths) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            const auto start = std::chrono::steady_clock::now();
            FileUtils::readWholeFile(path, 64u << 20, bytes);
            seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        }
        state.SetIterationTime(seconds);
        if (readAhead) FileReadAhead::getInstance()->waitUntilIdle();
    }
    state.counters["files"] = static_cast<double>(paths.size());
}
BENCHMARK(BM_ReadStagePicturesOneAFrameFromAColdCache)
    ->Arg(0)
    ->Arg(1)
    ->UseManualTime()
    ->Iterations(10)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
