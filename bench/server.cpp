// 500 players in 100 tourneys on loopback, each with a connection of their own, asking as often as the game does; then
// the same while one more client holds 2,100 connections, half of them silent and half sending a byte every 4 s.

#include <benchmark/benchmark.h>
#include <fmt/core.h>
#include <httplib.h>

#include <algorithm>
#include <deque>
#include <optional>
#include <set>
#include <thread>

#include "server/GameServer.h"
#include "tests/server/Crowd.h"
#include "tests/support/TempFolder.h"

using namespace std::chrono_literals;

namespace {

using Steady = std::chrono::steady_clock;

constexpr int kPlayers = 500;
/// Short, so that a run takes in every stage and the writing of a hundred results.
constexpr server::TourneyTimes kTimes{.fill = 30, .play = 15, .countdown = 5};
/// A player who has no result by then has failed.
constexpr auto kLongestRun = 60s;
constexpr int kSiege = 2100;
constexpr auto kSiegeByteEvery = 4s;

// In seconds. A spin takes about four, and sends two uploads when it wins.
constexpr int kUploadEvery = 2;
constexpr int kChatLineEvery = 10;

/// One game from the registration to the log-out, with the chat open throughout.
class SimulatedGame {
public:
    SimulatedGame(const std::string& url, int number) : http(url), number(number), id(fmt::format("p{}", number)) {
        http.set_keep_alive(true);
        http.set_tcp_nodelay(true);
        // Each from an address of their own, as the server shares its places out by address.
        sendFrom(http, fmt::format("127.1.{}.{}", number / 200, number % 200 + 1));
    }

    void play(Steady::time_point start) {
        deadline = start + kLongestRun;
        // The players arrive within one second, which also spreads their polls.
        std::this_thread::sleep_until(start + 1000ms * number / kPlayers);
        const auto arrival = Steady::now();
        enterRoom();
        bool finished = false;
        for (int second = 1; !finished && failures == 0 && Steady::now() < deadline; ++second) {
            std::this_thread::sleep_until(arrival + 1s * second);
            finished = playSecond(second + number);
        }
        failures += !finished;
        ask(fmt::format("logOut?userId={}&roomId={}", id, room));
    }

    std::vector<double> milliseconds;
    int failures = 0;
    /// Uploads that crossed the lock.
    int lateUploads = 0;
    int room = 0;

private:
    static int valueOf(const std::string& key, const std::string& json) {
        const std::size_t at = json.find('"' + key + "\":");
        return at == std::string::npos ? 0 : std::atoi(json.c_str() + at + key.size() + 3);
    }

    /// Returns the answer's flag. A refusal counts as a failure.
    int ask(const std::string& request) {
        const auto sent = Steady::now();
        const httplib::Result result = http.Get("/quellin/" + request);
        const std::chrono::duration<double, std::milli> taken = Steady::now() - sent;
        const int flag = result && result->status == 200 ? valueOf("flag", result->body) : 0;
        const bool wasHeld = request.starts_with("waitPlayers") && flag == 1;
        if (!wasHeld) milliseconds.push_back(taken.count());
        if (flag != 0 && room == 0) room = valueOf("roomId", result->body);
        failures += flag == 0;
        return flag;
    }

    void enterRoom() {
        ask(fmt::format("createUser?name={0}&username={0}&level=20&credit=9000&xp=0&fb_status=0&score=0&country=FI",
                        id));
        ask(fmt::format("findRoom?id={}&level=20&gameMode={}", id, 1 + number % 4));
        const std::string wait = fmt::format("waitPlayers?userId={}&roomId={}&world=0", id, room);
        while (ask(wait) == 1 && Steady::now() < deadline) continue;
    }

    /// True once the result is final.
    bool playSecond(int turn) {
        if (locked && ask(fmt::format("continueGame?roomId={}&userId={}", room, id)) == 2) return true;
        if (!locked) locked = ask(fmt::format("gameTimer?roomId={}", room)) == 3;
        ask(fmt::format("getChat?roomId={}", room));
        if (turn % kChatLineEvery == 0) ask(fmt::format("addChat?userId={}&roomId={}&content=Good_luck!", id, room));
        if (turn % kUploadEvery == 0 && !locked) {
            const bool refused =
                ask(fmt::format("updatePlayers?userId={0}&roomId={1}&level=20&credit=9000&xp=5&levelUp=0&score={2}"
                                "&levelupScore={2}&bigwinScore={2}&maxwinScore={2}&creditScore={2}",
                                id, room, turn)) == 0;
            // The clock may run out between the poll above and the upload, which is then rightly refused, as the
            // game expects. Only a refusal while the clock still runs is a failure.
            if (refused && ask(fmt::format("gameTimer?roomId={}", room)) == 3) {
                locked = true;
                --failures;
                ++lateUploads;
            }
        }
        return false;
    }

    httplib::Client http;
    int number;
    std::string id;
    Steady::time_point deadline;
    bool locked = false;
};

void play(benchmark::State& state, int siegeConnections) {
    const TempFolder folder;
    const server::GameServer gameServer({.dataDir = folder.path(), .listsDir = folder.path(), .tourney = kTimes});
    std::deque<SimulatedGame> games;
    for (int number = 0; number < kPlayers; ++number) games.emplace_back(gameServer.url(), number);
    std::optional<Siege> siege;
    if (siegeConnections > 0) siege.emplace(gameServer.port(), "127.0.0.1", siegeConnections, kSiegeByteEvery);

    for ([[maybe_unused]] const auto run : state) {
        const auto start = Steady::now() + 500ms;
        std::vector<std::jthread> players;
        for (SimulatedGame& game : games) players.emplace_back([&game, start] { game.play(start); });
    }

    std::vector<double> times;
    std::set<int> rooms;
    int failures = 0;
    int lateUploads = 0;
    for (const SimulatedGame& game : games) {
        times.insert(times.end(), game.milliseconds.begin(), game.milliseconds.end());
        rooms.insert(game.room);
        failures += game.failures;
        lateUploads += game.lateUploads;
    }
    std::ranges::sort(times);
    state.counters["rooms"] = static_cast<double>(rooms.size());
    state.counters["requests"] = static_cast<double>(times.size());
    state.counters["failed"] = failures;
    state.counters["late_uploads"] = lateUploads;
    state.counters["p50_ms"] = times[times.size() / 2];
    state.counters["p99_ms"] = times[times.size() * 99 / 100];
    state.counters["max_ms"] = times.back();
    if (siege) {
        state.counters["siege_refused"] = siege->refused();
        state.counters["siege_cut_off"] = siege->closed();
    }
}

void fullHouse(benchmark::State& state) {
    play(state, 0);
}

void fullHouseUnderSiege(benchmark::State& state) {
    play(state, kSiege);
}

BENCHMARK(fullHouse)->Iterations(1)->UseRealTime()->MeasureProcessCPUTime()->Unit(benchmark::kSecond);
BENCHMARK(fullHouseUnderSiege)->Iterations(1)->UseRealTime()->MeasureProcessCPUTime()->Unit(benchmark::kSecond);

}  // namespace
