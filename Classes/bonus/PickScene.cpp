/*
 * Steps through a plan made in advance with one index, and keeps the tap targets enabled only
 * between reveals.
 */
#include "bonus/PickScene.h"

double PickScene::makePlan(double prize) {
    plan = makeBestGame(prize, rules);
    return plan.plannedTotal;
}

void PickScene::payPick(engine::Vec2 position, float countSeconds) {
    // The cell's code is an index into the prize table, so callers must rule out the frog with
    // `isFrogNext` first.
    payPrize(plan.prizeTable[currentCell()], position, countSeconds);
    ++pickIndex;
}

void PickScene::addTarget(engine::MenuItemPtr item) {
    item->setEnabled(false);
    targets.push_back({std::move(item)});
}

void PickScene::pickTarget(int index) {
    targets[index].picked = true;
    for (const Target& each : targets) each.item->setEnabled(false);
}

void PickScene::enableTargets() {
    for (const Target& each : targets) each.item->setEnabled(!each.picked);
}
