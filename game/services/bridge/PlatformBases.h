/*
 * Supplies do-nothing defaults for the bridge's platform calls, so a manager can call its side
 * without checking whether a real one exists. MonoSingleton asks the factory for a PlatformBase
 * and casts it to the family its manager needs. When that cast fails it instantiates the family
 * class itself, so the family classes must stay concrete and default-constructible. The casts to
 * void only mark parameters as used.
 */
#pragma once

#include <string>

#include "platform/bridge/NativeBridge.h"

namespace qv::Pz {

// A manager's platform side. The bases declare every operation as a no-op (a query answers false,
// 0 or an empty text); a platform's classes override them with its calls.
class PlatformBase {
  public:
    // Needed because a side is first owned through a PlatformBase pointer; it also makes the type
    // polymorphic, which the dynamic_cast in CreateInterface relies on.
    virtual ~PlatformBase() = default;
    // Runs as the last step of CreateInterface, on a real side and on the no-op fallback alike.
    virtual void init() {}
};

class ADBase : public PlatformBase {
  public:
    virtual void SetIsShowPcAd(bool show) { (void)show; }
    virtual void OpenAd(const std::string& adName) { (void)adName; }
    // A derived class that overrides just one OpenAd hides the other overload from calls made
    // through the derived type; calls through ADBase still find both.
    virtual void OpenAd(const std::string& adName, int width, int height, int x, int y) {
        (void)adName, (void)width, (void)height, (void)x, (void)y;
    }
    virtual void OpenYsAd(const std::string& adName, int width, int height, int x, int y) {
        (void)adName, (void)width, (void)height, (void)x, (void)y;
    }
    virtual void CloseAd(const std::string& adName) { (void)adName; }
    // The comma expression discards the name and yields false, so under this default no ad counts
    // as ready.
    virtual bool IsAdReady(const std::string& adName) { return (void)adName, false; }
    virtual bool IsAdBeOpenInLevel(const std::string& adName, int level) {
        return (void)adName, (void)level, false;
    }
    virtual std::string GetAdPositionParam(const std::string& adName) { return (void)adName, std::string(); }
    virtual bool IsAdTypeExist(const std::string& adType) { return (void)adType, false; }
    virtual int GetVideoLimitOpenNum(const std::string& adName) { return (void)adName, 0; }
    virtual std::string GetNativeData(const std::string& adName) { return (void)adName, std::string(); }
    virtual void ShowMsgAD(const std::string& adName) { (void)adName; }
    virtual void CloseMSGAD(const std::string& adName) { (void)adName; }
    virtual void SetHideAdFlag(bool hide) { (void)hide; }
    virtual bool GetHideAdFlag() { return false; }
    virtual void OpenAutoPos(const std::string& adName) { (void)adName; }
    virtual void CloseAutoPos(const std::string& adName) { (void)adName; }
    virtual int GetBannerHeight() { return 0; }
};

class CoreBase : public PlatformBase {
  public:
    virtual std::string GetChannel() { return {}; }
    virtual std::string GetPrjid() { return {}; }
    virtual std::string GetAppid() { return {}; }
    virtual std::string GetLsn() { return {}; }
    virtual std::string GetBuyUserId() { return {}; }
    virtual std::string GetCustomSwitch(const std::string& key) { return (void)key, std::string(); }
    virtual std::string GetConfigValue(const std::string& key) { return (void)key, std::string(); }
    // The channel contact labels take an empty text as not configured and then remove their scene
    // object.
    virtual std::string getConfigMorvexValue(const std::string& key) { return (void)key, std::string(); }
    virtual void InitGameConfig(int version) { (void)version; }
    virtual void OpenPrivacyPolicy() {}
    virtual void OpenUserAgreementByWeb() {}
    virtual void OpenFeedback() {}
    virtual void OpenActivityWeb(const std::string& url, const std::string& title) { (void)url, (void)title; }
};

class ToolBase : public PlatformBase {
  public:
    virtual void ShockPhone() {}
    virtual void ApplicationExit() {}
};

class TjBase : public PlatformBase {
  public:
    virtual void TJCustomEvent(const std::string& eventId) { (void)eventId; }
    // The same hiding rule as for OpenAd applies to this pair of overloads.
    virtual void TJCustomEvent(const std::string& eventId, const platform::NativeTextMap& attributes) {
        (void)eventId, (void)attributes;
    }
    virtual void StartLevel(const std::string& level) { (void)level; }
    virtual void FinishLevel(const std::string& level, const std::string& score) { (void)level, (void)score; }
    virtual void FailLevel(const std::string& level, const std::string& score) { (void)level, (void)score; }
};

class PayBase : public PlatformBase {
  public:
    virtual bool IsSupportExit() { return false; }
    virtual void OpenExitGame() {}
    virtual void OpenMoreGame() {}
};

}  // namespace qv::Pz
