#include "app/GameApp.h"

#include "Depends/Scribble/Scribble.h"
#include "effects/DaubSprite.h"
#include "engine/Director.h"
#include "engine/audio/AudioEngine.h"
#include "engine/event/KeypadDispatcher.h"
#include "engine/render/Renderer.h"
#include "scenes/MainScene.h"
#include "shell/KeypadDispatchCenter.h"

using namespace engine;

Size GameApp::getDesignSize() {
    return Size(1024, 768);
}

void GameApp::onStart() {
    Director* director = Director::getInstance();
    // Registered once, however often the game is launched in this process (tests launch it repeatedly).
    KeypadDispatcher* keypad = director->getKeypadDispatcher();
    keypad->removeDelegate(KeypadDispatchCenter::getInstance());
    keypad->addDelegate(KeypadDispatchCenter::getInstance());
    // The rubbing activities' brush draws with a program of its own, and their surfaces count what is left
    // in a buffer of read-back pixels: both readied in idle frames after the first one, not in the frame
    // that opens the first rubbing activity.
    director->getRenderer()->addWarmUp("brush program", [] { Scribble::brushProgram(); });
    director->getRenderer()->addWarmUp("rubbing read-back", [] { DaubSprite::prepareReadBack(); });
    director->runWithScene(MainScene::create());
}

void GameApp::applicationDidEnterBackground() {
    LaunchDelegate::applicationDidEnterBackground();
    AudioEngine* audio = AudioEngine::getInstance();
    audio->stopAllEffects();
    if (audio->isBackgroundMusicPlaying()) audio->pauseBackgroundMusic();
}

void GameApp::applicationWillEnterForeground() {
    LaunchDelegate::applicationWillEnterForeground();
    AudioEngine::getInstance()->resumeBackgroundMusic();
}
