#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "game/services/bridge/PlatformBases.h"

namespace qv::Pz {

// The Android side of each manager: one call of the native bridge per operation.
class ADAndroid final : public ADBase {
  public:
    void OpenAd(const std::string& adName) override;
    void OpenYsAd(const std::string& adName, int width, int height, int x, int y) override;
    void CloseAd(const std::string& adName) override;
    bool IsAdReady(const std::string& adName) override;
    bool IsAdBeOpenInLevel(const std::string& adName, int level) override;
};

class CoreAndroid final : public CoreBase {
  public:
    std::string GetChannel() override;
    std::string GetPrjid() override;
    std::string GetAppid() override;
    std::string GetLsn() override;
    std::string GetBuyUserId() override;
    std::string GetCustomSwitch(const std::string& key) override;
    std::string GetConfigValue(const std::string& key) override;
    std::string getConfigMorvexValue(const std::string& key) override;
    void InitGameConfig(int version) override;
    void OpenPrivacyPolicy() override;
    void OpenUserAgreementByWeb() override;
    void OpenFeedback() override;
    void OpenActivityWeb(const std::string& url, const std::string& title) override;
};

class ToolAndroid final : public ToolBase {
  public:
    void ShockPhone() override;
    void ApplicationExit() override;
};

class TjAndroid final : public TjBase {
  public:
    void TJCustomEvent(const std::string& eventId) override;
    void TJCustomEvent(const std::string& eventId, const platform::NativeTextMap& attributes) override;
    void StartLevel(const std::string& level) override;
    void FinishLevel(const std::string& level, const std::string& score) override;
    void FailLevel(const std::string& level, const std::string& score) override;
};

class PayAndroid final : public PayBase {
  public:
    bool IsSupportExit() override;
    void OpenExitGame() override;
    void OpenMoreGame() override;
};

// Platform sides by class name ("Pz.ADAndroid"); the Android ones are registered at start-up.
namespace PlatformFactory {
using Factory = std::function<std::unique_ptr<PlatformBase>()>;
void Register(std::string className, Factory factory);
// A new platform side of that class, or nullptr when none is registered.
std::unique_ptr<PlatformBase> Create(std::string_view className);
}  // namespace PlatformFactory

}  // namespace qv::Pz
