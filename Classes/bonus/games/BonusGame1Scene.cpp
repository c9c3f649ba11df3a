/*
 * Lets the player drag stones onto cells of a grid, stage by stage. When the last stone is placed,
 * the planned codes of the stage are dealt to the covered cells and a wave uncovers the pictures.
 * The prizes are then paid one after another, and either new stones are laid out or the game ends.
 * The choice of cells does not change what is paid. `hasStone` in a cell and `placed` in a stone
 * lock them until the next stage.
 */
#include "bonus/games/BonusGame1Scene.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

#include "bonus/Motions.h"
#include "core/Audio.h"
#include "core/GameData.h"
#include "core/LocationAssets.h"
#include "core/Random.h"
#include "core/Screen.h"
#include "core/Widgets.h"
#include "engine/Engine.h"

using namespace engine;

namespace {

enum Z { kZCell = 1, kZStone = 4, kZDraggedStone, kZBubbles = 100 };

constexpr int kStoneKinds = 5;
constexpr int kColumns = 4;
constexpr int kSettleTag = 1;

/// The grid is drawn by hand, so its cells lie unevenly. Each is this far, in its own size, from the one before it;
/// the first of a row counts from the upper left cell.
constexpr Vec2 kCellSteps[]{{0, 0}, {1.02, 0}, {1.04, 0}, {1.01, 0}, {0, -0.97}, {0.955, 0}, {1.04, -0.01}, {1, 0}};
/// From the middle of the window, in widths of a stone.
constexpr float kStoneHomes[]{-1.8f, -0.5f, 0.8f};

}  // namespace

BonusGame1Scene::BonusGame1Scene() : BonusScene({.sheets = {"bg1"}, .background = "bg1_back.jpg"}) {}

double BonusGame1Scene::makePlan(double prize) {
    plan = planStages(prize, _cData->BetNow, TieBreak::First);
    return plan.plannedTotal;
}

void BonusGame1Scene::initBegin() {
    addInterfacePanel(PanelStart::InPlace);
    // The panel must exist before the call to action, which hangs from it, and the grid before the
    // stones and cells, which are placed by its size.
    addCTA("bg1_cta");
    gridSprite = addSprite("bg1_grid_big", winSize.center());
    gridSprite->setPositionY(winSize.height / 2 - 0.15f * heightOf(gridSprite));
    addParticles("bgame1_beach_sparkle.plist", winSize.center(), 0);
    addStones();
    addCells();
    surf.emplace(*this, bgScale, Vec2(bgScaleX, bgScaleY));
    pulseCTA();
    setTouchEnabled(true);
}

void BonusGame1Scene::addCells() {
    const Vec2 first = winSize.center() + gridSprite->boundingBox().size.at(-0.368f, 0.086f);
    for (int i = 0; i < std::ssize(kCellSteps); ++i) {
        // Each cell is placed from the one before, and a new row starts again from the upper left.
        // With highlights of 100x100 and the first at (300, 500), cell 1 is at (402, 500), cell 4
        // at (300, 403) and cell 5 at (395.5, 403).
        const Vec2 from = i % kColumns == 0 ? first : gameField.back().highlight->position();
        const SpritePtr highlight = addFadedSprite(fmt::format("bg1_selection{}", i + 1), from, kZCell);
        highlight->setPosition(from + highlight->boundingBox().size.at(kCellSteps[i].x, kCellSteps[i].y));
        gameField.emplace_back().highlight = highlight;
    }
}

