#pragma once

#include "lucky/Side.h"

/// The rules of the double-up, with no scene: each winning pick adds the stake to the sum, up to four times, and a
/// losing pick takes everything.
///
/// A round goes `pick`, `settle`, `beginNextRound`, with the scene's animations in between. Whatever the player asks
/// for at the wrong moment is refused, so no pattern of taps can be paid twice.
class Gamble {
public:
    enum class State { NoPick = 0, Ended = 1, Won = 2, Lost = 3 };

    static constexpr int kRounds = 4;
    static constexpr double kLossChance = 0.4;

    /// `history` receives the side on which each round's prize lay.
    Gamble(double stake, lrHistoryType& history);

    /// Decides the round from the present clock second, and enters the side of its prize in the history at once, so
    /// that whatever is saved with the decided sum holds it too. False, with nothing changed, unless it is the
    /// player's turn.
    bool pick(Side side);
    /// Books the last pick: a win adds the stake and counts the round, a loss empties the sum.
    void settle();
    /// Gives the player another turn, if `hasNextRound`.
    void beginNextRound();
    /// True the first time only; the sum is then final.
    bool end();

    /// The player may pick or collect.
    bool isPlayersTurn() const { return _playersTurn; }
    /// The last pick won, and was not the fourth.
    bool hasNextRound() const { return _state == State::Won && _round <= kRounds; }
    State state() const { return _state; }
    Side pickedSide() const { return _picked; }
    /// Counted from 1; 5 after the fourth win.
    int round() const { return _round; }
    double summ() const { return _summ; }
    /// What the gamble will hand back if the player stops at the first chance: the sum with the decided pick booked.
    double owed() const { return _owed; }
    const lrHistoryType& history() const { return _history; }

private:
    double _stake;
    double _summ;
    double _owed;
    lrHistoryType& _history;
    int _round = 1;
    State _state = State::NoPick;
    Side _picked = Side::Left;
    bool _playersTurn = true;
};
