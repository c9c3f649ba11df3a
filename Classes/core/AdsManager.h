#pragma once

#include <string>

/// The game's door to the host for the store, ads, e-mail and the web. A call that the host does not offer does
/// nothing.
class AdsManager {
public:
    AdsManager() = delete;

    /// The host's class that takes these calls and the analytics events.
    static constexpr const char* kHostClass = "com/bk/zuzez/quellin";

    /// The device's country; empty when the host does not know it.
    static std::string getCountrycode();
    /// Shows an interstitial ad.
    static void showChartboost();
    static void rateUS();
    /// Asks the store for `iapProductIds[index - 1]`; the answer comes through HostCallbacks.h.
    static void buyIAP(int index);
    /// Logs the player in to the hosted data service.
    static void loginParse(const std::string& id);
    static void sendEmail();
    static void showURL(const std::string& url);
};
