package com.common.android.test;

// Makes the game call its host services, as its buttons and quit dialog do (native side: probe/HostProbe.cpp).
public final class HostProbe {
    public static native void showMoreGame();
    public static native void newsBlast();
    public static native void endAnalytics();
    // The same call made from a native thread the VM has never seen.
    public static native void showMoreGameFromNewThread();

    private HostProbe() {}
}
