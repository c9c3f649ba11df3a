/*
 * Completes a copy of the addresses and leaves the settings it is called on unchanged.
 */
#include "core/Settings.h"

Settings Settings::completedFor(const std::string& origin) const {
    Settings complete = *this;
    // Slashes go first, so an address of "/" alone counts as empty too. `origin` is not trimmed
    // and must come without a closing slash.
    const auto fill = [&origin](std::string& address, std::string_view path) {
        while (address.ends_with('/')) address.pop_back();
        if (address.empty()) address = origin + std::string(path);
    };
    fill(complete.serverURL, kGamePath);
    fill(complete.dataServiceURL, "");
    fill(complete.archiveURL, "");
    fill(complete.pictureURL, "/social");
    fill(complete.privacyPolicyURL, "/privacy-policy");
    fill(complete.termsOfUseURL, "/terms-of-use");
    fill(complete.licenceAgreementURL, "/eula");
    return complete;
}
