/*
 * Hands work to other threads and checks what comes back. A job runs on a worker and returns a
 * function, which is then run on the main thread, unless the owner given with the job has gone by
 * then. Both tests wait for the workers and then tick before they look at the results.
 */
#include <atomic>
#include <thread>

#include "engine/draw/Background.h"
#include "engine/draw/Image.h"
#include "tests/engine/Stage.h"

using namespace engine;
using testing::ElementsAre;

namespace {

class Background : public Stage {};

TEST_F(Background, WorkIsHandedBackInOrderOnTheMainThreadAndNeverToAnOwnerThatHasGone) {
    const std::thread::id main = std::this_thread::get_id();
    std::vector<int> handedBack;
    std::atomic<int> onWorkers = 0;
    auto owner = std::make_shared<int>();
    auto leaving = std::make_shared<int>();
    const auto give = [&](int value, const std::shared_ptr<int>& from) {
        inBackground(
            [&, value] {
                // Counted before the throw, so that job 4, which fails, is among the five.
                onWorkers += std::this_thread::get_id() != main;
                std::this_thread::sleep_for(std::chrono::milliseconds(value == 1 ? 30 : 0));
                if (value == 4) throw std::runtime_error("no picture");
                return std::function<void()>([&handedBack, &main, value] {
                    EXPECT_EQ(std::this_thread::get_id(), main);
                    handedBack.push_back(value);
                });
            },
            from);
    };
    // The first finishes last, and still comes first.
    for (const int value : {1, 2, 3, 4, 5}) give(value, value == 3 ? leaving : owner);
    // Job 3 loses its owner before the main thread has ticked, so its result is dropped, while its
    // work still counts in onWorkers.
    leaving.reset();
    waitForBackground();
    tick(2);
    EXPECT_THAT(handedBack, ElementsAre(1, 2, 5));
    EXPECT_EQ(onWorkers, 5);
}

TEST_F(Background, APictureThatFailsToDecodeOnAWorkerGivesNothingAndLeavesNothingBehind) {
    // The header is sound and the pixels are cut short. The sanitizers see what the decoder keeps for each worker.
    const std::string cut = plain(4, 4, {1, 2, 3, 255}).encodePng().substr(0, 41);
    // A PNG's signature takes 8 bytes and its IHDR chunk 25, so the 41 bytes kept reach just into
    // the next chunk.
    ASSERT_TRUE(Image::decodeHeader(cut));
    std::vector<bool> decoded;
    const auto owner = std::make_shared<int>();
    for (int times = 0; times < 3; ++times) {
        inBackground(
            [cut, &decoded] {
                const bool ok = Image::decode(cut).has_value();
                return std::function<void()>([&decoded, ok] { decoded.push_back(ok); });
            },
            owner);
    }
    waitForBackground();
    tick();
    EXPECT_THAT(decoded, ElementsAre(false, false, false));
}

}  // namespace
