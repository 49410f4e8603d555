#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/services/bridge/Singleton.h"
#include "platform/bridge/NativeBridge.h"

namespace qv::Pz {

// An argument boxed for the native layer: texts as text, never as a flag.
inline platform::NativeArg BoxArg(std::string_view text) { return std::string(text); }
inline platform::NativeArg BoxArg(const char* text) { return std::string(text); }
inline platform::NativeArg BoxArg(const std::string& text) { return text; }
inline platform::NativeArg BoxArg(int value) { return value; }
inline platform::NativeArg BoxArg(bool value) { return value; }
inline platform::NativeArg BoxArg(platform::NativeTextMap map) { return map; }

// Which endpoint classes of the native layer the bridge calls. The fallback is tried only when
// enabled.
struct AndroidBridgeSettings {
    std::string primaryClass = "com.drelmax.game.AndroidBridge";
    std::string fallbackClass = "androidx.appcompat.app.nat.vm.AB";
    bool useFallback = false;
};

// The one way into the re-publisher's native layer: static methods of its endpoint class by name,
// and instance methods of the current activity. Created once, on first use.
class AndroidBridge : public Extend::Singleton<AndroidBridge> {
  public:
    // The settings read when the bridge is created.
    static AndroidBridgeSettings& Settings();

    // The endpoint class in use; empty when there is none (calls then do nothing).
    const std::string& EndpointClass() const { return androidBridgeClass; }
    bool HasActivity() const { return curActivity; }

    template <class... Args>
    platform::NativeResult CallFun(std::string_view funName, Args&&... args) {
        const platform::NativeArg boxed[] = {BoxArg(std::forward<Args>(args))..., platform::NativeArg()};
        return Call(funName, std::span<const platform::NativeArg>(boxed, sizeof...(Args)));
    }
    template <class T, class... Args>
    T CallFun(std::string_view funName, Args&&... args) {
        return platform::NativeResultAs<T>(CallFun(funName, std::forward<Args>(args)...));
    }
    template <class... Args>
    platform::NativeResult CallActivityFun(std::string_view funName, Args&&... args) {
        const platform::NativeArg boxed[] = {BoxArg(std::forward<Args>(args))..., platform::NativeArg()};
        return CallActivity(funName, std::span<const platform::NativeArg>(boxed, sizeof...(Args)));
    }
    template <class T, class... Args>
    T CallActivityFun(std::string_view funName, Args&&... args) {
        return platform::NativeResultAs<T>(CallActivityFun(funName, std::forward<Args>(args)...));
    }

  protected:
    void OnSingletonInit() override;

  private:
    friend class Extend::Singleton<AndroidBridge>;
    AndroidBridge() = default;

    platform::NativeResult Call(std::string_view funName, std::span<const platform::NativeArg> args);
    platform::NativeResult CallActivity(std::string_view funName, std::span<const platform::NativeArg> args);

    bool curActivity = false;
    std::string androidBridgeClass;
};

}  // namespace qv::Pz
