// What the reel field is made of, and the change between its two faces.

#include "reels/GameFieldView.h"

#include "core/Globals.h"
#include "core/LocationAssets.h"
#include "core/Screen.h"
#include "core/VyxMaskedSprite.h"
#include "engine/Engine.h"
#include "engine/text/Font.h"
#include "reels/AnimationField.h"
#include "reels/Anticipation.h"
#include "reels/BigWinBanners.h"
#include "reels/CylinderBars.h"
#include "reels/FieldOrder.h"
#include "reels/LastWinBanner.h"
#include "reels/SlotReel.h"
#include "reels/WinLinesShow.h"
#include "slot/GameControllerView.h"

using namespace engine;

namespace {

constexpr std::array kCommonSheets{"WinFrames.plist", "CombosWintext.plist", "yourwin.plist", "MultiBubble.plist"};
/// Shared by every screen, so decoded only when first used.
constexpr std::string_view kCoinRainPicture = "coin_rain.png";
constexpr float kSecondsBetweenWinPictures = 0.1f;
/// Loaded with the field, since decoding one in the middle of a win would drop a frame.
constexpr std::array kWinFonts{"fonts/red1.fnt", "fonts/scoreBig1.fnt", "fonts/silver.fnt",
                               "fonts/new_scroll_font.fnt"};

/// The background and the frame over the reels stand still but while they shake, jolt or change, and then the renderer
/// may keep them in one picture of the window and copy it, rather than draw both anew on every frame. While they move
/// it would paint that picture in any frame that happens to be like the one before, only to throw it away.
class StillUnderlayEnd : public UnderlayEnd {
public:
    explicit StillUnderlayEnd(std::function<bool()> isStill) : isStill(std::move(isStill)) {}

    void visit(DrawList& list, const Affine& parentToWorld, float parentOpacity) override {
        if (isStill()) UnderlayEnd::visit(list, parentToWorld, parentOpacity);
    }

private:
    std::function<bool()> isStill;
};

}  // namespace

std::shared_ptr<GameFieldView> GameFieldView::create() {
    return createNode<GameFieldView>();
}

GameFieldView::GameFieldView() = default;
GameFieldView::~GameFieldView() = default;

bool GameFieldView::init() {
    LocationAddSpriteFramesWithFile(locationAssetPath("ReelSymbols.plist"));
    for (const char* sheet : kCommonSheets) frameCache().addSheet(sheet);
    for (const char* font : kWinFonts) Label::bitmap(font, "");

    overlay = addChild(LocationLoadSprite(locationAssetPath("Nakladka.png")), kOverlayZ);
    overlay->setPosition(winSize.center());
    overlay->setScale(realX, realY);
    overlay->addChild(std::make_shared<StillUnderlayEnd>([this] { return !isShaken(); }));

    for (auto* bars : {&endBars, &startBars, &wonBars, &preBonusBars}) {
        *bars = addChild(std::make_shared<CylinderBars>(), kBehindReelsZ);
    }
    setCylinderPicture("Normal_Background_Cylinder.png");

    addReels();
    animationField = addChild(std::make_shared<AnimationField>(), kStillFieldZ);
    anticipation = std::make_unique<Anticipation>(*this, particles, *preBonusBars, reels);
    winShow = addChild(std::make_shared<WinLinesShow>(*animationField, *wonBars, particles), kReelsZ);
    bigWinBanners = addChild(std::make_shared<BigWinBanners>(particles), kBigWinZ);
    lastWinBanner = addChild(std::make_shared<LastWinBanner>(), kLastWinZ);
    makeCurrent();
    return true;
}

void GameFieldView::addReels() {
    const SpritePtr mask = Sprite::fromFile("mask.png");
    mask->setScale(realX, realY);
    fieldClip = addChild(VyxMaskedSprite::initWithMaskSprite(mask), kReelsZ);
    fieldClip->setPosition(winSize.center());

    for (int reel = 0; reel < kReelCount; ++reel) {
        const Vec2 home(getReelXPos(reel), symbolVerticalPlace - 0.5 * gameFieldRectHeight);
        reels[reel] = fieldClip->addChild(SlotReel::create(reel, home));
        reels[reel]->onBounce = [this, reel] { bounceAnimationBeginsReel(reel); };
        reels[reel]->onStop = [this, reel] { stopAnimationReel(reel); };
    }
}

