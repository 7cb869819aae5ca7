package com.common.android.jni;

import java.util.ArrayList;
import java.util.Collections;
import java.util.List;

// A host object of an older host app: it lacks newsBlast, so the library must refuse it.
public class STSystemFunction {
    public static final List<String> calls = Collections.synchronizedList(new ArrayList<>());

    private static void record(String method) {
        calls.add(method + "@" + Thread.currentThread().getName());
    }

    public native void nativeInit();

    public native void nativeDestroy();

    public void sendMailByIntent(String subject, String body) { record("sendMailByIntent"); }
    public void popAlertDialog(String message) { record("popAlertDialog"); }
    public void makeToast(String message) { record("makeToast"); }
    public void showMoreGame() { record("showMoreGame"); }
    public void go2MarketDetail(String packageName) { record("go2MarketDetail"); }
    public void rating() { record("rating"); }
    public void contactUs() { record("contactUs"); }
    public void sendEmailAndAssetPic(String subject, String body, String asset) { record("sendEmailAndAssetPic"); }
    public void sendEmailAndFilePic(String subject, String body, String file) { record("sendEmailAndFilePic"); }
    public String getSdCardPath() { record("getSdCardPath"); return "/sdcard"; }
    public boolean checkNetworkAvailable() { record("checkNetworkAvailable"); return false; }
    public boolean isTabletAvailable() { record("isTabletAvailable"); return true; }
    public float densityScale() { record("densityScale"); return 1.0f; }
    public void endAnalytics() { record("endAnalytics"); }
    public void refreshDCIM(String path) { record("refreshDCIM"); }
}
