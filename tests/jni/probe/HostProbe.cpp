// The native half of the test host's probe: calls the game's host-service facade, which lives in
// libhousework_jni.so, exactly as the game's scenes do.
#include <jni.h>

#include <thread>

#include "app/GameApp.h"
#include "app/RendererLaunch.h"
#include "engine/platform/Application.h"
#include "shell/STSystemFunction.h"
#include "shell/ScreenValues.h"

extern "C" {

// The Java side finds these functions by name, built from package, class and method, so a rename
// on either side must be made on both.
JNIEXPORT void JNICALL Java_com_common_android_test_HostProbe_showMoreGame(JNIEnv*, jclass) {
    STSystemFunction().showMoreGame();
}

JNIEXPORT void JNICALL Java_com_common_android_test_HostProbe_newsBlast(JNIEnv*, jclass) {
    STSystemFunction().newsBlast();
}

JNIEXPORT void JNICALL Java_com_common_android_test_HostProbe_endAnalytics(JNIEnv*, jclass) {
    STSystemFunction().endAnalytics();
}

JNIEXPORT void JNICALL Java_com_common_android_test_HostProbe_showMoreGameFromNewThread(JNIEnv*, jclass) {
    // A std::thread starts out unknown to the Java VM, so this call works only if the facade
    // attaches the thread itself. The join holds the caller until the call is over.
    std::thread([] { STSystemFunction().showMoreGame(); }).join();
}

JNIEXPORT jboolean JNICALL Java_com_common_android_test_HostProbe_gameStarted(JNIEnv*, jclass) {
    GameApp* app = RendererLaunch::application();
    // A null application gives false before the comparison; otherwise both lookups must yield the
    // same object.
    return app && engine::Application::getInstance() == app ? JNI_TRUE : JNI_FALSE;
}

JNIEXPORT jfloat JNICALL Java_com_common_android_test_HostProbe_screenWidth(JNIEnv*, jclass) {
    return screenSize.width;
}

JNIEXPORT jfloat JNICALL Java_com_common_android_test_HostProbe_screenHeight(JNIEnv*, jclass) {
    return screenSize.height;
}

}  // extern "C"
