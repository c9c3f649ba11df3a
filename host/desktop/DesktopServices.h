#pragma once

#include <functional>

#include "engine/host/HostBridge.h"
#include "host/desktop/HostSettings.h"

namespace host {

/// A phone's services on a PC: a store that takes no money, a local profile in place of a social network, and links
/// that open on the desktop. Ads do nothing, and analytics go no further than the debug log.
///
/// A phone answers an invitation, a letter or a link with a screen of its own; here the game's message window says
/// what was done, or why not.
class DesktopServices final : public engine::HostBridge {
public:
    /// Has a task run on a later frame, since the game never expects an answer from inside its question.
    using Post = std::function<void(std::function<void()>)>;

    /// `settings.server` must name the server in use.
    DesktopServices(const HostSettings& settings, Post post) : _settings(settings), _post(std::move(post)) {}

    void call(const engine::HostCall& call) override;
    std::string callForText(const engine::HostCall& call) override;

    /// Gets only http, https and mailto addresses, and tells whether the desktop took the address. Unset, none opens.
    std::function<bool(const std::string& url)> openLink;
    /// Hears every call.
    std::function<void(const engine::HostCall&)> observer;

private:
    void sell(const std::string& productId);
    void logIn(int code);
    void invite();
    void mail();
    void openPage(const std::string& url);
    /// Whether the address went to the desktop.
    bool open(const std::string& url) const;
    void tell(std::string title, std::string text);
    std::string profileId() const;

    const HostSettings& _settings;
    Post _post;
};

/// The country of a locale name such as "de_AT.UTF-8"; empty when it names none.
std::string countryOfLocale(std::string_view locale);

}  // namespace host
