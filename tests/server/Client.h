#pragma once

#include <httplib.h>

#include <map>
#include <string>
#include <variant>
#include <vector>

/// A game answer, which must be a flat JSON object of integers and strings. Reading a key that is missing or of the
/// other type throws, so every test also checks the types that the game relies on.
class Reply {
public:
    explicit Reply(std::string json);

    bool has(const std::string& key) const { return members.contains(key); }
    int integer(const std::string& key) const { return member<int>(key); }
    std::string text(const std::string& key) const { return member<std::string>(key); }
    int flag() const { return integer("flag"); }

    /// The values of "key1", "key2" and so on.
    std::vector<int> integers(const std::string& key) const { return list<int>(key); }
    std::vector<std::string> texts(const std::string& key) const { return list<std::string>(key); }

    std::string body;

private:
    template <class Type>
    Type member(const std::string& key) const {
        if (!has(key) || !std::holds_alternative<Type>(members.at(key))) {
            throw std::runtime_error("no \"" + key + "\" of the right type in " + body);
        }
        return std::get<Type>(members.at(key));
    }

    template <class Type>
    std::vector<Type> list(const std::string& key) const {
        std::vector<Type> values;
        for (int n = 1; has(key + std::to_string(n)); ++n) values.push_back(member<Type>(key + std::to_string(n)));
        return values;
    }

    std::map<std::string, std::variant<int, std::string>> members;
};

/// One connection to a server, with the requests that the game sends.
class Client {
public:
    explicit Client(const std::string& url);

    /// `target` goes on the wire as it is. Both throw when no answer comes.
    httplib::Response get(const std::string& target, const httplib::Headers& headers = {});
    /// A game request such as "getChat?roomId=1".
    Reply ask(const std::string& request);

    Reply registerAs(const std::string& id, int level = 10, const std::string& country = "FI");
    /// Registers and searches; returns the room's number.
    int enter(const std::string& id, int mode, int level = 10, const std::string& country = "FI");
    Reply waitPlayers(const std::string& id, int room);
    Reply gameTimer(int room);
    Reply upload(const std::string& id, int room, int score, bool levelUp = false);
    Reply continueGame(const std::string& id, int room);
    Reply logOut(const std::string& id, int room);

    Reply ranking(const std::string& id, int mode, int scope = 0, int firstLevelIndex = 0, int lastLevelIndex = 199);
    /// Registers the two and makes them friends.
    void befriend(const std::string& id, const std::string& friendId);
    Reply sendGift(const std::string& sender, const std::string& receiver, int type, int amount = 500);
    Reply gifts(const std::string& id);
    /// Without a claimer, as a game that does not tell itself apart.
    Reply claim(int giftId, const std::string& claimer = "");
    Reply checkBank(const std::string& id, const std::string& claimer = "");

private:
    httplib::Client http;
};
