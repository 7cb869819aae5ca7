/*
 * Drives the four chore scenes in a headless game and checks how a set moves through its stages,
 * where it leads at its end, and what Back, home and the sound button do meanwhile. A test or loop
 * pass builds its own GameHarness, puts a scene on with show, then moves it with posted
 * notifications, taps or Back. Frames have to run before a scene change can be looked up, so steps
 * and fades come between the action and the find. The table kSets lets the same checks run over
 * the four sets. Stage numbers start at 1, while the list from getStages starts at 0.
 */
#include <gtest/gtest.h>

#include <functional>

#include "activities/ChoreSetHost.h"
#include "engine/actions/Actions.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Layer.h"
#include "engine/scene/MenuItemSprite.h"
#include "engine/scene/Sprite.h"
#include "scenes/CleanScene.h"
#include "scenes/KitchenScene.h"
#include "scenes/MainScene.h"
#include "scenes/MarketScene.h"
#include "scenes/WashScene.h"
#include "shell/GameNotifications.h"
#include "shell/SoundUtil.h"
#include "shell/Util.h"
#include "tests/e2e/SceneSteps.h"

using namespace engine;
using namespace scenesteps;

namespace {

// One row per set. A confirmed Back at stage 1 must land on page; finishing the last stage must
// land on nextPage.
struct ChoreSet {
    const char* name;
    std::function<Scene*()> scene;
    // Gives null once the set's scene is no longer in the game, so it also tells whether the child
    // has left.
    std::function<ChoreScene*(GameHarness&)> find;
    int page;
    int nextPage;
};

template <typename T>
ChoreSet set(const char* name, int nextPage) {
    // The page is read from the scene class, so the expectation follows that constant; nextPage is
    // written out in the table, so a scene that starts leading elsewhere fails the test.
    return {name, &T::scene, [](GameHarness& g) -> ChoreScene* { return g.find<T>(); }, T::kPage, nextPage};
}

// The order matters: ConfirmedBackStepsBackByStage picks rows by index, 0 for clean up to 3 for
// market.
const ChoreSet kSets[] = {
    set<CleanScene>("clean", 4),
    set<KitchenScene>("kitchen", 3),
    set<WashScene>("wash", 1),
    set<MarketScene>("market", 2),
};

// Compares texture pointers, not file names, so it relies on two sprites of one picture sharing a
// texture. A null sprite or a picture that gives no sprite counts as not shown.
bool shows(Sprite* sprite, const char* picture) {
    Sprite* expected = Util::getUISprite(picture);
    return sprite && expected && sprite->getTexture() == expected->getTexture();
}

// Posts the completion notifications of the stages before `stage`.
void reachStage(GameHarness& game, ChoreScene* chores, int stage) {
    // For stage 3 this posts the done names of stages 1 and 2, at indexes 0 and 1; for stage 1 it
    // posts nothing and just one frame runs.
    for (int i = 1; i < stage; ++i)
        game.post(chores->getStages()[static_cast<size_t>(i - 1)].doneNotification);
    game.step();
}

}  // namespace

TEST(ChoreScenes, EachNotificationSwapsPictureInPlaceAndTheLastOneFadesToTheNextPage) {
    for (const ChoreSet& chore : kSets) {
        SCOPED_TRACE(chore.name);
        GameHarness game;
        show(game, chore.scene());
        // Taken after the scene is up, so the tune started on entering does not count in the music
        // check below.
        const double shown = game.now();
        ChoreScene* scene = chore.find(game);
        ASSERT_NE(scene, nullptr);
        Node* menu = scene->getMenu();
        const auto& stages = scene->getStages();
        EXPECT_EQ(scene->getStage(), 1);
        EXPECT_TRUE(shows(scene->getBackground(), stages[0].background));
        // Stops before the last stage, whose completion ends the set instead of swapping a
        // picture. The stage is read right after the post, with no frame between: the scene must
        // advance within the notification itself.
        for (size_t i = 0; i + 1 < stages.size(); ++i) {
            game.post(stages[i].doneNotification);
            EXPECT_EQ(scene->getStage(), static_cast<int>(i) + 2);
            EXPECT_TRUE(shows(scene->getBackground(), stages[i + 1].background));
            // Same scene and same menu object: a stage change must not rebuild either.
            EXPECT_EQ(chore.find(game), scene);
            EXPECT_EQ(scene->getMenu(), menu);
        }
        EXPECT_TRUE(game.music(shown).empty());  // the tune goes on
        // The last layer posts its done name, or (the fridge) ends the set through the seam.
        if (const char* last = stages.back().doneNotification)
            game.post(last);
        else
            ASSERT_TRUE(ChoreSetHost::endSetOf(scene));
        game.step();
        EXPECT_TRUE(game.inTransition());
        game.advance(kFade);
        SelectScene* select = game.find<SelectScene>();
        ASSERT_NE(select, nullptr);
        // The selection scrolls to its page after the fade, so the page is read only once that is
        // over.
        game.advance(3.1);
        EXPECT_EQ(select->getCurrentPage(), chore.nextPage);
    }
}

