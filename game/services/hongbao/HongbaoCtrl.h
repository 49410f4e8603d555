#pragma once

#include <functional>
#include <string>

namespace qv::HongbaoStarter {

// Where the red-packet windows send the player: the publisher's web server of the withdrawal
// rules (the page path and the query key are fixed).
struct HongbaoSettings {
    // "https://host" without a trailing slash; the rules page cannot open while it is empty.
    std::string webServer;
    static constexpr const char* kRulesPath = "/tx/txsm.html";
    static constexpr const char* kAppIdKey = "appid";
};

// The remote game parameters of the red-packet module, fetched through the native bridge.
class PlatformUtil {
  public:
    static bool IsGameParamsGot();
    // Fetches the game parameters (`version`); `callback` hears whether they were got.
    static void GetGameConfigs(std::function<void(bool)> callback, int version);
    // The parameter's text; `defValue` before the parameters are got or when the bridge has none.
    static std::string GetGameParamValue(const std::string& key, const std::string& defValue);
    // The parameter cache, emptied by each answer.
    static size_t CachedParamCount();
};

// Whether the red-packet module runs in this build, decided from the remote switch "hbsh", and the
// entry points of its two windows.
class HongbaoCtrl {
  public:
    static bool isEnable();
    static HongbaoSettings& Settings();
    // Fetches the parameters, decides whether the module is enabled and offers the new-user red
    // packet.
    static void CheckShowHongbao(std::function<void()> handlerBack = {});
    // The new-user window when enabled and not claimed yet; otherwise `handlerBack` at once.
    static void ShowHongbaoWin(std::function<void()> handlerBack);
    // The withdrawal window when enabled; otherwise `handlerBack` at once.
    static void ShowTixianWin(std::function<void()> handlerBack);
};

// The module's log lines, after their fixed prefix of at signs.
void Log(const std::string& text);

}  // namespace qv::HongbaoStarter
