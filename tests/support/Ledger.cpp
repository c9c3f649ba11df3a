/*
 * Predicts from outside the paying code how the player's credits may move, and throws as soon as
 * they move otherwise. After each tick observe() lets the watchers compare the game with what they
 * remember of the previous tick, and owe() turns what they find into entries in _dues. Then
 * strikeOff() explains the change of the credits by some of those entries and removes them.
 * Alongside, _sinceLastSave gathers the states that a restart may come back to. open() has to come
 * before the first observe(), since it supplies the driver and the starting values.
 */
#include "tests/support/Ledger.h"

#include <fmt/format.h>

#include <cmath>
#include <utility>

#include "core/Globals.h"
#include "engine/Engine.h"
#include "engine/files/PropertyList.h"
#include "engine/store/Store.h"
#include "lucky/LuckyChallenge.h"
#include "popups/ResultsShow.h"
#include "slot/GameControllerView.h"
#include "slot/SceneAssets.h"

using namespace engine;
using BonusCalendar::DayState;

namespace {

constexpr std::string_view kGambleSum = "gamble";
constexpr int kFeatureSymbols = 3;
constexpr int kSecondsPerDay = 86400;
constexpr std::size_t kEntriesReported = 25;

/// The first node of this class at or below `root`.
template <class T>
Node* find(Node& root, const std::function<bool(T&)>& fits = {}) {
    Node* found = nullptr;
    root.forEachVisible([&](Node& node) {
        auto* match = found ? nullptr : dynamic_cast<T*>(&node);
        if (match && (!fits || fits(*match))) found = match;
    });
    return found;
}

template <class T>
NodePtr childOfClass(const Node& parent) {
    for (const NodePtr& child : parent.children()) {
        if (dynamic_cast<T*>(child.get())) return child;
    }
    return nullptr;
}

/// The amount on the last label that stands directly on `picture`.
double amountOn(const Node& picture) {
    // A later label overwrites an earlier one, and the spaces that group digits go, so "1 250"
    // reads as 1250. Without a number to read, std::stod throws.
    std::string digits;
    for (const NodePtr& child : picture.children()) {
        if (const auto* label = dynamic_cast<Label*>(child.get())) digits = label->text();
    }
    std::erase(digits, ' ');
    return std::stod(digits);
}

Node* findPicture(Node& root, std::string_view name) {
    return find<Sprite>(root, [name](Sprite& sprite) { return sprite.hasPicture() && sprite.frame()->name == name; });
}

std::int64_t today() {
    return engine::clock().seconds() / kSecondsPerDay;
}

}  // namespace

void Ledger::open(drive::Driver& driver) {
    const Savings found{_cData->z_value, _cData->btime};
    if (_driver) {
        note(fmt::format("restarted with {}", found.credits));
        // Closing the game collects an open level-up.
        const auto level = std::ranges::find(_dues, "level", &Due::what);
        if (level != _dues.end()) _sinceLastSave = {{_credits + level->amount, _freeBonusTime}};
        // The start pays what an open gamble would hand back: nothing after a decided loss, else a whole number of
        // stakes, at most one away from the panel's sum, which counts towards what the pick under way has decided.
        // And a place reward that a tourney's result has offered.
        const auto back = [&](double amount) { _sinceLastSave.push_back({_credits + amount, _freeBonusTime}); };
        if (const auto sum = std::ranges::find(_dues, kGambleSum, &Due::what); sum != _dues.end()) {
            // With a stake of 50 and a sum of 100, this admits 0, 50, 100 and 150, provided
            // kRounds is at least 2.
            for (int stakes = 0; stakes <= Gamble::kRounds + 1; ++stakes) {
                const double amount = stakes * _gambleStake;
                if (stakes == 0 || std::abs(amount - sum->amount) <= _gambleStake) back(amount);
            }
        }
        if (const auto place = std::ranges::find(_dues, "tourney", &Due::what); place != _dues.end()) {
            back(place->amount);
        }
        // The map starts the free bonus's clock without saving it.
        const auto fits = [&](const Savings& then) {
            return std::abs(then.credits - found.credits) < 1 &&
                   (then.freeBonusTime == found.freeBonusTime || found.freeBonusTime == 0);
        };
        if (std::ranges::none_of(_sinceLastSave, fits)) fail("the restart has changed the credits");
    }
    _driver = &driver;
    // Only now may these go, since the checks above read the old dues and credits. The empty scene
    // name keeps the first tick from reading the calendar for the old game's last screen.
    _dues.clear();
    _run.reset();
    _sceneName.clear();
    takeAsFound();
}

