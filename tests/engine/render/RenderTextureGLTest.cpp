#include "engine/base/RefPtr.h"
#include "engine/render/RenderTexture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "engine/Director.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Log.h"
#include "engine/event/EngineNotifications.h"
#include "engine/event/NotificationCenter.h"
#include "engine/event/Scheduler.h"
#include "engine/render/Image.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Sprite.h"
#include "support/DrawFrame.h"
#include "support/PixelImage.h"
#include "support/TempDir.h"

using namespace engine;
using testimage::solidTexture;

namespace {

bool isColor(const uint8_t* p, Color4B c) {
    auto near = [](int a, int b) { return a - b <= 2 && b - a <= 2; };
    return near(p[0], c.r) && near(p[1], c.g) && near(p[2], c.b) && near(p[3], c.a);
}

const Color4B kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255}, kClear{0, 0, 0, 0}, kGrey{51, 51, 51, 51};

class RenderTextureGLTest : public testing::Test {
protected:
    void SetUp() override { ShaderCache::getInstance()->loadDefaultPrograms(); }
    void TearDown() override { AutoreleasePool::getInstance()->drain(); }

    // A 100x80 render texture with a red square in its lower-left corner and a green one at the top right.
    RenderTexture* paintedTexture() {
        RenderTexture* rt = RenderTexture::create(100, 80);
        EXPECT_NE(rt, nullptr);
        Sprite* red = Sprite::createWithTexture(solidTexture(kRed, 20, 20));
        red->setAnchorPoint(Point(0, 0));
        Sprite* green = Sprite::createWithTexture(solidTexture(kGreen, 20, 20));
        green->setAnchorPoint(Point(1, 1));
        green->setPosition(100, 80);
        rt->beginWithClear(0.2f, 0.2f, 0.2f, 0.2f);
        red->visit();
        green->visit();
        rt->end();
        return rt;
    }
};

TEST_F(RenderTextureGLTest, ClearedDrawnIntoAndReadBackTopRowFirst) {
    RenderTexture* rt = paintedTexture();
    Image* image = rt->newImage();
    ASSERT_NE(image, nullptr);
    ASSERT_EQ(image->getWidth(), 100);
    ASSERT_EQ(image->getHeight(), 80);
    // Row 0 is the top: the green square is at the top right, the red one at the bottom left.
    EXPECT_TRUE(isColor(image->pixelAt(95, 5), kGreen));
    EXPECT_TRUE(isColor(image->pixelAt(5, 75), kRed));
    EXPECT_TRUE(isColor(image->pixelAt(50, 40), kGrey));
    EXPECT_TRUE(isColor(image->pixelAt(5, 5), kGrey));

    rt->clear(0, 0, 0, 0);
    EXPECT_TRUE(isColor(rt->newImage()->pixelAt(95, 5), kClear));
}

TEST_F(RenderTextureGLTest, DisplaySpriteShowsTheTextureUprightAndTheScreenIsRestored) {
    RenderTexture* rt = paintedTexture();
    rt->setPosition(300, 200);  // the display sprite is centred here: (250..350, 160..240)
    DrawFrame frame({0, 0, 255, 255});
    // Drawing into the texture in the middle of a frame leaves the screen's framebuffer and viewport.
    RenderTexture* scratch = RenderTexture::create(10, 10);
    scratch->beginWithClear(1, 1, 1, 1);
    scratch->end();
    frame.draw(rt);
    frame.finish();
    auto same = [](Color4B a, Color4B b) { return a.r == b.r && a.g == b.g && a.b == b.b; };
    EXPECT_TRUE(same(frame.at(255, 165), kRed));
    EXPECT_TRUE(same(frame.at(345, 235), kGreen));
    EXPECT_TRUE(same(frame.at(500, 500), {0, 0, 255, 255}));
    EXPECT_TRUE(same(frame.at(1000, 700), {0, 0, 255, 255}));
}

