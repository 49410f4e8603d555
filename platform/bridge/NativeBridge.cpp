/*
 * Chooses the bridge that native calls go through: the installed one if there is one, otherwise
 * the simulated device held here. A reset gives the device a fresh state and forgets the installed
 * bridge without deleting it.
 */
#include "platform/bridge/NativeBridge.h"

#include "platform/bridge/SimulatedDevice.h"
#include "platform/core/StaticReset.h"

namespace platform {

namespace {
struct Bridges {
    SimulatedDevice device;
    INativeBridge* installed = nullptr;
};
Bridges& TheBridges() {
    static Bridges bridges;
    static StaticReset::Registration reset([] {
        // Assigned in place, so references handed out by Simulated stay valid.
        bridges.device = SimulatedDevice{};
        bridges.installed = nullptr;
    });
    return bridges;
}
}  // namespace

INativeBridge& NativeBridge::Current() {
    Bridges& bridges = TheBridges();
    return bridges.installed ? *bridges.installed : bridges.device;
}

void NativeBridge::Set(INativeBridge* bridge) { TheBridges().installed = bridge; }

SimulatedDevice& NativeBridge::Simulated() { return TheBridges().device; }

}  // namespace platform
