#pragma once

#include <string>

#include "platform/core/Event.h"
#include "platform/core/LifetimeToken.h"
#include "platform/debugpanel/DebugAnnotations.h"

namespace qv {

// The standard property-changed notification's arguments: the name of the property that changed.
struct PropertyChangedEventArgs {
    std::string PropertyName;
};

// The game's page of the debug console: cheats for abilities and the rocket, all ads off, and the
// device's clock instead of network time. The options are read in every build, but the stored
// switches count only where the debug setting is on; a release build reads them as off (and
// leaves them stored).
class DebugPanelOptions : public platform::LifetimeToken {
  public:
    static constexpr const char* kName = "DebugPanelOptions";
    static constexpr const char* kUnlockRocketKey = "UnlockRocket_";
    static constexpr const char* kUseLocalTimeKey = "UseLocalTime";

    // The console's annotations of an option, forwarded to its own.
    struct DisplayNameAttribute : platform::DebugDisplayNameAttribute {
        using DebugDisplayNameAttribute::DebugDisplayNameAttribute;
    };
    struct IncrementAttribute : platform::DebugIncrementAttribute {
        using DebugIncrementAttribute::DebugIncrementAttribute;
    };
    struct NumberRangeAttribute : platform::DebugNumberRangeAttribute {
        using DebugNumberRangeAttribute::DebugNumberRangeAttribute;
    };
    struct SortAttribute : platform::DebugSortAttribute {
        using DebugSortAttribute::DebugSortAttribute;
    };

    // The instance made at start-up; nullptr before.
    static DebugPanelOptions* Current();
    // The load-time entry: makes the instance and, where the debug setting is on, registers it
    // with the debug console.
    static void OnStartup();
    // Registers OnStartup to run after the first scene has loaded.
    static void RegisterLoadEntry();

    // (sender, property name), then the standard notification (sender, arguments).
    platform::Event<const DebugPanelOptions*, const std::string&>& PropertyChanged() {
        return _propertyChanged;
    }
    platform::Event<const DebugPanelOptions*, const PropertyChangedEventArgs&>&
    PropertyChangedNotification() {
        return _propertyChangedNotification;
    }
    void OnPropertyChanged(const std::string& propertyName);

    // One of each ability item of the channel settings into the player inventory.
    void UnlockAllAbility();
    void UnlockRocket();

    // All ads off: rewarded videos answer as watched, interstitials as closed, the banner stays
    // closed. Kept in memory only, so a restart turns it off again.
    static bool NoAds();
    static void SetNoAds(bool value);
    // The last rocket piece unlocked: stored 1 for true, 0 for false; only an exact 1 reads true.
    static bool UnlockRocket_();
    static void SetUnlockRocket_(bool value);
    // The device's clock instead of network time; stored like UnlockRocket_.
    static bool UseLocalTime();
    static void SetUseLocalTime(bool value);

  private:
    platform::Event<const DebugPanelOptions*, const std::string&> _propertyChanged;
    platform::Event<const DebugPanelOptions*, const PropertyChangedEventArgs&> _propertyChangedNotification;
};

}  // namespace qv
