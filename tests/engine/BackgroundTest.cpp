#include <atomic>
#include <thread>

#include "engine/draw/Background.h"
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
    leaving.reset();
    waitForBackground();
    tick(2);
    EXPECT_THAT(handedBack, ElementsAre(1, 2, 5));
    EXPECT_EQ(onWorkers, 5);
}

}  // namespace
