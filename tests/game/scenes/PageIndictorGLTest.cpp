/*
 * Checks a row of four page dots on a real node tree, with audio going to a recording backend. A
 * test starts from a fresh settings directory, with the sound switch on and no audio records, so
 * the page-turn effects it counts are its own. One test pins the dot positions; the other walks a
 * table of page changes and compares the current page, the active dot and the sound count after
 * each step.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/audio/AudioEngine.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/UserDefault.h"
#include "engine/scene/Sprite.h"
#include "scenes/PageIndictor.h"
#include "shell/SoundUtil.h"
#include "shell/Util.h"
#include "support/TempDir.h"

using namespace engine;

namespace {

class PageIndictorGLTest : public testing::Test {
protected:
    void SetUp() override {
        // The sound switch is a stored setting: keep it away from the real one.
        FileUtils::getInstance()->setWritablePath(settings.path());
        // Has to follow setWritablePath, so that the settings are read again from the temporary
        // directory.
        UserDefault::getInstance()->reload();
        auto backend = std::make_unique<RecordingAudioBackend>();
        audio = backend.get();
        // The raw pointer is taken before this move, which leaves the unique_ptr empty; from here
        // on the engine owns the backend.
        AudioEngine::getInstance()->setBackend(std::move(backend));
        // changeMusic flips the switch, so it may run only when the sound is off; an unconditional
        // call could mute the test.
        if (!SoundUtil::getInstance()->isSoundOn()) SoundUtil::getInstance()->changeMusic();
        indicator = PageIndictor::create(4, Util::getUIFilePath("scene_select/page_default.png"),
                                         Util::getUIFilePath("scene_select/page_active.png"));
        ASSERT_NE(indicator, nullptr);
        audio->clearRecords();
    }
    void TearDown() override { AudioEngine::getInstance()->setBackend(nullptr); }

    int pageTurns() const {
        int n = 0;
        for (const auto& r : audio->records())
            if (r.operation == "playEffect" && r.path == "Sounds/ui/toolspageturn.mp3") ++n;
        return n;
    }

    TempDir settings;
    RecordingAudioBackend* audio = nullptr;
    PageIndictor* indicator = nullptr;
};

}  // namespace

TEST_F(PageIndictorGLTest, DotsAreARowCentredOnTheIndicatorTwentyPointsApart) {
    const float w = indicator->getChildByTag(1)->getContentSize().width;
    for (int page = 1; page <= 4; ++page) {
        const Node* dot = indicator->getChildByTag(page);
        ASSERT_NE(dot, nullptr);
        // 2.5 is the middle of pages 1 to 4, so the dots sit at -1.5, -0.5, 0.5 and 1.5 steps of w
        // + 20.
        EXPECT_FLOAT_EQ(dot->getPositionX(), (static_cast<float>(page) - 2.5f) * (w + 20)) << page;
        EXPECT_FLOAT_EQ(dot->getPositionY(), 0);
    }
    EXPECT_EQ(indicator->getCurPage(), 1);
    EXPECT_EQ(indicator->getActiveDot()->getPosition(), indicator->getChildByTag(1)->getPosition());
}

TEST_F(PageIndictorGLTest, OnlyANewValidPageMovesTheActiveDotAndOnlySetCurPageSounds) {
    struct Step {
        bool init;  // setInitPage, else setCurPage
        int page;
        int current;
        int turns;
    };
    // The turns add up over the whole table. Repeating page 4 adds none, page 3 adds the first,
    // pages 0 and 5 lie outside 1..4 and leave page 3 current, setInitPage(2) moves silently, and
    // setCurPage(1) makes it two.
    const Step steps[] = {
        {true, 4, 4, 0},  {false, 4, 4, 0}, {false, 3, 3, 1}, {false, 0, 3, 1},
        {false, 5, 3, 1}, {true, 2, 2, 1},  {false, 1, 1, 2},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(testing::Message() << (s.init ? "setInitPage(" : "setCurPage(") << s.page << ")");
        if (s.init)
            indicator->setInitPage(s.page);
        else
            indicator->setCurPage(s.page);
        EXPECT_EQ(indicator->getCurPage(), s.current);
        EXPECT_EQ(indicator->getActiveDot()->getPosition(),
                  indicator->getChildByTag(s.current)->getPosition());
        EXPECT_EQ(pageTurns(), s.turns);
    }
}
