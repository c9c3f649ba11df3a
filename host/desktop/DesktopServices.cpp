/*
 * Carries out what the game asks of its host, choosing the service by the name of the method.
 * Nothing is answered from inside the call: results go through `_post` to HostCallbacks and reach
 * the game later, and messages to the player take the same way through `tell`. Since those tasks
 * outlive the method that posts them, they hold copies of what they need. The one direct answer is
 * the text that callForText returns.
 */
#include "host/desktop/DesktopServices.h"

#include <fmt/format.h>

#include <algorithm>

#include "core/HostCallbacks.h"
#include "core/Tables.h"
#include "core/Text.h"
#include "engine/app/Clock.h"
#include "engine/app/Log.h"
#include "engine/store/Store.h"

namespace host {
namespace {

constexpr std::string_view kProfileIdKey = "localProfileId";
constexpr int kLoginSucceeded = 0;
/// More names would not fit the message window.
constexpr std::size_t kNamesShown = 3;
/// Longer lines of an address are drawn small.
constexpr std::size_t kAddressLine = 40;

// A missing argument, or one of another type, gives an empty value: 0 for a number, "" for a
// string.
template <class T>
T firstArgument(const engine::HostCall& call) {
    const T* value = call.arguments.empty() ? nullptr : std::get_if<T>(&call.arguments.front());
    return value ? *value : T{};
}

std::string describe(const engine::HostCall& call) {
    std::vector<std::string> arguments;
    for (const engine::HostArgument& argument : call.arguments) {
        arguments.push_back(std::visit([](const auto& value) { return fmt::format("{}", value); }, argument));
    }
    return fmt::format("{}({})", call.method, fmt::join(arguments, ", "));
}

/// Broken into lines of at most `kAddressLine` bytes, to be read in a message: after a slash, a dot, a dash or an
/// address's separators where the line has one, and otherwise where it is full, never inside a character.
std::string inLines(std::string_view address) {
    std::string lines;
    while (address.size() > kAddressLine) {
        // For an address of 45 bytes whose last separator among the first 40 is at index 30, the
        // cut is 31: the separator ends the first line and 14 bytes are left for the second.
        const std::size_t separator = address.substr(0, kAddressLine).find_last_of("/.-_@?&=");
        std::size_t cut = separator != std::string_view::npos && separator > 0 ? separator + 1 : kAddressLine;
        while (cut > 1 && (static_cast<unsigned char>(address[cut]) & 0xC0) == 0x80) --cut;
        lines.append(address.substr(0, cut)).push_back('\n');
        address.remove_prefix(cut);
    }
    return lines.append(address);
}

// The first variable that is set and not empty wins, in the order of precedence that POSIX gives
// them for messages.
std::string localeName() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        if (const char* name = std::getenv(variable); name && *name) return name;
    }
    return {};
}

}  // namespace

// A method that no branch names is ignored, after the observer has heard it. The two branches for
// "rateUS" depend on their order: the second is reached only with an address to open.
void DesktopServices::call(const engine::HostCall& call) {
    if (observer) observer(call);
    if (call.method == "requestIAP") {
        sell(firstArgument<std::string>(call));
    } else if (call.method == "login") {
        logIn(firstArgument<int>(call));
    } else if (call.method == "sendRequests") {
        invite();
    } else if (call.method == "showURL") {
        openPage(firstArgument<std::string>(call));
    } else if (call.method == "rateUS" && _settings.ratingURL.empty()) {
        tell("RATE US", "No rating page is set:\nname one with rating-url\nin settings.ini.");
    } else if (call.method == "rateUS") {
        openPage(_settings.ratingURL);
    } else if (call.method == "sendEmail") {
        mail();
    } else if (call.method.starts_with("log") && call.method.ends_with("Event")) {
        engine::logDebug("{}", describe(call));
    }
}

std::string DesktopServices::callForText(const engine::HostCall& call) {
    if (observer) observer(call);
    return call.method == "getCountryCode" ? countryOfLocale(localeName()) : std::string();
}

void DesktopServices::sell(const std::string& productId) {
    // The index in the table is the product's number. An identifier that is not there gives the
    // table's size, which the next line takes as unknown.
    const auto product = static_cast<int>(std::ranges::find(iapProductIds, productId) - iapProductIds.begin());
    if (_settings.refusePurchases || product == std::ssize(iapProductIds)) {
        // The game hears of the failure as well as the player, so that its purchase does not stay
        // without an answer.
        _post(HostCallbacks::purchaseFailed);
        tell("DECLINED", _settings.refusePurchases
                             ? "No money was taken: this game\nrefuses purchases, as its\nsettings.ini says."
                             : "The store does not sell this.");
    } else if (product == kMonthlyCardProduct) {
        _post(HostCallbacks::monthlyCardPurchased);
    } else if (product == kLizardBankProduct) {
        _post(HostCallbacks::lizardBankPurchased);
    } else {
        _post([product] { HostCallbacks::coinsPurchased(product); });
    }
}

