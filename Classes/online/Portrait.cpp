/*
 * Turns a picture's name or a player's id into a sprite, with the guest picture as the last
 * resort. `seatPortrait` tries a file, then a sprite frame. `FramedPortrait::getPhoto` shows a
 * saved file at once, or else fetches it and adds the picture from the callback.
 */
#include "online/Portrait.h"

#include <algorithm>

#include "core/ProfilePictures.h"
#include "engine/draw/Caches.h"
#include "engine/files/Files.h"

using namespace engine;

namespace {

/// A player without a picture is nothing unusual, so the file is looked for before it is asked for.
TexturePtr loadIfPresent(const std::string& file) {
    const bool usable = !file.empty() && files().exists(file) && ProfilePictures::fit(file);
    return usable ? textureCache().load(file) : nullptr;
}

}  // namespace

SpritePtr guestPortrait() {
    return Sprite::fromFile(ProfilePictures::kGuestPicture);
}

SpritePtr seatPortrait(const std::string& source) {
    if (const TexturePtr texture = loadIfPresent(source)) return Sprite::fromTexture(texture);
    return frameCache().has(source) ? Sprite::fromFrame(source) : guestPortrait();
}

void fitInto(Node& picture, float side) {
    const Size size = picture.contentSize();
    // A picture of 200 by 100 in a square of 90 gets the scale 0.45 and becomes 90 by 45. The 1
    // keeps an empty picture from dividing by zero.
    picture.setScale(side / std::max({size.width, size.height, 1.f}));
}

std::shared_ptr<FramedPortrait> FramedPortrait::create(std::string_view frame, float fill) {
    auto portrait = std::make_shared<FramedPortrait>();
    portrait->setFrame(frame);
    portrait->fill = fill;
    return portrait;
}

void FramedPortrait::show(SpritePtr picture) {
    if (!picture->hasPicture()) return;
    const Size room = contentSize() * fill;
    // Each side is scaled on its own, so the picture fills its room completely, and one of other
    // proportions is stretched, unlike in `fitInto`.
    picture->setScale(room.width / picture->contentSize().width, room.height / picture->contentSize().height);
    picture->setPosition(contentSize().center());
    addChild(std::move(picture));
}

void FramedPortrait::getPhoto(const std::string& userId) {
    if (!ProfilePictures::isSafeId(userId)) return show(guestPortrait());
    const std::string path = ProfilePictures::path(userId);
    if (const TexturePtr saved = loadIfPresent(path)) return show(Sprite::fromTexture(saved));
    awaited = ProfilePictures::fetch(userId, [this, path](ProfilePictures::Fetched fetched) {
        // The wait is over whatever the outcome, so this comes before the early return.
        awaited.reset();
        if (fetched == ProfilePictures::Fetched::Failed) return;
        // Even a saved file may fail to load, and `seatPortrait` then falls back to the guest.
        show(fetched == ProfilePictures::Fetched::Saved ? seatPortrait(path) : guestPortrait());
    });
}
