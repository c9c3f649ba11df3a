#pragma once

#include <cstddef>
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
    /// The longest answers that each kind of request can honestly get. A row of a list, with the longest name and
    /// chat line the server keeps, is under 4 KB, and no list is longer than 200 rows.
    static constexpr std::size_t kShortAnswer = std::size_t{64} << 10;
    static constexpr std::size_t kListAnswer = std::size_t{1} << 20;
    static constexpr std::size_t kPicture = std::size_t{4} << 20;
    static constexpr std::size_t kArchive = std::size_t{64} << 20;

    /// A request for any address, taken as it is, whose answer is a short one.
    explicit Request(std::string url) : address(std::move(url)) {}
    /// The game server's request of this name.
    static Request toServer(std::string_view name);

    Request& with(std::string_view key, std::string_view value);
    Request& with(std::string_view key, int value);
    /// Names and chat travel with "_" for every blank, and as the server takes them (`cleanName`, `cleanMessage`).
    Request& withName(std::string_view key, std::string_view name);
    Request& withMessage(std::string_view key, std::string_view message);
    Request& withHeader(const std::string& name, const std::string& value);

    /// For an address that may hold a token, which must reach no log.
    Request& confidential();
    /// A longer answer is refused while it arrives, as a failed transfer, and never read.
    Request& carrying(std::size_t mostBytes);
    /// For a download that changes nothing on the server, such as a picture: no other request waits behind it, and it
    /// is stopped once its answer would reach no one.
    Request& sideBySide();

    /// Sends the request without waiting for an answer.
    void sendAndForget() const;

    const std::string& url() const { return address; }

private:
    friend class NetworkLayer;

    std::string address;
    std::vector<std::string> headerLines;
    bool isConfidential = false;
    bool goesSideBySide = false;
    std::size_t bodyLimit = kShortAnswer;
};
