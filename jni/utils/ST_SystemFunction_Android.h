#pragma once
// The bridge to the host's STSystemFunction object: keeps global references to the object and its class
// and the ids of its methods, and calls them on the calling thread (attached to the VM when needed).
#include <jni.h>

#include <array>

class SystemFunctionManager {
public:
    // The methods looked up on init, in look-up order.
    enum Method {
        SendMailByIntent,
        PopAlertDialog,
        MakeToast,
        ShowMoreGame,
        Go2MarketDetail,
        Rating,
        ContactUs,
        SendEmailAndAssetPic,
        SendEmailAndFilePic,
        GetSdCardPath,
        CheckNetworkAvailable,
        IsTabletAvailable,
        DensityScale,
        RateUs,
        NewsBlast,
        EndAnalytics,
        RefreshDCIM,
        kMethodCount
    };

    // Created on first use, never destroyed.
    static SystemFunctionManager* getInstance();

    // Looks up every method of `object`'s class and keeps the object. A missing method logs its name and
    // keeps nothing. Returns true when the object is kept.
    bool init(JNIEnv* env, jobject object);
    // Drops the object and its class.
    void destroy(JNIEnv* env);
    bool hasObject() const { return object_ != nullptr; }

    void showMoreGame();
    void newsBlast();
    void endAnalytics();

private:
    SystemFunctionManager() = default;
    // Calls a "()V" method; logs "SystemFunctionManager::<caller>() failed!" without an object.
    void callVoid(Method method, const char* caller);
    void release(JNIEnv* env);

    jobject object_ = nullptr;
    jclass class_ = nullptr;
    std::array<jmethodID, kMethodCount> methods_{};
};
