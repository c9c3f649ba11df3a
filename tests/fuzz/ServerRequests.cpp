// The input is a session with a new server over loopback: each line a request's target, or "wait=SECONDS".

#include <httplib.h>
#include <rapidjson/document.h>

#include <atomic>
#include <sstream>

#include "server/GameServer.h"
#include "tests/fuzz/Target.h"
#include "tests/support/TempFolder.h"

namespace {

constexpr std::string_view kWait = "wait=";
constexpr int kLongestWait = 200'000;
constexpr int kFirstServerError = 500;

bool isJsonObject(const std::string& text) {
    rapidjson::Document document;
    // The flag makes text that is not valid UTF-8 a parse error too, so a damaged string inside a
    // well-formed object is also caught.
    document.Parse<rapidjson::kParseValidateEncodingFlag>(text.data(), text.size());
    return !document.HasParseError() && document.IsObject();
}

}  // namespace

void fuzz::tryInput(const std::string& input) {
    const TempFolder folder;
    // The server reads its time from here through the lambda, perhaps on a thread of its own,
    // hence the atomic. It must be declared before the server, which keeps a reference to it.
    std::atomic<double> now = 1'803'902'400;
    const server::GameServer server({.dataDir = folder.path(), .clock = [&now] { return now.load(); }, .waitHold = {}});
    httplib::Client client(server.url());
    client.set_keep_alive(true);
    client.set_tcp_nodelay(true);
    // The target goes out as the line has it, so malformed escapes reach the server.
    client.set_url_encode(false);

    std::istringstream lines(input);
    for (std::string line; std::getline(lines, line);) {
        if (line.starts_with(kWait)) {
            // Time never runs backwards: "wait=-5" and "wait=x" add 0, and "wait=999999" adds
            // 200000 seconds.
            now = now + static_cast<double>(std::clamp<long>(std::atol(line.c_str() + kWait.size()), 0, kLongestWait));
        } else if (const httplib::Result answer = client.Get(line)) {
            require(answer->status < kFirstServerError, "no request makes the server fail: " + line);
            const bool claimsJson = answer->get_header_value("Content-Type").starts_with("application/json");
            require(!claimsJson || isJsonObject(answer->body), "an answer is well formed: " + answer->body);
        }
    }
    // A new client asks, so that the state of the old connection plays no part. Any status will
    // do, since only the arrival of an answer is tested.
    require(bool(httplib::Client(server.url()).Get("/quellin/getGiftCount?userId=ann")), "the server goes on");
}
