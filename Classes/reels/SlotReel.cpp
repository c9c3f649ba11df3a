/*
 * Lays a spin out as one long column of symbols and slides the whole node past the window.
 * prepareAnimationWithDelay builds the column, goes to its start and stores the run as an action;
 * beginAnimation plays it once, and finishRun snaps the reel to its end and reports the stop.
 * stopAnimation can shorten a run by writing the result into entries nearer the window, so
 * resultTop may change during a spin while resultColumn keeps the symbols. Meanwhile update works
 * out the speed from the change in position, and visit makes, hides and blurs the sprites.
 */
#include "reels/SlotReel.h"

#include <algorithm>

#include "core/Random.h"
#include "core/Screen.h"
#include "engine/Engine.h"
#include "reels/SymbolFrames.h"

using namespace engine;

namespace {

/// The four rows with one entry above and one below them, which show while the reel bounces.
constexpr int kBlockLength = kRowCount + 2;
/// The height of a symbol's centre within its row, in symbol heights.
constexpr float kCentreLift = 0.611f;
/// Above this many points a second the symbols are blurred.
constexpr float kBlurSpeed = 80;
/// The main run takes this much longer than its speed alone would give.
constexpr float kRunStretch = 1.2f;
/// With fewer rows than this to go, a quick stop would gain nothing.
constexpr float kShortestQuickStop = 5;

constexpr int kFlashOpacity = 200;
constexpr int kFlashFadeStep = 13;
constexpr int kFlashZ = 2;

float rowPitch() {
    return static_cast<float>(symbolVerticalPlace);
}

}  // namespace

std::shared_ptr<SlotReel> SlotReel::create(int index, Vec2 origin) {
    return createNode<SlotReel>(index, origin);
}

bool SlotReel::init(int index, Vec2 origin) {
    reelIndex = index;
    home = origin;
    symbolBatch = addChild(SpriteBatch::create());

    std::vector<int> symbols(kBlockLength);
    std::ranges::generate(symbols, [] { return static_cast<int>(randomUnit() * kStripSymbolCount); });
    std::copy_n(symbols.begin() + 1, kRowCount, resultColumn.begin());
    constructReelByAnimationSequence(std::move(symbols));
    scheduleUpdate();
    return true;
}

void SlotReel::prepareAnimationWithDelay(const Column& result, std::span<const int> strip, const ReelRun& run,
                                         FieldMode mode) {
    if (isSpinning()) return;
    plan = run;
    // The direction must be settled first, since both the layout and the run read it.
    reverse = mode == FieldMode::FreeSpin && reelIndex % 2 == 1;

    // For 16 symbols the column has 24 entries: the result in 1 to 4, what shows now in 19 to 22,
    // and filler in the rest. With an empty strip the filler is symbol 0.
    std::vector<int> symbols(run.symbols + 2 * kRowCount);
    for (std::size_t i = 0; i < symbols.size() && !strip.empty(); ++i) symbols[i] = strip[i % strip.size()];
    const auto lastBlock = symbols.end() - kBlockLength;
    // This reads the old resultColumn, so it must come before that is overwritten below.
    std::ranges::copy(resultColumn, lastBlock + 1);
    std::ranges::copy(result, symbols.begin() + 1);
    // The two blocks of six must not overlap, so a reel that runs up needs at least 4 in
    // run.symbols.
    if (reverse) std::swap_ranges(lastBlock, symbols.end(), symbols.begin());

    resultColumn = result;
    constructReelByAnimationSequence(std::move(symbols));
    preparedSpin = makeRun(mode);
}

void SlotReel::constructReelByAnimationSequence(std::vector<int> symbols) {
    symbolBatch->removeAllChildren();
    // The flashes were children of the batch that has just been emptied, so the pointers to them
    // go too.
    flashes.clear();
    entries.assign(symbols.size(), {});
    for (int entry = 0; entry < length(); ++entry) entries[entry].symbol = symbols[entry];
    setContentSize({symbolSize.width, static_cast<float>(length()) * rowPitch()});

    resultTop = reverse ? length() - kBlockLength + 1 : 1;
    setPosition(home);
    bringToTopRow(reverse ? 1 : length() - kBlockLength + 1);
    // Otherwise the jump to the start place could count as speed in the first update of the run.
    lastY = position().y;
}

