/*
 * Binds the Java host object to native calls. On nativeInit the manager resolves every row of the
 * method table against the object's class and keeps global references; the public calls then go
 * through callVoid, which gets the calling thread's environment, invokes the stored id and clears
 * a Java exception. Table rows are indexed by the Method enum, so both must change together. After
 * nativeDestroy, calls log a failure until another init succeeds.
 */
#include "jni/utils/ST_SystemFunction_Android.h"

#include "jni/ST_JNI_Helper.h"
#include "jni/utils/AndroidLog.h"

namespace {

// One Java method may fill several rows: "rating" is looked up for both Rating and RateUs, and
// logName tells the two apart in the log.
struct MethodEntry {
    const char* javaName;
    const char* signature;
    const char* logName;  // as named in the failure line "get Method<logName> id Failed!"
};

// In SystemFunctionManager::Method order.
constexpr MethodEntry kMethods[SystemFunctionManager::kMethodCount] = {
    {"sendMailByIntent", "(Ljava/lang/String;Ljava/lang/String;)V", "SendMailByIntent"},
    {"popAlertDialog", "(Ljava/lang/String;)V", "PopAlertDialog"},
    {"makeToast", "(Ljava/lang/String;)V", "MakeToast"},
    {"showMoreGame", "()V", "ShowMoreGame"},
    {"go2MarketDetail", "(Ljava/lang/String;)V", "Go2MarketDetail"},
    {"rating", "()V", "Rating"},
    {"contactUs", "()V", "ContactUs"},
    {"sendEmailAndAssetPic", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V",
     "SendEmailAndAssetPic"},
    {"sendEmailAndFilePic", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V",
     "SendEmailAndFilePic"},
    {"getSdCardPath", "()Ljava/lang/String;", "GetSdCardPath"},
    {"checkNetworkAvailable", "()Z", "CheckNetworkAvailable"},
    {"isTabletAvailable", "()Z", "IsTabletAvailable"},
    {"densityScale", "()F", "DensityScale"},
    {"rating", "()V", "RateUs"},
    {"newsBlast", "()V", "NewsBlast"},
    {"endAnalytics", "()V", "EndAnalytics"},
    {"refreshDCIM", "(Ljava/lang/String;)V", "RefreshDCIM"},
};

// A Java exception left pending would poison the caller's next JNI call.
void clearException(JNIEnv* env, const char* what) {
    if (!env->ExceptionCheck()) return;
    env->ExceptionClear();
    JNI_LOGE("%s threw an exception", what);
}

}  // namespace

SystemFunctionManager* SystemFunctionManager::getInstance() {
    static SystemFunctionManager* instance = new SystemFunctionManager();
    return instance;
}

bool SystemFunctionManager::init(JNIEnv* env, jobject object) {
    // Dropping the old object first keeps a repeated init from leaking its global references. It
    // also means that a failed init leaves no object, not the previous one.
    release(env);
    if (!env || !object) return false;
    jclass cls = env->GetObjectClass(object);
    // Ids are collected here and copied to methods_ once all are found, so a failure part way
    // through leaves the manager empty.
    std::array<jmethodID, kMethodCount> ids{};
    for (int i = 0; i < kMethodCount; ++i) {
        ids[static_cast<size_t>(i)] = env->GetMethodID(cls, kMethods[i].javaName, kMethods[i].signature);
        if (!ids[static_cast<size_t>(i)]) {
            // The failed lookup leaves this error pending; uncleared, it would be thrown in Java
            // as soon as the native call returns.
            env->ExceptionClear();  // NoSuchMethodError
            JNI_LOGE("get Method%s id Failed!", kMethods[i].logName);
            env->DeleteLocalRef(cls);
            return false;
        }
    }
    // Local references end with this native call and belong to its thread. Global ones outlive it
    // and work from other threads, and holding the class keeps the method ids valid.
    object_ = env->NewGlobalRef(object);
    class_ = static_cast<jclass>(env->NewGlobalRef(cls));
    env->DeleteLocalRef(cls);
    methods_ = ids;
    return true;
}

void SystemFunctionManager::destroy(JNIEnv* env) {
    release(env);
}

void SystemFunctionManager::release(JNIEnv* env) {
    if (env) {
        if (object_) env->DeleteGlobalRef(object_);
        if (class_) env->DeleteGlobalRef(class_);
    }
    object_ = nullptr;
    class_ = nullptr;
    methods_.fill(nullptr);
}

void SystemFunctionManager::callVoid(Method method, const char* caller) {
    if (!object_) {
        JNI_LOGE("SystemFunctionManager::%s() failed!", caller);
        return;
    }
    JNIEnv* env = ST_JNI_Helper::getEnv();
    if (!env) return;
    // No arguments are passed and no result is read, so this fits rows with the signature "()V"
    // and no others.
    env->CallVoidMethod(object_, methods_[static_cast<size_t>(method)]);
    clearException(env, kMethods[method].javaName);
}

void SystemFunctionManager::showMoreGame() {
    callVoid(ShowMoreGame, "showMoreGame");
}

void SystemFunctionManager::newsBlast() {
    callVoid(NewsBlast, "newsBlast");
}

void SystemFunctionManager::endAnalytics() {
    callVoid(EndAnalytics, "endAnalytics");
}

extern "C" {

JNIEXPORT void JNICALL Java_com_common_android_jni_STSystemFunction_nativeInit(JNIEnv* env, jobject thiz) {
    SystemFunctionManager::getInstance()->init(env, thiz);
}

JNIEXPORT void JNICALL Java_com_common_android_jni_STSystemFunction_nativeDestroy(JNIEnv* env,
                                                                                  jobject /*thiz*/) {
    SystemFunctionManager::getInstance()->destroy(env);
}

}  // extern "C"
