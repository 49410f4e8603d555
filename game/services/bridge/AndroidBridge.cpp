#include "game/services/bridge/AndroidBridge.h"

#include <memory>
#include <mutex>

#include "platform/core/Log.h"
#include "platform/core/StaticReset.h"

namespace qv::Pz {

namespace {
struct Held {
    std::mutex lock;
    std::unique_ptr<AndroidBridge> bridge;
    AndroidBridgeSettings settings;
};
Held& TheHeld() {
    static Held held;
    static platform::StaticReset::Registration reset([] {
        held.bridge.reset();
        held.settings = AndroidBridgeSettings{};
    });
    return held;
}
bool Resolve(const std::string& className) {
    if (className.empty() || platform::NativeBridge::Current().HasClass(className)) return !className.empty();
    platform::Log::Warning("AndroidBridge:OnsingletonInit can't find '" + className + "'");
    return false;
}
}  // namespace

AndroidBridge& AndroidBridge::Instance() {
    Held& held = TheHeld();
    std::lock_guard<std::mutex> guard(held.lock);
    if (!held.bridge) {
        held.bridge.reset(new AndroidBridge());
        held.bridge->OnSingletonInit();
    }
    return *held.bridge;
}

AndroidBridgeSettings& AndroidBridge::Settings() { return TheHeld().settings; }

AndroidBridge::AndroidBridge() { platform::Log::Message("new Instance()"); }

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
    curActivity = platform::NativeBridge::Current().HasActivity();
    if (!curActivity) platform::Log::Error("AndroidManger curActivity is null !");
}

platform::NativeResult AndroidBridge::Call(std::string_view funName,
                                           std::span<const platform::NativeArg> args) {
    if (androidBridgeClass.empty()) return {};
    return platform::NativeBridge::Current().CallStatic(androidBridgeClass, funName, args);
}

platform::NativeResult AndroidBridge::CallActivity(std::string_view funName,
                                                   std::span<const platform::NativeArg> args) {
    if (!curActivity) return {};
    return platform::NativeBridge::Current().CallActivity(funName, args);
}

}  // namespace qv::Pz
