#include "core/HostCallbacks.h"

// TODO: complete the purchases.
namespace HostCallbacks {

void coinsPurchased(int) {}
void monthlyCardPurchased() {}
void lizardBankPurchased() {}
void purchaseFailed() {}

}  // namespace HostCallbacks
