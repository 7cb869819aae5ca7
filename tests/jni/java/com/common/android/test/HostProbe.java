package com.common.android.test;

// Makes the game call its host services, as its buttons and quit dialog do (native side: probe/HostProbe.cpp).
public final class HostProbe {
    public static native void showMoreGame();
    public static native void newsBlast();
    public static native void endAnalytics();
    // The same call made from a native thread the VM has never seen.
    public static native void showMoreGameFromNewThread();

    // True once the renderer's first call made the game's application object.
    public static native boolean gameStarted();
    // The design resolution the launch chose, in design units.
    public static native float screenWidth();
    public static native float screenHeight();

    private HostProbe() {}
}
