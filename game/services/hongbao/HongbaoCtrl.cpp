/*
 * Decides from a game parameter whether the red-packet module is on, and opens its windows.
 * CheckShowHongbao requests the parameters; the answer sets the switch, then either shows the
 * new-user window or runs the caller's handler. Parameter values are cached until the next answer
 * clears them. All of this state sits in one static Module, so a new request replaces the callback
 * of the one before.
 */
#include "game/services/hongbao/HongbaoCtrl.h"

#include "game/services/bridge/CoreManager.h"
#include "game/services/hongbao/HongbaoData.h"
#include "game/services/hongbao/HongbaoUI.h"
#include "game/services/hongbao/HongbaoUIs.h"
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
    HongbaoSettings settings;
};
Module& TheModule() {
    static Module module;
    // Registered once, on first use, so that a static reset puts the module back to its defaults.
    static platform::StaticReset::Registration reset([] { module = Module{}; });
    return module;
}
void ParamLog(const std::string& text) {
    platform::Log::Message("@@@@@@@@@@@@@@@@@@GetGameParamValue(" + text);
}
std::string Trimmed(const std::string& text) {
    const size_t first = text.find_first_not_of(" \t\r\n\f\v");
    // Text of whitespace alone counts as empty, which makes GetGameParamValue fall back to its
    // default.
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t\r\n\f\v") - first + 1);
}
}  // namespace

void Log(const std::string& text) { platform::Log::Message("@@@@@@@@@" + text); }

bool PlatformUtil::IsGameParamsGot() { return TheModule().isGameParamsGot; }

void PlatformUtil::GetGameConfigs(std::function<void(bool)> callback, int version) {
    Module& module = TheModule();
    module.cbGetGameParams = std::move(callback);
    // Until the answer arrives, GetGameParamValue returns the caller's default and leaves the
    // cache alone.
    module.isGameParamsGot = false;
    Pz::CoreManager* core = Pz::CoreManager::Instance();
    if (!core) return;
    core->InitGameConfig(version, [](bool result) {
        Module& answered = TheModule();
        // Cleared before the callback runs, so that it reads values of this answer and not of an
        // earlier one.
        answered.gameConfigs.clear();
        answered.isGameParamsGot = true;
        // Calls a copy, because the callback may start another request, which would replace the
        // stored function while it is running.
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
    if (platform::BuildInfo::IsEditor()) {
        ParamLog(key + "): defaultValue=" + defValue + " ");
        module.gameConfigs[key] = defValue;
        return defValue;
    }
    Pz::CoreManager* core = Pz::CoreManager::Instance();
    const std::string value = Trimmed(core ? core->GetConfigValue(key) : std::string());
    // The default is cached like a real value, so a later call for the same key gets this default
    // even if it passes another.
    if (value.empty()) {
        ParamLog(key + "): getValue=" + value + ", set to defaultValue=" + defValue + " ");
        module.gameConfigs[key] = defValue;
        return defValue;
    }
    module.gameConfigs[key] = value;
    ParamLog(key + "): getValue=" + value + " ");
    return value;
}

size_t PlatformUtil::CachedParamCount() { return TheModule().gameConfigs.size(); }

bool HongbaoCtrl::isEnable() { return TheModule().isEnable; }

HongbaoSettings& HongbaoCtrl::Settings() { return TheModule().settings; }

void HongbaoCtrl::CheckShowHongbao(std::function<void()> handlerBack) {
    PlatformUtil::GetGameConfigs(
        [handlerBack = std::move(handlerBack)](bool isGot) {
            Module& module = TheModule();
            // Without the parameters the module stays off: no stored id may switch cash gifts on.
            module.isEnable = false;
            if (isGot) {
                const std::string value = PlatformUtil::GetGameParamValue("hbsh", "0");
                // The value comes trimmed, so "1" with spaces around it switches the module on,
                // while "01" or "true" does not.
                module.isEnable = value == "1";
                Log("hbsh = " + value);
            }
            Log(std::string("HongbaoCtrl.isEnable = ") + (module.isEnable ? "True" : "False"));
            ShowHongbaoWin(handlerBack);
        },
        2);
}

void HongbaoCtrl::ShowHongbaoWin(std::function<void()> handlerBack) {
    Log(std::string("ShowHongbaoWin ") + (isEnable() ? "True" : "False"));
    if (isEnable() && !HongbaoData::inst().gotNewUserHongbao) {
        if (HongbaoUIs* uis = HongbaoUIs::inst()) {
            // The window takes over the handler, and the return keeps it from being called here
            // too.
            uis->Show<HongbaoWin>(std::move(handlerBack));
            return;
        }
    }
    // With the module off, the gift already received or no window holder, the handler runs at once
    // so that the caller can go on.
    if (handlerBack) handlerBack();
}

void HongbaoCtrl::ShowTixianWin(std::function<void()> handlerBack) {
    if (isEnable()) {
        if (HongbaoUIs* uis = HongbaoUIs::inst()) {
            uis->Show<TixianWin>(std::move(handlerBack));
            return;
        }
    }
    if (handlerBack) handlerBack();
}

}  // namespace qv::HongbaoStarter