void BonusGame1Scene::addStones() {
    playEffect(Sound::StonesNewRound);
    std::vector<int> kinds;
    // Draws again until all kinds differ, so there must be no more stones than `kStoneKinds`.
    while (kinds.size() < stones.size()) {
        const int kind = randomRounded(kStoneKinds - 1) + 1;
        if (std::ranges::count(kinds, kind) == 0) kinds.push_back(kind);
    }
    for (int i = 0; i < std::ssize(stones); ++i) {
        const SpritePtr sprite = LocationLoadSprite(bonusGameAssetPath(fmt::format("bg1_stone{}.png", kinds[i])));
        // The sprite has not been scaled yet, so the scale is applied by hand.
        const float width = sprite->contentSize().width * bgScale;
        const Vec2 home = winSize.center() + Vec2(kStoneHomes[i] * width, -0.95f * heightOf(gridSprite));
        // Replaces the whole record, so `placed` falls back to its default and the stone can be
        // dragged.
        stones[i] = {.sprite = addAt(*this, sprite, home, bgScale, kZStone), .home = home};
    }
}

void BonusGame1Scene::pulseCTA() {
    ctaSprite->run(sequence(fadeIn(0.1f), ctaPulse()));
    bubbles = addParticles("bgame1_bottom_bubbles.plist", winSize.at(0.5f, -0.005f), kZBubbles);
}

void BonusGame1Scene::fadeCTA() {
    BonusScene::fadeCTA();
    bubbles->stopEmitting();
}

bool BonusGame1Scene::onTouchBegan(const Touch& touch) {
    const auto stone = std::ranges::find_if(
        stones, [&](const Stone& each) { return each.sprite->boundingBox().contains(touch.location); });
    // A refused touch brings no further calls, so the other handlers can rely on `draggedStone`.
    // Placed stones stay refused through the wave and the payout.
    if (stone == stones.end() || stone->placed) return false;

    draggedStone = &*stone;
    // Catches a stone that is still gliding home. The tag spares other actions, such as the
    // fade-in of a new stage.
    stone->sprite->stopActionsByTag(kSettleTag);
    stone->sprite->run(scaleTo(0.2f, 1.1f * bgScale), kSettleTag);
    stone->sprite->setZOrder(kZDraggedStone);
    playEffect(Sound::TakeStone);
    return true;
}

void BonusGame1Scene::onTouchMoved(const Touch& touch) {
    draggedStone->sprite->setPosition(touch.location);
    lightCells(cellUnderStone());
}

void BonusGame1Scene::onTouchEnded(const Touch&) {
    dropStone(cellUnderStone());
}

void BonusGame1Scene::onTouchCancelled(const Touch&) {
    dropStone(nullptr);
}

BonusGame1Scene::Cell* BonusGame1Scene::cellUnderStone() {
    const Rect stone = draggedStone->sprite->boundingBox();
    // Takes the first free cell that the stone touches in grid order, not the nearest one.
    const auto cell = std::ranges::find_if(
        gameField, [&](const Cell& each) { return !each.hasStone && each.highlight->boundingBox().intersects(stone); });
    return cell == gameField.end() ? nullptr : &*cell;
}

// Occupied cells stay lit along with the offered one; null offers none.
void BonusGame1Scene::lightCells(const Cell* offered) {
    for (const Cell& cell : gameField) cell.highlight->setOpacity(cell.hasStone || &cell == offered ? kOpaque : 0);
}

void BonusGame1Scene::dropStone(Cell* cell) {
    // Ends the drag before anything else. Without a cell the stone goes back to its home and can
    // be taken again.
    Stone& stone = *std::exchange(draggedStone, nullptr);
    const Action settle = cell ? moveTo(0.1f, cell->highlight->position()) : moveTo(0.2f, stone.home);
    stone.sprite->stopActionsByTag(kSettleTag);
    stone.sprite->run(spawn(settle, scaleTo(0.2f, bgScale)), kSettleTag);
    stone.sprite->setZOrder(kZStone);
    lightCells(cell);
    if (!cell) return;

    stone.placed = cell->hasStone = true;
    playEffect(Sound::PutStone);
    if (std::ranges::all_of(stones, &Stone::placed)) runNextScenario();
}

