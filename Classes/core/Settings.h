#pragma once

#include <string>

/// What the game needs to know about the services around it. The host fills `settings` before the launch; the game
/// only reads it. No address ends with a slash.
struct Settings {
    std::string serverURL;  ///< The game server, such as "http://localhost:8080/quellin".

    std::string dataServiceURL;  ///< The hosted data service that hands out the location lists.
    std::string dataServiceAppId;
    std::string dataServiceRestKey;

    std::string archiveURL;  ///< Where the archives of locations beyond the built-in ones are kept.
    std::string pictureURL;  ///< A profile picture is this address followed by "/<user id>/picture".

    std::string privacyPolicyURL;
    std::string termsOfUseURL;
    std::string licenceAgreementURL;
    std::string supportEmail;

    static constexpr std::string_view kGamePath = "/quellin";
    /// A copy in which every empty address leads to our own server at `origin`, such as "http://localhost:8080".
    Settings completedFor(const std::string& origin) const;
};

inline Settings settings;

/// The game server's base address.
inline const std::string& serverURL = settings.serverURL;
