// Drawing the field, and the rules that place symbols on it afterwards.

#include <algorithm>
#include <span>

#include "core/Globals.h"
#include "core/Random.h"
#include "core/Tables.h"
#include "slot/SlotMachine.h"

namespace {

/// A new player meets each feature once, on a fixed run, and no feature symbol otherwise.
struct ScriptedRun {
    int run;
    int symbol;
    std::array<FieldCell, SlotMachine::kFeatureSymbols> cells;
};
constexpr std::array<ScriptedRun, 3> kScriptedRuns{{
    {8, kPlaySymbolFreeSpin, {{{0, 0}, {0, 1}, {3, 4}}}},
    {22, kPlaySymbolBonus, {{{0, 0}, {0, 2}, {0, 3}}}},
    {40, kPlaySymbolJackpot, {{{0, 0}, {0, 1}, {3, 4}}}},
}};

/// A suppressed feature symbol becomes the symbol this far below it.
constexpr int kSuppressedShift = 3;

constexpr int kForcedSymbolTries = 4;
constexpr int kOrbTries = 20;

bool isFeatureSymbol(int symbol) {
    return symbol >= kPlaySymbolFreeSpin && symbol <= kPlaySymbolJackpot;
}

bool passesRareTest() {
    constexpr int kPerMille = 15;
    return sideRandom() % 1000 < kPerMille;
}

/// A strip position that is not among `used`, as long as the strip has one.
int getRandomNumberExcludeArray(std::span<const int> used, int length) {
    while (true) {
        const int position = static_cast<int>(randomUnit() * length);
        if (length < kRowCount || std::ranges::find(used, position) == used.end()) return position;
    }
}

void drawFromStrips(SymbolField& field) {
    for (int reel = 0; reel < kReelCount; ++reel) {
        const std::vector<int>& strip = _cData->reelStrips[reel];
        std::array<int, kRowCount> positions{};
        for (int row = 0; row < kRowCount; ++row) {
            positions[row] = getRandomNumberExcludeArray(std::span(positions).first(row), std::ssize(strip));
            field[row][reel] = strip.empty() ? 0 : std::min<int>(strip[positions[row]], kPlaySymbolJackpot);
        }
    }
}

void suppressFeatureSymbols(SymbolField& field) {
    for (auto& row : field) {
        for (int& symbol : row) {
            if (isFeatureSymbol(symbol)) symbol -= kSuppressedShift;
        }
    }
}

void placeScriptedSymbols(SymbolField& field) {
    const auto script = std::ranges::find(kScriptedRuns, gameCount, &ScriptedRun::run);
    if (script == kScriptedRuns.end()) return;
    for (const FieldCell& cell : script->cells) field[cell.row][cell.reel] = script->symbol;
}

/// A reel shows each feature symbol once at most; the ones below it become orbs.
void turnRepeatsIntoOrbs(SymbolField& field) {
    for (int reel = 0; reel < kReelCount; ++reel) {
        unsigned seen = 0;
        for (auto& row : field) {
            const int symbol = row[reel];
            if (!isFeatureSymbol(symbol)) continue;
            if (seen & 1u << symbol) row[reel] = kPlaySymbolOrb;
            seen |= 1u << symbol;
        }
    }
}

/// Draws cells until one holds an ordinary symbol; after `tries` draws, any that does not hold `symbol` will do.
template <class DrawCell>
int& pickCell(int symbol, int tries, DrawCell drawCell) {
    for (int drawn = 1;; ++drawn) {
        int& cell = drawCell();
        if (drawn <= tries ? cell < kPlaySymbolOrdinalNum : cell != symbol) return cell;
    }
}

}  // namespace

SymbolField& SlotMachine::currentField() {
    return _cData->GameField[locationIndex];
}

bool SlotMachine::checkSymbol(int symbol, int reel) {
    return countOnReel(currentField(), reel, symbol) > 0;
}

