package com.common.android;

// The host's renderer: tells the library the drawing surface is ready, with its size in pixels.
public class LaunchRenderer {
    public native void nativeInit(int width, int height);
}
