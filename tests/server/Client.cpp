#include "tests/server/Client.h"

#include <fmt/core.h>
#include <rapidjson/document.h>

Reply::Reply(std::string json) : body(std::move(json)) {
    rapidjson::Document document;
    document.Parse<rapidjson::kParseValidateEncodingFlag>(body.c_str());
    if (!document.IsObject()) throw std::runtime_error("not a JSON object: " + body);
    for (const auto& [key, value] : document.GetObject()) {
        if (has(key.GetString()) || !(value.IsInt() || value.IsString())) throw std::runtime_error("not flat: " + body);
        if (value.IsInt()) members[key.GetString()] = value.GetInt();
        if (value.IsString()) members[key.GetString()] = value.GetString();
    }
}

Client::Client(const std::string& url) : http(url) {
    http.set_keep_alive(true);
    http.set_tcp_nodelay(true);
    http.set_url_encode(false);
    http.set_read_timeout(30);
}

httplib::Response Client::get(const std::string& target, const httplib::Headers& headers) {
    const httplib::Result result = http.Get(target, headers);
    if (!result) throw std::runtime_error("no answer to " + target);
    return *result;
}

Reply Client::ask(const std::string& request) {
    const httplib::Response response = get("/quellin/" + request);
    if (response.status != 200) throw std::runtime_error(fmt::format("status {} for {}", response.status, request));
    return Reply(response.body);
}

Reply Client::registerAs(const std::string& id, int level, const std::string& country) {
    return ask(
        fmt::format("createUser?name=Dear_{0}&username={0}&level={1}&credit=900&xp=5&fb_status=0&score=0&country={2}",
                    id, level, country));
}

int Client::enter(const std::string& id, int mode, int level, const std::string& country) {
    registerAs(id, level, country);
    return ask(fmt::format("findRoom?id={}&level={}&gameMode={}", id, level, mode)).integer("roomId");
}

Reply Client::waitPlayers(const std::string& id, int room) {
    return ask(fmt::format("waitPlayers?userId={}&roomId={}&world=0", id, room));
}

Reply Client::gameTimer(int room) {
    return ask(fmt::format("gameTimer?roomId={}", room));
}

Reply Client::upload(const std::string& id, int room, int score, bool levelUp) {
    return ask(
        fmt::format("updatePlayers?userId={}&roomId={}&level=10&credit=1234&xp=56&levelUp={:d}&score={}"
                    "&levelupScore=0&bigwinScore=0&maxwinScore=0&creditScore=0",
                    id, room, levelUp, score));
}

Reply Client::continueGame(const std::string& id, int room) {
    return ask(fmt::format("continueGame?roomId={}&userId={}", room, id));
}

Reply Client::logOut(const std::string& id, int room) {
    return ask(fmt::format("logOut?userId={}&roomId={}", id, room));
}

Reply Client::ranking(const std::string& id, int mode, int scope, int firstLevelIndex, int lastLevelIndex) {
    return ask(fmt::format("getRank?userId={}&range={}&global={}&start_level={}&end_level={}", id, mode, scope,
                           firstLevelIndex, lastLevelIndex));
}

void Client::befriend(const std::string& id, const std::string& friendId) {
    registerAs(id);
    registerAs(friendId);
    ask(fmt::format("inviteFriend?userId={}&friendId={}", id, friendId));
}

Reply Client::sendGift(const std::string& sender, const std::string& receiver, int type, int amount) {
    return ask(fmt::format("sendGift?sender={}&receiver={}&type={}&amount={}", sender, receiver, type, amount));
}

Reply Client::gifts(const std::string& id) {
    return ask("checkGift?userId=" + id);
}

namespace {

std::string claimerKey(const std::string& claimer) {
    return claimer.empty() ? "" : "&claimer=" + claimer;
}

}  // namespace

Reply Client::claim(int giftId, const std::string& claimer) {
    return ask(fmt::format("getGift?id={}{}", giftId, claimerKey(claimer)));
}

Reply Client::checkBank(const std::string& id, const std::string& claimer) {
    return ask(fmt::format("checkBank?userId={}{}", id, claimerKey(claimer)));
}
