/*
 * Runs the engine's HTTP client against a real server on the loopback interface and checks order,
 * ownership, size limits, side-by-side transfers and time limits. The fixture starts the server on
 * a thread of its own, whose handlers note what they hear under a mutex. Answers take a second
 * path: the client keeps them until a test calls deliver(), which runs the callbacks. A test
 * therefore sends, waits for the client or the server, delivers, and then compares what was heard
 * with what was answered.
 */
#include "engine/net/Http.h"

#include <gmock/gmock.h>
#include <httplib.h>

#include <map>

using testing::ElementsAre;

namespace {

using namespace std::chrono_literals;
using Steady = std::chrono::steady_clock;

class Http : public testing::Test {
protected:
    Http() {
        // Holds the answer back until the test ends, with nothing sent before it.
        peer.Get("/hold/(.*)", [this](const httplib::Request& request, httplib::Response& response) {
            // The wait lets go of the mutex while it blocks, so other handlers and heardOf() can
            // go on while answers are held. The name is noted first, which lets a test count
            // requests that have no answer yet.
            std::unique_lock lock(mutex);
            heard.push_back(request.matches[1]);
            released.wait(lock, [this] { return ending; });
            response.set_content("late", "text/plain");
        });
        // Begins the answer after a pause, or pauses in its midst, or sends a byte every half second.
        peer.Get("/(late|pause|trickle)", [](const httplib::Request& request, httplib::Response& response) {
            const std::string how = request.matches[1];
            if (how == "late") std::this_thread::sleep_for(1s);
            response.set_chunked_content_provider("text/plain", [how](std::size_t sent, httplib::DataSink& sink) {
                // The count is of bytes already sent, so "pause" stops once, after the first byte.
                // "trickle" sleeps before each of its ten bytes and so needs about 5 s in all.
                if (how == "trickle" || (how == "pause" && sent == 1))
                    std::this_thread::sleep_for(how == "pause" ? 1s : 500ms);
                sink.write("x", 1);
                if (sent == 9) sink.done();
                return true;
            });
        });
        peer.Get("/say/(.*)", [this](const httplib::Request& request, httplib::Response& response) {
            // Sleeps before the name is noted and outside the lock, so a later request sent too
            // early would be heard ahead of this one.
            if (request.matches[1] == "slow") std::this_thread::sleep_for(std::chrono::milliseconds(50));
            const std::lock_guard lock(mutex);
            heard.push_back(request.matches[1]);
            response.set_content(request.matches[1], "text/plain");
        });
        peer.Get("/bytes/(\\d+)(/chunked)?", [](const httplib::Request& request, httplib::Response& response) {
            const std::string body(std::stoul(request.matches[1]), 'x');
            // A plain body goes out with its length in the header; the chunked one below gives no
            // length, so the client can find its size only by counting what arrives.
            if (!request.matches[2].matched) return response.set_content(body, "text/plain");
            response.set_chunked_content_provider("text/plain", [body](std::size_t, httplib::DataSink& sink) {
                for (std::size_t at = 0; at < body.size(); at += 1000) sink.write(body.data() + at, 1000);
                sink.done();
                return true;
            });
        });
        peer.Get("/local",
                 [](const auto&, httplib::Response& response) { response.set_redirect("file:///etc/hostname"); });
        // Binding comes before the thread starts, so the port is known and the origin complete
        // before any test uses it.
        origin = "http://127.0.0.1:" + std::to_string(peer.bind_to_any_port("127.0.0.1"));
        listener = std::thread([this] { peer.listen_after_bind(); });
        while (!peer.is_running()) std::this_thread::yield();
    }

    ~Http() override {
        {
            // The flag is set and announced before the server stops, since a handler still waiting
            // in /hold would otherwise keep the join from ending. WhatIsQueuedAtExitStillLeaves
            // has already shut the client down by now, so shutDown() has to bear a second call.
            const std::lock_guard lock(mutex);
            ending = true;
        }
        released.notify_all();
        client.shutDown();
        peer.stop();
        listener.join();
    }

