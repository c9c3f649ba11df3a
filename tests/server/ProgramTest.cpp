/*
 * Runs the server as a process of its own and checks that its data outlives a kill, that a failed
 * start gives its reason, and that it takes more connections than 1024 open files would allow.
 * ServerProcess starts the program on a temporary folder, and Client or bare sockets then talk to
 * the url it reports. Time is real here, so the first test shortens the tourney by its arguments.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include <sys/resource.h>
#include <unistd.h>

#include <thread>

#include "tests/server/Client.h"
#include "tests/server/Crowd.h"
#include "tests/server/StoreFile.h"
#include "tests/support/ServerProcess.h"
#include "tests/support/TempFolder.h"

using namespace testing;
using namespace std::chrono_literals;

namespace {

constexpr int kOrbs = 1;

TEST(ServerProgram, KeepsPlayersRanksFriendsAndGiftsThroughAKill) {
    const TempFolder folder;
    ServerProcess first(folder.path(), {"--fill-seconds", "0", "--play-seconds", "1", "--countdown-seconds", "0"});
    Client before(first.url());
    before.befriend("ann", "bob");
    const int room = before.enter("ann", kOrbs);
    ASSERT_EQ(before.upload("ann", room, 42).flag(), 1);
    while (before.continueGame("ann", room).flag() == 1) std::this_thread::sleep_for(std::chrono::milliseconds(50));
    before.sendGift("ann", "bob", 1);
    before.sendGift("ann", "bob", 2, 750);
    const int claimed = before.gifts("bob").integer("id1");
    before.claim(claimed);
    // SIGKILL cannot be caught, so nothing is saved on the way out: what the second server knows
    // must be in the folder already. A death by signal is reported as the negative signal number.
    ASSERT_EQ(first.stop(SIGKILL), -SIGKILL);

    ServerProcess second(folder.path());
    Client after(second.url());
    EXPECT_THAT(after.ask("getFriendInfo?userId=bob").texts("name"), ElementsAre("Dear ann"));
    EXPECT_THAT(after.ranking("bob", kOrbs).integers("score"), ElementsAre(42));
    EXPECT_THAT(after.gifts("bob").integers("gift_amount"), ElementsAre(750));
    EXPECT_EQ(after.claim(claimed).integer("repeated"), 1);
    EXPECT_EQ(after.sendGift("ann", "bob", 1).flag(), 0);
    // One finished tourney of ann's has put 100 coins into her friend bob's bank, and nobody has
    // asked for them yet.
    EXPECT_EQ(after.ask("checkBank?userId=bob").integer("result"), 100);
    // Bob is known without registering again, and a game from before the kill cannot stray into his room.
    EXPECT_GT(after.ask("findRoom?id=bob&level=10&gameMode=0").integer("roomId"), room);

    // An open connection does not keep it from ending.
    EXPECT_EQ(second.stop(SIGTERM), 0);
}

TEST(ServerProgram, SaysInOneLineWhyItCannotStart) {
    const TempFolder folder;
    const ServerProcess running(folder.path() / "running");
    // Takes what follows the last colon, since an earlier one belongs to the scheme: a url ending
    // in :8080 gives 8080.
    const std::string takenPort = running.url().substr(running.url().rfind(':') + 1);
    const std::string file = folder.write("damaged/server.db", std::string(4096, 'x'));
    std::filesystem::create_directories(folder.path() / "shapeless");
    makeStore(folder.path() / "shapeless/server.db", "CREATE TABLE people (id TEXT PRIMARY KEY)");

    struct Case {
        std::string port;
        std::string dataDir;
        std::string reason;
    };
    // Port 0 lets the system choose a free one, so in all cases but the first it is the folder
    // that fails: it would lie below a plain file, is /proc, or holds a file that is no database
    // or one with a different people table.
    for (const auto& [port, dataDir, reason] : {
             Case{takenPort, folder.path() / "second", takenPort + ": Address already in use"},
             Case{"0", file + "/below", "cannot create the folder " + file},
             Case{"0", "/proc", "cannot use /proc/server.db"},
             Case{"0", folder.path() / "damaged", "not a database"},
             Case{"0", folder.path() / "shapeless", R"(its table "people" is not the server's)"},
         }) {
        ChildProcess program({ZARNOVA_BIN_DIR "/zarnova-server", "--port", port, "--data-dir", dataDir},
                             ChildProcess::Errors::WithOutput);
        ASSERT_THAT(program.readLine(), Optional(HasSubstr(reason)));
        EXPECT_EQ(program.readLine(), std::nullopt);
        EXPECT_EQ(program.wait(), EXIT_FAILURE);
    }
}

TEST(ServerProgram, TakesMoreConnectionsThanTheCommonLimitOfOpenFiles) {
    constexpr rlim_t kCommon = 1024;
    constexpr int kHeld = 1100;
    rlimit files{};
    getrlimit(RLIMIT_NOFILE, &files);
    if (files.rlim_max < 2 * kCommon) GTEST_SKIP() << "this system allows only " << files.rlim_max << " open files";
    const rlimit common{.rlim_cur = kCommon, .rlim_max = files.rlim_max};
    const rlimit most{.rlim_cur = files.rlim_max, .rlim_max = files.rlim_max};

    const TempFolder folder;
    // A child process inherits these limits, so the server has to start while the soft limit is
    // 1024. This process then raises its own, because it holds the other end of 1100 connections.
    setrlimit(RLIMIT_NOFILE, &common);
    std::optional<ServerProcess> running;
    try {
        running.emplace(folder.path());
    } catch (...) {
        setrlimit(RLIMIT_NOFILE, &files);
    }
    setrlimit(RLIMIT_NOFILE, &most);
    ASSERT_TRUE(running);
    const int port = std::stoi(running->url().substr(running->url().rfind(':') + 1));

    std::vector<int> held;
    for (int n = 0; n < kHeld; ++n) {
        // Fifty connections share an address: its last part is 1 for n = 0 to 49 and 22 for n =
        // 1099.
        held.push_back(connectFrom(fmt::format("127.0.2.{}", n / 50 + 1), port));
        sendAll(held.back(), "GET /privacy-policy HTTP/1.1\r\nHost: x\r\n\r\n");
        // The kernel can complete a connection before the server accepts it, so it takes an answer
        // to prove that the server has it.
        ASSERT_THAT(readAnswer(held.back(), 2s), StartsWith("HTTP/1.1 200")) << n;
    }
    httplib::Client newcomer(running->url());
    sendFrom(newcomer, "127.0.3.1");
    newcomer.set_read_timeout(2);
    EXPECT_EQ(newcomer.Get("/privacy-policy")->status, 200);
    for (const int socket : held) close(socket);
    // The limit belongs to the whole process and would otherwise stay raised for later tests.
    setrlimit(RLIMIT_NOFILE, &files);
}

}  // namespace
