// The road into a location: each answer sends the next request.

#include <fmt/core.h>

#include "core/AdsManager.h"
#include "core/Globals.h"
#include "core/JSONConverter.h"
#include "core/MixPanel.h"
#include "core/Numbers.h"
#include "core/ProfilePictures.h"
#include "core/QSUserDefaults.h"
#include "core/Settings.h"
#include "engine/files/Files.h"
#include "engine/store/Store.h"
#include "world/LoadingBoard.h"
#include "world/Roster.h"
#include "world/SplashScene.h"

using engine::files;

namespace {

/// How full the bar gets after each step.
enum Progress : int { kAssetsReady = 20, kRegistered = 40, kWaiting = 55, kSeated = 70, kDone = 100 };

// These are the flag values of a room answer. createUser is judged by kSuccess instead, which
// shares the number 1 with kRoomFilling.
enum RoomFlag : int { kNoRoom = 0, kRoomFilling = 1, kRoomReady = 2 };
constexpr int kSuccess = 1;

/// Anything shorter is taken for an error page.
constexpr std::size_t kShortestListAnswer = 6000;

std::string getLocationAssetsZipFile() {
    // Named by the zero-based index, while the archive on the server counts from one: index 7 is
    // fetched from Location_8_assets.zip and kept as assets_location_7.zip.
    return fmt::format("{}assets_location_{}.zip", files().writablePath(), locationIndex);
}

}  // namespace

// The lambda holds a bare pointer to the scene, so no answer may be delivered once the scene is
// gone.
void SplashScene::ask(const Request& request, void (SplashScene::*handler)(const Answer&)) {
    sendNetworkRequest(request, [this, handler](const Answer& answer) { (this->*handler)(answer); });
}

void SplashScene::downloadLevelAssets() {
    // Locations below kLocationCount need no archive. For the others the file's presence is the
    // sole test, so an archive once written is not fetched again.
    if (locationIndex < kLocationCount || files().exists(getLocationAssetsZipFile())) return login();
    ask(Request(fmt::format("{}/Location_{}_assets.zip", settings.archiveURL, locationIndex + 1))
            .carrying(Request::kArchive),
        &SplashScene::on_assets_download_cb);
}

void SplashScene::on_assets_download_cb(const Answer& archive) {
    // The write is tried only after a good download, and log-in waits for both, so the chain never
    // goes on without the archive.
    if (!archive.succeeded() || !files().write(getLocationAssetsZipFile(), archive.body()))
        return showWarningMessage(Warning::Network);
    login();
}

void SplashScene::login() {
    progressTarget = kAssetsReady;
    // Has to come before facebookId is used twice below. With a log-in or an id already present,
    // neither the event nor the guest identity is repeated.
    if (!fb_log_status && facebookId.empty()) {
        MixPanel::logRegistrationEvent();
        Roster::createGuestIdentity();
    }
    AdsManager::loginParse(facebookId);
    ask(Request::toServer("createUser")
            .withName("name", facebookName)
            .with("username", facebookId)
            .with("level", playerLevel())
            .with("credit", saturatedInt(_cData->z_value))
            .with("xp", Roster::wholeLevelPercent())
            .with("fb_status", fb_log_status ? 1 : 0)
            .with("score", 0)
            .with("country", engine::store().getString("country_code")),
        &SplashScene::on_createuser_response);
}

void SplashScene::on_createuser_response(const Answer& answer) {
    // An answer without a flag compares unequal as well and ends in the warning.
    if (answer.flag() != kSuccess) return showWarningMessage(Warning::Network);
    friend_count = answer.integer("friend").value_or(friend_count);
    progressTarget = kRegistered;
    findRoom();
}

void SplashScene::findRoom() {
    ask(Request::toServer("findRoom")
            .with("id", facebookId)
            .with("level", playerLevel())
            .with("gameMode", static_cast<int>(gameMode)),
        &SplashScene::on_findroom_response);
}

void SplashScene::on_findroom_response(const Answer& room) {
    const bool ready = room.flag() == kRoomReady;
    // A filling room must name its roomId, since waitPlayers sends it back. The test is for
    // presence, so an id of 0 passes; a ready room may omit it and the old value stays.
    const bool filling = room.flag() == kRoomFilling && room.integer("roomId");
    if (!ready && !filling) return showWarningMessage(Warning::Network);
    // Known before anything else can fail, so that the warning gives up the seat in this room.
    roomId = room.integer("roomId").value_or(roomId);
    if (!Roster::readGameMode(room)) return showWarningMessage(Warning::Network);

    // The reset precedes the read with Scores::Read below; done afterwards, it could wipe what
    // this answer brought.
    Roster::resetTourneyScores();
    if (filling) return waitPlayers();
    if (board) board->showRules(gameMode);
    fetchPhotos(Roster::read(room, Roster::Scores::Read));
}