Vec2 SlotReel::entryPosition(int entry) const {
    return {0, static_cast<float>(length() - entry) * rowPitch() + kCentreLift * symbolSize.height};
}

float SlotReel::rowOf(int entry) const {
    return static_cast<float>(length() - entry) - (home.y - position().y) / rowPitch();
}

// The inverse of rowOf: it sets the height at which rowOf(entry) gives kRowCount.
void SlotReel::bringToTopRow(int entry) {
    setPositionY(home.y - static_cast<float>(length() - entry - kRowCount) * rowPitch());
}

Sprite& SlotReel::spriteOf(int entry) {
    Entry& wanted = entries[entry];
    if (!wanted.sprite) {
        wanted.sprite = symbolBatch->addChild(Sprite::fromFrame(symbolFrameName(wanted.symbol)));
        wanted.sprite->setPosition(entryPosition(entry));
        wanted.sprite->setScale(realN);
    }
    return *wanted.sprite;
}

void SlotReel::setSymbol(int entry, int symbol) {
    if (const SpritePtr& sprite = entries[entry].sprite) sprite->removeFromParent();
    // With the sprite gone, the next visit makes one with the new picture, and blurs it again if
    // the reel is fast.
    entries[entry] = {.symbol = symbol};
}

void SlotReel::replaceSymbolInAnimationSequence(int row, int symbol) {
    resultColumn[row] = symbol;
    setSymbol(resultTop + row, symbol);
}

Action SlotReel::travel(float seconds, float rows) const {
    return moveBy(seconds, {0, (reverse ? rows : -rows) * rowPitch()});
}

Action SlotReel::makeRun(FieldMode mode) {
    const bool free = mode == FieldMode::FreeSpin;
    const float startRows = free ? 4 : 6;
    const Action start = free ? sequence(delay(plan.delay / 4), easeSineIn(travel(0.5f, startRows)))
                              : sequence(delay(plan.delay), easeBackIn(travel(0.5f, startRows)));
    // The last row in, a knock, and back.
    const Action settle = sequence(travel(0.05f, 1), travel(0.04f, -0.05f), travel(0.12f, 0.1f), travel(0.13f, -0.05f));
    const Action bounce = call([this] {
        onBounce();
        squashAnimation();
    });

    // The three parts must add up to the way from start to result. With 24 entries an ordinary run
    // has 6 + 11 + 1 = 18 rows, which takes the top row from entry 19 to entry 1; the settling
    // moves add up to the last 1.
    const float mainRows = static_cast<float>(length() - kBlockLength) - startRows - 1;
    const float mainSeconds = static_cast<float>(length() - 3) / plan.speed;
    // Taken without kRunStretch, so a quick stop is brisker than the main run.
    secondsPerRow = mainSeconds / mainRows;
    return sequence(start, travel(kRunStretch * mainSeconds, mainRows), bounce, settle);
}

void SlotReel::beginAnimation() {
    if (!preparedSpin) return;
    state = State::Running;
    run(sequence(*preparedSpin, call([this] { finishRun(); })));
    preparedSpin.reset();
}

void SlotReel::moveToEndPosition() {
    if (isSpinning()) return;
    bringToTopRow(resultTop);
    // The run was measured from the start place, so it would now overshoot.
    preparedSpin.reset();
}

void SlotReel::stopAnimation() {
    if (state != State::Running) return;
    const float rowsLeft = std::abs(rowOf(resultTop) - kRowCount);
    // This also turns away a stop after the bounce, which comes with one row to go, so onBounce is
    // not called twice in a run.
    if (rowsLeft < kShortestQuickStop) return;

    // The result moves up to the first four entries that are still wholly outside the window.
    const int skipped = static_cast<int>(rowsLeft) - kRowCount;
    // With 9.3 rows left, skipped is 5 and 4.3 rows remain. Entry 6 takes over from entry 1 as the
    // result's top, and the lowest of the four new entries is at row 5.3, just beyond the 5.25 up
    // to which visit shows symbols.
    const float rows = rowsLeft - static_cast<float>(skipped);
    beginQuickStop(reverse ? resultTop - skipped : resultTop + skipped);

    // Those 4.3 rows get the time of 2.3. A reel that runs down covers them all in it; one that
    // runs up covers 2.3 and then eases over the last 2 in another 0.1 s.
    const float seconds = (rows - 2) * secondsPerRow;
    const Action finish = call([this] { finishRun(); });
    if (reverse) {
        squashAnimation();
        run(sequence(travel(seconds, rows - 2), easeBackOut(travel(0.1f, 2)), finish));
    } else {
        run(sequence(travel(seconds, rows), finish));
    }
}