// Strikes nothing off: entries still in _dues stay due, and earlier winnings can no longer be
// gambled.
void Ledger::takeAsFound() {
    _credits = _cData->z_value;
    _freeBonusTime = _cData->btime;
    _sinceLastSave = {{_credits, _freeBonusTime}};
    _spinCount = _cData->spinCount;
    _levelIndex = _cData->stageCount;
    _stakeLimit = 0;
}

// The order matters. watchScene() comes first because the others rely on its scene name and price
// list; strikeOff() follows every watcher, so that a payment made in the same tick as its cause
// finds its entry; endRun() needs the run's entries struck off.
void Ledger::observe() {
    watchScene();
    if (GameControllerView* machine = GameControllerView::sharedGameController(); machine && _prices) {
        watchReels();
        watchResults(*machine);
        watchGamble(*machine);
    }
    watchLevel();
    watchTourney();
    watchFreeBonus();
    watchStore();
    strikeOff();
    if (_run && isBetweenSpins()) endRun();
    if (_sceneName == "WorldLayer") requireAllPaid("on the map");
}

void Ledger::watchScene() {
    const ScenePtr scene = director().runningScene();
    const bool hasChanged = scene != _scene.lock();
    // Asked while the old name still stands, so the tick that leaves the calendar also sees the
    // days paid on the way out.
    if (_sceneName == "DailyBonusLayer") watchCalendar();
    if (!hasChanged) return;
    _scene = scene;
    _sceneName = drive::runningSceneName();
    note(_sceneName);

    if (_sceneName == "GameControllerView") {
        _prices.emplace(loadPropertyList(store().getString("config_file")), locationIndex);
    } else if (_sceneName == "SplashScene") {
        // Who leaves in the middle of a run forfeits it.
        _run.reset();
        _tourneyRewardOffered = false;
        std::erase_if(_dues, [](const Due& due) { return due.isOfRun; });
    } else if (_sceneName == "WorldLayer") {
        watchMonthlyCard();
    } else if (_sceneName == "DailyBonusLayer") {
        for (int day = 0; day < kCalendarDays; ++day) _days[day] = BonusCalendar::stateOf(day);
    }
}

void Ledger::watchReels() {
    // The counter is followed during free spins as well, but those begin no run: their winnings
    // arrive as one sum in the results window.
    if (std::exchange(_spinCount, _cData->spinCount) != _cData->spinCount && !_cData->freeSpinMode) beginRun();
    if (!_run || !_run->awaitsJackpot) return;

    const PriceList::Outcome now = _prices->price(_cData->GameField[locationIndex], _run->bet, _run->lineSet);
    if (now.jackpotSymbols > 0) return;
    _run->awaitsJackpot = false;
    // A bet of 10 at a multiplier of 20 gives a base of 200: new lines worth 40 are raised to 100,
    // and lines worth 500 are cut to 300. The money pot is that of the field first drawn.
    const double base = _run->bet * _prices->multiplier(kPlaySymbolJackpot, _run->outcome.jackpotSymbols);
    owe({"jackpot", std::clamp(now.lines, 0.5 * base, 1.5 * base) + _run->outcome.moneyPot, false, true});
}

void Ledger::beginRun() {
    if (_run) fail("a spin has begun before the last one ended");
    requireAllPaid("at the next spin");
    Run& run = _run.emplace(Run{.bet = _cData->BetSet, .lineSet = store().getInt(kLineSetKey)});
    run.outcome = _prices->price(_cData->GameField[locationIndex], run.bet, run.lineSet);
    run.awaitsJackpot = run.outcome.jackpotSymbols >= kFeatureSymbols;
    // Beside a jackpot, free spins wait for the next run, and a bonus prize is paid without its game.
    run.awaitsFreeSpins = run.outcome.freeSpinSymbols >= kFeatureSymbols && !run.awaitsJackpot;
    run.awaitsBonusGame = run.outcome.bonusSymbols >= kFeatureSymbols && !run.awaitsJackpot;
    if (run.outcome.bonusSymbols >= kFeatureSymbols && run.awaitsJackpot) {
        owe({"bonus prize", _cData->bonusGameSumm, false, true});
    }
    _stakeLimit = 0;
    // _credits is still the balance of the previous tick here, as strikeOff() runs later, so the
    // bet has not been taken off yet.
    if (run.bet > _credits) fail("a bet is more than the credits");
    // Kept as two entries, so that a bet of 10 and a win of 25 may be booked as -10 and then +25,
    // or as +15 at once.
    owe({"bet", -run.bet, false, true});
    owe({"win", run.outcome.lines + run.outcome.moneyPot, false, true});
}

