/*
 * Checks how a picture name becomes a path, given a language and the HD choice, against a small
 * tree of test files. The table test passes both values in directly; the last test lets them come
 * from a GameApp and the global resourceType, as the shorter helpers do. The resource root and
 * search paths belong to a singleton, so the fixture saves them and puts them back.
 */
#include "shell/Util.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/GameApp.h"
#include "engine/platform/FileUtils.h"
#include "shell/ScreenValues.h"
#include "support/TempDir.h"

using engine::FileUtils;
using engine::LanguageType;

namespace {

// Resolves against the small tree under tests/data/resolver; the resources root is an empty directory.
class UtilTest : public ::testing::Test {
protected:
    void SetUp() override {
        FileUtils* files = FileUtils::getInstance();
        savedRoot_ = files->getResourceRoot();
        savedSearchPaths_ = files->getSearchPaths();
        // With an empty root no real resource can satisfy a lookup, so the results depend on the
        // test tree alone.
        files->setResourceRoot(emptyRoot_.path());
        files->setSearchPaths({std::string(HOUSEWORK_TEST_DATA) + "/resolver"});
    }
    void TearDown() override {
        // The root is put back before emptyRoot_ is destroyed with the fixture. resourceType is
        // reset here as well, because a test that sets it may stop early.
        FileUtils::getInstance()->setResourceRoot(savedRoot_);
        FileUtils::getInstance()->setSearchPaths(savedSearchPaths_);
        resourceType = 0;
    }

private:
    TempDir emptyRoot_;
    std::string savedRoot_;
    std::vector<std::string> savedSearchPaths_;
};

TEST_F(UtilTest, ResolvesTheBestVariantThatExists) {
    struct Case {
        const char* root;
        const char* name;
        const char* language;
        bool hd;
        const char* expected;
    };
    // Without HD the order is the localised folder, then the plain one. With HD it is UI-HD-en,
    // UI-HD, UI-en, then plain: hd_only.png is absent from the first and found in the second. The
    // plain path is the answer even when no file is there, as missing.png shows, so a result does
    // not prove that the file exists.
    const Case cases[] = {
        {"UI", "common/both.png", "en", false, "UI-en/common/both.png"},  // localised first
        {"UI", "common/plain.png", "en", false, "UI/common/plain.png"},
        {"UI", "common/both.png", "fr", false, "UI/common/both.png"},  // no UI-fr copy
        {"UI", "common/missing.png", "en", false, "UI/common/missing.png"},
        {"UI", "common/hd_both.png", "en", true, "UI-HD-en/common/hd_both.png"},
        {"UI", "common/hd_only.png", "en", true, "UI-HD/common/hd_only.png"},
        // HD screen, only a localised standard picture: that one.
        {"UI", "common/localised_only.png", "en", true, "UI-en/common/localised_only.png"},
        // HD screen, in none of the three: the plain path, unchecked (even though UI/ has it).
        {"UI", "common/plain.png", "en", true, "UI/common/plain.png"},
        {"UI", "common/missing.png", "en", true, "UI/common/missing.png"},
        {"Content", "items/cup.png", "fr", false, "Content-fr/items/cup.png"},
        {"Content", "items/cup.png", "en", false, "Content/items/cup.png"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.root << " " << c.name << " " << c.language << (c.hd ? " HD" : ""));
        EXPECT_EQ(Util::resolveFilePath(c.root, c.name, c.language, c.hd), c.expected);
    }
}

TEST_F(UtilTest, LanguagesWithoutPicturesOfTheirOwnUseEnglish) {
    struct Case {
        LanguageType language;
        const char* code;
    };
    const Case cases[] = {
        {LanguageType::Chinese, "zh"}, {LanguageType::French, "fr"},  {LanguageType::Italian, "it"},
        {LanguageType::German, "de"},  {LanguageType::Spanish, "es"}, {LanguageType::Russian, "ru"},
        {LanguageType::Korean, "ko"},  {LanguageType::English, "en"}, {LanguageType::Japanese, "en"},
        {LanguageType::Other, "en"},
    };
    // The codes are C strings, so the text has to be compared; EXPECT_EQ would compare addresses.
    for (const Case& c : cases) EXPECT_STREQ(Util::languageCode(c.language), c.code);
}

TEST_F(UtilTest, JapaneseDeviceResolvesThroughEnglishFolders) {
    // The helpers below take the language from this application object, so it has to live until
    // the last of them has run.
    GameApp app;
    app.setCurrentLanguage(LanguageType::Japanese);
    EXPECT_STREQ(Util::getLanguageType(), "en");
    EXPECT_EQ(Util::getUIFilePath("common/both.png"), "UI-en/common/both.png");
    EXPECT_EQ(Util::getContentFilePath("items/plate.png"), "Content-en/items/plate.png");
    app.setCurrentLanguage(LanguageType::French);
    EXPECT_EQ(Util::getContentFilePath("items/cup.png"), "Content-fr/items/cup.png");
    // Selects HD while French is still set. There is no French HD copy, so the lookup falls to
    // UI-HD.
    resourceType = 1;
    EXPECT_EQ(Util::getUIFilePath("common/hd_only.png"), "UI-HD/common/hd_only.png");
}

}  // namespace
