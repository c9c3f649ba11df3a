package com.bk.facebook;

public final class FacebookSendRequestsPlugin {
    public static native void nativeInviteCallback(String[] ids, int count);
}
