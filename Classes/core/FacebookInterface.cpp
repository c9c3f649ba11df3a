/*
 * Passes log-in and invitation requests to the host through the bridge, together with the caller's
 * code.
 */
#include "core/FacebookInterface.h"

#include "engine/host/HostBridge.h"

void FacebookInterface::login(int code, const char* permission) {
    // A null `permission` reaches the bridge as a null argument, since building a string from it
    // would be undefined.
    const auto text = permission ? engine::HostArgument(std::string(permission)) : engine::HostArgument(nullptr);
    engine::hostBridge().call({FBJavaLoginClassName, "login", {code, text}});
}

void FacebookInterface::sendRequests(int code) {
    engine::hostBridge().call({FBJavaSendRequestsClassName, "sendRequests", {code}});
}
