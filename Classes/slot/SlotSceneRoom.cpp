// The scene's side of the room: the two polls, the seat-mates, the uploads and the way to the result screen.

#include "core/Globals.h"
#include "core/Numbers.h"
#include "core/Random.h"
#include "engine/Engine.h"
#include "online/Countdown.h"
#include "online/GameOverView.h"
#include "online/Player.h"
#include "online/TourneyResult.h"
#include "slot/GameControllerView.h"
#include "slot/RoomStanding.h"
#include "world/Roster.h"

using namespace engine;

namespace {

constexpr float kPollSeconds = 1;
constexpr std::string_view kBotTimer = "botTimer";
constexpr std::string_view kRoomTimer = "gameTimer";
constexpr std::string_view kContinueTimer = "continueGame";
constexpr std::string_view kResumeTimer = "resumeRoomPoll";

/// The "flag" of a "gameTimer" answer.
enum RoomFlag : int { kRoomUnknown = 0, kRoomTimed = 2, kRoomLocked = 3 };

}  // namespace

// The handler is dropped when the answer comes while the scene is inactive or changing, so
// handlers may touch the scene's nodes and push scenes freely. The polls ask again a second later,
// so they lose nothing by it.
void GameControllerView::askServer(const Request& request, AnswerHandler handler) {
    sendNetworkRequest(request, [this, handler = std::move(handler)](const Answer& answer) {
        if (sceneActive && !director().isChangingScene()) handler(answer);
    });
}

void GameControllerView::startRoomTimers() {
    // Only a Casual room has seat-mates to be played from here, so other modes run the room poll
    // alone.
    if (gameMode == TourneyMode::Casual) schedule(kBotTimer, kPollSeconds, [this] { botTimer(); });
    resumeRoomPoll();
}

// Picks the poll by how far the room has come: gameTimer until the first result has been shown,
// continueGame after that. Coming back from the result screen therefore needs no other switch.
void GameControllerView::resumeRoomPoll() {
    // An early call, such as the one after a merged log-in, must cancel the pending end of the
    // pause, or it would run a second time.
    unschedule(kResumeTimer);
    if (gameOverShown) {
        schedule(kContinueTimer, kPollSeconds, [this] { continueGame(); });
    } else {
        schedule(kRoomTimer, kPollSeconds, [this] { gameTimer(); });
    }
}

void GameControllerView::pauseRoomPoll(float seconds) {
    unschedule(kRoomTimer);
    scheduleOnce(kResumeTimer, seconds, [this] { resumeRoomPoll(); });
}

void GameControllerView::updatePalyer(int levelUp) {
    standingUpload(levelUp).sendAndForget();
}

void GameControllerView::botTimer() {
    // Only the room's owner plays the seat-mates; otherwise each client in the room would move
    // them.
    if (!ownsRoom()) return;
    // Draws from all seats, not just the taken ones, so a given seat's chance per second stays 1
    // in kSeatCount however full the room is. A draw at or beyond pCount skips this tick.
    const int seat = randomBelow(kSeatCount);
    if (seat >= pCount) return;
    if (const auto upload = playSeatMate(pInfo[seat])) upload->sendAndForget();
}

void GameControllerView::gameTimer() {
    askServer(Request::toServer("gameTimer").with("roomId", roomId),
              [this](const Answer& answer) { on_game_timer_response(answer); });
}

void GameControllerView::on_game_timer_response(const Answer& answer) {
    if (!answer.isReadable()) {
        leaveLostRoom();
        return;
    }
    // An answer without a flag counts as unknown and changes nothing.
    const int flag = answer.flag().value_or(kRoomUnknown);
    if (flag == kRoomUnknown) return;

    if (flag == kRoomLocked) {
        lockResult(answer, kRoomRunning);
        return;
    }
    Roster::refresh(answer);
    resetPlayers();
    // Without an "ownerId" the known owner stays, so ownsRoom keeps its answer.
    ownerId = answer.text("ownerId").value_or(ownerId);
    // The test is for presence, so 0 seconds passes too. It has to: at 0 the owner sends its last
    // standing, with no level gained.
    if (const auto seconds = answer.integer("time"); seconds && flag == kRoomTimed) {
        showClock(*seconds);
        if (*seconds == 0 && ownsRoom()) updatePalyer(0);
    }
}

