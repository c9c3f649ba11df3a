/*
 * Checks how the desktop settings are put together from the command line and settings.ini, and how
 * the desktop services treat links and locales. settingsFrom goes through both sources in order:
 * the command line is parsed first, and the file is then read with the same CLI::App, which knows
 * what was already given. Tests of malformed files look for the file's name in the error, while
 * the test of names goes straight to the parser to see its exact reason.
 */
#include <gmock/gmock.h>

#include <CLI/CLI.hpp>

#include "host/desktop/DesktopServices.h"
#include "tests/support/TempFolder.h"

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

host::HostSettings settingsFrom(std::string_view file, const std::string& commandLine = "") {
    // The folder lives only as long as this call, so the tests look at the values read and not at
    // the returned dataDir.
    const TempFolder folder;
    folder.write("settings.ini", file);
    host::HostSettings settings{.dataDir = folder.path()};
    CLI::App app;
    settings.addOptions(app);
    app.parse(commandLine);
    settings.readFile(app);
    return settings;
}

TEST(HostSettings, TheCommandLineHoldsOverTheFile) {
    // The lines show the forms that the file allows: a bare value with a space in it, a quoted
    // one, a list in brackets, and a remark after a value.
    constexpr const char* kFile = R"(
        name = Ann Lee
        size = 800x600
        server = "http://192.168.1.5:8080"
        friend = [bob, cy]
        refuse-purchases = true      # the shop says no
    )";
    const host::HostSettings read = settingsFrom(kFile);
    EXPECT_EQ(read.name, "Ann Lee");
    EXPECT_EQ(read.server, "http://192.168.1.5:8080");
    EXPECT_THAT(read.friends, ElementsAre("bob", "cy"));
    EXPECT_TRUE(read.refusePurchases);

    const host::HostSettings overridden = settingsFrom(kFile, "--name Bo --friend dee");
    EXPECT_EQ(overridden.name, "Bo");
    // A list from the command line replaces the file's list instead of adding to it, so bob and cy
    // are gone.
    EXPECT_THAT(overridden.friends, ElementsAre("dee"));
    // The size was not given on the command line, so the file's value still holds.
    EXPECT_EQ(overridden.size.width, 800);
}

TEST(HostSettings, AMalformedFileIsRefusedByName) {
    // These range from a line without a value to broken UTF-8. data-dir is an option of the
    // command line, but the file is itself found through that folder and so may not name another.
    for (const char* line : {"nonsense", "size = big", "size = 10x10", "refuse-purchases = maybe", "id = ../x",
                             "rating-url = file:///etc/passwd", "data-dir = /tmp", "name = Ann\tLee",
                             "name = Ann\x7fLee", "name = Ann\xc3"}) {
        // The parsing is wrapped in a lambda because the matcher has to make the call itself to
        // catch what it throws.
        EXPECT_THAT([line] { settingsFrom(line); },
                    testing::ThrowsMessage<std::runtime_error>(HasSubstr("settings.ini")))
            << line;
    }
}

TEST(HostSettings, ANameMustBeOneLineOfUtf8) {
    const std::pair<std::string, const char*> cases[]{
        {"", "expected 1 to 40 characters"},
        {std::string(41, 'a'), "expected 1 to 40 characters"},
        // Forty emoji are forty characters, but more bytes than the server takes.
        {[] {
             std::string many;
             // This emoji takes four bytes in UTF-8, so forty of them make 160 bytes, which is
             // over 128 although the count of characters is allowed.
             for (int i = 0; i < 40; ++i) many += "\U0001F600";
             return many;
         }(),
         "in at most 128 bytes"},
        {"Ann\nLee", "expected no control characters"},
        {"Ann\u2028Lee", "expected no control characters"},
        {"Ann\xffLee", "expected UTF-8 text"},
    };
    for (const auto& [name, message] : cases) {
        host::HostSettings settings;
        CLI::App app;
        settings.addOptions(app);
        EXPECT_THAT(
            [&] {
                // CLI11 takes a vector of arguments in reverse, so the value stands before its
                // option. The vector also keeps an empty name, or one with a line break, as a
                // single argument, where a command line in one string would be split.
                app.parse(std::vector<std::string>{name, "--name"});
            },
            testing::ThrowsMessage<CLI::ValidationError>(HasSubstr(message)))
            << name;
    }
    EXPECT_EQ(settingsFrom("name = Émile 张").name, "Émile 张");
    // Forty characters of Chinese, 120 bytes, are a name of forty characters.
    std::string chinese;
    for (int i = 0; i < 40; ++i) chinese += "张";
    EXPECT_EQ(settingsFrom("name = " + chinese).name, chinese);
}

TEST(DesktopServices, OnlyWebAndMailLinksOpen) {
    const host::HostSettings settings;
    host::DesktopServices services(settings, [](const std::function<void()>&) {});
    std::vector<std::string> opened;
    // Replaces the real opening of links, so the test starts no browser and sees exactly what
    // would have been opened.
    services.openLink = [&opened](const std::string& url) {
        opened.push_back(url);
        return true;
    };
    // The refused ones include near misses: an http address after a space, and one that stands
    // behind another scheme.
    for (const std::string url : {"http://a/", "file:///etc/passwd", "https://b/", "/bin/sh", "--help", "",
                                  " http://c/", "javascript:http://d/", "mailto:e@f"}) {
        services.call({.method = "showURL", .arguments = {url}});
    }
    EXPECT_THAT(opened, ElementsAre("http://a/", "https://b/", "mailto:e@f"));
}

TEST(DesktopServices, TheCountryComesFromTheLocale) {
    // The country is the two letters after the underscore, up to a dot or an at sign. "es_419" has
    // a number for its region and "en_" has nothing there, so both give no country.
    const std::pair<const char*, const char*> cases[] = {{"de_AT.UTF-8", "AT"}, {"sr_RS@latin", "RS"}, {"C.UTF-8", ""},
                                                         {"es_419", ""},        {"en_", ""},           {"", ""}};
    for (const auto& [locale, country] : cases) EXPECT_EQ(host::countryOfLocale(locale), country) << locale;
}

}  // namespace