TEST_F(RenderTextureGLTest, DrawingInsideBeginAndEndUsesTheTexturesOwnSpace) {
    RenderTexture* rt = RenderTexture::create(64, 64);
    Sprite* dot = Sprite::createWithTexture(solidTexture(kRed, 4, 4));
    // The display sprite's space is upside down: code that mirrors y there lands on the same spot.
    Point inSprite = rt->getSprite()->convertToNodeSpace(rt->convertToWorldSpace(Point(-22, 22)));
    dot->setPosition(inSprite.x, rt->getSprite()->getContentSize().height - inSprite.y);
    rt->begin();
    dot->visit();
    rt->end();
    Image* image = rt->newImage();
    // (-22, 22) from the centre is (10, 54) in the texture, row 64 - 54 = 10 from the top.
    EXPECT_TRUE(isColor(image->pixelAt(10, 10), kRed));
    EXPECT_TRUE(isColor(image->pixelAt(10, 54), kClear));
}

TEST_F(RenderTextureGLTest, PixelsSurviveATripToTheBackgroundUnlessItOptedOut) {
    RenderTexture* kept = paintedTexture();
    RenderTexture* optedOut = paintedTexture();
    NotificationCenter* center = NotificationCenter::getInstance();
    center->removeObserver(optedOut, engine::EngineNotifications::comeToBackground);
    center->removeObserver(optedOut, engine::EngineNotifications::comeToForeground);
    center->postNotification(engine::EngineNotifications::comeToBackground);
    // What a lost context would leave behind.
    kept->clear(0, 0, 0, 0);
    optedOut->clear(0, 0, 0, 0);
    center->postNotification(engine::EngineNotifications::comeToForeground);
    EXPECT_TRUE(isColor(kept->newImage()->pixelAt(95, 5), kGreen));
    EXPECT_TRUE(isColor(optedOut->newImage()->pixelAt(95, 5), kClear));
}

TEST_F(RenderTextureGLTest, ObserversGoWithTheTexture) {
    RenderTexture* rt = RenderTexture::create(8, 8);
    rt->retain();
    EXPECT_TRUE(
        NotificationCenter::getInstance()->hasObserver(rt, engine::EngineNotifications::comeToBackground));
    rt->release();
    AutoreleasePool::getInstance()->drain();
    // Posting after it is gone must not reach it.
    NotificationCenter::getInstance()->postNotification(engine::EngineNotifications::comeToBackground);
    NotificationCenter::getInstance()->postNotification(engine::EngineNotifications::comeToForeground);
}

TEST_F(RenderTextureGLTest, SavesAPngThatLoadsBackTheSame) {
    TempDir dir;
    RenderTexture* rt = paintedTexture();
    ASSERT_TRUE(rt->saveToFile(dir.file("surface.png")));
    Image* loaded = Image::createWithFile(dir.file("surface.png"));
    ASSERT_NE(loaded, nullptr);
    EXPECT_TRUE(isColor(loaded->pixelAt(95, 5), kGreen));
    EXPECT_TRUE(isColor(loaded->pixelAt(50, 40), kGrey));
}

TEST_F(RenderTextureGLTest, TextureCacheDecodesOnceAndReloadsFromTheFile) {
    TempDir dir;
    const std::string path = dir.file("cached.png");
    ASSERT_TRUE(paintedTexture()->saveToFile(path));
    TextureCache* cache = TextureCache::getInstance();
    Texture2D* first = cache->addImage(path);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(cache->addImage(path), first);
    EXPECT_EQ(cache->textureForKey(path), first);
    EXPECT_EQ(cache->getTotalMemoryBytes(), 100u * 80 * 4);

    // Stand-in for a lost context: the texture's pixels are gone, then everything is reloaded.
    const GLuint oldName = first->getName();
    cache->reloadAllTextures();
    EXPECT_NE(first->getName(), oldName);
    GLuint doomed = oldName;
    glDeleteTextures(1, &doomed);
    DrawFrame::renderer()->invalidateStateCache();
    Sprite* sprite = Sprite::createWithTexture(first);
    sprite->setPosition(500, 400);
    DrawFrame frame;
    frame.draw(sprite);
    frame.finish();
    EXPECT_EQ(frame.at(545, 435).g, 255);  // the green square, top right
    cache->removeTextureForKey(path);
    EXPECT_EQ(cache->textureForKey(path), nullptr);
}

