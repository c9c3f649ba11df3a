#pragma once

#include <array>
#include <functional>
#include <vector>

#include "engine/nodes/ParticleSystem.h"
#include "engine/nodes/Sprite.h"
#include "reels/FieldGeometry.h"
#include "reels/PricedLine.h"
#include "reels/VariedChoice.h"

class AnimationField;
class CylinderBars;
class FieldParticles;

/// Presents the won lines one after another: a line's cells are framed and the others dim, its symbols flash one by
/// one, and its money rises from the last. Long lists get quicker as they go.
///
/// The node itself holds the frames, behind the symbols. Labels, sparks and bubbles go to its parent, the field.
class WinLinesShow : public engine::Node {
public:
    WinLinesShow(AnimationField& symbols, CylinderBars& bars, FieldParticles& particles);

    /// The time from the show's start until the label of its last line comes up.
    static float countUpSeconds(const std::vector<PricedLine>& lines);

    /// Needs at least one line, the still cells, and no show running. `winBefore` is what the run has won apart from
    /// its lines: the multiplier bubbles count on from there.
    void begin(std::vector<PricedLine> lines, double bet, double winBefore, std::function<void()> onEnd);
    /// Ends the show after its current line.
    void abort() { winShowAborted = true; }

    bool isRunning() const { return !shownLines.empty(); }
    /// Also true once a show has run to its end.
    bool isAborted() const { return winShowAborted; }
    /// Those of the running show.
    std::vector<wonLineRecord> lines() const { return {shownLines.begin(), shownLines.end()}; }

private:
    /// What lights one cell, from the back.
    struct Lights {
        engine::SpritePtr glow, flash, frame;
    };

    Lights& lightsAt(FieldCell cell) { return lights[cell.row][cell.reel]; }
    const PricedLine& line() const { return shownLines[lineIndex]; }
    const PricedLine* followingLine() const;
    /// Gives every cell its lights, all dark.
    void setLineAllFirstTextures();
    engine::SpritePtr addLight(std::string_view frame, FieldCell cell, int z);

    void nextLine();
    void setLineContentAndBeginAnimation();
    void lightCell(int step, std::string_view winFrame);
    void continueWithWinSymbols(int step);
    void continueWithWinLabel();
    void fadeoutLineContent();
    void end();

    void lightLamps(int symbol);
    void dimLamps();
    void nextWonBarsAnimation();
    void stopWinFire();

    AnimationField& animationField;
    CylinderBars& wonBars;
    FieldParticles& particles;

    std::vector<PricedLine> shownLines;
    std::function<void()> whenOver;
    int lineIndex = -1;
    bool winShowAborted = false;
    double runBet = 0;
    double shownWin = 0;
    int lastBubbleMultiple = 0;
    float stepTime = 0;
    float stepDecrement = 0;

    std::array<std::array<Lights, kReelCount>, kRowCount> lights;
    VariedChoice winFrames, flashFrames;
    std::string flashFrame;
    int lampSymbol = -1;
    std::array<std::weak_ptr<engine::Sprite>, 2> lamps;
    std::array<std::weak_ptr<engine::ParticleSystem>, 2> winFires;
};
