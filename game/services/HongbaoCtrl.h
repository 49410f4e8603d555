#pragma once

#include <functional>
#include <map>
#include <string>

namespace qv::HongbaoStarter {

// The remote game parameters of the red-packet module, fetched through the native bridge.
class PlatformUtil {
  public:
    static bool IsGameParamsGot();
    // Fetches the game parameters (`version`); `callback` hears whether they were got.
    static void GetGameConfigs(std::function<void(bool)> callback, int version);
    // The parameter's text; `defValue` before the parameters are got or when the bridge has none.
    static std::string GetGameParamValue(const std::string& key, const std::string& defValue);
};

// Whether the red-packet module runs in this build, decided from the remote switch "hbsh".
class HongbaoCtrl {
  public:
    static bool isEnable();
    // Fetches the parameters, decides whether the module is enabled and offers the new-user red
    // packet.
    static void CheckShowHongbao(std::function<void()> handlerBack = {});
    static void ShowHongbaoWin(std::function<void()> handlerBack);
};

}  // namespace qv::HongbaoStarter