TEST(ChoreScenes, AnotherSetsNotificationsAreIgnored) {
    GameHarness game;
    show(game, WashScene::scene());
    for (const char* other : {GameNotifications::bedroomLayerDone, GameNotifications::diningLayerFinish,
                              GameNotifications::buyFinish, GameNotifications::kitchenLayerDone})
        game.post(other);
    // Gives a wrongly started scene change a frame to show itself before the checks.
    game.step();
    ASSERT_NE(game.find<WashScene>(), nullptr);
    EXPECT_EQ(game.find<WashScene>()->getStage(), 1);
    EXPECT_FALSE(game.inTransition());
}

TEST(ChoreScenes, ConfirmedBackStepsBackByStage) {
    // The three outcomes of a confirmed Back: stage 1 leaves the set, stage 2 builds it anew, and
    // the kitchen's stage 3 goes back one stage within the same scene.
    enum class Then { Selection, SameSetFromTheStart, Stage2 };
    struct Case {
        size_t set;
        int stage;
        Then then;
    };
    const Case cases[] = {
        {0, 1, Then::Selection},
        {0, 2, Then::SameSetFromTheStart},
        {1, 1, Then::Selection},
        {1, 2, Then::SameSetFromTheStart},
        {1, 3, Then::Stage2},
        {2, 1, Then::Selection},
        {2, 2, Then::SameSetFromTheStart},
        {3, 1, Then::Selection},
        {3, 2, Then::SameSetFromTheStart},
    };
    for (const Case& c : cases) {
        const ChoreSet& chore = kSets[c.set];
        SCOPED_TRACE(testing::Message() << chore.name << " stage " << c.stage);
        GameHarness game;
        show(game, chore.scene());
        ChoreScene* scene = chore.find(game);
        reachStage(game, scene, c.stage);
        ASSERT_EQ(scene->getStage(), c.stage);
        game.pressBack();
        ASSERT_NE(game.find<Dialog>(), nullptr);
        answer(game, true);
        EXPECT_EQ(game.find<Dialog>(), nullptr);
        switch (c.then) {
            case Then::Selection: {
                EXPECT_TRUE(game.inTransition());
                game.advance(kFade + 3.1);
                SelectScene* select = game.find<SelectScene>();
                ASSERT_NE(select, nullptr);
                EXPECT_EQ(select->getCurrentPage(), chore.page);
                break;
            }
            case Then::SameSetFromTheStart: {
                game.step();
                EXPECT_FALSE(game.inTransition());
                ChoreScene* fresh = chore.find(game);
                ASSERT_NE(fresh, nullptr);
                // A different object shows that the set was built again; stage 1 alone could also
                // come from a scene wound back in place.
                EXPECT_NE(fresh, scene);
                EXPECT_EQ(fresh->getStage(), 1);
                break;
            }
            case Then::Stage2:
                EXPECT_EQ(chore.find(game), scene);
                EXPECT_EQ(scene->getStage(), 2);
                // Only the kitchen row gets here, so its stage 2 picture can be written out; a row
                // of another set with this outcome would need its own.
                EXPECT_TRUE(shows(scene->getBackground(), "background/bg_wash_dishes.jpg"));
                break;
        }
    }
}

TEST(ChoreScenes, HomeCancelledThenBackConfirmedStepsBack) {
    GameHarness game;
    show(game, CleanScene::scene());
    CleanScene* clean = game.find<CleanScene>();
    game.tapNode(item(clean->getMenu(), BaseScene::kTagHome));
    EXPECT_EQ(count(game.effects(), "Sounds/ui/button_home.mp3"), 1);
    EXPECT_TRUE(clean->isGoingHome());
    answer(game, false);
    EXPECT_FALSE(clean->isDialogOpen());
    // Cancelling must also clear the home choice, or the "yes" to the later Back question would
    // lead to the home screen.
    EXPECT_FALSE(clean->isGoingHome());
    game.tapNode(item(clean->getMenu(), BaseScene::kTagBack));
    EXPECT_EQ(count(game.effects(), "Sounds/ui/button_previous.mp3"), 1);
    answer(game, true);
    game.advance(kFade);
    EXPECT_NE(game.find<SelectScene>(), nullptr);
    EXPECT_EQ(game.find<MainScene>(), nullptr);
}

TEST(ChoreScenes, HomeConfirmedGoesHome) {
    GameHarness game;
    show(game, KitchenScene::scene());
    game.tapNode(item(game.find<KitchenScene>()->getMenu(), BaseScene::kTagHome));
    answer(game, true);
    game.advance(kFade);
    EXPECT_NE(game.find<MainScene>(), nullptr);
}

