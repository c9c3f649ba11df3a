/*
 * Lays out the board from a table of pictures and a few texts, fades it in, and fades it out when
 * its timer runs out. `init` and each later change of the bet go through `renew`, which writes the
 * bet and restarts the timer.
 */
#include "slot/hud/HighBetOffer.h"

#include "core/GameData.h"
#include "core/Numbers.h"
#include "core/Screen.h"
#include "engine/Engine.h"

using namespace engine;

namespace {

constexpr float kShownSeconds = 3;
// For texts, before their scale of a half.
constexpr float kRoomBetweenCards = 430;
constexpr float kRoomOnPlate = 370;

/// A picture on the board, at fractions of the board's size.
struct Piece {
    const char* frame;
    float across;
    float up;
    float scale = 1;
};
constexpr float kLeftCard = 0.195f;
constexpr float kRightCard = 0.79f;
constexpr Piece kPieces[]{
    {"HigherBet_text_01.png", 0.5f, 0.84f},
    {"HigherBet_object_04.png", 0.5f, 0.74f},
    {"HigherBet_object_03.png", 0.5f, 0.43f},
    {"HigherBet_object_02a.png", kLeftCard, 0.52f},
    {"HigherBet_object_02a.png", kRightCard, 0.52f},
    {"HigherBet_orb_01.png", kLeftCard, 0.59f},
    {"HigherBet_orb_01.png", kRightCard, 0.59f},
    {"HigherBet_spin_01.png", kLeftCard, 0.43f, 0.5f},
    {"HigherBet_bonus_01.png", kRightCard, 0.47f, 0.5f},
    {"HigherBet_object_01a.png", kLeftCard, 0.52f},
    {"HigherBet_object_01a.png", kRightCard, 0.52f},
};

}  // namespace

bool HighBetOffer::init(int winLines, std::function<void()> appeared, std::function<void()> gone) {
    onGone = std::move(gone);
    // The frame comes first, because the pictures and texts are placed by the size it gives the
    // board.
    setFrame("HigherBet_effect_01.png");
    setPosition(winSize.center());
    setScale(fScaleN);

    for (const Piece& piece : kPieces) {
        auto sprite = addChild(Sprite::fromFrame(piece.frame));
        sprite->setPosition(contentSize().at(piece.across, piece.up));
        sprite->setScale(piece.scale);
    }
    addText("GET MORE ORBS", 0.65f)->setMaxWidth(kRoomBetweenCards);
    addText("ORBS", 0.47f);
    betLabel = addText("", 0.36f);
    betLabel->setMaxWidth(kRoomOnPlate);
    addText(fmt::format("Playing {} win lines!", winLines), 0.22f);

    // The pictures and texts are children of the board, so its fades have to be passed down to
    // them.
    setCascadeOpacity(true);
    setOpacity(0);
    run(sequence(fadeIn(0.8f), call(std::move(appeared))));
    // Fills the empty bet label and starts the timer. The 3 seconds include the 0.8 of fading in,
    // which leaves about 2.2 at full strength.
    renew();
    return true;
}

LabelPtr HighBetOffer::addText(std::string_view text, float up) {
    auto label = addChild(Label::bitmap("fonts/Gold_1.fnt", text, Align::Center));
    label->setScale(0.5f);
    label->setPosition(contentSize().at(0.5f, up));
    return label;
}

void HighBetOffer::renew() {
    betLabel->setText(formatMoney(_cData->BetNow));
    // A board that is already fading still takes the new figure, but gets no new timer, which
    // would lead to a second fade.
    if (isLeaving) return;
    scheduleOnce("highBetTimer", kShownSeconds, [this] {
        isLeaving = true;
        run(sequence(fadeOut(0.5f), delay(0.1f), removeSelf(), call(onGone)));
    });
}
