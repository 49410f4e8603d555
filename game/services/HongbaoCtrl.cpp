/*
 * Fetches remote parameters through the native bridge and decides from them whether the module is
 * enabled. CheckShowHongbao starts the fetch; the bridge's answer clears the cached values and
 * runs the stored callback, which reads the switch, sets the enabled flag and calls the handler.
 * The callback, the cache and both flags are shared module state, so a new fetch replaces the
 * callback of the one before.
 */
#include "game/services/HongbaoCtrl.h"

#include "game/services/bridge/CoreManager.h"
#include "platform/core/Log.h"
#include "platform/core/StaticReset.h"
#include "platform/debug/BuildInfo.h"

namespace qv::HongbaoStarter {

namespace {
struct Module {
    bool isEnable = false;
    bool isGameParamsGot = false;
    std::function<void(bool)> cbGetGameParams;
    std::map<std::string, std::string> gameConfigs;
};
Module& TheModule() {
    static Module module;
    static platform::StaticReset::Registration reset([] { module = Module{}; });
    return module;
}
void Log(const std::string& text) { platform::Log::Message("@@@@@@@@@" + text); }
void ParamLog(const std::string& text) {
    platform::Log::Message("@@@@@@@@@@@@@@@@@@GetGameParamValue(" + text);
}
// Text of nothing but white space becomes empty, which GetGameParamValue treats as no value.
std::string Trimmed(const std::string& text) {
    const size_t first = text.find_first_not_of(" \t\r\n\f\v");
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t\r\n\f\v") - first + 1);
}
}  // namespace

bool PlatformUtil::IsGameParamsGot() { return TheModule().isGameParamsGot; }

void PlatformUtil::GetGameConfigs(std::function<void(bool)> callback, int version) {
    Module& module = TheModule();
    module.cbGetGameParams = std::move(callback);
    // Until the new answer comes, GetGameParamValue returns defaults and leaves the cache alone.
    module.isGameParamsGot = false;
    Pz::CoreManager* core = Pz::CoreManager::Instance();
    if (!core) return;
    core->InitGameConfig(version, [](bool result) {
        Module& answered = TheModule();
        answered.gameConfigs.clear();
        // Set for a failed result too: the flag tells that an answer came, and the callback's
        // argument tells which.
        answered.isGameParamsGot = true;
        // Calls a copy, because the callback may start another fetch and so replace the stored one
        // while it is still running.
        if (std::function<void(bool)> callback = answered.cbGetGameParams) callback(result);
    });
}

std::string PlatformUtil::GetGameParamValue(const std::string& key, const std::string& defValue) {
    Module& module = TheModule();
    if (!module.isGameParamsGot) return defValue;
    auto cached = module.gameConfigs.find(key);
    if (cached != module.gameConfigs.end()) {
        ParamLog(key + "): value=" + cached->second + " ");
        return cached->second;
    }
    // The editor does not ask the bridge; the default takes the place of the value.
    if (platform::BuildInfo::IsEditor()) {
        ParamLog(key + "): defaultValue=" + defValue + " ");
        module.gameConfigs[key] = defValue;
        return defValue;
    }
    Pz::CoreManager* core = Pz::CoreManager::Instance();
    const std::string value = Trimmed(core ? core->GetConfigValue(key) : std::string());
    if (value.empty()) {
        ParamLog(key + "): getValue=" + value + ", set to defaultValue=" + defValue + " ");
        // The default is cached like a real value, so the first one wins until the next answer:
        // after asking for a key with "0", asking again with "5" still returns "0".
        module.gameConfigs[key] = defValue;
        return defValue;
    }
    module.gameConfigs[key] = value;
    ParamLog(key + "): getValue=" + value + " ");
    return value;
}

bool HongbaoCtrl::isEnable() { return TheModule().isEnable; }

void HongbaoCtrl::CheckShowHongbao(std::function<void()> handlerBack) {
    PlatformUtil::GetGameConfigs(
        [handlerBack = std::move(handlerBack)](bool isGot) {
            Module& module = TheModule();
            if (isGot) {
                const std::string value = PlatformUtil::GetGameParamValue("hbsh", "0");
                // The value is already trimmed, so " 1 " enables the module, while "true" or the
                // default "0" does not.
                module.isEnable = value == "1";
                Log("hbsh = " + value);
            } else {
                Pz::CoreManager* core = Pz::CoreManager::Instance();
                const std::string id = core ? core->GetBuyUserId() : std::string();
                Log("GetBuyUserId = " + id);
                // Without parameters the buy user id decides: exactly "default" enables the
                // module, and an empty id, as when there is no bridge, disables it.
                module.isEnable = id == "default";
            }
            Log(std::string("HongbaoCtrl.isEnable = ") + (module.isEnable ? "True" : "False"));
            ShowHongbaoWin(handlerBack);
        },
        2);
}

void HongbaoCtrl::ShowHongbaoWin(std::function<void()> handlerBack) {
    Log(std::string("ShowHongbaoWin ") + (isEnable() ? "True" : "False"));
    // The red-packet windows are not part of this build yet: the handler hears at once.
    if (handlerBack) handlerBack();
}

}  // namespace qv::HongbaoStarter
