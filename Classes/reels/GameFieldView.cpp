// What the reel field is made of, and the change between its two faces.

#include "reels/GameFieldView.h"

#include "core/Globals.h"
#include "core/LocationAssets.h"
#include "core/Screen.h"
#include "core/VyxMaskedSprite.h"
#include "engine/Engine.h"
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
/// Loaded with the field, since decoding one in the middle of a win would drop a frame.
constexpr std::array kWinFonts{"fonts/red1.fnt", "fonts/scoreBig1.fnt", "fonts/silver.fnt",
                               "fonts/new_scroll_font.fnt"};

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

    _overlay = addChild(LocationLoadSprite(locationAssetPath("Nakladka.png")), kOverlayZ);
    _overlay->setPosition(winSize.center());
    _overlay->setScale(realX, realY);

    for (auto* bars : {&_endBars, &_startBars, &_wonBars, &_preBonusBars}) {
        *bars = addChild(std::make_shared<CylinderBars>(), kBehindReelsZ);
    }
    setCylinderPicture("Normal_Background_Cylinder.png");

    addReels();
    _animationField = addChild(std::make_shared<AnimationField>(), kStillFieldZ);
    _anticipation = std::make_unique<Anticipation>(*this, _particles, *_preBonusBars, _reels);
    _winShow = addChild(std::make_shared<WinLinesShow>(*_animationField, *_wonBars, _particles), kReelsZ);
    _bigWinBanners = addChild(std::make_shared<BigWinBanners>(_particles), kBigWinZ);
    _lastWinBanner = addChild(std::make_shared<LastWinBanner>(), kLastWinZ);
    makeCurrent();
    return true;
}

void GameFieldView::addReels() {
    const SpritePtr mask = Sprite::fromFile("mask.png");
    mask->setScale(realX, realY);
    _fieldClip = addChild(VyxMaskedSprite::initWithMaskSprite(mask), kReelsZ);
    _fieldClip->setPosition(winSize.center());

    for (int reel = 0; reel < kReelCount; ++reel) {
        const Vec2 home(reelX(reel), symbolVerticalPlace - 0.5 * gameFieldRectHeight);
        _reels[reel] = _fieldClip->addChild(SlotReel::create(reel, home));
        _reels[reel]->onBounce = [this, reel] { bounceAnimationBeginsReel(reel); };
        _reels[reel]->onStop = [this, reel] { stopAnimationReel(reel); };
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
    for (const auto& bars : {_endBars, _startBars, _wonBars, _preBonusBars}) bars->setPicture(picture);
}

GameControllerView& GameFieldView::slotScene() const {
    return dynamic_cast<GameControllerView&>(*parent());
}

NodePtr GameFieldView::sceneBackground() const {
    return parent() ? parent()->childByTag(kSceneBackgroundTag) : nullptr;
}

void GameFieldView::pointSet() {
    _homes.field = position();
    if (const NodePtr background = sceneBackground()) _homes.background = background->position();
}

void GameFieldView::replaceReelsWithAnimationField() {
    if (!_hasField || _animationField->hasCells() || isAnimating()) return;

    SymbolField symbols;
    for (const FieldCell cell : kAllCells) {
        const bool opened = _cData->freeSpinMode && _cData->scatterMarks[cell.index()] == kPairFirst;
        const int symbol = opened ? kPlaySymbolScatter : _reels[cell.reel]->resultSymbol(cell.row);
        symbols[cell.row][cell.reel] = symbol;
        if (symbol == kPlaySymbolOrb) {
            _particles.addTimed(*this, "Particles/BigOrbTake.plist", cellPosition(cell), kOrbBurstZ, 0.22f);
        }
    }
    _animationField->build(symbols);
    _particles.addAcross(*this, "Particles/ReelSmoke.plist", kFieldBottom, kReelSmokeZ)->settings().duration = 2;
    _fieldClip->setVisible(false);
}

void GameFieldView::replaceAnimationFieldWithReels() {
    _animationField->clear();
    _fieldClip->setVisible(true);
}

void GameFieldView::replaceSymbol(FieldCell cell, int symbol) {
    _reels[cell.reel]->replaceResultSymbol(cell.row, symbol);
    _animationField->setSymbol(cell, symbol);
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
