/*
 * Plays a question box on a running cleaning scene with simulated fingers and checks which answer
 * comes out, how often, and that nothing behind the box reacts. Each test shows the scene, opens
 * the box through openDialog, touches it and reads what Answers recorded. Touches start only after
 * kDialogSettle has passed, and answers are read after another such wait, so the box is never
 * judged halfway through opening or closing.
 */
#include <gtest/gtest.h>

#include <cstdint>

#include "scenes/CleanScene.h"
#include "scenes/Dialog.h"
#include "scenes/DialogCallback.h"
#include "tests/e2e/SceneSteps.h"

using namespace engine;
using namespace scenesteps;

namespace {

// Keeps the answers in order of arrival, 1 for positive and -1 for negative, so a test sees a
// doubled answer as well as a wrong one. The dialog is given a pointer to this object, so it must
// stay alive while a button can still be pressed.
class Answers : public DialogCallback {
public:
    void onPositiveClick(void* data) override { record(1, data); }
    void onNegativeClick(void* data) override { record(-1, data); }
    void record(int answer, void* data) {
        answers.push_back(answer);
        lastData = data;
    }
    std::vector<int> answers;
    void* lastData = nullptr;
};

// A dialog on the running chore scene with `answers` as its callback; settled (popped up).
Dialog* openDialog(GameHarness& game, Answers& answers, int type = Dialog::kTypeTwoButtons) {
    // The 42 is only a recognisable value to be handed back with the answer; it must not be
    // dereferenced.
    Dialog* dialog = Dialog::create(Size(600, 330), reinterpret_cast<void*>(intptr_t{42}), type);
    dialog->setContentText("A question?");
    dialog->setCallback(&answers);
    game.runningScene()->addChild(dialog, 999);
    game.advance(kDialogSettle);
    return dialog;
}

}  // namespace

TEST(Dialog, TappingBothButtonsQuicklyAnswersOnceWithTheFirst) {
    GameHarness game;
    show(game, CleanScene::scene());
    Answers answers;
    openDialog(game, answers);
    std::vector<MenuItem*> buttons = dialogButtons(game);
    ASSERT_EQ(buttons.size(), 2u);
    game.tapNode(buttons[1]);
    game.tapNode(buttons[0]);
    // Time to close passes only after both taps, so the second one meets a box that is already
    // answered: the list must be {-1}, not {-1, 1}.
    game.advance(kDialogSettle);
    EXPECT_EQ(answers.answers, std::vector<int>{-1});
    EXPECT_EQ(answers.lastData, reinterpret_cast<void*>(intptr_t{42}));
    EXPECT_EQ(game.find<Dialog>(), nullptr);
}

TEST(Dialog, ASecondFingerIsSwallowedAndPressesNothing) {
    GameHarness game;
    show(game, CleanScene::scene());
    Answers answers;
    openDialog(game, answers);
    std::vector<MenuItem*> buttons = dialogButtons(game);
    // Both places are measured once, so the second half of the test needs the first to leave the
    // box open and unmoved.
    const Point positive = GameHarness::worldCenter(buttons[0]);
    const Point negative = GameHarness::worldCenter(buttons[1]);
    // First finger on the dimmed area, second on a button: the button never hears the second one.
    game.touchDown(0, Point(30, 30));
    game.touchDown(1, negative);
    game.step();
    game.touchUp(1, negative);
    game.step();
    game.touchUp(0, Point(30, 30));
    game.advance(kDialogSettle);
    EXPECT_TRUE(answers.answers.empty());
    // First finger on a button, a second finger comes and goes elsewhere: the first still answers.
    game.touchDown(0, positive);
    game.touchDown(1, negative);
    game.step();
    game.touchUp(1, negative);
    game.touchUp(0, positive);
    game.advance(kDialogSettle);
    EXPECT_EQ(answers.answers, std::vector<int>{1});
}

TEST(Dialog, ACancelledTouchStillPressesTheButtonUnderIt) {
    GameHarness game;
    show(game, CleanScene::scene());
    Answers answers;
    openDialog(game, answers);
    const Point negative = GameHarness::worldCenter(dialogButtons(game)[1]);
    game.touchDown(0, negative);
    game.step();
    // The finger is never lifted: the cancel alone has to count as the press.
    game.touchCancel(0, negative);
    game.advance(kDialogSettle);
    EXPECT_EQ(answers.answers, std::vector<int>{-1});
}

TEST(Dialog, TouchesOutsideTheBoxReachNothingBehindIt) {
    GameHarness game;
    show(game, CleanScene::scene());
    CleanScene* clean = game.find<CleanScene>();
    Answers answers;
    openDialog(game, answers);
    // Sounds are counted from here, so those of the opening box do not matter.
    const double before = game.now();
    game.tapNode(item(clean->getMenu(), BaseScene::kTagHome));
    game.tapNode(item(clean->getMenu(), BaseScene::kTagBack));
    game.advance(kDialogSettle);
    EXPECT_TRUE(game.effects(before).empty());
    EXPECT_FALSE(clean->isGoingHome());
    EXPECT_TRUE(answers.answers.empty());
    EXPECT_EQ(game.findAll<Dialog>().size(), 1u);
}

TEST(Dialog, OneButtonTypeShowsThePositiveButtonCentred) {
    GameHarness game;
    show(game, CleanScene::scene());
    Answers answers;
    Dialog* dialog = openDialog(game, answers, Dialog::kTypeOneButton);
    std::vector<MenuItem*> buttons = dialogButtons(game);
    ASSERT_EQ(buttons.size(), 1u);
    const Point centre = GameHarness::worldCenter(buttons[0]);
    const Point box = GameHarness::worldCenter(dialog->getBox());
    EXPECT_NEAR(centre.x, box.x, 0.5);
    game.tapNode(buttons[0]);
    game.advance(kDialogSettle);
    EXPECT_EQ(answers.answers, std::vector<int>{1});
}
