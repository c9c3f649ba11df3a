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

TEST_F(Http, WhatIsQueuedAtExitStillLeaves) {
    client.send({origin + "/say/slow"});
    client.send({origin + "/say/goodbye"});
    client.shutDown();
    EXPECT_THAT(heard, ElementsAre("slow", "goodbye"));
}

}  // namespace
