/*
 * Gives the game its design size, connects the Back key and runs the first scene, and quiets the
 * sound in the background. LaunchDelegate's launch sequence asks for getDesignSize() before it
 * works out the screen values and calls onStart() after them, so scenes made there can rely on
 * those values.
 */
#include "shell/GameApp.h"

#include "engine/Director.h"
#include "engine/audio/AudioEngine.h"
#include "engine/event/KeypadDispatcher.h"
#include "engine/scene/Scene.h"
#include "shell/KeypadDispatchCenter.h"

using namespace engine;

Size GameApp::getDesignSize() {
    return Size(1024, 768);
}

void GameApp::onStart() {
    Director* director = Director::getInstance();
    director->getKeypadDispatcher()->addDelegate(KeypadDispatchCenter::getInstance());
    // HOME SCENE: replace Scene::create() with MainScene::create() once the home scene exists.
    Scene* home = Scene::create();
    director->runWithScene(home);
}

void GameApp::applicationDidEnterBackground() {
    LaunchDelegate::applicationDidEnterBackground();
    AudioEngine* audio = AudioEngine::getInstance();
    audio->stopAllEffects();
    // Music is paused rather than stopped, so that it can be resumed on return.
    if (audio->isBackgroundMusicPlaying()) audio->pauseBackgroundMusic();
}

void GameApp::applicationWillEnterForeground() {
    LaunchDelegate::applicationWillEnterForeground();
    AudioEngine::getInstance()->resumeBackgroundMusic();
}
