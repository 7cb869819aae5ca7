/*
 * Builds a menu item from one picture and checks its normal and pressed images, its size, and the
 * null result for a picture that does not exist.
 */
#include "shell/Util.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/base/AutoreleasePool.h"
#include "engine/scene/MenuItemSprite.h"
#include "engine/scene/Sprite.h"

namespace {

TEST(UtilGLTest, ButtonsShowTheirPictureGreyWhilePressed) {
    const std::string picture = std::string(HOUSEWORK_TEST_DATA) + "/particles/white.png";
    engine::MenuItemSprite* item = Util::createMenuItem(picture);
    ASSERT_NE(item, nullptr);
    auto* normal = dynamic_cast<engine::Sprite*>(item->getNormalImage());
    auto* selected = dynamic_cast<engine::Sprite*>(item->getSelectedImage());
    ASSERT_NE(normal, nullptr);
    ASSERT_NE(selected, nullptr);
    // The tint belongs to a sprite, so one sprite shared by both states would show the resting
    // button grey too.
    EXPECT_NE(normal, selected);
    EXPECT_EQ(normal->getColor(), engine::Color3B(255, 255, 255));
    // 166 of 255 is about 65 percent brightness.
    EXPECT_EQ(selected->getColor(), engine::Color3B(166, 166, 166));
    EXPECT_EQ(item->getDisabledImage(), nullptr);
    EXPECT_EQ(item->getContentSize(), normal->getContentSize());
    EXPECT_EQ(Util::createMenuItem("UI/no/such/picture.png"), nullptr);
    engine::AutoreleasePool::getInstance()->drain();
}

}  // namespace
