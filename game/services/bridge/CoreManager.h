#pragma once

#include <deque>
#include <functional>
#include <string>

#include "game/services/bridge/MonoSingleton.h"
#include "game/services/bridge/PlatformBases.h"
#include "platform/bridge/NativeMessages.h"
#include "platform/objects/Cloneable.h"

namespace qv::Pz {

// The core manager of the native bridge: the build's channel and ids, remote switches and game
// parameters, and the SDK's policy and feedback pages.
class CoreManager final
    : public platform::Cloneable<CoreManager, Extend::MonoSingleton<CoreManager, CoreBase>>,
      public platform::INativeMessageReceiver {
  public:
    static constexpr const char* kClassName = "CoreManager";

    // Whether the game configuration was fetched.
    using GameConfigCallback = std::function<void(bool result)>;

    CoreManager() = default;
    CoreManager(const CoreManager& o) : Cloneable(o) {}

    std::string GetChannel() { return Interface().GetChannel(); }
    std::string GetPrjid() { return Interface().GetPrjid(); }
    std::string GetAppid() { return Interface().GetAppid(); }
    std::string GetLsn() { return Interface().GetLsn(); }
    std::string GetBuyUserId() { return Interface().GetBuyUserId(); }
    std::string GetCustomSwitch(const std::string& key) { return Interface().GetCustomSwitch(key); }
    std::string GetConfigValue(const std::string& key) { return Interface().GetConfigValue(key); }
    std::string getConfigMorvexValue(const std::string& key) { return Interface().getConfigMorvexValue(key); }
    void OpenPrivacyPolicy() { Interface().OpenPrivacyPolicy(); }
    void OpenUserAgreementByWeb() { Interface().OpenUserAgreementByWeb(); }
    void OpenFeedback() { Interface().OpenFeedback(); }
    void OpenActivityWeb(const std::string& url, const std::string& title) {
        Interface().OpenActivityWeb(url, title);
    }

    // Asks the SDK to fetch the game configuration. Requests wait in order: each answer completes
    // the oldest one, so a second caller never takes the place of the first.
    void InitGameConfig(int version, GameConfigCallback callback = {});
    // Requests still waiting for their answer.
    size_t PendingGameConfigRequests() const { return getGameConfigCallFuns.size(); }

    // The native layer's answer: "0" when the configuration was fetched.
    void GetGameConfigCallBack(const std::string& result);
    bool OnNativeMessage(std::string_view method, const std::string& text) override;

  private:
    std::deque<GameConfigCallback> getGameConfigCallFuns;
};

}  // namespace qv::Pz
