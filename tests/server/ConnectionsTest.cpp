// One client must not take the server from the others, and nothing that a client sends is dropped unseen.

#include <gmock/gmock.h>
#include <poll.h>
#include <sys/resource.h>
#include <unistd.h>

#include <optional>
#include <regex>

#include "server/http/HttpListener.h"
#include "tests/server/Crowd.h"
#include "tests/server/Served.h"

using namespace testing;
using namespace std::chrono_literals;

namespace {

using Steady = std::chrono::steady_clock;

constexpr const char* kBusy = "HTTP/1.1 503 Service Unavailable";

/// A listener whose answers name the path that they answer, as "<path>".
class Listener : public Test {
protected:
    void listen(const server::HttpLimits& limits) {
        listener.emplace(
            "127.0.0.1", 0,
            [](const httplib::Request& request, httplib::Response& response) {
                response.set_content('<' + request.path + '>', "text/plain");
            },
            limits);
    }

    int connect(const std::string& from = "127.0.0.2") {
        const int made = connectFrom(from, listener->port());
        sockets.push_back(made);
        return made;
    }

    /// A connection that has been answered once, so that it holds a place.
    int hold(const std::string& from) {
        const int made = connect(from);
        sendAll(made, "GET /held HTTP/1.1\r\nHost: x\r\n\r\n");
        EXPECT_THAT(readAnswer(made, 1s), HasSubstr("</held>"));
        return made;
    }

    void drop(int socket) {
        ::close(socket);
        std::erase(sockets, socket);
    }

    ~Listener() override {
        for (const int socket : sockets) ::close(socket);
    }