void SlotReel::beginQuickStop(int topEntry) {
    state = State::QuickStopping;
    onBounce();
    // Drops the rest of the run with its bounce and its finishRun, so that only the new moves
    // report the stop.
    stopAllActions();
    resultTop = topEntry;
    for (int row = 0; row < kRowCount; ++row) setSymbol(topEntry + row, resultColumn[row]);
}

void SlotReel::squashAnimation() {
    // A wave from the entry that leads the result.
    for (int step = 0; step <= kRowCount; ++step) {
        // Running down, the wave starts just below the result and climbs to its top row; running
        // up, it starts just above and descends.
        const int entry = reverse ? resultTop - 1 + step : resultTop + kRowCount - step;
        spriteOf(entry).run(sequence(delay(0.08f * static_cast<float>(step)),
                                     scaleTo(0.08f, 1.02f * realN, 0.96f * realN), scaleTo(0.1f, realN)));
    }
}

void SlotReel::finishRun() {
    // Must come first, because moveToEndPosition does nothing while the reel spins. onStop comes
    // last, so its handler finds the reel in place and can prepare the next run.
    state = State::Resting;
    // Takes out the rounding that the many small moves have gathered.
    moveToEndPosition();
    onStop();
}

void SlotReel::flashResultSymbol(int row) {
    const SpritePtr flash = symbolBatch->addChild(Sprite::fromFrame("BonusWhite"), kFlashZ);
    flash->setPosition(entryPosition(resultTop + row));
    flash->setScale(realN);
    flash->setBlend(Blend::Additive);
    flash->setOpacity(kFlashOpacity);
    flashes.push_back(flash);
}

void SlotReel::fadeFlashes() {
    for (const SpritePtr& flash : flashes) flash->setOpacity(flash->opacity() - kFlashFadeStep);
}

void SlotReel::update(float seconds) {
    const float speed = isSpinning() ? std::abs(position().y - lastY) / seconds : 0;
    lastY = position().y;

    const bool blurred = speed > kBlurSpeed;
    // At rest a flash loses 13 of its 200 with each update, so 16 updates use it up. During a spin
    // it dims only when the blur goes on or off.
    if (blurred != showsBlur || !isSpinning()) fadeFlashes();
    showsBlur = blurred;
    // The smear runs a little ahead of the symbols.
    const float lead = blurred ? 0.5f * speed / kBlurSpeed : 0;
    // At 160 points a second the lead is 1 point. Only the batch shifts, so rowOf, which reads the
    // reel's own position, is not disturbed.
    symbolBatch->setPositionY(reverse ? lead : -lead);
}

void SlotReel::visit(DrawList& list, const Affine& parentToWorld, float parentOpacity) {
    if (!isVisible()) return;
    for (int index = 0; index < length(); ++index) {
        Entry& entry = entries[index];
        const float row = rowOf(index);
        const bool inWindow = row > -0.25f && row < kRowCount + 1.25f;
        // A sprite is made on first need and afterwards only hidden. For an entry in the window
        // spriteOf has run by now, so the code below can use entry.sprite.
        if (inWindow || entry.sprite) spriteOf(index).setVisible(inWindow);
        if (inWindow && entry.blurred != showsBlur) {
            entry.blurred = showsBlur;
            entry.sprite->setFrame(showsBlur ? blurredSymbolFrameName(entry.symbol) : symbolFrameName(entry.symbol));
        }
    }
    Node::visit(list, parentToWorld, parentOpacity);
}