TEST_F(RenderTextureGLTest, TextureCacheLetsGoOfWhatOnlyItHolds) {
    TempDir dir;
    const std::string kept = dir.file("kept.png"), unused = dir.file("unused.png");
    ASSERT_TRUE(paintedTexture()->saveToFile(kept));
    ASSERT_TRUE(paintedTexture()->saveToFile(unused));
    TextureCache* cache = TextureCache::getInstance();
    RefPtr<Sprite> sprite = Sprite::create(kept);
    ASSERT_NE(cache->addImage(unused), nullptr);
    AutoreleasePool::getInstance()->drain();  // as the director does before it asks
    cache->removeUnusedTextures();
    EXPECT_EQ(cache->textureForKey(kept), sprite->getTexture());
    EXPECT_EQ(cache->textureForKey(unused), nullptr);
    sprite = nullptr;
    cache->removeUnusedTextures();
    EXPECT_EQ(cache->textureForKey(kept), nullptr);
}

TEST_F(RenderTextureGLTest, TextureCacheLetsGoOfUnusedTexturesAShareAtATime) {
    TempDir dir;
    TextureCache* cache = TextureCache::getInstance();
    std::vector<std::string> unused;
    for (int i = 0; i < 3; ++i) {
        unused.push_back(dir.file("unused" + std::to_string(i) + ".png"));
        ASSERT_TRUE(paintedTexture()->saveToFile(unused.back()));
        ASSERT_NE(cache->addImage(unused.back()), nullptr);
        cache->textureForKey(unused.back())->getName();  // its storage is made
    }
    const std::string kept = dir.file("kept.png");
    ASSERT_TRUE(paintedTexture()->saveToFile(kept));
    RefPtr<Sprite> sprite = Sprite::create(kept);
    AutoreleasePool::getInstance()->drain();
    const size_t each = cache->textureForKey(unused[0])->getMemoryBytes();
    ASSERT_GT(each, 0u);
    auto left = [&] {
        return std::count_if(unused.begin(), unused.end(),
                             [&](const std::string& p) { return cache->textureForKey(p); });
    };
    // Two textures reach a budget of one and a half; the third waits for the next call, which then finds
    // nothing more to let go. What a sprite holds stays throughout.
    EXPECT_TRUE(cache->removeUnusedTextures(each + each / 2));
    EXPECT_EQ(left(), 1);
    EXPECT_FALSE(cache->removeUnusedTextures(each + each / 2));
    EXPECT_EQ(left(), 0);
    EXPECT_FALSE(cache->removeUnusedTextures(each));
    EXPECT_EQ(cache->textureForKey(kept), sprite->getTexture());
    cache->removeTextureForKey(kept);  // not left pending for the tests after it
}

TEST_F(RenderTextureGLTest, TheDirectorLetsGoOfUnusedTexturesFromTheFrameAfterTheAsk) {
    TempDir dir;
    TextureCache* cache = TextureCache::getInstance();
    const std::string unused = dir.file("unused.png");
    ASSERT_TRUE(paintedTexture()->saveToFile(unused));
    ASSERT_NE(cache->addImage(unused), nullptr);
    cache->textureForKey(unused)->getName();
    Director* director = Director::getInstance();
    // Asked for by a timer, as a scene that swaps its content asks from a notification.
    int target = 0;
    director->getScheduler()->schedule([](float) { Director::getInstance()->releaseUnusedTextures(); },
                                       &target, "ask", 0, 0, 0, false);
    director->mainLoop(1 / 60.0f, false);
    EXPECT_NE(cache->textureForKey(unused), nullptr) << "not in the frame that asked";
    director->mainLoop(1 / 60.0f, false);
    EXPECT_EQ(cache->textureForKey(unused), nullptr);
    director->getScheduler()->unscheduleAllForTarget(&target);
}

