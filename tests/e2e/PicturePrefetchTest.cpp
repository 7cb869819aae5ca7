// What is asked for ahead: while the selection waits after a pick, the chosen set's first stage; while a
// stage plays its closing pause, what follows it (the next stage, or the selection after the last one).
// Those pictures are loaded and held until the stage shows them, so that the change itself only builds
// nodes: no frame of a chore scene, a stage's first or a later one, draws a picture asked for in that frame
// (which it would have to read, decode and upload whole); once the next stage is on, the pictures only the
// stage before showed are let go. Played, drawn, by the autoplay bot through each whole set.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "autoplay/AutoplayBot.h"
#include "autoplay/ScreenSurvey.h"
#include "effects/DaubSprite.h"
#include "engine/platform/FrameLoop.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Layer.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/TransitionFade.h"
#include "scenes/ChoreScene.h"
#include "scenes/KitchenScene.h"
#include "scenes/SelectScene.h"
#include "shell/GameNotifications.h"
#include "support/GameHarness.h"
#include "tests/e2e/SceneSteps.h"

using autoplay::AutoplayBot;
using autoplay::ScreenSurvey;

namespace {

struct SetCase {
    const char* set;
    double bound;  // seconds: far more than the bot needs for the set
};

std::ostream& operator<<(std::ostream& out, const SetCase& c) {
    return out << c.set;
}

std::vector<std::string> heldPaths(const PicturePrefetch& prefetch) {
    std::vector<std::string> paths;
    for (engine::Texture2D* texture : prefetch.held()) paths.push_back(texture->getPath());
    return paths;
}

// The pictures loaded from files that `node` and its subtree show.
void collectShown(engine::Node* node, std::set<std::string>& shown) {
    if (!node) return;
    auto add = [&](const engine::Sprite* sprite) {
        if (engine::Texture2D* texture = sprite ? sprite->getTexture() : nullptr;
            texture && !texture->getPath().empty())
            shown.insert(texture->getPath());
    };
    add(dynamic_cast<engine::Sprite*>(node));
    if (auto* particles = dynamic_cast<engine::ParticleSystem*>(node);
        particles && particles->getTexture() && !particles->getTexture()->getPath().empty())
        shown.insert(particles->getTexture()->getPath());
    // A surface to wipe shows its picture through a render texture.
    if (auto* dirt = dynamic_cast<DaubSprite*>(node)) add(dirt->getTarget());
    for (engine::Node* child : node->getChildren()) collectShown(child, shown);
}

// The chore scene on screen (a plain scene holds it), or null.
ChoreScene* choreSceneIn(engine::Scene* scene) {
    if (!scene) return nullptr;
    if (auto* chores = dynamic_cast<ChoreScene*>(scene)) return chores;
    for (engine::Node* child : scene->getChildren())
        if (auto* chores = dynamic_cast<ChoreScene*>(child)) return chores;
    return nullptr;
}

class PicturePrefetchTest : public ::testing::TestWithParam<SetCase> {};

}  // namespace