    void ask(const std::string& url, std::weak_ptr<const void> owner = {}, bool sideBySide = false) {
        // An empty owner means that nobody needs to live for the answer to count. It differs from
        // an owner that has died, although a weak_ptr calls both expired. The callback copies the
        // URL because it runs after this call has returned.
        client.send({.url = url,
                     .onResponse =
                         [this, url](const engine::HttpResponse& response) {
                             answers.push_back(response.body);
                             answered.push_back(url);
                         },
                     .owner = std::move(owner),
                     .sideBySide = sideBySide});
    }

    /// How many requests of this name the peer has heard so far.
    std::size_t heardOf(std::string_view prefix) {
        const std::lock_guard lock(mutex);
        return std::ranges::count_if(heard, [prefix](const std::string& name) { return name.starts_with(prefix); });
    }

    /// Waits, in real time, until the peer has heard so many requests of this name.
    bool waitToHear(std::string_view prefix, std::size_t count, std::chrono::milliseconds atMost) {
        for (const Steady::time_point end = Steady::now() + atMost; Steady::now() < end;) {
            if (heardOf(prefix) >= count) return true;
            std::this_thread::sleep_for(5ms);
        }
        // Looks once more after the deadline, so that a request heard during the last sleep still
        // counts.
        return heardOf(prefix) >= count;
    }