void Ledger::endRun() {
    if (_run->awaitsJackpot || _run->awaitsBonusGame || _run->awaitsFreeSpins) fail("a feature was never played");
    if (std::ranges::any_of(_dues, &Due::isOfRun)) fail("a run has ended unpaid");
    _run.reset();
    // From here the run counts as saved, so a restart may no longer fall back to a balance from
    // before it.
    _sinceLastSave = {{_credits, _freeBonusTime}};
}

void Ledger::watchResults(Node& machine) {
    const NodePtr results = childOfClass<ResultsShow>(machine);
    if (!results || results == _results.lock()) return;
    _results = results;
    const bool ofFreeSpins = findPicture(*results, "freespins_results_01") != nullptr;
    // A bonus game that was left unplayed is paid at the next visit.
    if (!_run) _run = Run{};
    (ofFreeSpins ? _run->awaitsFreeSpins : _run->awaitsBonusGame) = false;
    owe({ofFreeSpins ? "free spins" : "bonus game", amountOn(*findPicture(*results, "freespins_results_02")), true,
         true});
}

void Ledger::watchGamble(Node& machine) {
    const NodePtr gamble = childOfClass<LuckyChallenge>(machine);
    if (!gamble) return;
    if (gamble != _gamble.lock()) {
        _gamble = gamble;
        const double stake = GameControllerView::sharedGameController()->doubleGameWin;
        // The exchange uses the allowance up: after a run that paid 120 a stake of up to 121
        // passes, and another gamble before the next run has only the one coin of tolerance.
        if (stake > std::exchange(_stakeLimit, 0) + 1) fail("the stake is more than the last run has left to gamble");
        owe({"stake", -stake});
        owe({std::string(kGambleSum), stake, true});
        _gambleStake = stake;
    }
    const auto sum = std::ranges::find(_dues, kGambleSum, &Due::what);
    if (const Node* panel = findPicture(*gamble, "lucky_top"); panel && sum != _dues.end()) {
        // The entry follows the panel while the gamble goes on, so the amount last shown is what
        // has to be paid. At 0 it is removed here, since no change of the credits would strike it
        // off.
        sum->amount = amountOn(*panel);
        if (sum->amount > 0) return;
        note("the gamble is lost");
        ++_paid["lost gamble"];
        _dues.erase(sum);
    }
}

void Ledger::watchLevel() {
    // One entry per level: a rise from 4 to 6 owes the rewards at 4 and 5. The index moves on in a
    // tourney too, where levels owe nothing, so they are not made up for later.
    for (; _levelIndex < _cData->stageCount; ++_levelIndex) {
        if (gameMode == TourneyMode::Casual) owe({"level", static_cast<double>(levelRewards[_levelIndex])});
    }
}

void Ledger::watchTourney() {
    if (_sceneName != "GameOverView" || _tourneyRewardOffered) return;
    Node& screen = *director().runningScene();
    const auto collects = [](MenuItem& item) {
        return item.name() == "Fast level Up_Collect_01.png" && item.isEnabled();
    };
    if (!find<MenuItem>(screen, collects)) return;
    _tourneyRewardOffered = true;
    const Node* you = find<Label>(screen, [](Label& label) { return label.text() == "YOU"; });
    if (!you) fail("the result has no row for the player");
    owe({"tourney", amountOn(*you->parent()), true});
}

void Ledger::watchCalendar() {
    // A day that is left lying is paid on the way out, as a tap on it would have.
    const double friends = friend_count > 0 ? 1.1 + 0.02 * friend_count : 1;
    for (int day = 0; day < kCalendarDays; ++day) {
        const DayState state = BonusCalendar::stateOf(day);
        if (std::exchange(_days[day], state) != DayState::Ready || state != DayState::Collected) continue;
        // A base of 1000 at level index 10 gives 1500, and with 20 friends 2250; the fraction is
        // dropped after both factors.
        owe({"calendar", std::floor(dailyBonusBaseAmounts[day] * (1.1 + 0.04 * _levelIndex) * friends)});
    }
}

void Ledger::watchFreeBonus() {
    constexpr int kSecondsBetween = 7200;
    const double before = std::exchange(_freeBonusTime, _cData->btime);
    if (before == _freeBonusTime) return;
    if (before == 0) return _sinceLastSave.push_back({_credits, _freeBonusTime});
    if (_freeBonusTime - before < kSecondsBetween) fail("the free bonus has come early");
    const int level = std::min(_levelIndex + 1, kLevelCount);
    // Level 5 earns 500. Each level above 100 counts double, so level 120 earns 14000.
    owe({"free bonus", 100.0 * (level + std::max(level - 100, 0))});
}

