/*
 * Builds the plate for one win at a time and times its departure. show() sends off the old plate,
 * fills a new one from the LastWin's figures and starts the hide timer, unless the win has no
 * lines. The plate pointer and the lock are the shared state: the add methods need the pointer
 * set, and the lock makes hideLastWin() start a countdown instead of removing the plate.
 */
#include "reels/LastWinBanner.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

#include "core/Numbers.h"
#include "core/Random.h"
#include "core/Screen.h"
#include "engine/Engine.h"

using namespace engine;

namespace {

constexpr std::string_view kHideTimer = "hide";
constexpr float kStaySeconds = 5;
constexpr float kFadeSeconds = 0.2f;

constexpr int kTitleCount = 8;
constexpr int kBetTitleCount = 7;

// Unscoped, so that the values pass directly as z orders. The amount shares the lowest layer with
// the frame, and the ribbons share the title's.
enum PlateZ { kFrameZ, kTitleZ, kCountZ, kCornerZ, kMultipleZ };

}  // namespace

void LastWinBanner::show(const LastWin& lastWin) {
    dismiss();
    lastWinBanner = addChild(Sprite::fromFrame("yourwinbase"));
    lastWinBanner->setScale(fScaleN);
    lastWinBanner->setPosition(winSize.center());
    // The titles, labels and ribbons added below fade together with the plate.
    lastWinBanner->setCascadeOpacity(true);
    lastWinBanner->setOpacity(0);
    lastWinBanner->run(fadeIn(kFadeSeconds));

    addTitles(lastWin);
    if (lastWin.showsMultiple()) addMultiple(lastWin.multiple());
    addAmount(lastWin);
    addRibbons(lastWin);

    hideAfter(kStaySeconds);
    // Set after hideAfter(), which clears the lock. A plate without lines also loses the timer
    // just started, so it waits for a call from outside.
    lastWinLocked = lastWin.lines.empty();
    if (lastWinLocked) unschedule(kHideTimer);
}

void LastWinBanner::addTitles(const LastWin& lastWin) {
    const Size plate = lastWinBanner->contentSize();
    lastWinBanner->addChild(Sprite::fromFrame("yourwin_obvodka"), kFrameZ)->setPosition(plate.at(0.5f, 0.66f));

    const SpritePtr title = Sprite::fromFrame(fmt::format("yourwin{}", 1 + randomRounded(kTitleCount - 1)));
    title->setPosition(plate.width / 2, plate.height - 0.61f * title->contentSize().height);
    lastWinBanner->addChild(title, kTitleZ);

    if (lastWin.variantTitle().empty()) return;
    const SpritePtr variant = lastWinBanner->addChild(Sprite::fromFrame(lastWin.variantTitle()), kCornerZ);
    variant->setPosition(plate.at(0, 1) + variant->contentSize().at(0.49f, -0.412f));
}

void LastWinBanner::addMultiple(double multiple) {
    const SpritePtr corner = Sprite::fromFrame(fmt::format("yourwinbet{}", 1 + randomRounded(kBetTitleCount - 1)));
    corner->setPosition(lastWinBanner->contentSize().at(1, 1) - corner->contentSize().at(0.47f, 0.422f));
    lastWinBanner->addChild(corner, kCornerZ);

    // LastWin::multiple() is already rounded to tenths, so one decimal is enough: 3 shows as "x3"
    // and 3.5 as "x3.5".
    const int decimals = multiple == std::floor(multiple) ? 0 : 1;
    const LabelPtr label = Label::bitmap("fonts/new_scroll_font.fnt", fmt::format("x{:.{}f}", multiple, decimals));
    label->setPosition(corner->position() + corner->contentSize().at(0.23f, 0.23f));
    label->setRotation(45);
    label->setScale(0.6f);
    lastWinBanner->addChild(label, kMultipleZ);
}

void LastWinBanner::addAmount(const LastWin& lastWin) {
    constexpr float kRestingScale = 0.7f;
    const std::string text = formatMoney(lastWin.win) + " $";
    const LabelPtr label = lastWinBanner->addChild(Label::bitmap("fonts/scoreBig1.fnt", text), kFrameZ);
    label->setPosition(lastWinBanner->contentSize().center());
    // The limit is divided by the resting scale, 325 / 0.7 or about 464, so that the settled text
    // is no wider than the ribbon bar.
    label->setMaxWidth(LastWin::kRibbonsWidth / kRestingScale);
    label->setScale(0.105f * std::min(1.0f, 5.0f / static_cast<float>(text.size())));
    // The bigger the win, the longer it takes to swell.
    const auto seconds = static_cast<float>(std::min(0.12 * lastWin.win / lastWin.bet, 0.8));
    // The amount overshoots to 0.91 before it settles. A win of 5 bets swells for 0.6 seconds;
    // from about 6.7 bets on, the cap of 0.8 holds.
    label->run(sequence(scaleTo(seconds, 0.91f), scaleTo(0.12f, kRestingScale)));
}

void LastWinBanner::addRibbons(const LastWin& lastWin) {
    const Vec2 origin((lastWinBanner->contentSize().width - LastWin::kRibbonsWidth) / 2, 20);
    for (const LastWin::Ribbon& each : lastWin.ribbons()) {
        const SpritePtr ribbon =
            lastWinBanner->addChild(Sprite::fromFrame(fmt::format("yourwinribbon{}", each.length)), kTitleZ);
        const Size size = ribbon->contentSize();
        // With the anchor in the lower left corner, the ribbon stretches to the right from its
        // given left edge.
        ribbon->setAnchor({0, 0});
        ribbon->setPosition(origin + Vec2(each.left, 0));
        // Only a picture gives a width to divide by. A share of 150 on a frame 50 wide makes a
        // scale of 3.
        if (ribbon->hasPicture()) ribbon->setScaleX(static_cast<float>(each.width) / size.width);

        const LabelPtr count =
            lastWinBanner->addChild(Label::bitmap("fonts/silver.fnt", std::to_string(each.lineCount)), kCountZ);
        count->setPosition(ribbon->position() + Vec2(each.width / 2.0, size.height));
        count->setScale(0.5f);
    }
}

bool LastWinBanner::hideAfter(float seconds) {
    lastWinLocked = false;
    if (lastWinBanner) scheduleOnce(kHideTimer, seconds, [this] { hideLastWin(); });
    return lastWinBanner != nullptr;
}

void LastWinBanner::hideLastWin() {
    if (lastWinLocked) {
        // This call also unlocks the plate, so the timer's own call, five seconds later, takes the
        // other branch.
        hideAfter(kStaySeconds);
    } else {
        dismiss();
    }
}

void LastWinBanner::dismiss() {
    unschedule(kHideTimer);
    // Emptying the pointer first means that a fading plate cannot be dismissed twice, and that
    // show() can put up the next one meanwhile.
    if (const SpritePtr plate = std::exchange(lastWinBanner, nullptr)) {
        // A fade-in may still be running and would work against the fade-out.
        plate->stopAllActions();
        plate->run(sequence(fadeOut(kFadeSeconds), removeSelf()));
    }
}