    std::optional<server::HttpListener> listener;
    std::vector<int> sockets;
};

std::vector<std::string> answeredPaths(const std::string& answers) {
    std::vector<std::string> paths;
    const std::regex path("<([^>]*)>");
    for (auto match = std::sregex_iterator(answers.begin(), answers.end(), path); match != std::sregex_iterator();
         ++match) {
        paths.push_back((*match)[1]);
    }
    return paths;
}

double secondsSince(Steady::time_point start) {
    return std::chrono::duration<double>(Steady::now() - start).count();
}

TEST_F(Listener, AnswersRequestsSentTogetherEachInTurn) {
    listen({});
    struct Case {
        std::string sent;
        std::vector<std::string> answered;
    };
    for (const auto& [sent, answered] : {
             Case{"GET /a HTTP/1.1\r\nHost: x\r\n\r\nGET /b HTTP/1.1\r\nHost: x\r\n\r\n"
                  "GET /c HTTP/1.1\r\nHost: x\r\nConnection: close\r\n\r\n",
                  {"/a", "/b", "/c"}},
             // Many more than fit in one read of the socket.
             Case{[] {
                      std::string many;
                      for (int n = 0; n < 199; ++n) many += fmt::format("GET /{} HTTP/1.1\r\nHost: x\r\n\r\n", n);
                      return many + "GET /last HTTP/1.0\r\n\r\n";
                  }(),
                  [] {
                      std::vector<std::string> paths;
                      for (int n = 0; n < 199; ++n) paths.push_back(fmt::format("/{}", n));
                      paths.emplace_back("/last");
                      return paths;
                  }()},
             // The body of a GET is not read, so it must not pass for the next request.
             Case{"GET /d HTTP/1.1\r\nHost: x\r\nContent-Length: 35\r\n\r\nGET /smuggled HTTP/1.1\r\nHost: x\r\n\r\n",
                  {"/d"}},
             Case{"POST /e HTTP/1.1\r\nHost: x\r\nTransfer-Encoding: chunked\r\n\r\n5\r\nGET /\r\n0\r\n\r\n", {}},
         }) {
        const int socket = connect();
        sendAll(socket, sent);
        // Each ends with the server closing the connection, long before the patience runs out.
        const auto start = Steady::now();
        const std::string answers = readAll(socket, 5s);
        EXPECT_LT(secondsSince(start), 1);
        EXPECT_EQ(answeredPaths(answers), answered) << sent.substr(0, 80);
    }
}

/// The socket on which the process listens at that port.
int listeningSocket(int port) {
    constexpr int kMostDescriptors = 4096;
    for (int socket = 0; socket < kMostDescriptors; ++socket) {
        sockaddr_in address{};
        socklen_t length = sizeof address;
        int listening = 0;
        socklen_t flagLength = sizeof listening;
        if (getsockname(socket, reinterpret_cast<sockaddr*>(&address), &length) == 0 && address.sin_family == AF_INET &&
            ntohs(address.sin_port) == port &&
            getsockopt(socket, SOL_SOCKET, SO_ACCEPTCONN, &listening, &flagLength) == 0 && listening) {
            return socket;
        }
    }
    return -1;
}

TEST_F(Listener, ListensAgainWhenAcceptingFails) {
    listen({});
    const int held = hold("127.0.0.3");
    for (int failure = 0; failure < 2; ++failure) {
        // Accepting then fails with something other than too many open files.
        const int socket = listeningSocket(listener->port());
        ASSERT_GE(socket, 0);
        ::shutdown(socket, SHUT_RD);
        const auto start = Steady::now();
        std::string answer;
        while (answer.empty() && secondsSince(start) < 2) {
            try {
                const int fresh = connect();
                sendAll(fresh, "GET /again HTTP/1.1\r\nHost: x\r\n\r\n");
                answer = readAnswer(fresh, 200ms);
                drop(fresh);
            } catch (const std::runtime_error&) {
                // Refused while the port is bound again.
                std::this_thread::sleep_for(1ms);
            }
        }
        EXPECT_THAT(answer, HasSubstr("</again>"));
    }
    sendAll(held, "GET /still HTTP/1.1\r\nHost: x\r\n\r\n");
    EXPECT_THAT(readAnswer(held, 1s), HasSubstr("</still>")) << "a connection already taken is kept";
}

TEST_F(Listener, RefusesAtOnceWhenFullOrWhenOneAddressHasItsShare) {
    listen({.connections = 6, .connectionsPerAddress = 3});
    const auto expectRefused = [this](const std::string& from) {
        const int socket = connect(from);
        sendAll(socket, "GET /refused HTTP/1.1\r\nHost: x\r\n\r\n");
        const auto start = Steady::now();
        EXPECT_THAT(readAll(socket, 2s), StartsWith(kBusy)) << from;
        EXPECT_LT(secondsSince(start), 0.5);
    };
    for (int n = 0; n < 3; ++n) hold("127.0.0.2");
    expectRefused("127.0.0.2");
    std::vector<int> third;
    for (int n = 0; n < 3; ++n) third.push_back(hold("127.0.0.3"));
    expectRefused("127.0.0.4");
    expectRefused("127.0.0.2");

    // A place that comes free is taken again.
    drop(third.front());
    std::string answer;
    for (const auto start = Steady::now(); !answer.starts_with("HTTP/1.1 200") && secondsSince(start) < 1;) {
        const int socket = connect("127.0.0.4");
        sendAll(socket, "GET /free HTTP/1.1\r\nHost: x\r\n\r\n");
        answer = readAnswer(socket, 1s);
        if (answer.empty()) answer = readAll(socket, 1s);
    }
    EXPECT_THAT(answer, AllOf(StartsWith("HTTP/1.1 200"), HasSubstr("</free>")));
}

/// Sends `head`, all at once or a byte every `byteEvery` and then an endless header, until the server closes. Returns
/// the seconds that took, up to five.
double secondsUntilClosed(int socket, const std::string& head, std::chrono::milliseconds byteEvery) {
    const auto start = Steady::now();
    // Whatever the server has not read when it closes makes this fail.
    if (byteEvery == 0ms) ::send(socket, head.data(), head.size(), MSG_NOSIGNAL);
    for (size_t sent = 0; secondsSince(start) < 5;) {
        if (byteEvery > 0ms) ::send(socket, sent < head.size() ? &head[sent++] : "a", 1, MSG_NOSIGNAL);
        pollfd waiting{.fd = socket, .events = POLLIN};
        if (poll(&waiting, 1, static_cast<int>(std::max(byteEvery, 50ms).count())) <= 0) continue;
        // A 400 may come before the close.
        std::array<char, 4096> buffer{};
        const ssize_t received = ::recv(socket, buffer.data(), buffer.size(), MSG_DONTWAIT);
        if (received > 0) {
            EXPECT_THAT(std::string(buffer.data(), received), Not(HasSubstr("200 OK")));
        }
        if (received == 0 || (received < 0 && errno != EAGAIN)) break;
    }
    return secondsSince(start);
}

TEST_F(Listener, ClosesAConnectionThatIsIdleOrTricklesOrOverflows) {
    listen({.idle = 500ms, .request = 1s});
    struct Case {
        const char* what;
        std::string head;
        std::chrono::milliseconds byteEvery;
        double seconds;
    };
    for (const auto& [what, head, byteEvery, seconds] : {
             Case{"idle", "", 0ms, 0.5},
             Case{"a byte at a time", "GET /slow HTTP/1.1\r\nHost: x\r\nX: ", 100ms, 1},
             Case{"a header that never ends", "GET /huge HTTP/1.1\r\nX: " + std::string(300'000, 'a'), 0ms, 0},
         }) {
        const double taken = secondsUntilClosed(connect(), head, byteEvery);
        EXPECT_GE(taken, seconds - 0.05) << what;
        EXPECT_LT(taken, seconds + 0.5) << what;
    }
    // And the server goes on.
    const int socket = connect();
    sendAll(socket, "GET /after HTTP/1.1\r\nHost: x\r\n\r\n");
    EXPECT_THAT(readAnswer(socket, 1s), HasSubstr("</after>"));
}

using UnderSiege = Served;

TEST_F(UnderSiege, OneAddressWithThousandsOfConnectionsLeavesTheOthersAnsweredWithinASecond) {
    constexpr int kSiege = 2100;
    constexpr int kShare = server::HttpLimits{}.connectionsPerAddress;
    rlimit files{};
    getrlimit(RLIMIT_NOFILE, &files);
    if (files.rlim_cur < kSiege + 1000) GTEST_SKIP() << "this process may open only " << files.rlim_cur << " files";

    const Siege siege(gameServer->port(), "127.0.0.1", kSiege, 100ms);
    // Beyond its share, each is refused as soon as it comes.
    for (const auto start = Steady::now(); siege.refused() < kSiege - kShare && secondsSince(start) < 3;) {
        std::this_thread::sleep_for(10ms);
    }
    EXPECT_GE(siege.refused(), kSiege - kShare);

    httplib::Client player(gameServer->url());
    sendFrom(player, "127.0.0.2");
    player.set_keep_alive(true);
    for (int n = 0; n < 20; ++n) {
        httplib::Client newcomer(gameServer->url());
        sendFrom(newcomer, fmt::format("127.0.1.{}", n + 1));
        for (httplib::Client* client : {&player, &newcomer}) {
            client->set_connection_timeout(2);
            client->set_read_timeout(2);
            const auto start = Steady::now();
            const httplib::Result answer = client->Get(fmt::format(
                "/quellin/createUser?name=P&username=p{}&level=1&credit=1&xp=1&fb_status=0&score=0&country=FI", n));
            EXPECT_LT(secondsSince(start), 1);
            ASSERT_TRUE(answer) << n;
            EXPECT_EQ(answer->status, 200);
        }
        std::this_thread::sleep_for(50ms);
    }
}

}  // namespace
