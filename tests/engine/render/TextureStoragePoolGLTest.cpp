#include "engine/render/TextureStoragePool.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/base/AutoreleasePool.h"
#include "engine/render/GLStateCache.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Sprite.h"
#include "support/DrawFrame.h"
#include "support/PixelImage.h"
#include "support/TempDir.h"

using namespace engine;
using testimage::solidTexture;

namespace {

const Color4B kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255};
constexpr int kSide = 512;  // a 512x512 picture's storage is the smallest the pool keeps

class TextureStoragePoolGLTest : public testing::Test {
protected:
    void SetUp() override { pool()->clear(); }
    void TearDown() override {
        AutoreleasePool::getInstance()->drain();
        pool()->clear();
        pool()->setCapacity(TextureStoragePool::kDefaultCapacity);
    }
    static TextureStoragePool* pool() { return TextureStoragePool::getInstance(); }

    // The GL name a red kSide x kSide picture had, its storage left in the pool.
    static GLuint leaveRedPicture() {
        Texture2D* red = solidTexture(kRed, kSide, kSide);
        const GLuint name = red->getName();
        const size_t bytes = red->getMemoryBytes();
        AutoreleasePool::getInstance()->drain();
        EXPECT_EQ(pool()->getBytesKept(), bytes);
        return name;
    }

    // Whether `texture`, drawn whole in the middle of the screen, shows green in every corner and the middle.
    static bool showsGreenEverywhere(Texture2D* texture) {
        Sprite* sprite = Sprite::createWithTexture(texture);
        sprite->setPosition(DrawFrame::kWidth / 2, DrawFrame::kHeight / 2);
        DrawFrame frame;
        frame.draw(sprite);
        frame.finish();
        const int left = (DrawFrame::kWidth - kSide) / 2, bottom = (DrawFrame::kHeight - kSide) / 2;
        for (auto [x, y] : {std::pair{left, bottom},
                            {left + kSide - 1, bottom},
                            {left, bottom + kSide - 1},
                            {left + kSide - 1, bottom + kSide - 1},
                            {left + kSide / 2, bottom + kSide / 2}}) {
            const Color4B c = frame.at(x, y);
            if (c.r != 0 || c.g != 255) return false;
        }
        return true;
    }
};

TEST_F(TextureStoragePoolGLTest, APictureOfTheSameSizeTakesTheStorageAndShowsOnlyItsOwnPixels) {
    // Made whole from an image.
    const GLuint left = leaveRedPicture();
    Texture2D* green = solidTexture(kGreen, kSide, kSide);
    EXPECT_EQ(green->getName(), left);
    EXPECT_EQ(pool()->getBytesKept(), 0u);
    EXPECT_TRUE(showsGreenEverywhere(green));
    AutoreleasePool::getInstance()->drain();  // and it goes back in its turn

    // Decoded in the background and uploaded a few rows at a time: the storage is there from the start,
    // and every row of the old picture is written over before the new one is shown.
    TempDir dir;
    const std::string path = dir.file("green.png");
    RenderTexture* painted = RenderTexture::create(kSide, kSide);
    ASSERT_NE(painted, nullptr);
    painted->beginWithClear(0, 1, 0, 1);
    painted->end();
    ASSERT_TRUE(painted->saveToFile(path));
    const GLuint leftAgain = leaveRedPicture();
    TextureCache* cache = TextureCache::getInstance();
    Texture2D* decoded = cache->addImage(path);
    ASSERT_NE(decoded, nullptr);
    EXPECT_TRUE(decoded->hasStorage());
    EXPECT_FALSE(decoded->prepareStorage());  // nothing to make
    for (int calls = 0; decoded->isPending() && calls < 100000; ++calls) cache->uploadPending(kSide * 4 * 50);
    EXPECT_TRUE(showsGreenEverywhere(decoded));
    EXPECT_EQ(decoded->getName(), leftAgain);
    cache->removeTextureForKey(path);
}

TEST_F(TextureStoragePoolGLTest, RenderTargetsAndSmallPicturesNeitherTakeStorageNorLeaveIt) {
    const GLuint left = leaveRedPicture();
    // A render target's pixels must start clear: it makes its own storage.
    RenderTexture* target = RenderTexture::create(kSide, kSide);
    ASSERT_NE(target, nullptr);
    EXPECT_NE(target->getSprite()->getTexture()->getName(), left);
    solidTexture(kGreen, 16, 16);
    AutoreleasePool::getInstance()->drain();
    EXPECT_EQ(pool()->getBytesKept(), static_cast<size_t>(kSide) * kSide * 4);  // only the red picture's
}

TEST_F(TextureStoragePoolGLTest, KeepsUpToItsCapacityLettingTheOldestGoAndNothingOfALostContext) {
    const size_t bytes = static_cast<size_t>(kSide) * kSide * 4;
    pool()->setCapacity(2 * bytes);
    GLuint names[3] = {};
    for (GLuint& name : names) {
        glGenTextures(1, &name);
        glBindTexture(GL_TEXTURE_2D, name);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, kSide, kSide, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        EXPECT_TRUE(pool()->keep(name, kSide, kSide));
    }
    GLStateCache::invalidate();
    EXPECT_EQ(pool()->getBytesKept(), 2 * bytes);
    EXPECT_FALSE(glIsTexture(names[0]));  // let go to make room, and deleted
    EXPECT_EQ(pool()->take(kSide, kSide + 1), 0u);
    EXPECT_EQ(pool()->take(kSide, kSide), names[1]);
    EXPECT_FALSE(pool()->keep(names[1], kSide, 2 * kSide + 1));  // larger than the whole pool
    glDeleteTextures(1, &names[1]);

    // Names of a context that was lost died with it: never handed out, and not deleted in the new one
    // (where the same number may already name something else).
    GLStateCache::contextReplaced();
    EXPECT_EQ(pool()->take(kSide, kSide), 0u);
    EXPECT_EQ(pool()->getBytesKept(), 0u);
    EXPECT_TRUE(glIsTexture(names[2]));
    glDeleteTextures(1, &names[2]);
}

}  // namespace
