#include "host/desktop/DesktopGame.h"

#include <fmt/core.h>
#include <malloc.h>
#include <sys/mman.h>

#include <mutex>

#include "core/AppDelegate.h"
#include "core/HostCallbacks.h"
#include "engine/app/Log.h"
#include "engine/files/Files.h"
#include "server/DamagedData.h"

namespace host {
namespace {

/// A server may be named with or without the game's path.
std::string originOf(std::string url) {
    while (url.ends_with('/')) url.pop_back();
    if (url.ends_with(Settings::kGamePath)) url.resize(url.size() - Settings::kGamePath.size());
    return url;
}

/// Each picture passes through three large buffers on its way to the screen, and touching fresh memory page by page
/// took twice as long as decoding it. So all threads share one heap, of huge pages, which keeps what is freed: handing
/// free pages back to the kernel twice a second made the next pictures touch them afresh, and a change of scene then
/// stalled 20 to 55 ms where it now takes at most 20, for 30 to 60 MB more at the peak.
void keepHeapWarm() {
#ifdef __GLIBC__
    constexpr int kReserve = 512 << 20;
    constexpr std::size_t kHugePage = 2 << 20;
    mallopt(M_ARENA_MAX, 1);
    mallopt(M_MMAP_MAX, 0);
    // Only address space: the pages come when they are used.
    const std::unique_ptr<void, decltype(&std::free)> reserve(std::aligned_alloc(kHugePage, kReserve), std::free);
    if (reserve) madvise(reserve.get(), kReserve, MADV_HUGEPAGE);
    // Lies above the reserve and is never touched. A heap that shrank would grow back with small pages.
    [[maybe_unused]] static void* const volatile ceiling = std::malloc(kReserve / 4);
#endif
}

std::string existingAssetDir() {
    const std::filesystem::path folder = assetDir();
    if (!std::filesystem::is_directory(folder)) {
        throw std::runtime_error(fmt::format("the game's pictures and sounds are not in \"{}\"", folder.string()));
    }
    return folder;
}

}  // namespace

DesktopGame::DesktopGame(HostSettings hostSettings, engine::Window::Mode mode,
                         server::GameServer::Options serverOptions)
    : _settings(std::move(hostSettings)),
      _services(_settings, [this](std::function<void()> task) { _runtime.post(std::move(task)); }),
      _runtime({existingAssetDir(), _settings.dataDir, "Zarnova Slot", _settings.size, mode}) {
    static std::once_flag tuned;
    std::call_once(tuned, keepHeapWarm);
    if (_settings.server.empty()) {
        serverOptions.dataDir = _settings.dataDir / "server";
        serverOptions.applicationId = _settings.game.dataServiceAppId;
        serverOptions.restKey = _settings.game.dataServiceRestKey;
        _settings.server = startServer(serverOptions).url();
    }
    _settings.server = originOf(_settings.server);
    settings = _settings.game.completedFor(_settings.server);
    engine::attachHostBridge(&_services);
}

DesktopGame::~DesktopGame() {
    if (_application) HostCallbacks::pauseGame();
    engine::attachHostBridge(nullptr);
}

const server::GameServer& DesktopGame::startServer(const server::GameServer::Options& options) {
    try {
        return _server.emplace(options);
    } catch (const server::DamagedData& damage) {
        // Coins and levels are in the save, so the game can go on with new rankings and friends.
        const std::string kept = engine::nameForDamaged(options.dataDir);
        std::filesystem::rename(options.dataDir, kept);
        engine::logError("{}. Rankings and friends begin anew; the old folder is kept as \"{}\".", damage.what(), kept);
        return _server.emplace(options);
    }
}

void DesktopGame::launch() {
    _application = std::make_unique<AppDelegate>();
    if (!_runtime.launch(*_application)) throw std::runtime_error("the game did not start");
}

}  // namespace host
