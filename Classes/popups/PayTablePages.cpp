/*
 * Builds the pay table's pages as separate nodes, with parts placed at shares of the page size.
 * initPage picks the builder by index: rules, payouts, then groups of sixteen lines. The texts and
 * symbols follow the global modes and locationIndex as they are when a page is built, so a later
 * change does not reach it. Page count and line pages both flatten the distribution through
 * allLines, which keeps their numbering in agreement. The money pot's pair comes from one lookup,
 * shared by the rules page and the payouts list.
 */
#include "popups/PayTablePages.h"

#include <algorithm>
#include <span>

#include "core/Globals.h"
#include "core/Numbers.h"
#include "core/Tables.h"
#include "popups/Pieces.h"
#include "reels/SymbolFrames.h"
#include "slot/PlayModes.h"
#include "slot/SlotMachine.h"
#include "slot/line_bet.h"

using namespace engine;
using namespace popup;

namespace PayTablePages {
namespace {

// Symbols and line diagrams both stand four to a row.
constexpr int kColumns = 4;
// Four rows of four; paylinePage has heights for just these rows.
constexpr int kLinesPerPage = 16;
constexpr float kTextScale = 0.4f;
// The rules fill their panels in a narrower face, large enough to read in the smallest window.
constexpr const char* kRulesFont = "fonts/RulesWhite.fnt";
constexpr float kRulesScale = 0.54f;
constexpr float kLineScale = 0.36f;

/// A feature's rule, for each place where its symbols can be counted.
struct FeatureRule {
    int symbol;
    // The height of the panel's centre, as a share of the page's height.
    float up;
    const char* atMaxBet;
    const char* onLines;
    const char* anywhere;