void BonusGame1Scene::runNextScenario() {
    // The index moves on here, so `continueAfterBigWave` finds it equal to `stageCount` during the
    // last stage. With two stages it is 1 after the first and 2 after the second.
    setGameFieldByScenario(plan.stageCells[stageIndex++]);
    fadeCTA();
    surf->beginBigWave([this] { showPrizes(); }, [this] { continueAfterBigWave(); });
}

void BonusGame1Scene::setGameFieldByScenario(const StagePlan::Stage& stage) {
    auto planned = stage.begin();
    for (Cell& cell : gameField) {
        // The plan is dealt in grid order, whatever the order of the drops: stones on cells 1, 4
        // and 6 get the stage's first, second and third code. The other cells get random codes,
        // which are shown but not paid.
        cell.value = cell.hasStone ? *planned++ : randomRounded(kTopPrizeCode);
        cell.highlight->removeAllChildren();
        cell.picture = nullptr;
        // About half of the empty cells stay bare and the rest show a star, so `picture` may be
        // null for an empty cell.
        if (cell.value == kEmptyCell && randomUnit() <= 0.5) continue;

        const std::string frame = cell.value == kEmptyCell ? "bg1_star" : getPrizeFrameName(cell.value);
        cell.picture = addAt(*cell.highlight, Sprite::fromFrame(frame), cell.highlight->contentSize().center());
        cell.picture->setOpacity(0);
    }
}

void BonusGame1Scene::showPrizes() {
    for (const Stone& stone : stones) stone.sprite->removeFromParent();
    for (const Cell& cell : gameField) {
        if (cell.picture) cell.picture->setOpacity(kOpaque);
        if (!cell.hasStone || cell.value == kEmptyCell) continue;
        const auto* plist = cell.value == kFrogCell ? "bgame1_frog_appear.plist" : "bgame1_win_appear1.plist";
        // The picture is captured by value, which keeps it alive for the two seconds. It is not
        // null, since empty cells were skipped above.
        after(2, [picture = cell.picture, plist] { addParticlesOn(*picture, plist, 0); });
    }
}

// Queues the reveals by adding up `wait`. In a last stage with two prizes and the frog, the prizes
// come at 0.5 and 1.1 seconds, the frog at 1.7 and the end at 4.9. The 0.6 seconds per cell leave
// room for each count of 0.5 to finish before the next begins.
void BonusGame1Scene::continueAfterBigWave() {
    constexpr float kSecondsPerCell = 0.6f;
    const bool isLastStage = stageIndex == plan.stageCount;
    float wait = 0.5f;
    for (const Cell& cell : gameField) {
        if (!cell.hasStone || cell.value <= kEmptyCell) continue;
        const double prize = plan.prizeTable[cell.value];
        cell.picture->run(sequence(delay(wait),
                                   call([this, prize, &cell] { announcePrize(prize, cell.highlight->position()); }),
                                   throb(1), call([this, prize] { countPrize(prize); })));
        wait += kSecondsPerCell;
    }
    const auto frog = std::ranges::find(gameField, kFrogCell, &Cell::value);
    if (isLastStage && frog != gameField.end()) {
        after(wait, [this, frog] { addAndBeginFrogAnimationAt(frog->picture, frog->highlight->position(), kZCell); });
        wait += kSecondsPerCell;
    }

    wait += 1.8f;
    if (isLastStage) {
        after(wait + 0.8f, [this] { gameDone(); });
    } else {
        after(wait, [this] { nextStage(); });
    }
}

void BonusGame1Scene::nextStage() {
    for (Cell& cell : gameField) {
        if (cell.picture) cell.picture->run(sequence(fadeOut(0.5f), removeSelf()));
        cell.hasStone = false;
    }
    // Comes after `hasStone` is cleared, as cells with a stone would stay lit.
    lightCells(nullptr);
    pulseCTA();
    addStones();
    for (const Stone& stone : stones) {
        stone.sprite->setOpacity(0);
        stone.sprite->run(fadeIn(0.2f));
    }
}
