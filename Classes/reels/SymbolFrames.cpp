/*
 * Turns symbol numbers into the frame names of their plain, animated and blurred pictures.
 */
#include "reels/SymbolFrames.h"

#include "core/Globals.h"
#include "core/Symbols.h"
#include "core/Tables.h"

std::string symbolFrameName(int symbol, int frame) {
    const char* group =
        symbol < kFirstAdvancedSymbol ? "Normal_Objects_Basic_Symbol" : "Normal_Objects_Advanced_Symbol";
    // Symbols count from 0 but the names from 1: symbol 4 in frame 2 gives
    // "Normal_Objects_Advanced_Symbol5_f2".
    return group + std::to_string(symbol + 1) + "_f" + std::to_string(frame);
}

std::string symbolFrameName(int symbol) {
    switch (symbol) {
        case kPlaySymbolJoker: return "Normal_Objects_Wild_f1";
        case kPlaySymbolFreeSpin: return "Normal_Objects_Freespins_Small";
        case kPlaySymbolBonus: return "Normal_Objects_Bonusgame_Pic";
        case kPlaySymbolJackpot: return "Normal_Objects_Jackpot_Pic";
        case kPlaySymbolOrb: return "Normal_Objects_Orb";
        case kFlippedJoker: return "Normal_Objects_Wild_f2";
        // This depends on locationIndex at the time of the call, so a name kept from one location
        // may be wrong in the next.
        case kPlaySymbolScatter: return symbolFrameName(locationScatterPairs[locationIndex].first, kOpeningFrameCount);
        default: return symbolFrameName(symbol >= 0 && symbol < kPlaySymbolOrdinalNum ? symbol : 0, 1);
    }
}

std::string blurredSymbolFrameName(int symbol) {
    return symbolFrameName(symbol) + "_blur";
}
