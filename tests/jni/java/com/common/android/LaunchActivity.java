package com.common.android;

// The host activity's two native entries, as the host app declares them.
public class LaunchActivity {
    public native void nativeInit();

    public native void nativeFinalize();
}
