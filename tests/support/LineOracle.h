/*
 * Evaluates a single payline by trying one symbol after another. runOf() measures the symbol's run
 * under the alignment rule, wins() looks its pay up and chooses what counts, and pay() adds that
 * up. The table is held by reference, so it has to outlive the oracle.
 */
#pragma once

#include <algorithm>
#include <array>
#include <vector>

#include "core/Tables.h"
#include "slot/PayoutTable.h"
#include "slot/PlayModes.h"

/// The rules of one payline as the pay table tells them to a player, written for clarity alone and sharing no code
/// with the game's evaluator, which is checked against it.
struct LineOracle {
    using Line = std::array<int, kReelCount>;

    struct Win {
        int symbol = 0;
        int length = 0;
        int pay = 0;
        /// Where the run starts and which way it goes.
        int firstReel = 0;
        int step = 1;

        bool operator==(const Win&) const = default;
    };

    const PayoutTable& payouts;
    ScatterPair pair;
    int alignment = kPayLeftAligned;
    int type = kPayBestSymbol;

    std::vector<Win> wins(const Line& line) const {
        // Handled apart, because runOf() gives a symbol a win only if that symbol itself is on the
        // line.
        if (std::ranges::count(line, kPlaySymbolJoker) == kReelCount) {
            return {{kPlaySymbolJoker, kReelCount, static_cast<int>(payouts.multiplier(kPlaySymbolJoker, kReelCount))}};
        }
        std::vector<Win> paid;
        int best = -1;
        for (int symbol = 0; symbol <= kPlaySymbolOrb; ++symbol) {
            const bool isFeature = symbol >= kPlaySymbolFreeSpin && symbol <= kPlaySymbolJackpot;
            Win win = runOf(symbol, line);
            if (isFeature || win.length == 0) continue;
            const double multiplier = payouts.multiplier(symbol, win.length);
            win.pay = static_cast<int>(multiplier);
            if (type != kPayBestSymbol) {
                if (multiplier != 0) paid.push_back(win);
            } else if (multiplier > best) {
                // The comparison is strict, so of two symbols that both pay 5 the one with the
                // lower number stays. A best symbol without an entry in the table leaves the line
                // unpaid.
                best = win.pay;
                paid.assign(payouts.find(symbol, win.length) ? 1 : 0, win);
            }
        }
        return paid;
    }

    int pay(const Line& line) const {
        int sum = 0;
        for (const Win& win : wins(line)) sum += win.pay;
        return sum;
    }

private:
    /// Of length 0 when the symbol does not win.
    Win runOf(int symbol, const Line& line) const {
        int firstOwn = 0;
        while (firstOwn < kReelCount && line[firstOwn] != symbol) ++firstOwn;
        if (firstOwn == kReelCount) return {};

        const int need = symbol == pair.first || symbol == pair.second ? 4 : 3;
        const auto fits = [&](int reel) { return line[reel] == symbol || line[reel] == kPlaySymbolJoker; };
        int anywhere = 0, fromLeft = 0, fromRight = 0;
        for (int reel = 0; reel < kReelCount; ++reel) anywhere += fits(reel);
        while (fromLeft < kReelCount && fits(fromLeft)) ++fromLeft;
        while (fromRight < kReelCount && fits(kReelCount - 1 - fromRight)) ++fromRight;

        if (alignment == kPayAnywhere) return anywhere >= need ? Win{symbol, anywhere, 0, firstOwn} : Win{};
        if (fromLeft >= need) return {symbol, fromLeft};
        // Asked after the left, so a run that fills the line is reported as starting on reel 0.
        if (alignment == kPayLeftOrRightAligned && fromRight >= need) return {symbol, fromRight, 0, kReelCount - 1, -1};
        return {};
    }
};
