/*
 * Plays a bonus scene through the driver and notes what it shows. A callback scheduled on the
 * scene's root reads the visible labels into the shared record, while move() chooses one gesture
 * from the pictures it finds and playToEnd() repeats that until another scene runs. The count of
 * moves also picks among equal choices, so play varies but can be repeated exactly.
 */
#include "tests/support/BonusPlayer.h"

#include <numeric>
#include <set>
#include <stdexcept>

#include "engine/Engine.h"

using namespace engine;

namespace {

/// Several game minutes.
constexpr std::size_t kMostMoves = 1000;

// Spaces have to go first, since stod stops at them: "12 500" would give 12 instead of 12500. Text
// that does not start with a number makes it throw.
double amountOf(const Label& label) {
    std::string digits = label.text();
    std::erase(digits, ' ');
    return std::stod(digits);
}

}  // namespace

double BonusPlayer::Seen::sumOfPrizes() const {
    return std::accumulate(prizes.begin(), prizes.end(), 0.0);
}

BonusPlayer::BonusPlayer(drive::Driver& driver) : game(driver), scene(director().runningScene()) {
    Node& root = *director().runningScene();
    // A label on a picture is the win panel's; any other is a rising prize.
    root.schedule("BonusPlayer", 0, [&root, seen = record, known = std::set<NodePtr>()]() mutable {
        root.forEachVisible([&](Node& node) {
            const auto* label = dynamic_cast<Label*>(&node);
            if (!label) return;
            // The total is overwritten at each look, but a prize is noted once, with its amount
            // when first seen. The set shares ownership of the labels, so a later label cannot get
            // the address of a counted one and be missed.
            if (dynamic_cast<Sprite*>(node.parent())) {
                seen->total = amountOf(*label);
            } else if (known.insert(node.shared_from_this()).second) {
                seen->prizes.push_back(amountOf(*label));
            }
        });
        // Reads the last character of the picture's name as one digit: a name that ends in "x3"
        // gives 3.
        for (const SpritePtr& picture : sprites("bgame8_x")) seen->multiplier = picture->frame()->name.back() - '0';
    });
}

bool BonusPlayer::isPlaying() const {
    return director().runningScene() == scene.lock();
}

std::vector<SpritePtr> BonusPlayer::sprites(std::string_view name) {
    std::vector<SpritePtr> found;
    director().runningScene()->forEachVisible([&](Node& node) {
        const auto* sprite = dynamic_cast<Sprite*>(&node);
        if (!sprite || !sprite->hasPicture() || sprite->frame()->name.find(name) == std::string::npos) return;
        if (node.drawnOpacity() > 0) found.push_back(std::static_pointer_cast<Sprite>(node.shared_from_this()));
    });
    return found;
}

Vec2 BonusPlayer::middleOf(const NodePtr& node) {
    return node->convertToWorld(node->contentSize().center());
}

void BonusPlayer::move() {
    ++moves;
    const Rect window({}, director().winSize());
    if (const auto seahorses = sprites("seahorze"); !seahorses.empty()) {
        const Vec2 seahorse = middleOf(anyOf(seahorses));
        // A seahorse whose middle is outside the window cannot be touched, so this move just lets
        // time pass.
        if (window.contains(seahorse)) game.drag(seahorse, middleOf(anyOf(sprites("bgame_oyster"))), 0.1);
    } else if (const auto stones = sprites("bg1_stone"); !stones.empty()) {
        const SpritePtr grid = sprites("bg1_grid").front();
        // Columns repeat every 4 moves and rows every 5, so 20 moves in a row reach all 8 cells.
        // Move 6 aims at 0.625 of the width and 0.25 of the height.
        const Vec2 cell =
            grid->contentSize().at(0.125f + 0.25f * static_cast<float>(moves % 4), moves % 5 < 2 ? 0.25f : 0.75f);
        game.drag(middleOf(anyOf(stones)), grid->convertToWorld(cell), 0.1);
    } else if (const auto buttons = drive::reachableButtons(); !buttons.empty()) {
        game.tap(anyOf(buttons).at);
    }
    game.wait(0.2);
}

void BonusPlayer::playToEnd() {
    while (isPlaying()) {
        if (moves > kMostMoves) throw std::runtime_error(drive::runningSceneName() + " does not end");
        move();
    }
}
