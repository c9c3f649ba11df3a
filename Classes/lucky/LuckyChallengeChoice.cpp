// Which gamble a location has. A staging's number is not its location's.

#include "core/Globals.h"
#include "lucky/Lucky1ChallengeScene.h"
#include "lucky/Lucky2ChallengeScene.h"
#include "lucky/Lucky3ChallengeScene.h"
#include "lucky/Lucky4ChallengeScene.h"
#include "lucky/Lucky5ChallengeScene.h"
#include "lucky/Lucky6ChallengeScene.h"
#include "lucky/Lucky7ChallengeScene.h"
#include "lucky/Lucky8ChallengeScene.h"

namespace {

// A location without a case of its own gets the default staging: location 5 finds Lucky5, while
// location 6 and whatever lies below 0 or above 7 get Lucky1.
std::shared_ptr<LuckyChallenge> stagingOf(int location) {
    switch (location) {
        case 0: return std::make_shared<Lucky4ChallengeScene>();
        case 1: return std::make_shared<Lucky2ChallengeScene>();
        case 2: return std::make_shared<Lucky3ChallengeScene>();
        case 3: return std::make_shared<Lucky8ChallengeScene>();
        case 4: return std::make_shared<Lucky7ChallengeScene>();
        case 5: return std::make_shared<Lucky5ChallengeScene>();
        case 7: return std::make_shared<Lucky6ChallengeScene>();
        default: return std::make_shared<Lucky1ChallengeScene>();
    }
}

}  // namespace

// The staging is held here by a temporary pointer that dies with the statement, so it lives on
// only if `initWithSumm` has left a reference elsewhere by then.
void LuckyChallenge::openForLocation(double stake, engine::Node& parent) {
    stagingOf(locationIndex)->initWithSumm(stake, _cData->LuckChallengeHistory, parent);
}
