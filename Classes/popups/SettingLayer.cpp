/*
 * Shows a settings window whose content lives on one replaceable page node. It opens with five
 * lines, and the INFO line fades them out and puts a page of texts and links in their place. The
 * window, title and close button stay throughout. The list of buttons always belongs to the
 * current page, so that closing or changing the page can disable them all.
 */
#include "popups/SettingLayer.h"

#include "core/AdsManager.h"
#include "core/Audio.h"
#include "core/QSUserDefaults.h"
#include "core/Settings.h"
#include "engine/store/Store.h"
#include "popups/Pieces.h"
#include "slot/GameControllerView.h"
#include "world/WorldLayer.h"

using namespace engine;
using namespace popup;

// One line of the first page. With isThrown it is a switch that shows one picture at a time,
// chosen by asking the setting; without it, a plain button that uses both pictures itself.
struct SettingLayer::Line {
    const char* title;
    /// What the names of its button's two pictures end in.
    const char* suffix;
    std::function<void()> action;
    /// For a switch: whether it rests on its second picture.
    bool (*isThrown)() = nullptr;
};

namespace {

constexpr const char* kNotificationKey = "notification";
constexpr float kFadeSeconds = 0.7f;
/// The size of the info page's texts, and the least that still reads easily in a 1024x768 window.
constexpr float kInfoScale = 0.35f;
constexpr float kLeastInfoScale = 0.26f;

// Measures at scale 1 by really setting the text, which stays on the label. Whoever measures last
// must set the text to be shown afterwards.
float widthOf(Label& label, std::string_view text) {
    label.setText(text);
    return label.contentSize().width;
}

/// Where a long address or line may break: after a blank, a slash, a dot, a dash or an address's separators.
bool breaksAfter(char c) {
    return std::string_view(" /.-_@?&=").find(c) != std::string_view::npos;
}

/// The longest start of `text`, or with `fromEnd` the longest end, that is no wider than `width` at scale 1. It is
/// cut between characters.
std::string_view longestPart(Label& label, std::string_view text, float width, bool fromEnd) {
    const auto part = [&](std::size_t length) {
        return fromEnd ? text.substr(text.size() - length) : text.substr(0, length);
    };
    // In UTF-8 a byte of the form 10xxxxxx continues a character, so no cut may fall before one.
    // The two bytes C3 A9 are a single character: length 1 is refused and length 2 accepted. The
    // first test keeps the lookup inside the text.
    const auto isWhole = [&](std::size_t length) {
        const std::size_t cut = fromEnd ? text.size() - length : length;
        return cut == text.size() || (static_cast<unsigned char>(text[cut]) & 0xC0) != 0x80;
    };
    std::size_t longest = 0;
    // Grows the part byte by byte and stops at the first one that is too wide. If not even one
    // character fits, the result is empty.
    for (std::size_t length = 1; length <= text.size(); ++length) {
        if (!isWhole(length)) continue;
        if (widthOf(label, part(length)) > width) break;
        longest = length;
    }
    return part(longest);
}

/// Shows `text` on `label` within `width` and `height` (in the label's parent's units): at its usual size where it
/// fits, then smaller, then in two lines broken at the best place, and at the least size with its middle left out.
void setRow(Label& label, const std::string& text, float width, float height) {
    label.setAlignment(Align::Center);
    const float natural = widthOf(label, text);
    // For a width of 520, a text 1600 wide gets 0.325 and stays on one line, while one 2600 wide
    // would get 0.2 and goes on to be broken. The early return needs no setText, since measuring
    // has left the whole text on the label.
    const float oneLine = std::min(kInfoScale, width / natural);
    if (oneLine >= kLeastInfoScale) return label.setScale(oneLine);

    std::string lines;
    float widest = natural;
    // The cut is where the second line starts. The best break is the one whose wider line is
    // narrowest, and of equals the first wins. Blanks before the cut are dropped from the first
    // line so that they don't push it off centre.
    for (std::size_t cut = 1; cut < text.size(); ++cut) {
        if (!breaksAfter(text[cut - 1])) continue;
        const std::string_view head = std::string_view(text).substr(0, text.find_last_not_of(' ', cut - 1) + 1);
        const std::string_view tail = std::string_view(text).substr(cut);
        const float wider = std::max(widthOf(label, head), widthOf(label, tail));
        if (wider < widest) {
            widest = wider;
            lines = fmt::format("{}\n{}", head, tail);
        }
    }
    // Zero stands for "no break made it narrower" and leads into the shortening below.
    float scale = widest < natural ? std::min(width / widest, kInfoScale) : 0;
    if (scale < kLeastInfoScale) {
        scale = kLeastInfoScale;
        // Widths are measured at scale 1, so the room is divided by the scale: 520 / 0.26 = 2000
        // units a line. The second line gives up the width of its dots.
        const std::string_view head = longestPart(label, text, width / scale, false);
        const std::string_view tail = longestPart(label, text, width / scale - widthOf(label, "..."), true);
        lines = fmt::format("{}\n...{}", head, tail);
    }
    label.setText(lines);
    // Measuring has overwritten the text, so it is set again before its height is read. The height
    // has the last word, even if that takes the scale below kLeastInfoScale.
    label.setScale(std::min(scale, height / label.contentSize().height));
}

bool notificationsOn() {
    return store().getBool(kNotificationKey);
}

void toggleNotifications() {
    playEffect(Sound::ButtonTap);
    store().setBool(kNotificationKey, !notificationsOn());
}

void share() {
    playEffect(Sound::ButtonTap);
    AdsManager::sendEmail();
}

void toggleSounds() {
    // The flag flips before any sound is played, so that switching on is heard and switching off
    // silences what still plays.
    sfxOff = !sfxOff;
    QSUserDefaults::standardUserDefaults().setBool(sfxOff, kSfxOffKey);
    sfxOff ? stopAllEffects() : playEffect(Sound::ButtonTap);
}

void toggleMusic() {
    musicOff = !musicOff;
    QSUserDefaults::standardUserDefaults().setBool(musicOff, kMusicOffKey);
    if (musicOff) return stopMusic();

    playEffect(Sound::ButtonTap);
    // Switching on has to start the music again, and only the scene knows which: the map if there
    // is one, otherwise the slot scene with the current track.
    if (WorldLayer* map = WorldLayer::getCurrentWorld()) {
        map->xFadeMusic();
    } else if (auto* slot = GameControllerView::sharedGameController()) {
        slot->xFadeMusic(currentMusic);
    }
}

}  // namespace

