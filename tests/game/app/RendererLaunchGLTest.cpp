/*
 * Launches the game through a first surfaceCreated call, notes its state, then calls
 * surfaceCreated again at another size and compares. The application, running scene, screen size,
 * music and texture object must stay the same, while the GL names of the texture and the shader
 * program must be new. The earlier names have to be read between the two calls, since the second
 * one replaces them inside the same objects. The observer is also added in between, so it counts
 * only what the second call posts.
 */
#include "app/RendererLaunch.h"

#include <gtest/gtest.h>

#include "app/GameApp.h"
#include "engine/Director.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/event/EngineNotifications.h"
#include "engine/event/NotificationCenter.h"
#include "engine/platform/Application.h"
#include "engine/platform/GLView.h"
#include "engine/render/GLProgram.h"
#include "engine/render/ShaderCache.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Node.h"
#include "shell/ScreenValues.h"
#include "shell/SoundUtil.h"

using namespace engine;

namespace {

TEST(RendererLaunchGLTest, ALaterSurfaceRestoresDrawingWithoutRestartingTheGame) {
    RendererLaunch::surfaceCreated(1280, 800);
    GameApp* app = RendererLaunch::application();
    ASSERT_NE(app, nullptr);
    EXPECT_EQ(Application::getInstance(), app);
    Scene* scene = Director::getInstance()->getRunningScene();
    ASSERT_NE(scene, nullptr);
    // A copy, so a second launch that overwrote screenSize with values for 800 x 480 would show up
    // below.
    const Size launchedScreen = screenSize;
    SoundUtil::getInstance()->playBackgroundMusic("Sounds/bgm/main.mp3");

    const std::string picture = std::string(HOUSEWORK_TEST_DATA) + "/particles/white.png";
    Texture2D* texture = TextureCache::getInstance()->addImage(picture);
    ASSERT_NE(texture, nullptr);
    const GLuint textureBefore = texture->getName();
    ShaderCache* shaders = ShaderCache::getInstance();
    // The program is dereferenced on the next line, so it has to exist by then; programs the
    // launch has already built are kept.
    if (!shaders->getProgram(ShaderCache::kPositionTextureColor)) shaders->loadDefaultPrograms();
    const GLuint programBefore = shaders->getProgram(ShaderCache::kPositionTextureColor)->getProgram();

    int posts = 0;
    Node* tag = Node::create();
    NotificationCenter::getInstance()->addObserver(
        tag, [&](Ref*) { ++posts; }, engine::EngineNotifications::comeToForeground);
    RendererLaunch::surfaceCreated(800, 480);  // the context was lost and made again, at another size

    EXPECT_EQ(RendererLaunch::application(), app) << "no second GameApp";
    EXPECT_EQ(Application::getInstance(), app);
    EXPECT_EQ(Director::getInstance()->getRunningScene(), scene) << "the game goes on where it was";
    EXPECT_EQ(screenSize, launchedScreen) << "the launch values are kept";
    EXPECT_EQ(SoundUtil::getInstance()->getCurrentMusic(), "Sounds/bgm/main.mp3");
    EXPECT_EQ(posts, 1);
    // Reloading makes new GL names (the old ones died with the lost context).
    EXPECT_EQ(TextureCache::getInstance()->textureForKey(picture), texture);
    EXPECT_NE(texture->getName(), 0u);
    EXPECT_NE(texture->getName(), textureBefore) << "textures reloaded from their files";
    const GLuint programAfter = shaders->getProgram(ShaderCache::kPositionTextureColor)->getProgram();
    EXPECT_NE(programAfter, 0u);
    EXPECT_NE(programAfter, programBefore) << "default shaders rebuilt";
    // The lambda holds a reference to the local posts, so the observer must be gone before the
    // test returns.
    NotificationCenter::getInstance()->removeAllObservers(tag);
    AutoreleasePool::getInstance()->drain();
}

}  // namespace
