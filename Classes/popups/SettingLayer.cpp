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
    sfxOff = !sfxOff;
    QSUserDefaults::standardUserDefaults().setBool(sfxOff, kSfxOffKey);
    sfxOff ? stopAllEffects() : playEffect(Sound::ButtonTap);
}

void toggleMusic() {
    musicOff = !musicOff;
    QSUserDefaults::standardUserDefaults().setBool(musicOff, kMusicOffKey);
    if (musicOff) return stopMusic();

    playEffect(Sound::ButtonTap);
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
    const auto showState = [item = button.get(), isThrown = line.isThrown, first, second] {
        if (isThrown) item->setNormalImage(Sprite::fromFrame(isThrown() ? second : first));
    };
    showState();
    button->setName(first);
    button->setAction([action = line.action, showState] {
        action();
        showState();
    });
    buttons.push_back(addAt(*strip, button, {size.width - button->contentSize().width / 2, size.height / 2}));
}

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
        {"Use of this software application is subject to :"},
        {settings.privacyPolicyURL, true},
        {settings.termsOfUseURL, true},
        {settings.licenceAgreementURL, true},
        {"If you do not agree with the agreements above "},
        {"please do not use this software."},
        {"Email support : " + (settings.supportEmail.empty() ? "none set" : settings.supportEmail)},
        {"(c) 2026 The Zarnova Slot authors"},
    };
    constexpr Color kLinkColor{150, 225, 255};

    page->removeFromParent();
    page = window->addChild(Node::create());
    buttons.clear();
    const Size size = window->contentSize();
    for (int i = 0; i < std::ssize(rows); ++i) {
        const auto place = static_cast<float>(i);
        const LabelPtr label = addLabel(*page, kWhiteFont, rows[i].text, size.at(0.5f, 0.7f - 0.08f * place), 0.35f);
        fitWidth(*label, 0.8f * size.width);
        label->setOpacity(0);
        label->run(sequence(delay(0.1f * place), fadeIn(0.5f)));
        if (!rows[i].isLink) continue;

        label->setColor(kLinkColor);
        const auto visitURL = [address = rows[i].text] { AdsManager::showURL(address); };
        buttons.push_back(
            addAt(*page, makeHotSpot(rows[i].text, label->boundingBox().size, visitURL), label->position()));
    }
}

void SettingLayer::closeAction() {
    closeButton->setEnabled(false);
    for (const MenuItemPtr& button : buttons) button->setEnabled(false);
    title->stopAllActions();
    fadeAway(*this, kFadeSeconds);
    run(sequence(delay(kFadeSeconds), removeSelf()));
}
