#pragma once

#include <functional>
#include <mutex>
#include <optional>

#include "server/api/Answer.h"
#include "server/api/Query.h"
#include "server/rooms/Lobby.h"
#include "server/store/Records.h"

namespace server {

/// The game's requests: reads each one's values, applies it to the lobby and the records, and words the answer.
/// Any thread may call it; requests run one at a time, each taking microseconds, so no two can race for a seat or a
/// gift. The handlers are in RoomRequests.cpp and SocialRequests.cpp.
class GameApi {
public:
    struct Reply {
        std::string json;
        /// The game will ask again the moment it has this answer, so it is best held back a little.
        bool stillWaiting = false;
    };

    GameApi(const std::filesystem::path& dataDir, std::function<double()> clock, const TourneyTimes& times,
            std::uint64_t seed);

    /// Empty when no request has that name. Throws std::runtime_error when the database fails.
    std::optional<Reply> handle(std::string_view name, const Query& query);

private:
    struct Route;
    static const Route* routeNamed(std::string_view name);

    Answer createUser(const Query& query);
    Answer findRoom(const Query& query);
    Answer waitPlayers(const Query& query);
    Answer gameTimer(const Query& query);
    Answer updatePlayers(const Query& query);
    Answer continueGame(const Query& query);
    Answer logOut(const Query& query);
    Answer getChat(const Query& query);
    Answer addChat(const Query& query);

    Answer getRank(const Query& query);
    Answer findFriend(const Query& query);
    Answer getFriendInfo(const Query& query);
    Answer inviteFriend(const Query& query);
    Answer checkGift(const Query& query);
    Answer sendGift(const Query& query);
    Answer getGift(const Query& query);
    Answer getGiftCount(const Query& query);
    Answer checkBank(const Query& query);
    Answer updateWithFacebook(const Query& query);
    Answer updatePlayerWithFacebook(const Query& query);

    /// The room that "roomId" names.
    Room& roomOf(const Query& query);
    /// The same, provided that "userId" is seated in it.
    Room& ownRoomOf(const Query& query);
    void recordResult(const Room& room);
    /// Whole seconds since 1970.
    std::int64_t now() const { return static_cast<std::int64_t>(clock_()); }

    std::mutex mutex_;
    std::function<double()> clock_;
    Records records_;
    Lobby lobby_;
};

}  // namespace server
