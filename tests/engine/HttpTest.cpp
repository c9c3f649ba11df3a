#include "engine/net/Http.h"

#include <gmock/gmock.h>
#include <httplib.h>

using testing::ElementsAre;

namespace {

class Http : public testing::Test {
protected:
    Http() {
        peer.Get("/say/(.*)", [this](const httplib::Request& request, httplib::Response& response) {
            if (request.matches[1] == "slow") std::this_thread::sleep_for(std::chrono::milliseconds(50));
            const std::lock_guard lock(mutex);
            heard.push_back(request.matches[1]);
            response.set_content(request.matches[1], "text/plain");
        });
        peer.Get("/bytes/(\\d+)(/chunked)?", [](const httplib::Request& request, httplib::Response& response) {
            const std::string body(std::stoul(request.matches[1]), 'x');
            if (!request.matches[2].matched) return response.set_content(body, "text/plain");
            response.set_chunked_content_provider("text/plain", [body](std::size_t, httplib::DataSink& sink) {
                for (std::size_t at = 0; at < body.size(); at += 1000) sink.write(body.data() + at, 1000);
                sink.done();
                return true;
            });
        });
        peer.Get("/local",
                 [](const auto&, httplib::Response& response) { response.set_redirect("file:///etc/hostname"); });
        origin = "http://127.0.0.1:" + std::to_string(peer.bind_to_any_port("127.0.0.1"));
        listener = std::thread([this] { peer.listen_after_bind(); });
        while (!peer.is_running()) std::this_thread::yield();
    }

    ~Http() override {
        client.shutDown();
        peer.stop();
        listener.join();
    }

    void ask(const std::string& url, std::weak_ptr<const void> owner = {}) {
        client.send({url,
                     {},
                     [this](const engine::HttpResponse& response) { answers.push_back(response.body); },
                     std::move(owner)});
    }

    httplib::Server peer;
    std::thread listener;
    std::string origin;
    std::mutex mutex;
    std::vector<std::string> heard;
    std::vector<std::string> answers;
    engine::HttpClient client;
};

TEST_F(Http, RequestsKeepTheirOrderAndOnlyOwnersThatLiveAreAnswered) {
    const auto living = std::make_shared<int>();
    ask(origin + "/say/slow", living);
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

}  // namespace