TEST(ChoreScenes, ACompletionWhileTheDialogIsOpenAdvancesAndTheAnswerActsOnTheNewStage) {
    GameHarness game;
    show(game, CleanScene::scene());
    CleanScene* clean = game.find<CleanScene>();
    game.pressBack();
    game.advance(kDialogSettle);
    game.post(GameNotifications::bedroomLayerDone);
    EXPECT_EQ(clean->getStage(), 2);
    EXPECT_TRUE(shows(clean->getBackground(), "background/bg_kitchen.jpg"));
    ASSERT_NE(game.find<Dialog>(), nullptr);
    // Back and the buttons stay quiet while the question is open.
    game.pressBack();
    // A second Back must not stack another question on the first.
    EXPECT_EQ(game.findAll<Dialog>().size(), 1u);
    answer(game, true);
    game.step();
    CleanScene* fresh = game.find<CleanScene>();
    ASSERT_NE(fresh, nullptr);
    // The answer is judged by the stage at the time it is given: at stage 1 this "yes" would have
    // led to the selection, at stage 2 it restarts the set.
    EXPECT_NE(fresh, clean);
    EXPECT_EQ(fresh->getStage(), 1);
}

TEST(ChoreScenes, TheSoundButtonSwitchesAndSwapsBothPictures) {
    GameHarness game;
    show(game, CleanScene::scene());
    auto* sound =
        dynamic_cast<MenuItemSprite*>(item(game.find<CleanScene>()->getMenu(), BaseScene::kTagSound));
    ASSERT_NE(sound, nullptr);
    struct Expect {
        bool on;
        const char* picture;
    };
    // The sound starts on, so the first tap switches it off and the second on again.
    for (const Expect& e :
         {Expect{false, "common/btn_sound_off.png"}, Expect{true, "common/btn_sound_on.png"}}) {
        SCOPED_TRACE(e.picture);
        game.tapNode(sound);
        EXPECT_EQ(SoundUtil::getInstance()->isSoundOn(), e.on);
        EXPECT_TRUE(shows(static_cast<Sprite*>(sound->getNormalImage()), e.picture));
        EXPECT_TRUE(shows(static_cast<Sprite*>(sound->getSelectedImage()), e.picture));
        // The pressed look is a grey tint over the same picture, 166 of 255 or about 65%
        // brightness, and has to survive the swap.
        EXPECT_EQ(sound->getSelectedImage()->getColor(), (Color3B{166, 166, 166}));
        EXPECT_EQ(sound->getNormalImage()->getColor(), Color3B::white());
    }
    // The click is heard only when the sound was just switched on.
    EXPECT_EQ(count(game.effects(), "Sounds/ui/button_common1.mp3"), 1);
}

// The fridge ends the market set itself, 2 s after its last good: through the scene's seam, once, and
// never over the player's confirmed Back or home.
TEST(ChoreScenes, AnActivityEndsItsSetThroughTheSceneOnceAndAConfirmedAnswerWins) {
    enum class Answer { None, Home, Back };
    struct Case {
        const char* name;
        Answer answer;
    };
    const Case cases[] = {
        {"no answer", Answer::None}, {"home confirmed", Answer::Home}, {"back confirmed", Answer::Back}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameHarness game;
        show(game, MarketScene::scene());
        MarketScene* market = game.find<MarketScene>();
        reachStage(game, market, 2);
        // A stand-in for the fridge: asks twice, 2 s from now, as a layer of the scene.
        Layer* fridge = Layer::create();
        market->addChild(fridge);
        // Both requests come in the same frame, so the second arrives before any fade could have
        // replaced the scene.
        fridge->runAction(Sequence::create({DelayTime::create(2.0f), CallFuncN::create([](Node* layer) {
                                                ChoreSetHost::endSetOf(layer);
                                                ChoreSetHost::endSetOf(layer);
                                            })}));
        if (c.answer == Answer::Home) game.tapNode(item(market->getMenu(), BaseScene::kTagHome));
        if (c.answer == Answer::Back) game.pressBack();
        if (c.answer != Answer::None) {
            game.advance(1.0);  // the answer comes about 1.5 s in, within the 2 s
            answer(game, true);
        }
        // The 2 s outlast the layer's delay even when no answer used up time; the first fade
        // covers the change that follows, and the second leaves room so that a further change
        // would still be seen running.
        game.advance(2.0 + kFade + kFade);
        EXPECT_FALSE(game.inTransition());
        SelectScene* select = game.find<SelectScene>();
        switch (c.answer) {
            case Answer::None:
                ASSERT_NE(select, nullptr);
                game.advance(3.1);
                EXPECT_EQ(select->getCurrentPage(), MarketScene::kNextPage);
                break;
            case Answer::Home:
                // The layer's request would have led to the selection, so its absence shows that
                // the home answer held.
                EXPECT_EQ(select, nullptr);
                EXPECT_NE(game.find<MainScene>(), nullptr);
                break;
            case Answer::Back:  // stage 2: the set starts again
                EXPECT_EQ(select, nullptr);
                ASSERT_NE(game.find<MarketScene>(), nullptr);
                // The new scene has no such layer, so nothing ends it and it stays at its first
                // stage.
                EXPECT_EQ(game.find<MarketScene>()->getStage(), 1);
                break;
        }
    }
}
