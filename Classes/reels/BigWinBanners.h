#pragma once

#include "engine/scene/Node.h"
#include "reels/VariedChoice.h"

class FieldParticles;

/// The headlines over the reels: a combo banner whose two pieces meet in the middle, and a word of praise that rises
/// with fireworks. They remove themselves after about two seconds.
class BigWinBanners : public engine::Node {
public:
    explicit BigWinBanners(FieldParticles& particles) : particles(particles) {}

    /// A `streak` of two wins or more is a combo. `level` is that of `bigWinLevel`, or 0 for no big win.
    void show(int streak, int level);

private:
    void flyInCombo(int streak, bool underBigWin);
    void raiseLevelPicture(int level, bool overCombo);
    void burst(std::initializer_list<std::string_view> files, engine::Vec2 position);

    FieldParticles& particles;
    VariedChoice fireworks, diamonds;
};
