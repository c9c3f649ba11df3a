/*
 * Answers HTTP requests by their path: game requests go to `GameApi`, and the rest are served from
 * the location files, the legal pages, or values made on the spot. The listener calls `answer` on
 * its own threads; `answer` calls `route` and turns whatever is thrown into an error reply. The
 * one piece of changing state kept here is `stopping_`, which lets the destructor wake replies
 * that are being held back.
 */
#include "server/GameServer.h"

#include <fmt/format.h>
#include <httplib.h>
#include <rapidjson/document.h>

#include <condition_variable>

#include "server/Log.h"
#include "server/api/GameApi.h"
#include "server/content/LegalPages.h"
#include "server/content/LocationFiles.h"
#include "server/content/ProfilePicture.h"
#include "server/http/HttpListener.h"

namespace server {

namespace {

constexpr std::string_view kGamePrefix = "/quellin/";
constexpr std::string_view kListPath = "/1/classes/velmor_locations";
constexpr std::string_view kProfilePath = "/social/me";
constexpr std::string_view kPicturePrefix = "/social/";
constexpr std::string_view kPictureSuffix = "/picture";
constexpr size_t kMaxWhereBytes = 64;

enum Status { kOk = 200, kBadRequest = 400, kUnauthorized = 401, kNotFound = 404, kServerError = 500 };

double systemSeconds() {
    return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

// For a program at `/opt/game/bin/server` this is `/opt/game/bin/../share/zarnova/locations`. If
// the link cannot be read, the path is empty and the result is relative to the working directory.
std::filesystem::path shippedLists() {
    std::error_code ignored;
    return std::filesystem::read_symlink("/proc/self/exe", ignored).parent_path() / "../share/zarnova/locations";
}

void sendJson(httplib::Response& response, const std::string& json, Status status = kOk) {
    response.status = status;
    response.set_content(json, "application/json; charset=utf-8");
}

void sendError(httplib::Response& response, Status status, std::string_view reason) {
    sendJson(response, Answer().add("error", reason).json(), status);
}

/// Looks at every byte whatever it finds, so that the time taken gives nothing of the key away.
bool carriesKey(const httplib::Request& request, const char* header, const std::string& key) {
    const std::string given = request.get_header_value(header);
    // An empty key accepts whatever was sent, even no header at all. With a key set, another
    // length fails here, which also keeps the loop within both strings.
    if (key.empty() || given.size() != key.size()) return key.empty();
    int difference = 0;
    // Differing bits pile up in `difference` and none is ever cleared, so one wrong byte anywhere
    // leaves it nonzero.
    for (size_t i = 0; i < key.size(); ++i) difference |= given[i] ^ key[i];
    return difference == 0;
}

/// Reads `where={"location":N}`.
int askedLocation(const Query& query) {
    rapidjson::Document where;
    where.Parse(query.text("where", kMaxWhereBytes).c_str());
    // The order matters: a failed parse leaves a null document, which is no object, and
    // RapidJSON's `[]` requires the member to exist. `{"location":3}` gives 3, while
    // `{"location":"3"}` and `{"location":3.5}` are refused.
    if (!where.IsObject() || !where.HasMember("location") || !where["location"].IsInt()) throw Refused{};
    return where["location"].GetInt();
}

/// The identifier in "/social/ID/picture"; empty for any other path.
std::string_view pictureOwner(std::string_view path) {
    // `/social/ab-1/picture` gives `ab-1`. `/social//picture` leaves an empty identifier and
    // `/social/a/b/picture` one with a slash, and `isIdentifier` turns both down. The result is a
    // view into `path`, so it lives no longer than that.
    if (!path.starts_with(kPicturePrefix)) return {};
    path.remove_prefix(kPicturePrefix.size());
    if (!path.ends_with(kPictureSuffix)) return {};
    path.remove_suffix(kPictureSuffix.size());
    return isIdentifier(path) ? path : std::string_view{};
}

}  // namespace

/// Routes each request to the part of the server that answers it.
class GameServer::Implementation {
public:
    // Members are built in the order of their declaration, so `options_` is ready for those that
    // read it, and the listener, whose callback uses the others, starts last.
    explicit Implementation(Options options)
        : options_(std::move(options)),
          api_(options_.dataDir, options_.clock ? options_.clock : systemSeconds, options_.tourney, options_.seed),
          locations_(options_.listsDir.empty() ? shippedLists() : options_.listsDir),
          listener_(
              options_.address, options_.port,
              [this](const httplib::Request& request, httplib::Response& response) { answer(request, response); }) {}

