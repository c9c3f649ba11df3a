/*
 * Turns each request into a named call on one host class, sent through the host bridge. Only the
 * country code is returned to the caller directly.
 */
#include "core/AdsManager.h"

#include "core/Tables.h"
#include "engine/host/HostBridge.h"

using engine::hostBridge;

std::string AdsManager::getCountrycode() {
    return hostBridge().callForText({kHostClass, "getCountryCode"});
}

void AdsManager::showChartboost() {
    hostBridge().call({kHostClass, "showChartBoost"});
}

void AdsManager::rateUS() {
    hostBridge().call({kHostClass, "rateUS"});
}

void AdsManager::buyIAP(int index) {
    // Index 1 stands for element 0. Zero, negative and too large indices end here without a call.
    if (index < 1 || index > std::ssize(iapProductIds)) return;
    hostBridge().call({kHostClass, "requestIAP", {std::string(iapProductIds[index - 1])}});
}

void AdsManager::loginParse(const std::string& id) {
    hostBridge().call({kHostClass, "loginParse", {id}});
}

void AdsManager::sendEmail() {
    hostBridge().call({kHostClass, "sendEmail"});
}

void AdsManager::showURL(const std::string& url) {
    hostBridge().call({kHostClass, "showURL", {url}});
}