std::shared_ptr<SettingLayer> SettingLayer::createLayer() {
    return createNode<SettingLayer>();
}

bool SettingLayer::init() {
    addChild(makeBackdrop());
    addChild(UnderlayEnd::create());
    addFrame(*this, "Settings_glow_01.png", winSize.center(), fScaleN)->run(breathe(kOpaque, 0.8f, 100, 1));
    window = addFrame(*this, "Settings_window_01.png", winSize.center(), fScaleN);
    title = addFrame(*window, "settings.png", {window->contentSize().width / 2, 517});
    closeButton = addAt(*window, makeCloseSpot([this] { closeAction(); }), {693, 549});

    // Each switch reports its setting's own flag, so notifications show the second picture when
    // on, but sounds and music when off.
    const Line lines[] = {
        {"INFO", "", [this] { infoAction(); }},
        {"NOTIFICATIONS", "b", toggleNotifications, notificationsOn},
        {"SHARING", "e", share},
        {"SOUNDS", "c", toggleSounds, [] { return sfxOff; }},
        {"MUSIC", "d", toggleMusic, [] { return musicOff; }},
    };
    page = window->addChild(Node::create());
    for (int place = 0; place < std::ssize(lines); ++place) addLine(lines[place], place);
    return true;
}

void SettingLayer::addLine(const Line& line, int place) {
    const SpritePtr strip =
        addFrame(*page, "Settings_buttons_03.png", {window->contentSize().width / 2, 417 - 80 * place});
    const Size size = strip->contentSize();
    addLabel(*strip, "fonts/Yellow.fnt", line.title, {20, size.height / 2}, 0.5f)->setAnchor({0, 0.5f});

    const std::string first = fmt::format("Settings_buttons_01{}.png", line.suffix);
    const std::string second = fmt::format("Settings_buttons_02{}.png", line.suffix);
    const MenuItemPtr button = line.isThrown ? MenuItem::create(nullptr, nullptr) : makeButton(first, second, {});
    // This function ends up inside the button's own action. It holds a plain pointer because a
    // shared one would make the button keep itself alive.
    const auto showState = [item = button.get(), isThrown = line.isThrown, first, second] {
        if (isThrown) item->setNormalImage(Sprite::fromFrame(isThrown() ? second : first));
    };
    showState();
    button->setName(first);
    // The action runs first, so that the picture is chosen from the changed setting.
    button->setAction([action = line.action, showState] {
        action();
        showState();
    });
    buttons.push_back(addAt(*strip, button, {size.width - button->contentSize().width / 2, size.height / 2}));
}

