#pragma once
// Keeps the host's Java VM and gives each thread its Java environment.
#include <jni.h>

class ST_JNI_Helper {
public:
    static void setJavaVM(JavaVM* vm);
    static JavaVM* getJavaVM();
    // The calling thread's environment, attaching the thread to the VM (as "NativeThread", JNI 1.6)
    // when it is not attached yet; such a thread is detached again when it ends. Null without a VM.
    static JNIEnv* getEnv();
};
