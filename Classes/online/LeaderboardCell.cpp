/*
 * Lays out one leaderboard row from an entry, with positions given as fractions of the plate's
 * size. The player's own entry gets a different plate and name, and the mode picks the icon beside
 * the score.
 */
#include "online/LeaderboardCell.h"

#include "core/Effects.h"
#include "core/Globals.h"
#include "core/Widgets.h"
#include "engine/Engine.h"
#include "online/Portrait.h"
#include "online/RowList.h"

using namespace engine;

namespace {

constexpr const char* kGoldFont = "fonts/Gold_1.fnt";
constexpr float kTextScale = 0.5f;
/// The least at which a name reads in the smallest window, where the board is narrowest.
constexpr float kLeastNameScale = 0.29f;

/// A text in the row's middle line that shrinks once it has more than `longest` characters.
LabelPtr addText(Node& row, const char* font, const std::string& text, float across, std::size_t longest) {
    // The shrink factor multiplies the usual scale of 0.5, so text within `longest` keeps that
    // scale.
    return addAt(row, Label::bitmap(font, text), row.contentSize().at(across, 0.5f),
                 shrinkBeyond(longest, text) * kTextScale);
}

}  // namespace

std::shared_ptr<LeaderboardCell> LeaderboardCell::createCell(const Entry& entry, TourneyMode mode) {
    return createNode<LeaderboardCell>(entry, mode);
}

bool LeaderboardCell::init(const Entry& entry, TourneyMode mode) {
    const bool isOwn = entry.userId == facebookId;
    setFrame(isOwn ? "Leaderboards_object_01.png" : "Leaderboards_object_02.png");

    const auto portrait =
        addAt(*this, FramedPortrait::create("FrendZone_photo_02.png", 0.85f), contentSize().at(0.189f, 0.5f));
    // Despite its name, isCpu can also mark a guest. A guest gets the stock portrait, and no
    // picture is requested for the user id.
    entry.isCpu == PLAYER_INFO::kGuest ? portrait->show(guestPortrait()) : portrait->getPhoto(entry.userId);

    addText(*this, kGoldFont, std::to_string(entry.place), 0.065f, 5);
    // The name starts at 0.26 of the width and may take 0.36, so it ends by 0.62, before the icon
    // centred at 0.674.
    const LabelPtr name = nameLabel("fonts/White.fnt", isOwn ? "Me" : entry.name, kTextScale,
                                    0.36f * contentSize().width, kLeastNameScale);
    addAt(*this, name, contentSize().at(0.26f, 0.5f), name->scaleX())->setAnchor({0, 0.5f});
    addScoreIcon(mode);
    // The digits aren't grouped: 999999999 has nine and keeps its size, while 1000000000 has ten
    // and shrinks.
    addText(*this, kGoldFont, std::to_string(entry.score), 0.86f, 9);
    return true;
}

void LeaderboardCell::addScoreIcon(TourneyMode mode) {
    const Vec2 at = contentSize().at(0.674f, 0.5f);
    // Added before the icon, so the rays turn behind it.
    addAt(*this, Sprite::fromFrame("raysIAP_1.png"), at, 0.6f)->run(loopAnimation("LizardBodyAnim"));
    switch (mode) {
        case TourneyMode::Orbs: addAt(*this, Sprite::fromFrame("HigherBet_orb_01.png"), at, 0.8f); break;
        case TourneyMode::MaxWin: addAt(*this, Sprite::fromFrame("Leaderboards_BigWins_01.png"), at); break;
        case TourneyMode::BigWin: addAt(*this, Sprite::fromFrame("Leaderboards_MaxBet_01.png"), at); break;
        // Covers both Credits and Casual. The coin is loaded as a file of its own, not as a frame
        // like the other icons.
        default: addAt(*this, Sprite::fromFile("Leaderboards_coin_01.png"), at, 0.5f); break;
    }
}
