// The field's side of a win: it starts the shows and banners, and hands back to the slot scene when they are over.

#include <fmt/format.h>

#include <algorithm>

#include "core/Audio.h"
#include "core/CoinRain.h"
#include "core/CommonUtiles.h"
#include "core/Globals.h"
#include "core/LocationAssets.h"
#include "core/Numbers.h"
#include "core/Screen.h"
#include "engine/Engine.h"
#include "reels/AnimationField.h"
#include "reels/BigWin.h"
#include "reels/BigWinBanners.h"
#include "reels/FieldOrder.h"
#include "reels/GameFieldView.h"
#include "reels/LastWinBanner.h"
#include "reels/WinLinesShow.h"
#include "slot/GameControllerView.h"

using namespace engine;

namespace {

/// A talk bubble's width on the 960 x 640 window.
constexpr float kTalkWidth = 400;
/// In the slot scene, above the results pop-up.
constexpr int kFeatureTalkZ = 150;
constexpr int kSpinsBetweenReviewPrompts = 100;
/// In bets.
constexpr double kWinForReviewPrompt = 3;

/// The talk bubbles that may comment on a win of at least `bets`. They stay silent unless a draw is above `silence`.
struct TalkChoice {
    double bets;
    double silence;
    int first;
    int last;
};
constexpr TalkChoice kMildTalk{1.5, 0.5, 0, 4};
constexpr TalkChoice kStrongTalk{5, 0.4, 5, 9};
/// The last bubble always greets a win of this many bets. It and the two before it also comment on features.
constexpr double kWinForLastTalk = 40;
constexpr int kLastTalk = 10;
constexpr int kFirstFeatureTalk = 8;

constexpr float kCountWithoutLinesSeconds = 1;
/// A count-up's last tick may come a frame late.
constexpr float kCountUpSlackSeconds = 2 * static_cast<float>(engine::kTickSeconds);

std::vector<PricedLine> priced(const GameFieldView::WonLines& lines, const SlotMachine& machine) {
    std::vector<PricedLine> result;
    result.reserve(lines.size());
    for (const wonLineRecord& line : lines) result.push_back({line, machine.lineMoney(line)});
    return result;
}

/// The level's last spin has a celebration of its own.
bool levelIsAboutToEnd() {
    return _cData->stageNextCount == 1;
}

}  // namespace

bool GameFieldView::winShowRunning() const {
    return winShow->isRunning();
}

bool GameFieldView::winShowAborted() const {
    return winShow->isAborted();
}

void GameFieldView::abortWinAnimation() {
    if (!winShow->isAborted()) playEffect(Sound::SpinResults);
    playEffect(Sound::SpinStop);
    winShow->abort();
}

void GameFieldView::makeAndBeginWinLinesAnimations(const WonLines& lines, double linesWin, double countTo,
                                                   std::function<void()> onEnd) {
    if (winShow->isRunning()) return;
    GameControllerView& scene = slotScene();
    if (lines.empty() || !animationField->hasCells()) {
        if (countTo == scene.shownTotal()) {
            onEnd();
            return;
        }
        scene.countTotalLabelTo(countTo, kCountWithoutLinesSeconds);
        after(kCountWithoutLinesSeconds + kCountUpSlackSeconds, std::move(onEnd));
        return;
    }
    // The labels add up to what is paid, and the count-up reaches its figure as the last of them comes up.
    const std::vector<PricedLine> shares = sharedOut(priced(lines, scene), linesWin);
    scene.countTotalLabelTo(countTo, WinLinesShow::countUpSeconds(shares));
    const double winBefore = _cData->freeSpinMode ? 0 : _cData->spinWin - linesWin;
    winShow->begin(shares, _cData->BetNow, winBefore, std::move(onEnd));
}

void GameFieldView::showWonLines(const std::shared_ptr<CoinRain>& rain) {
    coinRain = rain;
    GameControllerView& scene = slotScene();
    // A free spin's lines show what it adds to the series, which stops growing at the series' upper bound.
    const double linesWin = _cData->freeSpinMode ? std::min(scene.linesWin, scene.freeSpinGain) : scene.linesWin;
    makeAndBeginWinLinesAnimations(scene.wonLines, linesWin, scene.totalAfterWin(), [this] { endOrdinaryShow(); });
}

void GameFieldView::showJackpotLines() {
    // The count goes on to all that the run pays: the money pot again, the combo share, and a bonus prize won beside
    // the jackpot.
    makeAndBeginWinLinesAnimations(jackpot.lines, jackpot.win, slotScene().creditsAfterRun(),
                                   [this] { endJackpotShow(); });
}

