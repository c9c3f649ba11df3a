#include <rapidjson/document.h>

#include "tests/server/Served.h"

namespace {

using Content = Served;

std::string listQuery(const std::string& location) {
    return "/1/classes/velmor_locations?where=%7B%22location%22%3A" + location + "%7D";
}

TEST_F(Content, AShortListComesWholeInAnAnswerThatIsLongEnough) {
    const std::string list = "<plist version=\"1.0\">\n\t<string>a\\b é</string></plist>";
    folder.write("3.plist", list);
    serve();

    const std::string body = game->get(listQuery("2")).body;
    EXPECT_GE(body.size(), 6000u);
    rapidjson::Document answer;
    ASSERT_TRUE(answer.Parse(body.c_str()).IsObject());
    const auto& result = answer["results"][0];
    EXPECT_EQ(result["content"].GetString(), list);
    EXPECT_EQ(result["location"].GetInt(), 2);
    EXPECT_EQ(result["location_type"].GetInt(), 0);
}

TEST_F(Content, AListNeedsBothKeysOnceTheyAreSet) {
    folder.write("1.plist", "<plist/>");
    options.applicationId = "app";
    options.restKey = "rest";
    serve();
    const auto status = [this](const char* app, const char* rest) {
        return game->get(listQuery("0"), {{"X-Application-Id", app}, {"X-REST-API-Key", rest}}).status;
    };
    EXPECT_EQ(status("app", "rest"), 200);
    EXPECT_EQ(status("app", "resT"), 401);
    EXPECT_EQ(status("ap", "rest"), 401);
    EXPECT_EQ(game->get(listQuery("0")).status, 401);
}

TEST_F(Content, NoRequestReachesAFileThatIsNotOnOffer) {
    options.listsDir = folder.write("lists/Location_9_assets.zip", "archive").parent_path();
    folder.write("lists/notes.txt", "secret");
    folder.write("lists/Location_/keep", "");
    folder.write("1.plist", "secret");
    folder.write("outside_assets.zip", "secret");
    serve();

    EXPECT_EQ(game->get("/Location_9_assets.zip").body, "archive");
    for (const std::string& target :
         std::vector<std::string>{"/notes.txt", "/../1.plist", "/Location_/../../outside_assets.zip",
                                  "/Location_%2F..%2F..%2Foutside_assets.zip", "/social/..%2F1.plist/picture",
                                  "/social//picture", listQuery("0"), listQuery("%22..%2F1%22"),
                                  listQuery("2147483647"), listQuery(""), "/1/classes/velmor_locations"}) {
        EXPECT_THAT(game->get(target).status, testing::AnyOf(400, 404)) << target;
    }
}

TEST_F(Content, TheSocialNetworkHasAProfileAndAPictureForEveryone) {
    const Reply profile(game->get("/social/me?id=ann&name=Ann%20L%C3%A9e").body);
    EXPECT_EQ(profile.text("id"), "ann");
    EXPECT_EQ(profile.text("name"), "Ann Lée");
    EXPECT_EQ(game->get("/social/me?id=..%2Fann&name=Ann").status, 400);

    const std::string picture = game->get("/social/ann/picture").body;
    EXPECT_THAT(picture, testing::StartsWith("\x89PNG"));
    EXPECT_EQ(game->get("/social/ann/picture").body, picture);
    EXPECT_NE(game->get("/social/bob/picture").body, picture);
}

}  // namespace
