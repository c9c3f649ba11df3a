/*
 * Builds the address of a GET step by step and hands it to the HTTP layer. The setters change the
 * request in place and return it, so calls can be chained. Values are percent-encoded, while keys
 * go in as they are; names and messages are first cleaned, then have their blanks replaced, and
 * then take the same path.
 */
#include "core/Request.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>

#include "core/Settings.h"
#include "core/Text.h"
#include "engine/net/Http.h"

Request Request::toServer(std::string_view name) {
    // These four may get 1 MB in place of the default 64 KB. Another request with a long answer
    // has to join them, or its answer is refused.
    constexpr std::array<std::string_view, 4> kLists = {"getChat", "getRank", "getFriendInfo", "checkGift"};
    Request request(fmt::format("{}/{}", serverURL, name));
    return std::ranges::find(kLists, name) != kLists.end() ? request.carrying(kListAnswer) : request;
}

Request& Request::with(std::string_view key, std::string_view value) {
    // The first pair follows a question mark and later ones an ampersand, as in
    // ?userId=5&roomId=7.
    const char joint = address.find('?') == std::string::npos ? '?' : '&';
    address += fmt::format("{}{}={}", joint, key, percentEncode(value));
    return *this;
}

Request& Request::with(std::string_view key, int value) {
    return with(key, std::to_string(value));
}

Request& Request::withName(std::string_view key, std::string_view name) {
    return with(key, blanksToUnderscores(cleanName(name)));
}

Request& Request::withMessage(std::string_view key, std::string_view message) {
    return with(key, blanksToUnderscores(cleanMessage(message)));
}

Request& Request::withHeader(const std::string& name, const std::string& value) {
    headerLines.push_back(name + ": " + value);
    return *this;
}

Request& Request::confidential() {
    isConfidential = true;
    return *this;
}

Request& Request::carrying(std::size_t mostBytes) {
    bodyLimit = mostBytes;
    return *this;
}

Request& Request::sideBySide() {
    goesSideBySide = true;
    return *this;
}

void Request::sendAndForget() const {
    engine::http().send(
        {.url = address, .headers = headerLines, .confidential = isConfidential, .maxBodyBytes = bodyLimit});
}
