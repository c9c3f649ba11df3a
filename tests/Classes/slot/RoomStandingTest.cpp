/*
 * Covers what a player reports to a room, which place the player holds in it, and how computer
 * players at the other seats are played. All of it works on globals, so the fixture resets them
 * and seeds the random numbers before each test.
 */
#include "slot/RoomStanding.h"

#include <gmock/gmock.h>

#include <set>

#include "core/Globals.h"
#include "core/Random.h"
#include "core/Tables.h"

using testing::HasSubstr;

namespace {

class RoomStanding : public testing::Test {
protected:
    RoomStanding() {
        resetGlobals();
        seedRandom(1);
    }
};

TEST_F(RoomStanding, TheUploadSurvivesHighLevelsAndKeepsLevelUpsFromCasualRooms) {
    _cData->stageCount = 180;
    // Just over half the experience of the level is sent as 50 percent. The 1e12 credits are sent
    // as the largest signed 32-bit number.
    _cData->XP = levelXP[180] / 2 + 1;
    _cData->z_value = 1e12;
    EXPECT_THAT(standingUpload(1).url(), HasSubstr("&level=181&credit=2147483647&xp=50&levelUp=0&"));
    gameMode = TourneyMode::Orbs;
    EXPECT_THAT(standingUpload(1).url(), HasSubstr("&levelUp=1&"));
}

TEST_F(RoomStanding, EqualScoresShareAPlaceAndNoSeatHasNone) {
    pCount = 3;
    // With pCount at 3 the fourth seat is not counted: its 99 points push nobody down, and its
    // player has no place.
    pInfo = {{{.id = "a", .score = 9}, {.id = "b", .score = 5}, {.id = "c", .score = 5}, {.id = "left", .score = 99}}};
    facebookId = "c";
    EXPECT_EQ(ownRoomPlace(), 2);
    facebookId = "left";
    EXPECT_EQ(ownRoomPlace(), 0);
}

TEST_F(RoomStanding, OnlyComputerPlayersWhoCanPayArePlayed) {
    for (PLAYER_INFO seat :
         {PLAYER_INFO{.credit = 99, .isCpu = PLAYER_INFO::kRealPlayer},
          PLAYER_INFO{.credit = 99, .isCpu = PLAYER_INFO::kGuest}, PLAYER_INFO{.credit = 4, .isCpu = 3}}) {
        // A real player and a guest are refused in spite of their credits, and the computer player
        // because 4 does not cover the stake of 5.
        EXPECT_FALSE(playSeatMate(seat));
    }
    // A play loses the 5 or gains 2 or 5. A hundred plays must show all three results and no
    // other.
    std::set<int> results;
    for (int i = 0; i < 100; ++i) {
        PLAYER_INFO seat{.xp = 98, .credit = 5, .isCpu = 3};
        ASSERT_TRUE(playSeatMate(seat));
        results.insert(seat.score);
        EXPECT_EQ(seat.credit, 5 + seat.score);
        EXPECT_EQ(seat.level, 1);
        EXPECT_LE(seat.xp, 8);
    }
    EXPECT_THAT(results, testing::ElementsAre(-5, 2, 5));
}

}  // namespace
