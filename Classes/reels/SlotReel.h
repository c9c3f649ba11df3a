#pragma once

#include <array>
#include <functional>
#include <optional>
#include <span>
#include <vector>

#include "engine/nodes/Sprite.h"
#include "reels/SpinPlan.h"

/// One reel: a tall column of symbols that slides past the field's four rows. For each spin it lays out what it shows
/// now, filler from its strip and the result, and runs that column through the window, blurred while it is fast.
///
/// Entry 0 of the column is the topmost. A reel that runs down starts with its last entries in the window and ends
/// with its first; one that runs up does the opposite.
class SlotReel : public engine::Node {
public:
    /// Four symbols, the top one first.
    using Column = std::array<int, kRowCount>;

    /// `origin` is the place from which the rows are measured, in the parent's space.
    static std::shared_ptr<SlotReel> create(int index, engine::Vec2 origin);
    bool init(int index, engine::Vec2 origin);

    /// Lays out a run that ends on `result`, and goes to its start. Ignored while the reel spins.
    void prepareAnimationWithDelay(const Column& result, std::span<const int> strip, const ReelRun& run,
                                   FieldMode mode);
    /// Starts the prepared run, if there is one.
    void beginAnimation();
    /// The quick stop: brings the result in next. Ignored when the run is nearly over anyway.
    void stopAnimation();
    /// Goes at once to where the prepared run would end.
    void moveToEndPosition();

    bool isSpinning() const { return state != State::Resting; }
    bool isQuickStopping() const { return state == State::QuickStopping; }
    bool isAnticipating() const { return plan.anticipation; }

    /// What the run ends on, or has ended on.
    int getSymbolInAnimationSequence(int row) const { return resultColumn[row]; }
    /// Also what the next run starts from.
    void replaceSymbolInAnimationSequence(int row, int symbol);
    /// Lights a result symbol up; the light fades once the reel rests.
    void flashResultSymbol(int row);

    /// The main run is over, or a quick stop has begun.
    std::function<void()> onBounce;
    /// The reel has come to rest. Each run reports both exactly once.
    std::function<void()> onStop;

    void visit(engine::DrawList& list, const engine::Affine& parentToWorld, float parentOpacity) override;

protected:
    void update(float seconds) override;

private:
    enum class State { Resting, Running, QuickStopping };

    struct Entry {
        int symbol = 0;
        /// Made when the entry first nears the window.
        engine::SpritePtr sprite;
        bool blurred = false;
    };

    int length() const { return static_cast<int>(entries.size()); }
    engine::Vec2 entryPosition(int entry) const;
    /// Where the entry is now, in rows: 1 is the window's lowest and 4 its highest.
    float rowOf(int entry) const;
    void bringToTopRow(int entry);
    engine::Sprite& spriteOf(int entry);
    void setSymbol(int entry, int symbol);
    void constructReelByAnimationSequence(std::vector<int> symbols);

    /// A move along the running direction.
    engine::Action travel(float seconds, float rows) const;
    engine::Action makeRun(FieldMode mode);
    void beginQuickStop(int topEntry);
    void squashAnimation();
    void finishRun();
    void fadeFlashes();

    int reelIndex = 0;
    engine::Vec2 home;
    State state = State::Resting;
    ReelRun plan;
    bool reverse = false;
    Column resultColumn{};
    std::vector<Entry> entries;
    /// The entry that shows the result's top row.
    int resultTop = 1;
    std::optional<engine::Action> preparedSpin;
    /// The pace of a quick stop.
    float secondsPerRow = 0;
    float lastY = 0;
    bool showsBlur = false;
    engine::NodePtr symbolBatch;
    std::vector<engine::SpritePtr> flashes;
};
