#pragma once

#include <string>
#include <variant>
#include <vector>

namespace engine {

/// An argument of a host method. The types spell the method's signature, so an int must stay an int and a float a
/// float; nullptr is a null string.
using HostArgument = std::variant<bool, int, float, double, std::string, std::nullptr_t>;

struct HostCall {
    /// With slashes, as in "com/example/Helper".
    std::string className;
    std::string method;
    std::vector<HostArgument> arguments;
};

/// The way out to the static methods of whatever hosts the game. A method that the host lacks does nothing,
/// and so does this base class, which stands in while no host is attached.
class HostBridge {
public:
    virtual ~HostBridge() = default;

    virtual void call(const HostCall&) {}
    virtual std::string callForText(const HostCall&) { return {}; }
};

HostBridge& hostBridge();
/// The bridge must live until it is detached again with null.
void attachHostBridge(HostBridge* bridge);

}  // namespace engine
