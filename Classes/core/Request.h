#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

/// An HTTP GET in the making. Values are percent-encoded as they are added, so no name or chat text can spill into
/// another key:
///
///     Request::toServer("logOut").with("userId", facebookId).with("roomId", roomId).sendAndForget();
///
/// A screen that wants the answer hands the request to `NetworkLayer::sendNetworkRequest`.
class Request {
public:
    /// A request for any address, taken as it is.
    explicit Request(std::string url) : address(std::move(url)) {}
    /// The game server's request of this name.
    static Request toServer(std::string_view name);

    Request& with(std::string_view key, std::string_view value);
    Request& with(std::string_view key, int value);
    /// For names and chat, which travel with "_" for every blank.
    Request& withWords(std::string_view key, std::string words);
    Request& withHeader(const std::string& name, const std::string& value);

    /// For an address that may hold a token, which must reach no log.
    Request& confidential();

    /// Sends the request without waiting for an answer.
    void sendAndForget() const;

    const std::string& url() const { return address; }

private:
    friend class NetworkLayer;

    std::string address;
    std::vector<std::string> headerLines;
    bool isConfidential = false;
};
