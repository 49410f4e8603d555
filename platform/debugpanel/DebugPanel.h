#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/core/Subscription.h"
#include "platform/debugpanel/DebugAnnotations.h"
#include "platform/debugpanel/DebugOption.h"

namespace platform {

// A button of the debug-options panel: calls its action when pressed.
struct DebugAction {
    std::string Name;
    std::string Category;
    std::function<void()> Action;
};

// One registered option object: the properties and methods the panel lists for it.
struct DebugOptionContainer {
    std::string Name;
    std::vector<DebugOption> Options;
    std::vector<DebugAction> Actions;
    // How the panel hears that a property of the object changed (by name), so it shows the new
    // value: the object's property-changed event, subscribed to while the container is registered.
    std::function<Subscription(std::function<void(const std::string&)>)> SubscribePropertyChanged;
    // The annotated looks of options and actions, by name.
    std::map<std::string, DebugOptionLook> Looks;

    // Adds a switch read and written as a bool.
    void AddBool(std::string name, std::function<bool()> get, std::function<void(bool)> set);
};

// The debug-options panel service: lists the option containers registered with it so a developer
// can edit and call them. It is on in development builds and the editor and off in release builds;
// while off it takes no container.
class DebugPanel {
  public:
    static bool IsEnabled();
    static void SetEnabled(bool enabled);
    // Whether the on-screen entry that opens the panel reacts (off until the game enables it).
    static bool IsEntryTriggerEnabled();
    static void SetEntryTriggerEnabled(bool enabled);

    // Registers the container under its owner; refused (false) while the panel is off. A second
    // container of the same owner replaces the first.
    static bool AddOptionContainer(const void* owner, DebugOptionContainer container);
    // False when the owner has no container.
    static bool RemoveOptionContainer(const void* owner);
    static const DebugOptionContainer* Find(const void* owner);
    // The container named `name`, for a developer (or a test) working the panel.
    static DebugOptionContainer* FindByName(const std::string& name);
    // Sets an option of a container by name and presses an action by name: what a developer does on
    // the panel. False when no such container, option or action is registered.
    static bool SetOption(const std::string& container, const std::string& option, const Boxed& value);
    static bool Press(const std::string& container, const std::string& action);
    // The value the panel shows for an option: read when the container was registered and again
    // whenever the object announces a change of that property. Empty for an unknown option.
    static Boxed ShownValue(const std::string& container, const std::string& option);
};

}  // namespace platform
