package com.bk.zuzez;

public final class Engine {
    public static native boolean start(String assetRoot, String dataDir, String server);
    public static native void tick();
    public static native void stop();
}
