#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "framework/events/AdSignalArgs.h"
#include "framework/fields/FieldLines.h"
#include "framework/variables/IVariable.h"
#include "platform/core/Boxed.h"

// The ad operators: small objects that would talk to the ad mediation for one handler. With no
// mediation here their load, show and hide steps are empty; the cross-promotion operator alone acts.
namespace qv {

// The extra data of a show request, copied from the request's parameters.
using AdAdditionalData = std::map<std::string, platform::Boxed>;

class IVarnelQuenAdOperator {
  public:
    virtual ~IVarnelQuenAdOperator() = default;
    virtual const std::string& AdUnit() const = 0;
    virtual void SetAdUnit(std::string adUnit) = 0;
    virtual varnel::IVariable<int>* CurrentLevelIndex() const = 0;
    virtual void SetCurrentLevelIndex(varnel::IVariable<int>* variable) = 0;
    virtual varnel::IVariable<bool>* IsReady() const = 0;
    virtual void SetIsReady(varnel::IVariable<bool>* variable) = 0;
    virtual bool GetIsReadyFromSDK() = 0;
    virtual void ExecuteLoad() = 0;
    // `additionalData` may be none.
    virtual void RequestShow(const varnel::AdRequestArgs& args, const AdAdditionalData* additionalData) = 0;
    virtual void RequestHide(const varnel::AdRequestArgs& args, const AdAdditionalData* additionalData) = 0;
};

class IVarnelUnloadableAdOperator {
  public:
    virtual ~IVarnelUnloadableAdOperator() = default;
    virtual void ExecuteUnload() = 0;
};

// Keeps the three values every operator is handed as plain stored values; the rest does nothing.
class AdOperatorBase : public IVarnelQuenAdOperator {
  public:
    const std::string& AdUnit() const override { return _adUnit; }
    void SetAdUnit(std::string adUnit) override { _adUnit = std::move(adUnit); }
    varnel::IVariable<int>* CurrentLevelIndex() const override { return _currentLevelIndex.Get(); }
    void SetCurrentLevelIndex(varnel::IVariable<int>* variable) override { _currentLevelIndex.Set(variable); }
    varnel::IVariable<bool>* IsReady() const override { return _isReady.Get(); }
    void SetIsReady(varnel::IVariable<bool>* variable) override { _isReady.Set(variable); }
    bool GetIsReadyFromSDK() override { return false; }
    void ExecuteLoad() override {}
    void RequestShow(const varnel::AdRequestArgs&, const AdAdditionalData*) override {}
    void RequestHide(const varnel::AdRequestArgs&, const AdAdditionalData*) override {}

  private:
    std::string _adUnit;
    varnel::HeldVariable<int> _currentLevelIndex;
    varnel::HeldVariable<bool> _isReady;
};

// Creates its banner once: the first load asks the ready variable to refresh itself.
class QuenSuiteBannerOperator final : public AdOperatorBase {
  public:
    static constexpr const char* kAlreadyCreated =
        "VARNEL-ADS : Trying to create banner that was already created!";
    void ExecuteLoad() override;

  private:
    bool _bannerCreated = false;
};

class QuenSuiteInterstitialOperator final : public AdOperatorBase {};
class QuenSuiteRewardedOperator final : public AdOperatorBase {};

class DirectMediationBannerOperator final : public AdOperatorBase, public IVarnelUnloadableAdOperator {
  public:
    void ExecuteUnload() override { _bannerCreated = false; }

  private:
    bool _bannerCreated = false;
};

class DirectMediationInterstitialOperator final : public AdOperatorBase {};
class DirectMediationRewardedOperator final : public AdOperatorBase {};

// Drives the cross-promotion singleton: its first load creates it, and it is ready from then on.
class DirectMediationCrossPromoOperator final : public AdOperatorBase {
  public:
    bool GetIsReadyFromSDK() override { return _crossPromoCreated; }
    void ExecuteLoad() override;
    void RequestShow(const varnel::AdRequestArgs&, const AdAdditionalData*) override;
    void RequestHide(const varnel::AdRequestArgs&, const AdAdditionalData*) override;

  private:
    bool _crossPromoCreated = false;
};

// The operator classes a handler names, by class name.
class AdOperatorRegistry {
  public:
    using Factory = std::function<std::unique_ptr<IVarnelQuenAdOperator>()>;
    static constexpr const char* kUnknownOperator = "There is no ad operator named ";

    static void Register(const std::string& name, Factory factory);
    // A new operator of the named class; an unknown name logs an error and gives none.
    static std::unique_ptr<IVarnelQuenAdOperator> Create(const std::string& name);
};

}  // namespace qv
