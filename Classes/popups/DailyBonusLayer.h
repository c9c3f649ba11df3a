#pragma once

#include <vector>

#include "engine/scene/Layer.h"

class CalendarPad;
class CalendarTutorial;

/// The daily-bonus calendar: a board with a row of thirty days that scrolls sideways. A tap on a ready day collects
/// it, closing collects whatever is left, and a day that begins while the board is open becomes ready on the spot.
class DailyBonusLayer : public engine::Layer {
public:
    static engine::ScenePtr scene();
    bool init();

protected:
    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;
    void onTouchCancelled(const engine::Touch& touch) override { onTouchEnded(touch); }
    void update(float) override { hidePadsOutOfSight(); }

private:
    void buildBoard();
    void addBonusPad();
    void showDay(int day);
    void offerDay(int day);
    void startTutorial();

    void collectTimer();
    void beginNextDay();
    void onBonusCollect(int day);
    void removeParticle(int day);
    void backAction();

    /// Null past the last day.
    CalendarPad* padAt(int day) const;
    float padPitch() const;
    /// Keeps a position of the row between its rest and its last day.
    float clampRow(float x) const;
    void hidePadsOutOfSight();

    engine::NodePtr board;
    engine::NodePtr row;
    std::vector<std::shared_ptr<CalendarPad>> pads;
    std::shared_ptr<CalendarTutorial> tutorial;  ///< Null for a player who is past it.
    int dayIndex = 0;
    float rowStartX = 0;  ///< Where the first day stands while the row is at rest.
};
