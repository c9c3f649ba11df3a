#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "core/Request.h"

class Answer;

/// Players' pictures: fetched from the social network by user id and kept as files in the writable folder.
namespace ProfilePictures {

/// Stands in for a player who has no picture.
inline constexpr const char* kGuestPicture = "guest1.png";

/// Whether an id from outside may go into a file name or an address: 1 to 64 letters, digits, "-" or "_".
bool isSafeId(std::string_view userId);

/// Where the user's picture is downloaded from; empty for an unsafe id.
std::string address(std::string_view userId);

/// Asks for the user's picture.
Request request(std::string_view userId);

/// The file that holds the user's picture once it is saved; empty for an unsafe id.
std::string path(std::string_view userId);

/// The file that holds the player's own picture.
std::string ownPath();

bool isCached(std::string_view userId);

/// A picture is kept no larger than this many pixels either way, which is more than any badge, row or portrait shows.
inline constexpr int kKeptSide = 256;
/// A picture that is larger either way, by what its header states, is refused before it is decoded.
inline constexpr int kLargestSide = 2048;

/// Saves a downloaded picture, shrunk to the kept size. A failed transfer, a body that is no picture or too large a
/// one, or an empty path saves nothing and gives false.
bool save(const Answer& download, const std::string& path);

/// Like `save`, with the decoding, shrinking and encoding on a worker thread, so that many large pictures keep the
/// frames. `done` hears on the main thread whether the picture was saved; a refused one it may hear at once. Once
/// `owner` has expired nothing more is saved and `done` is not called.
void saveInBackground(const Answer& download, std::string path, std::weak_ptr<const void> owner,
                      std::function<void(bool saved)> done);

/// How the download of a picture ended.
enum class Fetched {
    Saved,
    /// What came is no picture that may be kept.
    Refused,
    /// The transfer failed.
    Failed,
};

/// Downloads the user's picture into `path(userId)` and tells `done` on the main thread how it went. Whoever asks for
/// the same user while a download is on its way waits for that one. `done` is heard only while the returned handle is
/// kept, so an asker that goes hears nothing, and the others still do; once no handle is kept the download is dropped.
/// An unsafe id is refused at once.
[[nodiscard]] std::shared_ptr<const void> fetch(std::string_view userId, std::function<void(Fetched)> done);

/// Whether a file in the writable folder is a picture that may be shown. One that an earlier start kept at a larger
/// size is shrunk in place; one that is too large or damaged is removed. Other files are left to the caller.
bool fit(const std::string& path);

}  // namespace ProfilePictures