void SlotMachine::calcMaxReels() {
    const ReelCounts& counts = _cData->ReelConfig[_cData->playingReelConfig];
    for (int reel = 0; reel < kReelCount; ++reel) {
        std::vector<int>& strip = _cData->reelStrips[reel];
        strip.clear();
        for (int symbol = 0; symbol < kStripSymbolCount; ++symbol) {
            for (int copy = 0; copy < counts[symbol][reel]; ++copy) strip.push_back(symbol);
        }
        shuffleInts(strip);
        _cData->reelStripLengths[reel] = static_cast<int>(strip.size());
    }
}

void SlotMachine::generateGameField(SymbolField& field) {
    if (distribution->is_loaded()) {
        // A free spin draws all from the seed that its series passes on.
        const auto seed = _cData->freeSpinMode ? static_cast<std::uint32_t>(sideRandom()) : clockSeed();
        distribution->generate_field_by_distribution(field, seed);
    } else {
        drawFromStrips(field);
    }
    // No feature starts in the tourney's last seconds either, which follow its first result.
    if (gameCount <= kScriptedRuns.back().run || gamePlayStatus >= kFirstResultShown) {
        suppressFeatureSymbols(field);
    }
    placeScriptedSymbols(field);
    turnRepeatsIntoOrbs(field);
}

void SlotMachine::replaceFreeSpinsIfNeeed() {
    SymbolField& field = currentField();
    freeSpinCells.clear();
    for (int row = 0; row < kRowCount; ++row) {
        for (int reel = 0; reel < kReelCount; ++reel) {
            if (field[row][reel] != kPlaySymbolFreeSpin) continue;
            field[row][reel] = kPlaySymbolJoker;
            freeSpinCells.push_back({row, reel});
        }
    }
}

int SlotMachine::makeScatter() {
    const SymbolField& field = currentField();
    const ScatterPair pair = locationScatterPairs[locationIndex];
    auto& marks = _cData->scatterMarks;
    marks.fill(kNoPair);

    const auto markPairAt = [&](FieldCell cell) {
        for (const CellOffset& offset : neighbourOffsets) {
            const FieldCell next{cell.row + offset.rowOffset, cell.reel + offset.reelOffset};
            if (!next.isInside() || field[next.row][next.reel] != pair.second) continue;
            marks[cell.index()] = kPairFirst;
            marks[next.index()] = kPairPartner;
            return true;
        }
        return false;
    };
    int pairs = 0;
    for (const FieldCell cell : kAllCells) pairs += field[cell.row][cell.reel] == pair.first && markPairAt(cell);
    return pairs;
}

void SlotMachine::addSymbolAtRandomPlace(int symbol) {
    for (int reel = 0; reel < kReelCount; ++reel) {
        if (checkSymbol(symbol, reel)) continue;
        const auto drawCell = [&]() -> int& { return currentField()[randomRounded(kRowCount - 1)][reel]; };
        pickCell(symbol, kForcedSymbolTries, drawCell) = symbol;
        return;
    }
}

void SlotMachine::addSymbolAtAnyPlace(int symbol) {
    int& cell = pickCell(symbol, kOrbTries, []() -> int& {
        const int reel = randomRounded(kReelCount - 1);
        return currentField()[randomRounded(kRowCount - 1)][reel];
    });
    // Placing gets rarer with every level, unless the bet is near the level's highest.
    const double chance =
        std::max({0.2, 0.6 - 0.01 * playerLevel(), 0.6 * _cData->BetNow / levelMaxBets[_cData->stageCount]});
    if (randomUnit() <= chance) cell = symbol;
}

void SlotMachine::dropOrbs() {
    const double chance = _cData->orbsPercent;
    const int tries = randomUnit() < chance ? 1 : randomUnit() < chance / 2 ? 2 : 0;
    for (int i = 0; i < tries; ++i) {
        if (passesRareTest()) addSymbolAtAnyPlace(kPlaySymbolOrb);
    }
}

void SlotMachine::removeWildsIfPossible() {
    for (auto& row : currentField()) {
        for (int& symbol : row) {
            if (symbol == kPlaySymbolJoker && randomUnit() > 0.5 && passesRareTest()) symbol = kPlaySymbolOrb;
        }
    }
}
