#include "server/content/LegalPages.h"

namespace server {

namespace {

constexpr std::string_view kPrivacyPolicy = R"(Zarnova Slot: privacy

Your saved game stays on your device.

The game server that you play on keeps your player identifier, name, country, level, credits, scores, friends and
gifts, and passes your chat messages to the players in your room. Other players on that server see your name, picture,
level, credits and scores. Unless you choose another server, it runs inside the game on your own machine.
)";

constexpr std::string_view kTermsOfUse = R"(Zarnova Slot: terms of use

This game is played with play money. Its coins have no value and cannot be exchanged for money or prizes.
Success here says nothing about gambling with real money.

Be kind to the other players in the chat.
)";

constexpr std::string_view kLicenceAgreement = R"(Zarnova Slot: licence

The game is provided as it is, without warranty of any kind.
The licences of the illustrations, fonts and instruments that it uses are listed beside its asset files.
)";

}  // namespace

std::optional<std::string_view> legalPage(std::string_view path) {
    if (path == "/privacy-policy") return kPrivacyPolicy;
    if (path == "/terms-of-use") return kTermsOfUse;
    if (path == "/eula") return kLicenceAgreement;
    return std::nullopt;
}

}  // namespace server
