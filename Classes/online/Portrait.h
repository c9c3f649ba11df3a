#pragma once

#include <string>

#include "engine/nodes/Sprite.h"

engine::SpritePtr guestPortrait();

/// The picture that a seat's `photo` names: a file, or the frame of a computer player. The guest stands in for one
/// that cannot be loaded.
engine::SpritePtr seatPortrait(const std::string& source);

/// Scales a picture evenly until it just fits a square.
void fitInto(engine::Node& picture, float side);

/// A player's picture in its frame, as the lists show it. The picture comes from the files that earlier downloads have
/// left, or else from the social network, downloaded once for all the rows that show that player; the guest stands in
/// for one that is no picture, and the frame stays empty when the download fails.
class FramedPortrait : public engine::Sprite {
public:
    /// `fill` is the share of the frame's sides that the picture takes.
    static std::shared_ptr<FramedPortrait> create(std::string_view frame, float fill);

    void show(engine::SpritePtr picture);
    void getPhoto(const std::string& userId);

private:
    float fill = 1;
    /// This portrait's share in the download of its picture, while it waits for it.
    std::shared_ptr<const void> awaited;
};