// Asks again each time the room is still filling, so the bar's target rests at 55 until another
// flag arrives.
void SplashScene::waitPlayers() {
    progressTarget = kWaiting;
    ask(Request::toServer("waitPlayers").with("userId", facebookId).with("roomId", roomId).with("world", locationIndex),
        &SplashScene::on_waitplayers_response);
}

void SplashScene::on_waitplayers_response(const Answer& room) {
    const int flag = room.flag().value_or(kNoRoom);
    if (flag == kRoomFilling) return waitPlayers();
    // An unfamiliar flag, such as 3, means no opponents; 0 or a missing flag falls through to the
    // network warning.
    if (flag != kRoomReady && flag != kNoRoom) return showWarningMessage(Warning::NoOpponents);
    if (flag == kNoRoom || !Roster::readGameMode(room)) return showWarningMessage(Warning::Network);
    fetchPhotos(Roster::read(room, Roster::Scores::Keep));
}

void SplashScene::fetchPhotos(std::vector<int> seats) {
    photoSeats = std::move(seats);
    progressTarget = photoSeats.empty() ? kDone : kSeated;
    if (photoSeats.empty()) return;
    // Integer division rounds down, so the added 1 makes the bar reach the end: four seats give 30
    // / 4 + 1 = 8 and 70 + 32 = 102, where steps of 7 would stop at 98. The early return above
    // keeps the divisor from being zero.
    const int step = (kDone - kSeated) / static_cast<int>(photoSeats.size()) + 1;
    photoStep = static_cast<float>(step);
    getPhoto();
}

// Needs at least one seat left. Photos are fetched one at a time from the back of the list, and
// the seat stays there until its answer is in.
void SplashScene::getPhoto() {
    ask(ProfilePictures::request(pInfo[photoSeats.back()].id), &SplashScene::save_photo);
}

void SplashScene::save_photo(const Answer& picture) {
    if (!picture.succeeded()) return showWarningMessage(Warning::Network);
    const int seat = photoSeats.back();
    photoSeats.pop_back();
    pInfo[seat].photo = fmt::format("{}photo{}.jpg", files().writablePath(), seat + 1);
    // A failed download stops the chain, but a picture that can't be saved costs just this seat
    // its photo, and the next one follows.
    if (!ProfilePictures::save(picture, pInfo[seat].photo)) Roster::makeGuest(seat);
    progressTarget += photoStep;
    if (!photoSeats.empty()) getPhoto();
}

void SplashScene::fetch_config_from_parse(int location) {
    unscheduleUpdate();
    ask(Request(settings.dataServiceURL + "/1/classes/velmor_locations")
            .with("where", fmt::format(R"({{"location":{}}})", location))
            .withHeader("X-Application-Id", settings.dataServiceAppId)
            .withHeader("X-REST-API-Key", settings.dataServiceRestKey)
            .carrying(Request::kListAnswer),
        &SplashScene::on_http_response);
}

void SplashScene::on_http_response(const Answer& answer) {
    if (answer.body().size() < kShortestListAnswer) return showWarningMessage(Warning::Network);
    const engine::Value root = JSONConverter::sharedConverter().dictionaryFrom(answer.body());
    const engine::ValueVector& results = root["results"].asVector();
    // Of the results just the first is used, and its content must be text before it can be saved.
    if (results.empty() || !results.front()["content"].isString()) return showWarningMessage(Warning::Network);

    const engine::Value& list = results.front();
    saveFile(list["content"].asString(),
             fmt::format("velmor_distribution_{}_{}.plist", list["location"].asInt(), list["location_type"].asInt()));
}

void SplashScene::saveFile(const std::string& content, const std::string& fileName) {
    const std::string path = files().writablePath() + fileName;
    // The path and the flag are stored only after the write has worked, so config_file isn't
    // pointed at a file that failed to be written.
    if (!files().write(path, content)) return showWarningMessage(Warning::Network);
    engine::store().setString("config_file", path);
    QSUserDefaults::standardUserDefaults().setBool(true, fmt::format("LocationIndex{}", locationIndex));
    doNext();
}
