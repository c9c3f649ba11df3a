#pragma once

#include <string>
#include <vector>

#include "engine/scene/Node.h"

class PayoutTable;
class velmor_distribution;

/// What the pages of the pay table say about the current location.
namespace PayTablePages {

/// The pay table's parts are drawn half as large again as they are shown.
inline constexpr float kPartScale = 0.67f;

enum Page : int { kRulesPage, kPayoutsPage, kFirstPaylinePage };

/// One for every sixteen lines or part of that.
int getPaylinePagesCount(const velmor_distribution& distribution);
engine::NodePtr initPage(int index, const velmor_distribution& distribution, engine::Size pageSize);

/// The twelve symbols of the payouts page: the plain ones from poor to rich, the money pot's pair, the features.
std::vector<int> listedSymbols(const PayoutTable& payouts);

/// A row such as "3 - 25x" for each count that pays.
std::string payoutText(const PayoutTable& payouts, int symbol);

}  // namespace PayTablePages
