#include "engine/draw/Background.h"

#include <algorithm>
#include <deque>
#include <future>
#include <semaphore>

#include "engine/draw/Image.h"

namespace engine {
namespace {

/// A large picture takes several times its room while it is decoded and shrunk.
constexpr int kAtOnce = 3;
/// What is handed back usually shows a picture, whose upload also takes its time.
constexpr int kDeliveredPerTick = 4;

struct Job {
    std::future<std::function<void()>> result;
    std::weak_ptr<const void> owner;
};

/// Only the main thread touches the list; the workers only fill their futures.
std::deque<Job>& jobs() {
    // Never destroyed, so that no worker is waited for after the end of main.
    static auto& list = *new std::deque<Job>;
    return list;
}

bool isFinished(const Job& job) {
    return job.result.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

/// Takes the work by value, so that what it holds, such as a large download, goes as soon as it has run.
std::function<void()> runInTurn(std::function<std::function<void()>()> work) {
    static std::counting_semaphore<> turns(kAtOnce);
    turns.acquire();
    std::function<void()> then;
    try {
        then = work();
    } catch (...) {
        then = {};
    }
    work = {};
    turns.release();
    // Each work has a thread of its own, which ends now.
    Image::forgetThreadState();
    return then;
}

}  // namespace

void inBackground(std::function<std::function<void()>()> work, std::weak_ptr<const void> owner) {
    jobs().push_back({std::async(std::launch::async, runInTurn, std::move(work)), std::move(owner)});
}

void deliverBackground() {
    for (int left = kDeliveredPerTick; left > 0 && !jobs().empty() && isFinished(jobs().front()); --left) {
        Job job = std::move(jobs().front());
        jobs().pop_front();
        const std::function<void()> then = job.result.get();
        const auto keepAlive = job.owner.lock();
        if (then && keepAlive) then();
    }
}

void waitForBackground() {
    for (const Job& job : jobs()) job.result.wait();
}

void dropBackground() {
    waitForBackground();
    jobs().clear();
}

}  // namespace engine
