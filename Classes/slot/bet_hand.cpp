/*
 * Lays the paylines of all sets end to end and notes where each set stops, so the lines in play
 * are simply the front part of one list. load_lines must run before the spans or the evaluation
 * can yield anything. The chosen set's own lines are the tail of that part.
 */
#include "slot/bet_hand.h"

#include <algorithm>
#include <cstdint>

#include "core/Numbers.h"
#include "slot/PlayModes.h"

using namespace engine;

void bet_hand::load_lines(const LineSets& lineSets) {
    for (const auto& set : lineSets) {
        for (const std::string& pattern : set) allLines.emplace_back(pattern);
        setEnds.push_back(allLines.size());
    }
}

void bet_hand::load_playmodes(const ValueMap& dictionary) {
    payLinesMode = valueAt(dictionary, "paylines").asInt();
    payType = valueAt(dictionary, "multiple_wins").asInt();
    specialSymbolMode = valueAt(dictionary, "special symbol mode").asInt();
}

void bet_hand::bet_set(int k) {
    betSetIndex = std::clamp(k, 0, kSetCount - 1);
}

// Sets of 5 and 10 lines end at 5 and 15; asking for more sets than exist gives 15.
std::size_t bet_hand::lines_in(std::size_t sets) const {
    sets = std::min(sets, setEnds.size());
    return sets == 0 ? 0 : setEnds[sets - 1];
}

std::span<const line_bet> bet_hand::played_lines() const {
    return std::span(allLines).first(lines_in(betSetIndex + 1));
}

std::span<const line_bet> bet_hand::current_lines() const {
    return played_lines().subspan(lines_in(betSetIndex));
}

int bet_hand::evaluate_finished_bet(const SymbolField& field, const PayoutTable& payouts, int& jokerShare) {
    // Summed in 64 bits, so many large line wins cannot overflow before the final narrowing.
    std::int64_t total = 0;
    for (const line_bet& line : played_lines()) total += line.evaluate(field, payouts, winTuples, jokerShare);
    return saturatedInt(static_cast<double>(total));
}
