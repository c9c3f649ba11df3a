package com.bk.facebook;

public final class FacebookConnectPlugin {
    public static native void nativeCallback(int code, String profileUrl, int flag);
}
