#pragma once

#include "core/NetworkLayer.h"
#include "engine/scene/Layer.h"

class LoadingBoard;

/// The screen between the map and a location. On the way in it takes the player through registration, the room search
/// and the downloads, one request at a time, while a bar fills; any failure ends in one warning and the map.
class SplashScene : public engine::Layer, public NetworkLayer {
public:
    enum Mode : int {
        kEnterLocation = 1,  ///< Goes with the loading board.
        kReturnToMap = 2,    ///< Goes without it.
    };

    static engine::ScenePtr scene(int mode, bool withLoading);
    /// Chooses a location, counted from 0, and a `TourneyMode` by its number, and returns the screen that enters it.
    static engine::ScenePtr forLocation(int location, int mode);
    bool init(int newMode, bool withLoading);

protected:
    void onEnterTransitionDidFinish() override;
    void onExit() override { cleanNetworkRequests(); }
    void update(float seconds) override;

private:
    enum class Warning { Network, NoOpponents };

    void doNext();
    void showWarningMessage(Warning kind);
    void warningCallback();
    void removeWarning();

    // The road, in order; SplashSceneRequests.cpp.
    void ask(const Request& request, void (SplashScene::*handler)(const Answer&));
    void downloadLevelAssets();
    void on_assets_download_cb(const Answer& archive);
    void login();
    void on_createuser_response(const Answer& answer);
    void findRoom();
    void on_findroom_response(const Answer& room);
    void waitPlayers();
    void on_waitplayers_response(const Answer& room);
    void fetchPhotos(std::vector<int> seats);
    void getPhoto();
    void save_photo(const Answer& picture);
    void fetch_config_from_parse(int location);
    void on_http_response(const Answer& answer);
    void saveFile(const std::string& content, const std::string& fileName);

    int mode = kReturnToMap;
    std::shared_ptr<LoadingBoard> board;
    std::shared_ptr<engine::Layer> warningLayer;
    bool leaving = false;
    /// The percentage that the bar moves toward.
    float progressTarget = 0;
    float photoStep = 0;
    /// The seats whose pictures are still to be fetched; the last comes first.
    std::vector<int> photoSeats;
};
