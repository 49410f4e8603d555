/*
 * Chooses the native endpoint class during singleton initialisation, then forwards calls by method
 * name to that class or to the activity. The outcome stays in two members, which the call paths
 * test first. Changing the settings after initialisation does not alter the chosen class.
 */
#include "game/services/bridge/AndroidBridge.h"

#include "platform/core/Log.h"
#include "platform/core/StaticReset.h"

namespace qv::Pz {

namespace {
AndroidBridgeSettings& TheSettings() {
    static AndroidBridgeSettings settings;
    // Registered once, with the first call; it assigns defaults in place, so references already
    // handed out stay valid.
    static platform::StaticReset::Registration reset([] { settings = AndroidBridgeSettings{}; });
    return settings;
}
bool Resolve(const std::string& className) {
    // An empty name is rejected without a warning or a bridge lookup.
    if (className.empty() || platform::NativeBridge::Current().HasClass(className)) return !className.empty();
    platform::Log::Warning("AndroidBridge:OnsingletonInit can't find '" + className + "'");
    return false;
}
}  // namespace

AndroidBridgeSettings& AndroidBridge::Settings() { return TheSettings(); }

void AndroidBridge::OnSingletonInit() {
    const AndroidBridgeSettings& settings = Settings();
    if (Resolve(settings.primaryClass)) {
        androidBridgeClass = settings.primaryClass;
    } else if (settings.useFallback && Resolve(settings.fallbackClass)) {
        androidBridgeClass = settings.fallbackClass;
    }
    if (androidBridgeClass.empty()) {
        platform::Log::Error("AndroidBridge has no endpoint class: its calls do nothing");
    } else {
        platform::Log::Message("AndroidBridge endpoint: " + androidBridgeClass);
    }
    // Sampled once here; CallActivity relies on this stored value.
    curActivity = platform::NativeBridge::Current().HasActivity();
    if (!curActivity) platform::Log::Error("AndroidManger curActivity is null !");
}

platform::NativeResult AndroidBridge::Call(std::string_view funName,
                                           std::span<const platform::NativeArg> args) {
    // With no endpoint the result is default-constructed, and the typed CallFun still passes it
    // through NativeResultAs.
    if (androidBridgeClass.empty()) return {};
    return platform::NativeBridge::Current().CallStatic(androidBridgeClass, funName, args);
}

platform::NativeResult AndroidBridge::CallActivity(std::string_view funName,
                                                   std::span<const platform::NativeArg> args) {
    if (!curActivity) return {};
    return platform::NativeBridge::Current().CallActivity(funName, args);
}

}  // namespace qv::Pz
