/*
 * Simulates the haptic device as one shared state: two switches decide whether a play request is
 * accepted and by which output, and accepted plays are recorded for later checks.
 */
#include "platform/haptics/Haptics.h"

#include "platform/core/StaticReset.h"

namespace platform {

namespace {
struct Device {
    bool enabled = true;
    bool hasEngine = true;
    std::vector<HapticPlay> played;
};
Device& TheDevice() {
    static Device device;
    // Registered on first use, after the device exists. A reset restores the defaults: enabled,
    // with an engine, and an empty record.
    static StaticReset::Registration reset([] { device = Device{}; });
    return device;
}
// The record is for checks, not history: it keeps the latest plays only.
constexpr size_t kKeptPlays = 64;
}  // namespace

bool Haptics::IsEnabled() { return TheDevice().enabled; }
void Haptics::SetEnabled(bool enabled) { TheDevice().enabled = enabled; }
bool Haptics::HasHapticEngine() { return TheDevice().hasEngine; }
void Haptics::SetHasHapticEngine(bool present) { TheDevice().hasEngine = present; }

bool Haptics::Play(HapticKind kind, bool fallbackToVibration) {
    Device& device = TheDevice();
    if (!device.enabled) return false;
    if (!device.hasEngine && !fallbackToVibration) return false;
    // Makes room before adding, so the 65th play drops the first and the record never exceeds 64.
    if (device.played.size() >= kKeptPlays) device.played.erase(device.played.begin());
    device.played.push_back({kind, device.hasEngine ? HapticOutput::Haptic : HapticOutput::Vibration});
    return true;
}

const std::vector<HapticPlay>& Haptics::Played() { return TheDevice().played; }
void Haptics::ClearPlayed() { TheDevice().played.clear(); }

}  // namespace platform