void DesktopServices::logIn(int code) {
    // The name is percent-encoded because it may hold spaces, '&' or other characters that would
    // break the query. The identifier needs none of this: it is made of letters, digits, '_' and
    // '-'.
    const std::string profileURL =
        fmt::format("{}/social/me?id={}&name={}", _settings.server, profileId(), percentEncode(_settings.name));
    _post([code, profileURL] { HostCallbacks::loginFinished(code, profileURL, kLoginSucceeded); });
}

void DesktopServices::invite() {
    const std::vector<std::string>& friends = _settings.friends;
    engine::logInfo("friends invite you with --friend {}", profileId());
    // `friends` is a reference, but capturing it by value copies the list. It is posted even when
    // empty, so the game gets its answer in either case.
    _post([friends] { HostCallbacks::friendsInvited(friends); });
    if (friends.empty()) {
        return tell("NO FRIENDS SET",
                    fmt::format("Name them with --friend ID,\nor friend = ID in settings.ini.\nYour own ID is {}.",
                                profileId()));
    }
    const std::size_t shown = std::min(friends.size(), kNamesShown);
    const auto named = [&friends](std::size_t count) {
        return fmt::format("{}", fmt::join(friends.begin(), friends.begin() + count, ", "));
    };
    // Five friends give "a, b, c" and, on a line of its own, "and 2 more"; three give "a, b and
    // c"; one stands alone. In the middle case all are shown, so the last of the list is the one
    // that `named` left out.
    const std::string names = friends.size() > shown
                                  ? fmt::format("{}\nand {} more", named(shown), friends.size() - shown)
                              : shown > 1 ? fmt::format("{} and {}", named(shown - 1), friends.back())
                                          : friends.front();
    tell("INVITED", fmt::format("You invited\n{}.", names));
}

void DesktopServices::mail() {
    const std::string& address = _settings.game.supportEmail;
    const std::string to = address.empty() ? "" : fmt::format(" to\n{}", inLines(address));
    // Without a support address the letter opens with no recipient, and `to` is empty so that the
    // message still reads well.
    if (open(fmt::format("mailto:{}?subject=Zarnova%20Slot", address))) {
        tell("E-MAIL", fmt::format("A letter{} is waiting\nin your mail program.", to));
    } else {
        tell("E-MAIL", fmt::format("No mail program could be\nopened for a letter{}.", to));
    }
}

void DesktopServices::openPage(const std::string& url) {
    tell("LINK", open(url) ? fmt::format("Your browser opens\n{}", inLines(url))
                           : fmt::format("This address could not be opened:\n{}", inLines(url)));
}

bool DesktopServices::open(const std::string& url) const {
    // The comparison is exact, so a scheme in capitals is refused too. With no `openLink` set, the
    // answer is false and the caller tells the player so.
    if (url.starts_with("http://") || url.starts_with("https://") || url.starts_with("mailto:")) {
        return openLink && openLink(url);
    }
    if (!url.empty()) engine::logWarning("not opening \"{}\": only http, https and mailto addresses are", url);
    return false;
}

void DesktopServices::tell(std::string title, std::string text) {
    _post([title = std::move(title), text = std::move(text)] { HostCallbacks::showMessage(title, text); });
}

// An identifier from the settings is used as it is and not stored. Otherwise the first call makes
// one up and stores it, and later calls return the same, so friends can keep using it.
std::string DesktopServices::profileId() const {
    if (!_settings.profileId.empty()) return _settings.profileId;
    if (!engine::store().has(kProfileIdKey)) {
        constexpr std::size_t kNineDigits = 1'000'000'000;
        const std::size_t hash =
            std::hash<std::string>{}(fmt::format("{} {}", _settings.name, engine::clock().nanoseconds()));
        // Padded to nine digits: a remainder of 1234567 becomes "p001234567".
        engine::store().setString(kProfileIdKey, fmt::format("p{:09}", hash % kNineDigits));
    }
    return engine::store().getString(kProfileIdKey);
}

std::string countryOfLocale(std::string_view locale) {
    // In "de_AT.UTF-8" the underscore is at 2, and the two characters after it are "AT". "C" has
    // no underscore and names no country.
    const std::size_t underscore = locale.find('_');
    if (underscore == std::string_view::npos) return {};
    const std::string_view country = locale.substr(underscore + 1, 2);
    const bool capitals = std::ranges::all_of(country, [](char c) { return c >= 'A' && c <= 'Z'; });
    // The size must be checked as well, since all_of holds for an empty range: "de_" would pass as
    // capitals.
    return country.size() == 2 && capitals ? std::string(country) : std::string();
}

}  // namespace host