    ~Implementation() {
        // Runs before any member is destroyed, so held replies finish at once and the listener
        // need not wait out their hold. Setting the flag under the lock keeps a thread from
        // missing the wake-up between testing the flag and going to sleep.
        const std::lock_guard lock(holdMutex_);
        stopping_ = true;
        stopped_.notify_all();
    }

    const std::string& address() const { return options_.address; }
    int port() const { return listener_.port(); }

private:
    void answer(const httplib::Request& request, httplib::Response& response) {
        // `Refused` is itself a `std::exception`, so it has to be caught first. Those that arrive
        // here come from the profile and the location list; `GameApi` answers its own refusals.
        try {
            route(request, response);
        } catch (const Refused&) {
            sendError(response, kBadRequest, "bad request");
        } catch (const std::exception& error) {
            // No "flag" here: the game would read a refusal as a verdict, such as a gift that is gone for good.
            logger().error("The server failed to answer: {}", error.what());
            sendError(response, kServerError, "server error");
        }
    }

    void route(const httplib::Request& request, httplib::Response& response) {
        const std::string& path = request.path;
        // `Query` keeps a reference to the parameters, which `request` owns for the whole call.
        const Query query(request.params);
        if (path.starts_with(kGamePrefix)) {
            answerGame(path.substr(kGamePrefix.size()), query, response);
        } else if (path == kListPath) {
            answerList(request, response);
        } else if (path == kProfilePath) {
            sendJson(response, Answer().add("id", query.personId("id")).add("name", query.name("name")).json());
        } else if (const std::string_view owner = pictureOwner(path); !owner.empty()) {
            response.set_content(profilePicture(owner), "image/png");
        } else if (const auto page = legalPage(path)) {
            response.set_content(std::string(*page), "text/plain; charset=utf-8");
        } else if (const auto archive = path.starts_with('/') ? locations_.archive(path.substr(1)) : std::nullopt) {
            response.set_content(*archive, "application/zip");
        } else {
            sendError(response, kNotFound, "not found");
        }
    }

    void answerGame(std::string_view name, const Query& query, httplib::Response& response) {
        const std::optional<GameApi::Reply> reply = api_.handle(name, query);
        // An unknown name is a 404, whereas a known request that is refused still gets status 200,
        // with its outcome set to 0.
        if (!reply) return sendError(response, kNotFound, "no such request");
        // The hold comes after `handle` has returned and released its lock, so other players'
        // requests go on meanwhile. The wait also lets go of `holdMutex_`, so several replies can
        // be held at once. The reply is sent as it was made before the hold; a change during it
        // shows in the next request.
        if (reply->stillWaiting && options_.waitHold.count() > 0) {
            std::unique_lock lock(holdMutex_);
            stopped_.wait_for(lock, options_.waitHold, [this] { return stopping_; });
        }
        sendJson(response, reply->json);
    }

    void answerList(const httplib::Request& request, httplib::Response& response) const {
        // Both keys must match before the query is even read. A missing header reads as an empty
        // text, which passes only where no key is set.
        if (!carriesKey(request, "X-Application-Id", options_.applicationId) ||
            !carriesKey(request, "X-REST-API-Key", options_.restKey)) {
            return sendError(response, kUnauthorized, "unauthorized");
        }
        const std::optional<std::string> list = locations_.listAnswer(askedLocation(Query(request.params)));
        if (!list) return sendError(response, kNotFound, "no such location");
        sendJson(response, *list);
    }

    const Options options_;
    GameApi api_;
    const LocationFiles locations_;
    // Guards `stopping_`.
    std::mutex holdMutex_;
    std::condition_variable stopped_;
    bool stopping_ = false;
    /// Last, so that its threads have ended before anything they use goes.
    HttpListener listener_;
};

GameServer::GameServer(Options options) : implementation_(std::make_unique<Implementation>(std::move(options))) {}

// Defined here because `unique_ptr` needs the complete `Implementation` to delete it, and the
// header only declares that class.
GameServer::~GameServer() = default;

std::string GameServer::url() const {
    const std::string& address = implementation_->address();
    const bool isIpv6 = address.find(':') != std::string::npos;
    return fmt::format("http://{}:{}", isIpv6 ? '[' + address + ']' : address, port());
}

int GameServer::port() const {
    return implementation_->port();
}

}  // namespace server