    httplib::Server peer;
    std::thread listener;
    std::string origin;
    std::mutex mutex;
    std::condition_variable released;
    bool ending = false;
    // Guarded by the mutex while handlers may run. Tests read it bare only after waitUntilIdle()
    // or shutDown().
    std::vector<std::string> heard;
    std::vector<std::string> answers;
    std::vector<std::string> answered;
    engine::HttpClient client;
};

TEST_F(Http, RequestsKeepTheirOrderAndOnlyOwnersThatLiveAreAnswered) {
    const auto living = std::make_shared<int>();
    ask(origin + "/say/slow", living);
    // This owner dies at the end of the statement. The request is still sent, but its callback
    // must not run.
    ask(origin + "/say/orphan", std::make_shared<int>());
    ask(origin + "/say/quick");
    client.waitUntilIdle();
    EXPECT_THAT(heard, ElementsAre("slow", "orphan", "quick"));
    EXPECT_THAT(answers, ElementsAre());
    client.deliver();
    EXPECT_THAT(answers, ElementsAre("slow", "quick"));
}

TEST_F(Http, EveryFailureIsAnsweredWithAnEmptyBody) {
    for (const std::string& url : {origin + "/nowhere", origin + "/local", std::string("file:///etc/hostname"),
                                   std::string("http://127.0.0.1:1/"), std::string()}) {
        ask(url);
    }
    client.waitUntilIdle();
    client.deliver();
    // Five empty strings also prove that each callback ran exactly once.
    EXPECT_EQ(answers, std::vector<std::string>(5));
}

TEST_F(Http, ABodyOverItsLimitIsRefusedWhetherItsLengthIsAnnouncedOrNot) {
    const struct {
        std::string path;
        bool ok;
    } cases[]{
        {"/bytes/4000", true},      {"/bytes/4000/chunked", true},  {"/bytes/4001", false},
        {"/bytes/50000000", false}, {"/bytes/5000/chunked", false}, {"/bytes/50000000/chunked", false},
    };
    // The callbacks hold references into the array of cases, which stays alive until deliver() has
    // run them. The limit is inclusive: 4000 bytes pass and 4001 fail.
    for (const auto& [path, ok] : cases) {
        client.send({.url = origin + path,
                     .onResponse =
                         [&](const engine::HttpResponse& response) {
                             EXPECT_EQ(response.ok, ok) << path;
                             EXPECT_EQ(response.body.size(), ok ? 4000 : 0) << path;
                         },
                     .maxBodyBytes = 4000});
    }
    client.waitUntilIdle();
    client.deliver();
}

TEST_F(Http, WhatIsQueuedAtExitStillLeaves) {
    client.send({origin + "/say/slow"});
    client.send({origin + "/say/goodbye"});
    client.shutDown();
    EXPECT_THAT(heard, ElementsAre("slow", "goodbye"));
}

TEST_F(Http, NoRequestWaitsBehindSlowPicturesAndNoneIsSentOnceTheyAreUnwanted) {
    auto list = std::make_shared<int>();
    for (int row = 0; row < 12; ++row) ask(origin + "/hold/picture" + std::to_string(row), list, true);
    // Not side by side, so it must get through while held pictures fill those lanes.
    ask(origin + "/say/bank");
    ASSERT_TRUE(waitToHear("bank", 1, 1s));
    ASSERT_TRUE(waitToHear("picture", engine::HttpClient::kSideBySideTransfers, 1s));

    // The pictures under way are stopped, so that the next download finds a free lane; the queued ones never leave.
    list.reset();
    const auto another = std::make_shared<int>();
    ask(origin + "/say/next", another, true);
    EXPECT_TRUE(waitToHear("next", 1, 3s));
    ask(origin + "/say/gift");
    EXPECT_TRUE(waitToHear("gift", 1, 1s));
    // Gives a queued picture time to leave by mistake before the count is checked.
    std::this_thread::sleep_for(1s);
    EXPECT_EQ(heardOf("picture"), engine::HttpClient::kSideBySideTransfers);
    client.deliver();
    // Unordered, because "next" travels side by side while the other two do not.
    EXPECT_THAT(answers, testing::UnorderedElementsAre("bank", "next", "gift"));
}

TEST_F(Http, AnAnswerMayBeginLateOrPauseButLongSilenceAndTheDeadlineStillEndIt) {
    // Each case meets these limits differently. "/late" and "/pause" are silent for 1 s, under the
    // 2 s allowed. "/hold/silence" sends nothing and ends at 2 s. "/trickle" is never silent for
    // long, but its 5 s overrun the 4 s of patience.
    client.setLimits({.patience = 4s, .connecting = 1s, .silence = 2s});
    const struct {
        std::string path;
        bool ok;
        std::chrono::milliseconds atLeast, atMost;
    } cases[]{
        {"/late", true, 1000ms, 1900ms},
        {"/pause", true, 1000ms, 1900ms},
        {"/hold/silence", false, 2000ms, 3000ms},
        {"/trickle", false, 4000ms, 4900ms},
    };
    const Steady::time_point sent = Steady::now();
    std::map<std::string, std::pair<bool, std::chrono::milliseconds>> endings;
    for (const auto& which : cases) {
        client.send({.url = origin + which.path,
                     .onResponse =
                         [&, path = which.path](const engine::HttpResponse& response) {
                             endings[path] = {response.ok, std::chrono::duration_cast<std::chrono::milliseconds>(
                                                               Steady::now() - sent)};
                         },
                     .owner = {},
                     .sideBySide = true});
    }
    // Delivers every 5 ms, so the times noted lag little behind the real endings. The 10 s bound
    // turns a missing answer into a failure instead of a hang.
    while (endings.size() < std::size(cases) && Steady::now() < sent + 10s) {
        client.deliver();
        std::this_thread::sleep_for(5ms);
    }
    for (const auto& [path, ok, atLeast, atMost] : cases) {
        // Must come before the lookups below, as indexing the map would insert an empty entry for
        // a missing path.
        ASSERT_TRUE(endings.contains(path)) << path;
        EXPECT_EQ(endings[path].first, ok) << path;
        EXPECT_GE(endings[path].second, atLeast) << path;
        EXPECT_LE(endings[path].second, atMost) << path;
    }
}

}  // namespace