void GameControllerView::continueGame() {
    askServer(Countdown::request(), [this](const Answer& answer) { on_response_continueGame(answer); });
}

void GameControllerView::on_response_continueGame(const Answer& answer) {
    // An answer without a flag equals none of the three values and is ignored until the next poll.
    if (answer.flag() == Countdown::kRoomClosed) {
        leaveLostRoom();
    } else if (answer.flag() == Countdown::kFinal) {
        lockResult(answer, kFirstResultShown);
    } else if (answer.flag() == Countdown::kCounting) {
        if (const auto seconds = answer.integer("time")) {
            Countdown::announce(*seconds);
            showClock(*seconds);
        }
        Roster::refresh(answer);
        resetPlayers();
    }
}

void GameControllerView::leaveLostRoom() {
    // An open gamble holds the player's coins. The first poll after its end comes here again.
    if (!gambleOpen) exitGame(false);
}

// Takes over the final roster and moves gamePlayStatus on to "result due". The polls go on until
// the result opens, so this can run several times for one result; the comparison with
// expectedStatus lets only the first raise the status.
void GameControllerView::lockResult(const Answer& answer, int expectedStatus) {
    Roster::refresh(answer);
    resetPlayers();
    showClock(0);
    const auto rank = answer.integer("rank");
    // Without a rank for every seat the status stays as it is, and the next poll tries again.
    if (!rank || !ranksEverySeat(*rank)) return;
    tourneyRank = *rank;
    if (gamePlayStatus == expectedStatus) ++gamePlayStatus;
    // A run or a gamble is played to its end, which then opens the result.
    if (isBetweenSpins() && !gambleOpen) showResultIfDue();
}

// True means that a result is due, not that it has been opened. Callers use it to hold back the
// next auto spin, which must not start during a scene change either.
bool GameControllerView::showResultIfDue() {
    if (gamePlayStatus != kFirstResultDue && gamePlayStatus != kFinalResultDue) return false;
    // A run can end while the shop fades in. Opened over the shop, the result would leave this scene buried under the
    // map for good; the first poll after the return opens it instead.
    if (director().isChangingScene()) return true;
    // All four timers stop, the pending resume included, or it would start a poll again under the
    // result screen.
    for (const auto timer : {kRoomTimer, kContinueTimer, kResumeTimer, kBotTimer}) unschedule(timer);
    cancelPendingAutoSpin();
    showGameOver(tourneyRank);
    return true;
}

void GameControllerView::showGameOver(int rank) {
    // Moves the status from due to shown, so showResultIfDue cannot open the same result twice.
    // This relies on the status values being consecutive.
    ++gamePlayStatus;
    // gameOverShown is passed before it is set, so the first result gets false and the final one
    // true.
    director().pushScene(GameOverView::scene(rank, players, gameOverShown), Transition::crossFade(1));
    gameOverShown = true;
}

void GameControllerView::resetPlayers() {
    // Runs over the badges, so pInfo must hold at least as many entries as players.
    for (std::size_t i = 0; i < players.size(); ++i) {
        const PLAYER_INFO& seat = pInfo[i];
        Player& badge = *players[i];
        badge.setUserName(seat.name);
        badge.setId(seat.id);
        badge.setXp(saturatedInt(seat.xp));
        badge.setLevel(seat.level);
        badge.setCredit(seat.credit);
        badge.setIsCpu(seat.isCpu);
        badge.setScore(seat.score);
        // This method follows each roster refresh, about once a second, so a photo that has not
        // changed is not set again.
        if (seat.photo != badge.info().photo) badge.setPhoto(seat.photo);
    }
}
