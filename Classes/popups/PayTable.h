#pragma once

#include <functional>
#include <vector>

#include "engine/nodes/Label.h"
#include "engine/scene/Layer.h"

class velmor_distribution;
class GameControllerView;

/// The rules of the machine in play, on pages that lie side by side behind a window: the features, what each symbol
/// pays, and the lines. Arrows and swipes turn the pages. It only reads; PayTablePages.h fills the pages.
class PayTable : public engine::Layer {
public:
    static std::shared_ptr<PayTable> createTable(const GameControllerView& controller);
    bool init(const velmor_distribution& distribution);

    /// Called as the close spot takes the table away.
    void setOnClose(std::function<void()> closed) { onClose = std::move(closed); }

protected:
    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;
    void onTouchCancelled(const engine::Touch&) override { showPage(currentPage); }
    void update(float) override { hidePagesOutOfSight(); }
    void onCleanup() override;

private:
    void addPages(const velmor_distribution& distribution, float scale);
    void addNavigation();
    int pageCount() const { return strip->childCount(); }
    void showPage(int index);
    /// Wraps around at both ends.
    void nextPage(int step);
    void hidePagesOutOfSight();
    void close();

    engine::Size pageSize;
    engine::NodePtr strip;  ///< The parent of the pages.
    engine::NodePtr glow;   ///< The parent of the controls.
    engine::LabelPtr title;
    std::vector<engine::NodePtr> activeDots;
    int currentPage = 0;
    std::function<void()> onClose;
};
