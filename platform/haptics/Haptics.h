#pragma once

#include <vector>

namespace platform {

// The kinds of haptic feedback the device can play.
enum class HapticKind {
    Selection,
    Success,
    Warning,
    Failure,
    LightImpact,
    MediumImpact,
    HeavyImpact,
    RigidImpact,
    SoftImpact
};

// What one play call reached on the device.
enum class HapticOutput { Haptic, Vibration };

struct HapticPlay {
    HapticKind kind;
    HapticOutput output;
};

// The haptics facility: plays a kind of feedback unless switched off globally. A device without a
// haptic engine falls back to a plain vibration when the caller allows it, and plays nothing
// otherwise; controller rumble is never used. Headless: the plays are kept for the game's checks.
class Haptics {
  public:
    static bool IsEnabled();
    static void SetEnabled(bool enabled);
    static bool HasHapticEngine();
    static void SetHasHapticEngine(bool present);

    // True when something played.
    static bool Play(HapticKind kind, bool fallbackToVibration = true);
    // The plays since the last reset, oldest first.
    static const std::vector<HapticPlay>& Played();
    static void ClearPlayed();
};

}  // namespace platform
