/*
 * Holds the debug console's page of cheats and its switches. One instance is made at start-up and
 * handed to the console as a container of options and actions. The switch values live outside that
 * instance, in memory or in the preferences, so they can be read before it exists. Each setter
 * writes its value first and then raises the change events through the current instance, which is
 * how the console learns to refresh.
 */
#include "game/services/DebugPanelOptions.h"

#include <memory>

#include "game/services/channel/ChannelSettings.h"
#include "platform/core/StaticReset.h"
#include "platform/core/Subscription.h"
#include "platform/debugpanel/DebugPanel.h"
#include "platform/io/Prefs.h"
#include "platform/objects/SceneManager.h"

namespace qv {

namespace {
struct Options {
    std::unique_ptr<DebugPanelOptions> current;
    bool noAds = false;
};
Options& TheOptions() {
    static Options options;
    static platform::StaticReset::Registration reset([] {
        // The container's actions hold a raw pointer to the instance, so it leaves the console
        // before the assignment below destroys that instance.
        if (options.current) platform::DebugPanel::RemoveOptionContainer(options.current.get());
        options = Options{};
    });
    return options;
}

// A stored switch counts only where the debug setting is on.
bool StoredSwitch(const char* key) {
    // Only an exact 1 counts: a missing key reads as 0 and a stored 2 is off as well.
    return platform::DebugPanel::IsEnabled() && platform::Prefs::GetInt(key, 0) == 1;
}
void StoreSwitch(const char* key, bool value, const char* property) {
    platform::Prefs::SetInt(key, value ? 1 : 0);
    // Before start-up there is no instance to raise the event, but the value is stored all the
    // same.
    if (DebugPanelOptions* options = DebugPanelOptions::Current()) options->OnPropertyChanged(property);
}

// The switches go through static functions, while the actions and the subscription capture the
// instance's address. The container must therefore not outlive the instance it was built from.
platform::DebugOptionContainer Container(DebugPanelOptions& options) {
    platform::DebugOptionContainer container;
    container.Name = DebugPanelOptions::kName;
    container.AddBool("UnlockRocket_", &DebugPanelOptions::UnlockRocket_,
                      &DebugPanelOptions::SetUnlockRocket_);
    container.AddBool("NoAds", &DebugPanelOptions::NoAds, &DebugPanelOptions::SetNoAds);
    container.AddBool("UseLocalTime", &DebugPanelOptions::UseLocalTime, &DebugPanelOptions::SetUseLocalTime);
    DebugPanelOptions* self = &options;
    container.Actions.push_back(
        {"UnlockAllAbility", DebugPanelOptions::kName, [self] { self->UnlockAllAbility(); }});
    container.Actions.push_back({"UnlockRocket", DebugPanelOptions::kName, [self] { self->UnlockRocket(); }});
    // Looks are keyed by the option's name, so each key here must match the name given to AddBool
    // or to the action.
    DebugPanelOptions::DisplayNameAttribute("Unlock all abilities")
        .ApplyTo(container.Looks["UnlockAllAbility"]);
    DebugPanelOptions::DisplayNameAttribute("Unlock the rocket").ApplyTo(container.Looks["UnlockRocket"]);
    DebugPanelOptions::DisplayNameAttribute("Rocket unlocked").ApplyTo(container.Looks["UnlockRocket_"]);
    DebugPanelOptions::DisplayNameAttribute("No ads").ApplyTo(container.Looks["NoAds"]);
    DebugPanelOptions::DisplayNameAttribute("Use the device's clock")
        .ApplyTo(container.Looks["UseLocalTime"]);
    // The console listens to the plain event, whose second argument is the property name it hands
    // to refresh.
    container.SubscribePropertyChanged = [self](std::function<void(const std::string&)> refresh) {
        return platform::Subscribe(self->PropertyChanged(),
                                   [refresh = std::move(refresh)](
                                       const DebugPanelOptions*, const std::string& name) { refresh(name); });
    };
    return container;
}
}  // namespace

DebugPanelOptions* DebugPanelOptions::Current() { return TheOptions().current.get(); }

void DebugPanelOptions::OnStartup() {
    Options& options = TheOptions();
    // A repeated start-up removes the old container first, because the next line destroys the
    // instance it points to.
    if (options.current) platform::DebugPanel::RemoveOptionContainer(options.current.get());
    options.current = std::make_unique<DebugPanelOptions>();
    // The console takes no container while the debug setting is off.
    platform::DebugPanel::AddOptionContainer(options.current.get(), Container(*options.current));
}

void DebugPanelOptions::RegisterLoadEntry() {
    platform::SceneManager::RegisterAfterFirstSceneLoad(kName, &DebugPanelOptions::OnStartup);
}

void DebugPanelOptions::OnPropertyChanged(const std::string& propertyName) {
    // Subscribers of the plain event, the console among them, hear the change before those of the
    // standard notification.
    _propertyChanged.Raise(this, propertyName);
    _propertyChangedNotification.Raise(this, PropertyChangedEventArgs{propertyName});
}

void DebugPanelOptions::UnlockAllAbility() {
    if (CommonChannelSetting* settings = CommonChannelSetting::instance()) settings->GiveAbilities();
}

void DebugPanelOptions::UnlockRocket() { SetUnlockRocket_(true); }

bool DebugPanelOptions::NoAds() { return TheOptions().noAds; }

void DebugPanelOptions::SetNoAds(bool value) {
    // The flag sits beside the instance, not in it, so a repeated OnStartup keeps it.
    TheOptions().noAds = value;
    if (DebugPanelOptions* options = Current()) options->OnPropertyChanged("NoAds");
}

bool DebugPanelOptions::UnlockRocket_() { return StoredSwitch(kUnlockRocketKey); }
void DebugPanelOptions::SetUnlockRocket_(bool value) {
    StoreSwitch(kUnlockRocketKey, value, "UnlockRocket_");
}
bool DebugPanelOptions::UseLocalTime() { return StoredSwitch(kUseLocalTimeKey); }
void DebugPanelOptions::SetUseLocalTime(bool value) { StoreSwitch(kUseLocalTimeKey, value, "UseLocalTime"); }

}  // namespace qv
