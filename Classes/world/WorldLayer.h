#pragma once

#include <memory>
#include <string>

#include "core/CurrentInstance.h"
#include "core/NetworkLayer.h"
#include "engine/scene/Layer.h"

/// The world map, the lobby of the game.
class WorldLayer : public engine::Layer, public NetworkLayer, public CurrentInstance<WorldLayer> {
public:
    static engine::ScenePtr scene();
    /// The map on stage. Null when there is none, also while another scene is pushed over it.
    static WorldLayer* getCurrentWorld() { return current(); }

    /// Switch the strip's dragging and every button of the map.
    void enableButtons();
    void disableButtons();
    /// Brings the credits and the level bar up to date.
    void updateAllLabels();
    /// Shows the number of waiting gifts on the gift button; 0 removes the badge.
    void showGiftNotification(int count);
    /// Goes on with a social-network log-in; `url` answers with the player's "name" and "id".
    void getFacebookUserID(const std::string& url);
    /// Fades out whatever music plays and starts the map's.
    void xFadeMusic();

    /// A "LOCKED" window is open. Its button clears this and switches the map's touch back on.
    bool lockedPopupShown = false;
};