void GameFieldView::endOrdinaryShow() {
    // In free spins the coins fall during the show; otherwise a second's worth of them crowns it.
    if (const auto rain = coinRain.lock()) {
        rain->setRunning(!_cData->freeSpinMode);
        if (!_cData->freeSpinMode) rain->after(1, [self = rain.get()] { self->setRunning(false); });
    }
    GameControllerView& scene = slotScene();
    scene.updateTotalNow();
    scene.isSpinning = false;
    if (_cData->slotState == SlotState::FreeSpinRunning && _cData->freeSpinCount > 0) {
        scene.fadeMusicToFreeSpins();
    } else {
        scene.fadeMusicToMain();
    }
    scene.continueDidStop();
}

void GameFieldView::endJackpotShow() {
    GameControllerView& scene = slotScene();
    scene.fadeMusicToMain();
    if (const auto rain = coinRain.lock()) rain->setRunning(false);

    const bool hasLines = !jackpot.lines.empty();
    if (hasLines) scene.addXPForLines();
    // A jackpot pays at least half of its base, and says so, with lines or without.
    if (jackpot.win > 0) {
        showLastWin(jackpot.lines, jackpot.win, _cData->BetNow, _cData->twoXSpinFlag != 0, _cData->riskySpin);
        _cData->prevXP = _cData->XP;
        needShowLuckDelta = true;
    }
    scene.isSpinning = false;
    scene.endJackpot();
    scene.updateTotalNow();
    if (hasLines) {
        _cData->wasDoubleGame = false;
        scene.showDoubleBtn();
        scene.doubleGameWin = jackpot.win;
    }
}

void GameFieldView::makeComboAnimationX(int streak, bool bigWin, double multiple) {
    if (bigWin) {
        scoreBigWin(multiple);
        slotScene().updatePalyer(0);
    }
    bigWinBanners->show(streak, bigWin ? bigWinLevel(multiple) : 0);
}

void GameFieldView::showLastWin(const WonLines& lines, double win, double bet, bool megaline, bool spinOfFaith) {
    const LastWin lastWin{.lines = priced(lines, slotScene()),
                          .win = win,
                          .bet = bet,
                          .megaline = megaline,
                          .spinOfFaith = spinOfFaith,
                          .freeSpin = fieldMode == FieldMode::FreeSpin};
    lastWinBanner->show(lastWin);
    if (!levelIsAboutToEnd() && lastWin.multiple() >= kWinForReviewPrompt) after(4, [this] { showLastWinAction(); });

    animationField->reFadeInAnimationSprites();
    scheduleOnce(kBeginIdleTimer, 3, [this] { beginIdleAnimation(); });
    playAndShowTalkForBB(win, bet, false);
    playEffect(Sound::YourWinDisplay1 + displaySound.next(0, 2));
    playEffect(Sound::IslandOoh1 + exclamation.next(0, 6));
    slotScene().isSpinning = false;
}

bool GameFieldView::hideLastWinAfter(float seconds) {
    return lastWinBanner->hideAfter(seconds);
}

void GameFieldView::showLastWinAction() {
    if (levelIsAboutToEnd() || _cData->spinCount <= lastRateCount + kSpinsBetweenReviewPrompts) return;
    CommonUtiles::showAskReview(0, *this);
    lastRateCount = _cData->spinCount;
}

void GameFieldView::playAndShowTalkForBB(double win, double bet, bool forced) {
    if (forced) {
        playAndShowTalk(featureTalk.next(kFirstFeatureTalk, kLastTalk), true);
    } else if (win >= kWinForLastTalk * bet) {
        playAndShowTalk(kLastTalk, false);
    } else if (win >= kMildTalk.bets * bet) {
        const TalkChoice& talk = win >= kStrongTalk.bets * bet ? kStrongTalk : kMildTalk;
        if (randomUnit() > talk.silence) playAndShowTalk(winTalk.next(talk.first, talk.last), false);
    }
}

void GameFieldView::playAndShowTalk(int index, bool forced) {
    if (!forced && !isBetweenSpins()) return;
    playLocationEffect(Sound::Talk1 + index);
    const SpritePtr bubble = LocationLoadSprite(locationAssetPath(fmt::format("Talking/talk_{}.png", index + 1)));
    if (!bubble->hasPicture()) return;

    double rowsUp = -1.05;
    if (forced) {
        rowsUp = _cData->slotState == SlotState::FreeSpinRunning ? -1.2 : 2.1;
        slotScene().addChild(bubble, kFeatureTalkZ);
    } else {
        addChild(bubble, kTalkZ);
    }
    bubble->setPosition(winSize.center() + Vec2(0, rowsUp * symbolVerticalPlace));

    const float scale = fScaleN * kTalkWidth / bubble->contentSize().width;
    const Action pop = sequence(scaleTo(0.15f, 1.1f * scale), scaleTo(0.15f, scale));
    bubble->setScale(0.8f * scale);
    bubble->setOpacity(0);
    bubble->run(sequence(spawn(fadeIn(0.3f), pop), delay(3), spawn(fadeOut(0.3f), pop), removeSelf()));
}