    // A mode other than the first two falls through to the wording for symbols anywhere on the
    // reels.
    const char* text() const {
        return specialSymbolMode == kCountOnFieldAtMaxBet ? atMaxBet
               : specialSymbolMode == kCountOnPlayedLines ? onLines
                                                          : anywhere;
    }
};

// The breaks are made for a panel of ordinary width; addRuleText turns them into spaces when the
// text would be too wide. The heights step by 0.24 down the left column.
constexpr FeatureRule kFeatureRules[] = {
    {kPlaySymbolBonus, 0.72f,
     "ROLLING THREE OR MORE SYMBOLS\nANYWHERE ON THE REELS AT MAX\nBET WILL ACTIVATE AN EPIC\n"
     "BONUS GAME WHERE THE SKY IS\nTHE LIMIT.",
     "ROLLING THREE OR MORE SYMBOLS\nANYWHERE ON A PAYLINE WILL\nACTIVATE AN EPIC BONUS GAME\n"
     "WHERE THE SKY IS THE LIMIT.",
     "ROLLING THREE OR MORE SYMBOLS\nANYWHERE ON THE REELS WILL\nACTIVATE AN EPIC BONUS GAME\n"
     "WHERE THE SKY IS THE LIMIT."},
    {kPlaySymbolJackpot, 0.48f,
     "SECURING TWO OR MORE SYMBOLS\nANYWHERE ON THE REELS AT\nMAX BET WILL TRANSFORM THE\n"
     "REELS WHERE THE SYMBOLS ARE\nLOCATED INTO WILDS AND THE\nMONEY WILL START RAINING.",
     "SECURING TWO OR MORE SYMBOLS\nANYWHERE ON A PAYLINE WILL\nTRANSFORM THE REELS WHERE THE\n"
     "SYMBOLS ARE LOCATED INTO WILDS\nAND THE MONEY WILL START\nRAINING.",
     "SECURING TWO OR MORE SYMBOLS\nANYWHERE ON THE REELS WILL\nTRANSFORM THE REELS WHERE THE\n"
     "SYMBOLS ARE LOCATED INTO WILDS\nAND THE MONEY WILL START\nRAINING."},
    {kPlaySymbolFreeSpin, 0.24f,
     "GETTING THREE OR MORE SYMBOLS\nANYWHERE ON THE REELS AT MAX\nBET WILL ACTIVATE TO FREE\n"
     "SPINS WITH A BET EQUAL TO\nTHE ONE YOU WERE USING.",
     "GETTING THREE OR MORE SYMBOLS\nANYWHERE ON A PAYLINE WILL\nACTIVATE TO FREE SPINS WITH\n"
     "A BET EQUAL TO THE ONE\nYOU WERE USING.",
     "GETTING THREE OR MORE SYMBOLS\nANYWHERE ON THE REELS WILL\nACTIVATE TO FREE SPINS WITH\n"
     "A BET EQUAL TO THE ONE\nYOU WERE USING."},
};

std::string wildRule() {
    return std::string(
               "THE WILD SYMBOL SUBSTITUTES\nANY OTHER SYMBOL, EXCEPT FOR\nTHE STATUE, FEATURE AND JACKPOT\n"
               "ONES, SO THAT A PAYLINE WIN IS\nMAXIMIZED. IN THIS GAME ") +
           (payType == kPayEverySymbol ? "ALL POSSIBLE\nWILD WIN COMBINATIONS ARE PAID."
                                       : "ONLY THE\nHIGHEST WIN ON A PAYLINE IS PAID.");
}

// The pot comes first and the trigger second, and callers unpack them in that order.
const ScatterPair& moneyPotPair() {
    return locationScatterPairs.at(locationIndex);
}

// The rays and the symbol grow by the same scale, and the symbol's depth of 1 keeps it in front of
// them. The symbol is returned so that a caller can hang a name on it.
SpritePtr addShiningSymbol(Node& parent, int symbol, Vec2 position, float scale = 1) {
    addLooping(parent, "raysIAP_1.png", "LizardBodyAnim", position, 1.2f * scale);
    return addFrame(parent, symbolFrameName(symbol), position, 1.35f * scale, 1);
}

/// A rule wider than its share of the panel flows as one paragraph, rather than breaking each of its lines in two,
/// unless its lines must keep their places.
LabelPtr addRuleText(Node& panel, std::string_view text, float share = 0.56f, bool flowing = true) {
    const Size size = panel.contentSize();
    LabelPtr label = addLabel(panel, kRulesFont, text, size.at(0.65f, 0.5f), kRulesScale, 2);
    // The label's own width is measured before scaling, so the room is brought into the same
    // units. In a panel 500 wide, 0.56 leaves 280, and 280 / 0.54 allows about 518.
    const float room = share * size.width / kRulesScale;
    if (label->contentSize().width <= room) return label;
    if (flowing) {
        std::string paragraph(text);
        std::replace(paragraph.begin(), paragraph.end(), '\n', ' ');
        label->setText(paragraph);
    }
    // Only the width is limited, so the text can grow downwards as it wraps.
    label->setBox({room, 0});
    return label;
}

void addRulePanel(Node& page, Vec2 position, int symbol, std::string_view text) {
    const SpritePtr panel = addFrame(page, "Paytables_01_die.png", position, kPartScale);
    addShiningSymbol(*panel, symbol, panel->contentSize().at(0.2f, 0.5f));
    addRuleText(*panel, text);
}

void addMoneyPotPanel(Node& page, Vec2 position) {
    const SpritePtr panel = addFrame(page, "Paytables_01_die_02.png", position, kPartScale);
    const auto [pot, trigger] = moneyPotPair();
    // Pot and trigger share the panel's left side, one above the other, each with its name just
    // below its picture.
    for (const auto& [symbol, name, up] : {std::tuple{pot, "MONEY-POT", 0.75f}, {trigger, "MONEY-TRIGGER", 0.27f}}) {
        const SpritePtr picture = addShiningSymbol(*panel, symbol, panel->contentSize().at(0.2f, up));
        addLabel(*picture, kRulesFont, name, {picture->contentSize().width / 2, -12}, 0.4f)->setColor(kYellow);
    }

    // The share's gap is as wide as the share, so that it keeps the size of the text around it.
    const std::string share = fmt::format("{}%", saturatedInt(moneypotMultiplier * 100));
    std::string shareGap = "  ";
    // The width includes one blank, to part the figure from the word after it. If "50% " measures
    // 60 and a blank 8, the gap grows to eight blanks, or 64. The loop relies on a blank having
    // some width in this font.
    const float shareWidth = Label::bitmap(kRulesFont, share + " ")->contentSize().width;
    while (Label::bitmap(kRulesFont, shareGap)->contentSize().width < shareWidth) shareGap += ' ';
    // The empty lines count as rows: the pot's gap is in row 0, the trigger's in row 4 and the
    // share's in row 6. Flowing is off because joining the lines would move those gaps.
    const LabelPtr text = addRuleText(*panel,
                                      "FOR EVERY            SYMBOL THAT\n\nIS VERTICALLY OR HORIZONTALLY\n\n"
                                      "ADJACENT TO A             SYMBOL,\n\n" +
                                          shareGap + "OF YOUR BET IS \nIMMEDIATELY PAID BACK TO YOU.",
                                      0.64f, false);
    // Its gaps are found by measuring what leads up to their middles, so they fit whatever the font.
    const auto gap = [&text](int row, std::string_view lead) {
        const Size before = Label::bitmap(kRulesFont, lead)->contentSize();
        // Heights run upwards but rows count from the top, so the middle of a row is taken off the
        // full height. In a text of eight rows of 20, row 4 lies at 160 - 4.5 * 20 = 70.
        return Vec2(before.width, text->contentSize().height - (row + 0.5) * before.height);
    };
    // A picture wider than its gap would cover the words on either side.
    const auto addInGap = [&](int symbol, Vec2 at, int blanks) {
        const float room = 0.9f * Label::bitmap(kRulesFont, std::string(blanks, ' '))->contentSize().width;
        const SpritePtr picture = addFrame(*text, symbolFrameName(symbol), at);
        // A picture is shrunk to nine tenths of its gap but never enlarged: with 108 of room, one
        // of 135 gets 0.8 and one of 90 keeps its size.
        picture->setScale(std::min(1.f, room / picture->contentSize().width));
    };
    // The leads and the counts repeat the blanks typed in the text above: twelve after FOR EVERY,
    // with the middle after six, and thirteen after ADJACENT TO A. They must be changed together
    // with that text.
    addInGap(pot, gap(0, "FOR EVERY      "), 12);
    addInGap(trigger, gap(4, "ADJACENT TO A       "), 13);
    const LabelPtr percentage = addLabel(*text, kRulesFont, share, gap(6, ""), 1);
    // Anchored by its left edge, the percentage starts where the row does and runs into the blanks
    // kept for it.
    percentage->setAnchor({0, 0.5f});
    percentage->setColor(kYellow);
}

NodePtr rulesPage(Size size) {
    NodePtr page = Node::create();
    for (const FeatureRule& rule : kFeatureRules)
        addRulePanel(*page, size.at(0.27f, rule.up), rule.symbol, rule.text());
    addRulePanel(*page, size.at(0.73f, 0.72f), kFlippedJoker, wildRule());
    // This panel takes the space of two ordinary ones: 0.36 is midway between the heights 0.48 and
    // 0.24 of the left column.
    addMoneyPotPanel(*page, size.at(0.73f, 0.36f));
    return page;
}

NodePtr payoutsPage(Size size, const PayoutTable& payouts) {
    NodePtr page = Node::create();
    const std::vector<int> symbols = listedSymbols(payouts);
    for (int place = 0; place < std::ssize(symbols); ++place) {
        // Places fill row by row. Place 6 is in row 1 and column 2, so it lies at 0.11 + 0.45 =
        // 0.56 across and 0.5 up.
        const int row = place / kColumns;
        const float across = 0.11f + 0.225f * static_cast<float>(place % kColumns);
        const float up = 0.75f - 0.25f * static_cast<float>(row);
        // The first symbol of a row brings the plate for the whole row, drawn beneath the symbols.
        if (place % kColumns == 0) addFrame(*page, "Paytables_02_die.png", size.at(0.498f, up), kPartScale, -1);

        addShiningSymbol(*page, symbols[place], size.at(across, up), 0.88f * kPartScale);
        const LabelPtr text = addLabel(*page, kWhiteFont, payoutText(payouts, symbols[place]),
                                       size.at(across + 0.11f, up), kTextScale, 2);
        text->setColor(kYellow);
        // The text stands 0.11 to the right of its symbol and the next symbol 0.225, so long rows
        // are narrowed to stay out of the next column.
        fitWidth(*text, 0.092f * size.width);
    }
    return page;
}

void addLineDiagram(Node& page, Vec2 position, std::string_view pattern) {
    const SpritePtr grid = addFrame(page, "payline_empty.png", position, kPartScale);
    const std::optional<LinePattern> rows = line_bet::parse(pattern);
    // A pattern that does not parse leaves the empty grid.
    if (!rows) return;
    for (int reel = 0; reel < kReelCount; ++reel) {
        // Row 0 is the top one. On a grid of five reels and three rows, reel 2 in row 1 has its
        // corner at 0.4 across and 2/3 up, and the cell hangs from it by its top left corner.
        const Vec2 corner = grid->contentSize().at(static_cast<float>(reel) / kReelCount,
                                                   1 - static_cast<float>((*rows)[reel]) / kRowCount);
        addFrame(*grid, "payline_cell_active.png", corner)->setAnchor({0, 1});
    }
}

NodePtr paylinePage(Size size, std::span<const std::string> lines, int first) {
    NodePtr page = Node::create();
    for (int place = 0; place < kLinesPerPage && first + place < std::ssize(lines); ++place) {
        const int row = place / kColumns;
        const float across = 0.2f + 0.2f * static_cast<float>(place % kColumns);
        const float drop = 0.2f * static_cast<float>(row);
        addLabel(*page, kWhiteFont, fmt::format("LINE {}", first + place + 1), size.at(across, 0.885f - drop),
                 kLineScale, 1);
        addLineDiagram(*page, size.at(across, 0.8f - drop), lines[first + place]);
    }
    return page;
}

// Joins the sets in their stored order, and this order gives the lines their numbers on the pages.
std::vector<std::string> allLines(const velmor_distribution& distribution) {
    std::vector<std::string> lines;
    for (const auto& set : *distribution.lines()) lines.insert(lines.end(), set.begin(), set.end());
    return lines;
}

// This can hold in both directions: a symbol that pays 5 for three and 8 for five beats one that
// pays 4 and 10 at three, and loses to it at five.
bool paysMoreSomewhere(const PayoutTable& payouts, int symbol, int other) {
    for (int count = 1; count <= kReelCount; ++count) {
        if (payouts.multiplier(symbol, count) > payouts.multiplier(other, count)) return true;
    }
    return false;
}

}  // namespace

int getPaylinePagesCount(const velmor_distribution& distribution) {
    // Rounds up: 40 lines give 55 / 16 = 3 pages, 16 give 1, and none give 0.
    return (static_cast<int>(allLines(distribution).size()) + kLinesPerPage - 1) / kLinesPerPage;
}

NodePtr initPage(int index, const velmor_distribution& distribution, Size pageSize) {
    if (index == kRulesPage) return rulesPage(pageSize);
    if (index == kPayoutsPage) return payoutsPage(pageSize, *distribution.payouts());
    // The joined list is a temporary that lasts until paylinePage returns, so the page must keep
    // no view into it. Page 2 starts at line index 0, page 3 at 16.
    return paylinePage(pageSize, allLines(distribution), (index - kFirstPaylinePage) * kLinesPerPage);
}

std::vector<int> listedSymbols(const PayoutTable& payouts) {
    constexpr int kPlainCount = kPlaySymbolOrdinalNum - 2;
    const auto [pot, trigger] = moneyPotPair();

    // The two highest symbols stand in for the pair.
    std::vector<int> symbols;
    for (int symbol = 0; symbol < kPlainCount; ++symbol) {
        const int standIn = symbol == trigger ? kPlainCount : symbol;
        symbols.push_back(standIn == pot ? kPlainCount + 1 : standIn);
    }
    // Two symbols can each pay more at some count, which is no order that std::sort may be given.
    for (int i = 0; i < kPlainCount; ++i) {
        // Each pair of places is compared once, 21 times for seven symbols, so the loops end even
        // where the comparison contradicts itself. In such cases the result depends on the
        // starting order.
        for (int later = i + 1; later < kPlainCount; ++later) {
            if (paysMoreSomewhere(payouts, symbols[i], symbols[later])) std::swap(symbols[i], symbols[later]);
        }
    }
    // The pair and the features follow in a fixed order, whatever they pay.
    symbols.insert(symbols.end(), {trigger, pot, kPlaySymbolBonus, kPlaySymbolFreeSpin, kPlaySymbolJackpot});
    return symbols;
}

std::string payoutText(const PayoutTable& payouts, int symbol) {
    // Free spins are listed with their payout over all the spins awarded, not for a single one.
    const int runs = symbol == kPlaySymbolFreeSpin ? SlotMachine::kFreeSpinsAwarded : 1;
    std::string text;
    for (int count = 1; count <= kReelCount; ++count) {
        const int payout = saturatedInt(payouts.multiplier(symbol, count) * runs);
        // Counts that pay nothing get no row, and a symbol without any payout gives an empty text.
        // The break goes before each row but the first, so none is left at the end.
        if (payout != 0) text += fmt::format("{}{} - {}x", text.empty() ? "" : "\n", count, payout);
    }
    return text;
}

}  // namespace PayTablePages
