#pragma once

/// Why a screen asks for a log-in. The code comes back with the result, is kept in `fbIndex` and picks the screen
/// that goes on: 1 to 10 the map, 11 to 19 the slot scene, from 20 the tourney result.
enum LoginPurpose : int {
    kLoginNone = 0,
    kLoginMapPhoto = 1,
    kLoginMapSendGifts = 2,
    kLoginMapReceiveGifts = 3,
    kLoginMapInvite = 4,
    kLoginMapGiftCount = 5,
    kLoginLastOfMap = 10,
    kLoginSlotInviteButton = 11,
    kLoginSlotInviteMenu = 12,
    kLoginSlotShareLevel = 13,
    kLoginSlotReceiveGifts = 14,
    kLoginLastOfSlot = 19,
    kLoginShareResult = 20,
};

inline constexpr const char* FBJavaLoginClassName = "com/bk/facebook/FacebookConnectPlugin";
inline constexpr const char* FBJavaSendRequestsClassName = "com/bk/facebook/FacebookSendRequestsPlugin";

/// Starts the host's social-network plug-ins, which answer through HostCallbacks.h.
class FacebookInterface {
public:
    FacebookInterface() = delete;

    static void login(int code, const char* permission = "login");
    /// Opens the dialog that invites friends.
    static void sendRequests(int code = 0);
};