void GameFieldView::onCleanup() {
    // The next slot scene may have been made already, and needs the same sheets.
    if (current() != this) return;
    resignCurrent();
    for (const char* sheet : kCommonSheets) frameCache().removeSheet(sheet);
    textureCache().removeUnused();
}

void GameFieldView::setCylinderPicture(std::string_view name) {
    const TexturePtr picture = LocationAddImage(locationAssetPath(name));
    for (const auto& bars : {endBars, startBars, wonBars, preBonusBars}) bars->setPicture(picture);
}

void GameFieldView::expectWinPictures() {
    std::vector<TexturePtr> pictures;
    for (const std::string_view sheet : kCommonSheets) {
        pictures.push_back(
            textureCache().load(std::string(sheet.substr(0, sheet.rfind('.'))) + ".png", Decode::WhenUsed));
    }
    pictures.push_back(textureCache().load(kCoinRainPicture, Decode::WhenUsed));
    for (const char* file : kWinFonts) {
        const std::shared_ptr<Font> font = Font::bitmap(file);
        if (const Glyph* digit = font ? font->glyph(U'0') : nullptr) {
            pictures.insert(pictures.end(), {digit->texture, digit->halfSize});
        }
    }
    // One at a time, since decoding them all at once would slow the frames of the spin that the decoders share the
    // processor with.
    float seconds = 0;
    for (TexturePtr& picture : pictures) {
        if (!picture) continue;
        after(seconds, [picture = std::move(picture)] { picture->expect(); });
        seconds += kSecondsBetweenWinPictures;
    }
}

GameControllerView& GameFieldView::slotScene() const {
    return dynamic_cast<GameControllerView&>(*parent());
}

bool GameFieldView::isShaken() const {
    const NodePtr background = sceneBackground();
    return overlay->runningActionCount() > 0 || (background && background->runningActionCount() > 0);
}

NodePtr GameFieldView::sceneBackground() const {
    return parent() ? parent()->childByTag(kSceneBackgroundTag) : nullptr;
}

void GameFieldView::pointSet() {
    homes.field = position();
    if (const NodePtr background = sceneBackground()) homes.background = background->position();
}

void GameFieldView::replaceReelsWithAnimationField() {
    if (!hasField || animationField->hasCells() || isAnimating()) return;

    SymbolField symbols;
    for (const FieldCell cell : kAllCells) {
        const bool opened = _cData->freeSpinMode && _cData->scatterMarks[cell.index()] == kPairFirst;
        const int symbol = opened ? kPlaySymbolScatter : reels[cell.reel]->getSymbolInAnimationSequence(cell.row);
        symbols[cell.row][cell.reel] = symbol;
        if (symbol == kPlaySymbolOrb) {
            particles.addPSystemName(*this, "Particles/BigOrbTake.plist", cellPosition(cell), kOrbBurstZ, 0.22f);
        }
    }
    animationField->build(symbols);
    particles.addAcross(*this, "Particles/ReelSmoke.plist", kFieldBottom, kReelSmokeZ)->settings().duration = 2;
    fieldClip->setVisible(false);
}

void GameFieldView::replaceAnimationFieldWithReels() {
    animationField->clear();
    fieldClip->setVisible(true);
}

void GameFieldView::replaceSymbol(FieldCell cell, int symbol) {
    reels[cell.reel]->replaceSymbolInAnimationSequence(cell.row, symbol);
    animationField->setSymbol(cell, symbol);
}

int GameFieldView::isReel(int reel, int symbol) {
    return countOnReel(SlotMachine::currentField(), reel, symbol);
}

int GameFieldView::countOfSymbol(int symbol) {
    return countOnField(SlotMachine::currentField(), symbol);
}

bool GameFieldView::holdsFeature(int symbol) {
    return countOfSymbol(symbol) >= SlotMachine::kFeatureSymbols;
}
