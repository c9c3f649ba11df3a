package com.bk.zuzez;

import java.util.ArrayList;
import java.util.List;

/** The host class: the game's ways in, and some of its ways out, which note what they are told. */
public final class quellin {
    public static final List<String> heard = new ArrayList<>();

    public static native void IAPResponseCREDITS(int product);
    public static native void IAPResponseMonthlyCard();
    public static native void IAPResponseLizard();
    public static native void IAPResponseFailed();
    public static native void pauseGame();

    public static String getCountryCode() {
        heard.add("country");
        return "NZ";
    }

    public static void logBuyIapEvent(String product, int credits, int level, int xp, int purchases, int spent,
            int streak, int lastStreak, int biggestWin, String playTime, double price, int coins) {
        heard.add("bought " + product + " for " + price + ": " + coins + " on top of " + credits);
    }

    public static void logFriendsInviteEvent(int credits, int level, int xp, int purchases, int spent, int streak,
            int lastStreak, int biggestWin, String playTime, boolean a, boolean b, boolean shared, int count, int c) {
        heard.add("invited " + count);
        throw new IllegalStateException("a host that fails must not take the game with it");
    }

    public static void logSessionEndEvent(int credits, int level, int xp, int purchases, int spent, int streak,
            int lastStreak, int biggestWin, String playTime, float growth, int s0, int s1, int s2, int s3, int s4,
            int s5, int s6, int s7, int s8, int s9, int s10, int s11, int s12, int s13, int bought, int seconds) {
        heard.add("left with " + credits + ", " + growth + " times the start, " + bought + " bought");
    }
}
