/*
 * Gathers a run's settings from the command line and from settings.ini, and finds the folders of
 * the save and of the assets. Options are bound by reference to the fields of a HostSettings, so
 * parsing writes straight into it, and it must stay in place until parsing is over. addOptions
 * comes first, then the parsing of the command line, then readFile, which needs the data folder
 * and the knowledge of which options were given. The player's options are declared once for both
 * sources; those of the services are known to the file alone.
 */
#include "host/desktop/HostSettings.h"

#include <fmt/core.h>

#include <CLI/CLI.hpp>

#include "core/ProfilePictures.h"
#include "core/Text.h"
#include "protocol/Names.h"

namespace host {
namespace {

constexpr int kSmallestSide = 240;
constexpr int kLargestSide = 8192;
constexpr std::size_t kLongestName = 40;

engine::Size parseSize(const std::string& text) {
    int width = 0;
    int height = 0;
    char rest = 0;
    // Exactly two values must be read. "1440x810" gives 2, "1440" gives 1, and "1440x810p" gives
    // 3, as the last field catches whatever follows. Five digits at most keep the numbers from
    // overflowing an int.
    if (std::sscanf(text.c_str(), "%5dx%5d%c", &width, &height, &rest) != 2 ||
        std::min(width, height) < kSmallestSide || std::max(width, height) > kLargestSide) {
        throw CLI::ValidationError("--size",
                                   fmt::format("expected WIDTHxHEIGHT, each {} to {}", kSmallestSide, kLargestSide));
    }
    return {width, height};
}

// As CLI11 expects of a check, an empty result means that the text is valid. An empty address
// passes, so a key may be left blank.
std::string checkAddress(const std::string& text) {
    return text.empty() || text.starts_with("http://") || text.starts_with("https://")
               ? ""
               : "expected an http or https address";
}

std::string checkName(const std::string& text) {
    // The game would clean such a name before it sent it, and the player would go by another than the one chosen.
    if (!isUtf8(text)) return "expected UTF-8 text";
    // Characters, not bytes, so that a name in Chinese has as many as one in Latin letters; and no more bytes than the
    // server takes, which only a name of many emoji reaches.
    if (text.empty() || utf8Length(text) > kLongestName || text.size() > protocol::kMostNameBytes)
        return fmt::format("expected 1 to {} characters, in at most {} bytes", kLongestName, protocol::kMostNameBytes);
    if (onOneLine(text) != text) return "expected no control characters, such as a tab or a line break";
    return "";
}

// The characters are checked first; checkName then adds the limits on length, and refuses an empty
// identifier.
std::string checkIdentifier(const std::string& text) {
    return ProfilePictures::isSafeId(text) ? checkName(text) : "expected letters, digits, '_' and '-'";
}

void addPlayerOptions(CLI::App& app, HostSettings& settings) {
    // Runs during parsing, not here, and what parseSize throws becomes an error of the command
    // line or the file.
    app.add_option_function<std::string>(
           "--size", [&](const std::string& text) { settings.size = parseSize(text); }, "Window size (1440x810)")
        ->type_name("WxH");
    app.add_option("--server", settings.server, "Play on this zarnova-server, such as http://192.168.1.5:8080")
        ->type_name("URL")
        ->check(checkAddress);
    app.add_option("--name", settings.name, "Your name, once you log in from the map")
        ->type_name("NAME")
        ->check(checkName);
    app.add_option("--id", settings.profileId, "The identifier by which friends invite you")
        ->type_name("ID")
        ->check(checkIdentifier);
    app.add_option("--friend", settings.friends, "Whom the invite button invites; may be repeated")
        ->type_name("ID")
        ->check(checkIdentifier);
}

// Only readFile adds these, so they are keys of settings.ini and not options of the program. The
// key is the option's name without its dashes.
void addServiceOptions(CLI::App& app, HostSettings& settings) {
    const auto address = [&app](const std::string& key, std::string& value) {
        app.add_option("--" + key, value)->check(checkAddress);
    };
    address("data-service-url", settings.game.dataServiceURL);
    address("archive-url", settings.game.archiveURL);
    address("picture-url", settings.game.pictureURL);
    address("privacy-policy-url", settings.game.privacyPolicyURL);
    address("terms-of-use-url", settings.game.termsOfUseURL);
    address("licence-agreement-url", settings.game.licenceAgreementURL);
    address("rating-url", settings.ratingURL);
    app.add_option("--application-id", settings.game.dataServiceAppId);
    app.add_option("--rest-key", settings.game.dataServiceRestKey);
    app.add_option("--support-email", settings.game.supportEmail);
    app.add_flag("--refuse-purchases", settings.refusePurchases);
}

}  // namespace

void HostSettings::addOptions(CLI::App& app) {
    // The default shown in the help is taken at this moment, so `dataDir` must be set before. The
    // file's reader does not know this option: a settings file cannot move the folder in which it
    // was found.
    app.add_option("--data-dir", dataDir, "Folder of the save and of settings.ini")
        ->type_name("DIR")
        ->capture_default_str()
        ->check([](const std::string& text) { return text.empty() ? "expected a folder" : ""; });
    addPlayerOptions(app, *this);
}

void HostSettings::readFile(const CLI::App& commandLine) {
    const std::filesystem::path path = dataDir / "settings.ini";
    std::ifstream file(path);
    // A file that is missing or cannot be opened leaves the settings as they are.
    if (!file) return;

    // The reader overwrites the fields, so what the command line set is copied first and put back
    // below.
    const HostSettings given = *this;
    CLI::App reader;
    // A misspelt key is reported instead of being passed over.
    reader.allow_config_extras(CLI::config_extras_mode::error);
    addPlayerOptions(reader, *this);
    addServiceOptions(reader, *this);
    // Without quotes, a name of two words would be two names.
    reader.get_option("--name")->join(' ');
    try {
        reader.parse_from_stream(file);
    } catch (const CLI::Error& error) {
        throw std::runtime_error(fmt::format("{}: {}", path.string(), error.what()));
    }
    // Counting the options, rather than comparing values, lets a default given on purpose win:
    // --size 1440x810 holds over a file that says 800x600.
    if (commandLine.count("--size")) size = given.size;
    if (commandLine.count("--server")) server = given.server;
    if (commandLine.count("--name")) name = given.name;
    if (commandLine.count("--id")) profileId = given.profileId;
    // The list is replaced as a whole; friends from the two sources are not joined.
    if (commandLine.count("--friend")) friends = given.friends;
}

std::filesystem::path defaultDataDir() {
    // A variable that is set but empty counts as unset. Without HOME either, the folder lies under
    // the current one.
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data) return std::filesystem::path(data) / "zarnova";
    const char* home = std::getenv("HOME");
    return std::filesystem::path(home ? home : ".") / ".local/share/zarnova";
}

std::filesystem::path assetDir() {
    // The link leads to the running program, so "/usr/bin/zarnova" gives "/usr/share/zarnova",
    // whatever the current folder is.
    return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "share/zarnova";
}

}  // namespace host
