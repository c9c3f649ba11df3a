/*
 * Decides a pick at once but books it later: pick fixes the outcome and the amount owed, and
 * settle changes the sum.
 */
#include "lucky/Gamble.h"

#include <utility>

#include "core/Random.h"

Gamble::Gamble(double stake, lrHistoryType& history) : _stake(stake), _summ(stake), _owed(stake), _history(history) {}

bool Gamble::pick(Side side) {
    if (!_playersTurn) return false;
    _playersTurn = false;
    _picked = side;
    reseedRandom();
    _state = randomUnit() < kLossChance ? State::Lost : State::Won;
    // With a stake of 10 and a sum of 20, a win owes 30 while the sum stays 20 until settle.
    _owed = _state == State::Won ? _summ + _stake : 0;
    pushHistoryBit(_history, static_cast<int>(_state == State::Won ? side : opposite(side)));
    return true;
}

void Gamble::settle() {
    if (_state == State::Won) {
        _summ += _stake;
        ++_round;
    } else if (_state == State::Lost) {
        _summ = 0;
    }
}

void Gamble::beginNextRound() {
    _playersTurn = hasNextRound();
}

bool Gamble::end() {
    _playersTurn = false;
    return std::exchange(_state, State::Ended) != State::Ended;
}
