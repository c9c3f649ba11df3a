/*
 * Calls go to the attached bridge, or to one that does nothing while none is attached.
 */
#include "engine/host/HostBridge.h"

namespace engine {
namespace {

HostBridge* attached = nullptr;

}  // namespace

HostBridge& hostBridge() {
    static HostBridge nobody;
    return attached ? *attached : nobody;
}

void attachHostBridge(HostBridge* bridge) {
    attached = bridge;
}

}  // namespace engine
