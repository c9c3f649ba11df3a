#pragma once

#include <string>
#include <vector>

#include "tests/support/ScriptedServer.h"

/// One manner in which a server can be hostile, applied to every answer.
struct Hostility {
    std::string name;
    /// Gives the body for the `count`-th request of this name; a picture's name ends in "/picture".
    std::string (*answer)(const std::string& name, int count);
};

/// Wrong types, missing keys, huge numbers, numbers no integer holds, NaN, deep nesting, huge arrays, bodies past
/// any limit, huge pictures, large pictures within the limit, pages that are no JSON, and silence.
std::vector<Hostility> hostilities();

/// A PNG of the given size whose pixels are all black: small on the wire, however large it is decoded.
std::string blackPng(int width, int height);

/// Takes the place of the game server and of every other host the game asks, and answers each request that has no
/// answer of its own in the manner of `hostility`.
class HostileServer : public ScriptedServer {
public:
    explicit HostileServer(const Hostility& hostility);
};