namespace {

// Pictures of the painted texture (32,000 bytes of storage each) added to the cache, and decoded before
// the first upload call, as a scene's pictures mostly are.
std::vector<Texture2D*> addDecodedPictures(RenderTexture* painted, const std::vector<std::string>& paths) {
    std::vector<Texture2D*> textures;
    for (const std::string& path : paths) {
        EXPECT_TRUE(painted->saveToFile(path));
        textures.push_back(TextureCache::getInstance()->addImage(path));
        EXPECT_NE(textures.back(), nullptr);
        if (!textures.back()) textures.pop_back();
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    return textures;
}

// Calls uploadPending(budget) until every texture is up, then `afterEach` after each call; while a decode
// runs a call may have nothing to upload: waits a little then (ten seconds at most).
void uploadAll(const std::vector<Texture2D*>& textures, size_t budget,
               const std::function<void()>& afterEach) {
    auto anyPending = [&] {
        return std::any_of(textures.begin(), textures.end(), [](Texture2D* t) { return t->isPending(); });
    };
    for (int idle = 0; anyPending() && idle < 10000;) {
        if (TextureCache::getInstance()->uploadPending(budget) == 0) {
            ++idle;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        afterEach();
    }
    EXPECT_FALSE(anyPending());
}

const size_t kTenRows = 100 * 4 * 10;  // of the painted texture

}  // namespace

TEST_F(RenderTextureGLTest, APictureDecodedInTheBackgroundArrivesInSlicesWithTheSamePixels) {
    TempDir dir;
    const std::string path = dir.file("background.png");
    ASSERT_TRUE(paintedTexture()->saveToFile(path));
    TextureCache* cache = TextureCache::getInstance();
    Texture2D* texture = cache->addImage(path);
    ASSERT_NE(texture, nullptr);
    // The size is known from the header before any pixel is decoded.
    EXPECT_EQ(texture->getPixelsWide(), 100);
    EXPECT_EQ(texture->getPixelsHigh(), 80);
    int slices = 0;
    while (texture->isPending()) {
        const size_t used = cache->uploadPending(kTenRows);
        EXPECT_LE(used, kTenRows);
        if (used) ++slices;
    }
    EXPECT_EQ(slices, 8);
    Sprite* sprite = Sprite::createWithTexture(texture);
    sprite->setPosition(500, 400);
    DrawFrame frame;
    frame.draw(sprite);
    frame.finish();
    EXPECT_EQ(frame.at(545, 435).g, 255);  // the green square, top right
    EXPECT_EQ(frame.at(455, 365).r, 255);  // the red one, bottom left
    cache->removeTextureForKey(path);
}

TEST_F(RenderTextureGLTest, EachUploadCallMakesNewStorageForOnePictureBiggerThanItsShare) {
    TempDir dir;
    const std::vector<std::string> paths{dir.file("first.png"), dir.file("second.png")};
    const std::vector<Texture2D*> textures = addDecodedPictures(paintedTexture(), paths);
    ASSERT_EQ(textures.size(), 2u);
    // Each picture's storage is more than a call's share of new storage (three times the budget): whether
    // made for rows or ahead of them, one picture's a call, and both arrive in the end. The first picture's
    // rows and the second's storage ahead of its rows compete for the one share.
    bool had[2] = {false, false};
    uploadAll(textures, kTenRows, [&] {
        EXPECT_LE(int(textures[0]->hasStorage() && !had[0]) + int(textures[1]->hasStorage() && !had[1]), 1);
        for (int i = 0; i < 2; ++i) had[i] = textures[i]->hasStorage();
    });
    for (const std::string& path : paths) TextureCache::getInstance()->removeTextureForKey(path);
}

TEST_F(RenderTextureGLTest, StorageGoesAheadOfTheRowsOfOnePictureBiggerThanTheShareAtATime) {
    TempDir dir;
    std::vector<std::string> paths;
    for (const char* name : {"a.png", "b.png", "c.png", "d.png"}) paths.push_back(dir.file(name));
    const std::vector<Texture2D*> textures = addDecodedPictures(paintedTexture(), paths);
    ASSERT_EQ(textures.size(), 4u);
    // A picture with storage and rows still to come is held twice (decoded and in the driver): the rows go
    // up ten a call, so readying the storage of each picture in turn would soon hold all four twice.
    uploadAll(textures, kTenRows, [&] {
        EXPECT_LE(std::count_if(textures.begin(), textures.end(),
                                [](Texture2D* t) { return t->isPending() && t->hasStorage(); }),
                  1);
    });
    for (const std::string& path : paths) TextureCache::getInstance()->removeTextureForKey(path);
}

TEST_F(RenderTextureGLTest, StorageReadiedAheadOfItsPixelsIsReadiedOnceAndShowsThePicture) {
    TempDir dir;
    const std::string path = dir.file("ahead.png");
    ASSERT_TRUE(paintedTexture()->saveToFile(path));
    TextureCache* cache = TextureCache::getInstance();
    Texture2D* texture = cache->addImage(path);
    ASSERT_NE(texture, nullptr);
    ASSERT_TRUE(texture->isPending());
    EXPECT_TRUE(texture->prepareStorage());
    EXPECT_FALSE(texture->prepareStorage());  // already there
    Sprite* sprite = Sprite::createWithTexture(texture);
    sprite->setPosition(500, 400);
    DrawFrame frame;
    frame.draw(sprite);
    frame.finish();
    EXPECT_FALSE(texture->isPending());
    EXPECT_FALSE(texture->prepareStorage());  // nothing left to come
    EXPECT_EQ(frame.at(545, 435).g, 255);
    EXPECT_EQ(frame.at(455, 365).r, 255);
    cache->removeTextureForKey(path);
}

// A PNG of the painted texture with its pixel data damaged behind an intact header, at `name` in `dir`.
std::string damagedPng(RenderTexture* painted, const TempDir& dir, const std::string& name) {
    const std::string path = dir.file(name);
    EXPECT_TRUE(painted->saveToFile(path));
    std::vector<uint8_t> bytes = Image::readFile(path);
    for (size_t i = 45; i + 12 < bytes.size(); ++i) bytes[i] ^= 0xa5;
    FILE* file = std::fopen(path.c_str(), "wb");
    EXPECT_NE(file, nullptr);
    if (file) {
        std::fwrite(bytes.data(), 1, bytes.size(), file);
        std::fclose(file);
    }
    return path;
}

// The warning lines written while it lives (stderr kept quiet).
struct WarningLines {
    std::vector<std::string> lines;
    WarningLines() {
        Log::setStderrEnabled(false);
        Log::setListener([this](LogLevel level, const std::string& line) {
            if (level >= LogLevel::Warning) lines.push_back(line);
        });
    }
    ~WarningLines() {
        Log::setListener({});
        Log::setStderrEnabled(true);
    }
};

TEST_F(RenderTextureGLTest, APictureThatFailsToDecodeInTheBackgroundShowsGreyAndSaysSoOnce) {
    TempDir dir;
    const std::string path = damagedPng(paintedTexture(), dir, "damaged.png");
    WarningLines warnings;
    Texture2D* texture = TextureCache::getInstance()->addImage(path);
    ASSERT_NE(texture, nullptr);
    Sprite* sprite = Sprite::createWithTexture(texture);
    sprite->setPosition(500, 400);
    DrawFrame frame;
    frame.draw(sprite);
    frame.finish();
    EXPECT_EQ(frame.at(500, 400).r, 160);
    EXPECT_EQ(frame.at(500, 400).a, 255);
    ASSERT_EQ(warnings.lines.size(), 1u);
    EXPECT_NE(warnings.lines.front().find("damaged.png"), std::string::npos) << warnings.lines.front();
    TextureCache::getInstance()->removeTextureForKey(path);
}

TEST_F(RenderTextureGLTest, ABrokenPictureLetGoBeforeItWasDrawnStillSaysSoOnce) {
    TempDir dir;
    const std::string path = damagedPng(paintedTexture(), dir, "unseen.png");
    WarningLines warnings;
    ASSERT_NE(TextureCache::getInstance()->addImage(path), nullptr);
    TextureCache::getInstance()->removeTextureForKey(path);
    AutoreleasePool::getInstance()->drain();
    ASSERT_EQ(warnings.lines.size(), 1u);
    EXPECT_NE(warnings.lines.front().find("unseen.png"), std::string::npos) << warnings.lines.front();
}

}  // namespace
