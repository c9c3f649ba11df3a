/*
 * Gathers what the running game shows at this moment: the scene's name, the visible texts, the
 * buttons a tap would reach and a few values of the game record. look puts these together afresh
 * on each call and keeps nothing between calls. Buttons depend on order: the live items are taken
 * as running from front to back, so an item counts as covered only by those before it.
 */
#include "tools/drive/Look.h"

#include <cxxabi.h>
#include <fmt/core.h>

#include <algorithm>
#include <optional>
#include <span>

#include "core/GameData.h"
#include "engine/app/Log.h"
#include "engine/draw/Texture.h"
#include "engine/input/Input.h"
#include "engine/nodes/Label.h"
#include "engine/scene/Director.h"

namespace drive {
namespace {

using engine::MenuItemPtr;
using engine::Vec2;

std::string classNameOf(const engine::Node& node) {
    // __cxa_demangle returns memory from malloc, hence std::free. Only the part after the last
    // colon is kept, so a::Table gives Table; without a colon rfind gives npos, and npos + 1 is 0,
    // which keeps the whole name.
    const std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(typeid(node).name(), nullptr, nullptr, nullptr), std::free);
    const std::string_view name = demangled.get();
    return std::string(name.substr(name.rfind(':') + 1));
}

/// Tries the item's centre first, then a grid that spreads to its edges.
std::optional<Vec2> uncoveredPoint(const engine::MenuItem& item, std::span<const MenuItemPtr> above) {
    constexpr std::array kFractions{0.5f, 0.35f, 0.65f, 0.2f, 0.8f, 0.08f, 0.92f, 0.02f, 0.98f};
    const engine::Rect window{{}, engine::director().winSize()};
    for (const float up : kFractions) {
        for (const float across : kFractions) {
            const Vec2 exact = item.convertToWorld(item.contentSize().at(across, up));
            // The rounded point is the one tested, since rounding can push it off a narrow item:
            // 10.6 becomes 11, past an edge at 10.9.
            const Vec2 point{std::round(exact.x), std::round(exact.y)};
            const auto covers = [point](const MenuItemPtr& other) { return other->containsWorldPoint(point); };
            if (window.contains(point) && item.containsWorldPoint(point) && std::ranges::none_of(above, covers))
                return point;
        }
    }
    return std::nullopt;
}

std::vector<std::string> visibleTexts() {
    std::vector<std::string> texts;
    if (const engine::ScenePtr scene = engine::director().runningScene()) {
        scene->forEachVisible([&texts](engine::Node& node) {
            const auto* label = dynamic_cast<const engine::Label*>(&node);
            if (label && !label->text().empty() && label->drawnOpacity() > 0) texts.push_back(label->text());
        });
    }
    return texts;
}

}  // namespace

std::string runningSceneName() {
    const engine::ScenePtr scene = engine::director().runningScene();
    if (!scene) return {};
    // A plain scene is only the holder of a screen.
    if (const engine::Scene& running = *scene; typeid(running) != typeid(engine::Scene)) return classNameOf(running);
    for (const engine::NodePtr& child : scene->children()) {
        const engine::Node& node = *child;
        // The prefix is how the Itanium ABI mangles names inside the namespace engine: N for
        // nested, 6 for the length. The first child of a type from elsewhere names the screen; if
        // there is none, the holder's own class does.
        if (!std::string_view(typeid(node).name()).starts_with("N6engine")) return classNameOf(node);
    }
    return classNameOf(*scene);
}

std::string stalledSceneChange(int seconds) {
    constexpr std::size_t kPicturesNamed = 6;
    std::string said = fmt::format("the change to {} has not ended in {} s", runningSceneName(), seconds);
    const std::vector<std::string> pictures = engine::Texture::awaitedNames();
    if (pictures.empty()) return said;
    said += ", and waits for the pictures ";
    for (std::size_t index = 0; index < std::min(pictures.size(), kPicturesNamed); ++index)
        said += (index > 0 ? ", " : "") + pictures[index];
    // With 8 pictures awaited, six are named and "and 2 more" follows.
    if (pictures.size() > kPicturesNamed) said += fmt::format(" and {} more", pictures.size() - kPicturesNamed);
    return said;
}

std::vector<Look::Button> reachableButtons() {
    const std::vector<MenuItemPtr> items = engine::input().liveItems();
    std::vector<Look::Button> buttons;
    for (std::size_t index = 0; index < items.size(); ++index) {
        // The first item has nothing above it. An item with no free point is left out.
        if (const auto point = uncoveredPoint(*items[index], std::span(items).first(index))) {
            buttons.push_back({items[index]->name(), *point});
        }
    }
    return buttons;
}

Look look() {
    // The values must stand in the order in which Look declares its members.
    return {runningSceneName(), _cData->z_value,    static_cast<int>(_cData->slotState),
            visibleTexts(),     reachableButtons(), engine::missingAssets()};
}

}  // namespace drive