void Ledger::watchMonthlyCard() {
    // A card bought on day 100 pays on days 101 to 129, once a day and only when the map is
    // entered. Without a card both fields are 0, and the second test returns.
    if (today() <= _cardPaidUntil || today() >= _cardExpires) return;
    _cardPaidUntil = today();
    owe({"monthly card", static_cast<double>(iapCredits[kMonthlyCardProduct])});
}

void Ledger::watchStore() {
    constexpr int kCardDays = 30;
    // The savings bank may be emptied by the very purchase that pays it out, so the sum of the
    // previous tick counts.
    const int bank = std::exchange(_bank, _cData->LizardBank);
    for (const HostCall& call : _driver->takeLog().calls) {
        if (call.method != "requestIAP") continue;
        const auto product =
            std::ranges::find(iapProductIds, std::get<std::string>(call.arguments.at(0))) - iapProductIds.begin();
        if (product == kMonthlyCardProduct) {
            _cardPaidUntil = today();
            _cardExpires = today() + kCardDays;
        }
        owe(product == kLizardBankProduct ? Due{"savings bank", static_cast<double>(bank)}
                                          : Due{"purchase", static_cast<double>(iapCredits.at(product))});
    }
}

void Ledger::owe(Due due) {
    // An entry of 0 could not be told from no payment, and might stay behind to fail
    // requireAllPaid().
    if (due.amount == 0) return;
    note(fmt::format("due: {} {}", due.what, due.amount));
    _dues.push_back(std::move(due));
}

void Ledger::strikeOff() {
    const double before = std::exchange(_credits, _cData->z_value);
    if (before == _credits) return;
    note(fmt::format("credits {:+} to {}", _credits - before, _credits));
    if (_credits < 0) fail("the credits are negative");

    // One payment may cover several entries, so try every choice of them.
    for (unsigned choice = 0; choice < 1u << _dues.size(); ++choice) {
        const auto isChosen = [choice](std::size_t index) { return (choice >> index & 1) != 0; };
        double expected = before;
        double slack = 1e-6;
        for (std::size_t index = 0; index < _dues.size(); ++index) {
            if (!isChosen(index)) continue;
            expected += _dues[index].amount;
            slack += _dues[index].isRounded;
        }
        // A machine makes the credits whole: up, except for the last part of a coin.
        const double least = expected < 1 ? std::floor(expected) : expected;
        // An expected 250.3 accepts 250.3 to 251, and one coin more either way for each entry read
        // off a screen. The small term keeps 250.0000001 from being rounded up to 251.
        if (_credits < least - slack || _credits > std::ceil(expected - 1e-6) + slack) continue;

        // Backwards, so that erasing an entry leaves the indices still to come unchanged.
        for (std::size_t index = _dues.size(); index-- > 0;) {
            if (!isChosen(index)) continue;
            const Due& due = _dues[index];
            ++_paid[due.what];
            // Bets are left out, so after a bet of 10 and a win of 25 the whole 25 may be staked.
            if (due.isOfRun && due.amount > 0) _stakeLimit += due.amount;
            // Such a payment counts as saved at once, which rules the older balances out. Payments
            // of a run, and a free bonus while the machine is not ready, leave them possible.
            if (!due.isOfRun && (due.what != "free bonus" || _cData->slotState == SlotState::Ready)) {
                _sinceLastSave.clear();
            }
            _dues.erase(_dues.begin() + static_cast<std::ptrdiff_t>(index));
        }
        _sinceLastSave.push_back({_credits, _freeBonusTime});
        return;
    }
    fail("nothing that is due explains this change of the credits");
}

void Ledger::requireAllPaid(std::string_view when) {
    if (!_dues.empty()) fail(fmt::format("{} {} is still unpaid {}", _dues[0].what, _dues[0].amount, when));
}

void Ledger::note(std::string entry) {
    if (_entries.size() == kEntriesReported) _entries.erase(_entries.begin());
    _entries.push_back(fmt::format("{:.2f} {}", static_cast<double>(engine::clock().nanoseconds()) / 1e9, entry));
}

void Ledger::fail(std::string_view fault) const {
    throw std::runtime_error(fmt::format("the books do not balance: {}\n{}", fault, fmt::join(_entries, "\n")));
}