// The lines are gone after 0.7 seconds, before the title changes its picture at 0.8; the info page
// follows at 1.3. The close button keeps working all the while.
void SettingLayer::infoAction() {
    playEffect(Sound::ButtonTap);
    for (const MenuItemPtr& button : buttons) button->setEnabled(false);
    fadeAway(*page, kFadeSeconds);
    title->run(sequence(fadeOut(0.8f), call([this] { title->setFrame("Info_text_01.png"); }), fadeIn(0.5f),
                        call([this] { showInfo(); })));
}

void SettingLayer::showInfo() {
    struct Row {
        std::string text;
        bool isLink = false;
    };
    const Row rows[] = {
        {"Use of this software application is subject to:"},
        {settings.privacyPolicyURL, true},
        {settings.termsOfUseURL, true},
        {settings.licenceAgreementURL, true},
        {"If you do not agree with the agreements above"},
        {"please do not use this software."},
        {"Email support: " + (settings.supportEmail.empty() ? "none set" : settings.supportEmail)},
        {"(c) 2026 The Zarnova Slot authors"},
    };
    constexpr Color kLinkColor{180, 235, 255};

    // A fresh node is needed because the old page has been faded out. Its buttons go with it, so
    // the list is emptied before the links are added.
    page->removeFromParent();
    page = window->addChild(Node::create());
    buttons.clear();
    const Size size = window->contentSize();
    // In shares of the window's height: the eight rows run from 0.7 down to 0.7 - 7 * 0.08 = 0.14,
    // which puts their middle at 0.42.
    constexpr float kFirstRow = 0.7f;
    constexpr float kRowSpacing = 0.08f;
    constexpr float kRowFadeSeconds = 0.5f;
    // Behind the rows, centred on them.
    const float middleRow = kFirstRow - kRowSpacing * static_cast<float>(std::ssize(rows) - 1) / 2;
    const SpritePtr plate = addFrame(*page, "Info_plate.png", size.at(0.5f, middleRow));
    plate->setOpacity(0);
    plate->run(fadeIn(kRowFadeSeconds));
    for (int i = 0; i < std::ssize(rows); ++i) {
        const auto place = static_cast<float>(i);
        const LabelPtr label = addLabel(*page, kWhiteFont, "", size.at(0.5f, kFirstRow - kRowSpacing * place), 1);
        setRow(*label, rows[i].text, 0.8f * size.width, 0.95f * kRowSpacing * size.height);
        label->setOpacity(0);
        label->run(sequence(delay(0.1f * place), fadeIn(kRowFadeSeconds)));
        if (!rows[i].isLink) continue;

        label->setColor(kLinkColor);
        const auto visitURL = [address = rows[i].text] { AdsManager::showURL(address); };
        // The tap area is taken from the label after setRow has settled its text and scale. The
        // name and the link use the full address, even where the label shows a shortened one.
        buttons.push_back(
            addAt(*page, makeHotSpot(rows[i].text, label->boundingBox().size, visitURL), label->position()));
    }
}

void SettingLayer::closeAction() {
    closeButton->setEnabled(false);
    for (const MenuItemPtr& button : buttons) button->setEnabled(false);
    // If the info page is still on its way, this stops showInfo from building it, with new enabled
    // buttons, in a window that is closing.
    title->stopAllActions();
    fadeAway(*this, kFadeSeconds);
    run(sequence(delay(kFadeSeconds), removeSelf()));
}
