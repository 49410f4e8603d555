#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "game/services/bridge/ADParam.h"
#include "game/services/bridge/MonoSingleton.h"
#include "game/services/bridge/PlatformBases.h"
#include "platform/bridge/NativeMessages.h"
#include "platform/objects/Cloneable.h"
#include "platform/routines/Routine.h"
#include "platform/ui/UIComponents.h"

namespace qv::Pz {

// The ad manager of the native bridge: opens and closes ads by name, keeps the one-shot callbacks
// of their answers and turns a UI rectangle into the screen pixels of a native ad.
class ADManager final : public platform::Cloneable<ADManager, Extend::MonoSingleton<ADManager, ADBase>>,
                        public platform::INativeMessageReceiver {
  public:
    static constexpr const char* kClassName = "ADManager";

    // The answer of an ad; the record is absent when the ad was not ready.
    using ADCallback = std::function<void(ADResult result, const ADParam* param)>;
    using AdStartCallback = std::function<void(bool playEnable, const std::string& adName)>;
    using AdClickCallback = std::function<void(const std::string& adName)>;

    ADManager() = default;
    ADManager(const ADManager& o) : Cloneable(o) {}

    // Opens a full-screen ad (or the banner, which needs no ready check). An ad that is not ready
    // answers NotReady at once and nothing opens.
    void OpenAd(const std::string& adName, ADCallback callback = {}, AdStartCallback startCallback = {});
    // Opens a native ad inside the rectangle, in screen pixels.
    void OpenYsAd(platform::RectTransform& rect, const std::string& adName);
    // Opens the native ad in the rectangle once it is ready, checking every second of game time.
    void OpenYsAdWhenReady(platform::RectTransform& rect, const std::string& positionName);
    // Closes the ad, and stops waiting for it when it was not open yet.
    void CloseAd(const std::string& adName);
    bool IsAdReady(const std::string& adName);
    bool IsAdBeOpenInLevel(const std::string& adName, int level);

    // Registrations for one name add up: one answer calls them all, in order, and ends them.
    void AddCallBackFun(const std::string& adName, ADCallback callback);
    void AddPlayCallBackFun(const std::string& adName, AdStartCallback callback);
    void AddMsgCallBackFun(const std::string& adName, ADCallback callback);
    // Drops the result callbacks of the name unanswered; false when there were none.
    bool RemoveCallBackFun(const std::string& adName);
    bool HasCallBackFun(const std::string& adName) const { return callFunDt.contains(adName); }
    bool IsWaitingForReady(const std::string& adName) const { return ysEnumDics.contains(adName); }
    void RegisterAdClickedCallFun(AdClickCallback callback) { adClickFun = std::move(callback); }
    void UnRegisterAdClickedCallFun() { adClickFun = nullptr; }

    // The native layer's answers.
    void VideoCallBack(const std::string& param);
    void MsgCallBack(const std::string& param);
    void AdStart(const std::string& param);
    void AdClicked(const std::string& positionName);
    bool OnNativeMessage(std::string_view method, const std::string& text) override;

  private:
    platform::Routine ExecuteWhenAdReady(platform::Ref<platform::RectTransform> rect,
                                         std::string positionName);
    void Answer(std::map<std::string, std::vector<ADCallback>>& table, const ADParam& param);

    std::map<std::string, std::vector<ADCallback>> callFunDt;
    std::map<std::string, std::vector<AdStartCallback>> callOnShowFunDt;
    std::map<std::string, std::vector<ADCallback>> msgCallFunDt;
    std::map<std::string, platform::RoutineHandle> ysEnumDics;
    AdClickCallback adClickFun;
};

}  // namespace qv::Pz
