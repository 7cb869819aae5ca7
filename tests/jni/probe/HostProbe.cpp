// The native half of the test host's probe: calls the game's host-service facade, which lives in
// libhousework_jni.so, exactly as the game's scenes do.
#include <jni.h>

#include <thread>

#include "shell/STSystemFunction.h"

extern "C" {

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
    std::thread([] { STSystemFunction().showMoreGame(); }).join();
}

}  // extern "C"