TEST_P(PicturePrefetchTest, WhatFollowsAStageIsLoadedDuringItsPauseShownAsItIsAndLetGoWithTheSet) {
    // Drawn small: what is loaded, and when, does not depend on the size, and a small frame draws fast.
    GameHarness::Options small;
    small.width = 256;
    small.height = 192;
    GameHarness game(small);
    AutoplayBot bot({1, AutoplayBot::pageOfSet(GetParam().set)});
    int stage = 0;
    size_t attributed = 0;                            // held pictures already put down to a stage
    std::map<int, std::vector<std::string>> heldFor;  // stage (0: the selection after the set) -> held for it
    std::vector<std::string> pickHeld;                // what the selection held on its last frame
    std::map<int, std::set<std::string>> shownIn;     // stage -> pictures its layer showed
    std::set<std::string> selectionShown;
    std::set<std::string> setShown;            // everything the chore scene showed (its buttons too)
    std::set<std::string> lost;                // held for a stage, then let go before the stage showed it
    std::map<std::string, double> leftBehind;  // a stage before's own picture -> when its stage ended
    std::set<std::string> kept;                // such a picture, still loaded long after its stage ended
    // Stage -> pictures its first frame, and its later frames, had to load whole (asked for in that frame).
    std::map<int, unsigned long> waitedInFirstFrame, waitedLater;
    bool setDone = false;
    // Pictures asked for before a frame (and before the touches that lead into it) still on their way up:
    // on a busy machine a decode can outlast a pause, and the picture is then waited for where it shows.
    size_t coming = engine::TextureCache::getInstance()->pendingUploadCount();
    for (bool first = true; !bot.isDone() && !bot.isStuck() && game.now() < GetParam().bound; first = false) {
        // The bot's touches on the last frame: after this loop looked at it (a picture can show for one
        // frame).
        if (!first) bot.afterFrame(ScreenSurvey::take(), game.now());
        const unsigned long waitsBefore = engine::Texture2D::loadsWaitedFor();
        const size_t comingBefore = coming;
        game.loop().step(!setDone);  // drawn, as on a screen: pictures go up only in drawn frames
        coming = engine::TextureCache::getInstance()->pendingUploadCount();
        if (setDone) continue;
        engine::Scene* running = game.runningScene();
        auto* fade = dynamic_cast<engine::TransitionFade*>(running);
        // Only while the chore scene is on screen, or fading out: once the fade is over it is gone.
        ChoreScene* chores = fade ? choreSceneIn(fade->getOutScene()) : choreSceneIn(running);
        if (!chores) {
            if (auto* selection = dynamic_cast<SelectScene*>(running))
                pickHeld = heldPaths(selection->getPrefetch());
            continue;
        }
        const std::vector<std::string> held = heldPaths(chores->getPrefetch());
        auto* selection = fade ? dynamic_cast<SelectScene*>(fade->getInScene()) : nullptr;
        if (selection) {
            // The set is over: the selection's first frame.
            collectShown(selection, selectionShown);
            heldFor[0].assign(held.begin() + static_cast<long>(attributed), held.end());
            setDone = true;
            continue;
        }
        const unsigned long waits = engine::Texture2D::loadsWaitedFor() - waitsBefore;
        const unsigned long unasked = waits > comingBefore ? waits - comingBefore : 0;
        if (chores->getStage() == stage && unasked) waitedLater[stage] += unasked;
        if (chores->getStage() != stage) {
            // Loaded ahead of this stage (the first by the selection while the pick waited), and from here
            // the only pictures the scene holds: its background first, then its stage table's lists.
            const std::vector<std::string> ahead = stage > 0 ? held : pickHeld;
            attributed = held.size();
            {
                const ChoreStage& next = chores->getStages()[static_cast<size_t>(chores->getStage() - 1)];
                ASSERT_EQ(ahead.size(), next.pictures.size() + next.effects.size() + 1)
                    << "stage " << chores->getStage();
                EXPECT_EQ(ahead.front(), chores->getBackground()->getTexture()->getPath());
                heldFor[chores->getStage()] = ahead;
            }
            for (const std::string& path : heldFor[stage])
                if (std::find(ahead.begin(), ahead.end(), path) == ahead.end()) leftBehind[path] = game.now();
            stage = chores->getStage();
            if (unasked) waitedInFirstFrame[stage] = unasked;
        }
        collectShown(chores->getActivityLayer(), shownIn[stage]);
        std::set<std::string> shownNow;
        collectShown(chores, shownNow);
        setShown.insert(shownNow.begin(), shownNow.end());
        // A picture that only the stage before showed goes within a few frames of the change (a share of
        // the old pictures a frame), unless something on screen still shows it.
        for (auto it = leftBehind.begin(); it != leftBehind.end();) {
            if (game.now() - it->second < 0.5 || shownNow.count(it->first)) {
                ++it;
                continue;
            }
            if (engine::TextureCache::getInstance()->textureForKey(it->first)) kept.insert(it->first);
            it = leftBehind.erase(it);
        }
        // What was loaded ahead for the stage stays loaded until the stage shows it, however late.
        for (const std::string& path : heldFor[stage])
            if (!shownIn[stage].count(path) && !engine::TextureCache::getInstance()->textureForKey(path))
                lost.insert(path);
    }
    ASSERT_TRUE(bot.isDone()) << bot.report();
    ASSERT_TRUE(setDone);
    for (const std::string& path : lost) ADD_FAILURE() << "let go before its stage showed it: " << path;
    for (const std::string& path : kept)
        ADD_FAILURE() << "still loaded half a second after its stage: " << path;
    for (const auto& [s, waits] : waitedInFirstFrame)
        ADD_FAILURE() << "stage " << s << "'s first frame drew " << waits << " pictures not loaded ahead";
    for (const auto& [s, waits] : waitedLater)
        ADD_FAILURE() << "stage " << s << " drew " << waits << " pictures in the frame that asked for them";
    EXPECT_EQ(heldFor.size(), static_cast<size_t>(stage) + 1) << "every stage and the selection had theirs";

    // Each stage's list names only pictures that the stage really shows.
    for (const auto& [s, paths] : heldFor) {
        if (s == 0) continue;
        for (size_t i = 1; i < paths.size(); ++i)
            EXPECT_TRUE(shownIn[s].count(paths[i])) << "stage " << s << " never shows " << paths[i];
    }
    // The selection's first frame showed nothing new but what had been loaded ahead for it.
    const std::set<std::string> forSelection(heldFor[0].begin(), heldFor[0].end());
    EXPECT_EQ(forSelection.size(), SelectScene::pictures().size());
    for (const std::string& path : selectionShown)
        EXPECT_TRUE(forSelection.count(path) || setShown.count(path)) << path;
    // Back on the selection, nothing that the set's stages held is kept (the old scene's pictures go a
    // share a frame), but what the selection holds for itself (its own effects share a picture or two).
    game.advance(0.5);
    for (const auto& [s, paths] : heldFor) {
        if (s == 0) continue;
        for (const std::string& path : paths) {
            if (engine::Texture2D* texture = engine::TextureCache::getInstance()->textureForKey(path)) {
                EXPECT_GT(texture->getReferenceCount(), 1u) << "kept by the cache alone: " << path;
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(EverySet, PicturePrefetchTest,
                         ::testing::Values(SetCase{"cleaning", 240}, SetCase{"kitchen", 720},
                                           SetCase{"laundry", 480}, SetCase{"market", 240}),
                         [](const ::testing::TestParamInfo<SetCase>& row) {
                             return std::string(row.param.set);
                         });

TEST(PicturePrefetchStepBack, AConfirmedStepBackFindsTheStageBeforesPicturesLoaded) {
    // Plate shelving steps back to dish washing, whose pictures went when plate shelving came.
    GameHarness game;
    auto drawn = [&](double seconds) {
        for (const double end = game.now() + seconds - 1e-9; game.now() < end;) game.loop().step(true);
    };
    scenesteps::show(game, KitchenScene::scene());
    auto* kitchen = game.find<KitchenScene>();
    ASSERT_NE(kitchen, nullptr);
    game.post(GameNotifications::diningLayerFinish);
    drawn(1);
    game.post(GameNotifications::washDishLayerFinish);
    drawn(1);
    ASSERT_EQ(kitchen->getStage(), 3);
    const std::vector<std::string> washing = ChoreScene::stagePictures(kitchen->getStages()[1]);
    ASSERT_EQ(engine::TextureCache::getInstance()->textureForKey(washing.front()), nullptr);

    game.pressBack();
    drawn(scenesteps::kDialogSettle);
    const unsigned long waitsBefore = engine::Texture2D::loadsWaitedFor();
    game.tapNode(scenesteps::dialogButtons(game).at(0));
    drawn(1);
    ASSERT_EQ(kitchen->getStage(), 2);
    EXPECT_EQ(engine::Texture2D::loadsWaitedFor() - waitsBefore, 0u)
        << "pictures loaded in the frame that drew them";
}
