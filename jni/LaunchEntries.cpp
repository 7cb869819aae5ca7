// The entry points the Android host calls: library load, renderer initialisation, the activity's
// initialisation and finalisation.
#include <jni.h>

#include "app/RendererLaunch.h"
#include "engine/Director.h"
#include "engine/render/Renderer.h"
#include "jni/ST_JNI_Helper.h"
#include "jni/utils/AndroidHostServices.h"
#include "jni/utils/AndroidLog.h"
#include "shell/HostServices.h"

extern "C" {

JNIEXPORT jint JNI_OnLoad(JavaVM* vm, void* /*reserved*/) {
    ST_JNI_Helper::setJavaVM(vm);
    HostServices::install(AndroidHostServices::getInstance());
    return JNI_VERSION_1_4;
}

JNIEXPORT void JNICALL Java_com_common_android_LaunchRenderer_nativeInit(JNIEnv* /*env*/, jobject /*thiz*/,
                                                                         jint width, jint height) {
    // A phone draws on its GPU: the software rasterizer's shortcuts would only cost it.
    engine::Director::getInstance()->getRenderer()->setSoftwareShortcuts(false);
    RendererLaunch::surfaceCreated(width, height);
}

JNIEXPORT void JNICALL Java_com_common_android_LaunchActivity_nativeInit(JNIEnv* env, jobject /*thiz*/) {
    JNI_LOGI("Java_com_common_android_LaunchActivity_nativeInit");
    JavaVM* vm = nullptr;
    if (env->GetJavaVM(&vm) != JNI_OK || !vm) {
        JNI_LOGE("get JavaVM Failed!");
        return;
    }
    ST_JNI_Helper::setJavaVM(vm);
}

JNIEXPORT void JNICALL Java_com_common_android_LaunchActivity_nativeFinalize(JNIEnv* /*env*/,
                                                                             jobject /*thiz*/) {
    ST_JNI_Helper::setJavaVM(nullptr);
}

}  // extern "C"
