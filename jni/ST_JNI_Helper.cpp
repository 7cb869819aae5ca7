/*
 * Keeps one VM pointer for the whole process and hands each calling thread its own JNIEnv. A
 * thread unknown to the VM is attached on its first request, and a thread-local object detaches it
 * at thread exit.
 */
#include "jni/ST_JNI_Helper.h"

#include <atomic>

#include "jni/utils/AndroidLog.h"

namespace {

std::atomic<JavaVM*> javaVM{nullptr};

// Detaches a thread this helper attached when the thread ends (the VM refuses threads that end attached).
struct AttachedThread {
    JavaVM* vm = nullptr;
    ~AttachedThread() {
        if (vm) vm->DetachCurrentThread();
    }
};
thread_local AttachedThread attachedThread;

}  // namespace

void ST_JNI_Helper::setJavaVM(JavaVM* vm) {
    javaVM = vm;
}

JavaVM* ST_JNI_Helper::getJavaVM() {
    return javaVM;
}

JNIEnv* ST_JNI_Helper::getEnv() {
    JavaVM* vm = javaVM;
    if (!vm) return nullptr;
    JNIEnv* env = nullptr;
    jint status = vm->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6);
    if (status == JNI_OK) return env;
    if (status != JNI_EDETACHED) {
        JNI_LOGE("Failed to get the environment using GetEnv()");
        return nullptr;
    }
    JavaVMAttachArgs args{JNI_VERSION_1_6, const_cast<char*>("NativeThread"), nullptr};
    if (vm->AttachCurrentThread(reinterpret_cast<void**>(&env), &args) != JNI_OK) {
        JNI_LOGE("Failed to get the environment using AttachCurrentThread()");
        return nullptr;
    }
    // Set only on the path that attached the thread here. A thread that was attached already
    // returns earlier, so its vm stays null and the destructor leaves it alone.
    attachedThread.vm = vm;
    return env;
}
