/*
 * Supplies operators to handlers by class name and implements the operator steps that do
 * something. Static initialisation fills a registry of factories; Create looks a name up and gives
 * the caller a new operator to own. The suite's banner operator acts on its first load only, while
 * the cross-promotion operator forwards to static functions.
 */
#include "game/services/ads/AdOperators.h"

#include "game/services/ads/MediationStartup.h"
#include "platform/core/LayeredRegistry.h"
#include "platform/core/Log.h"

namespace qv {

void QuenSuiteBannerOperator::ExecuteLoad() {
    if (_bannerCreated) {
        platform::Log::Message(kAlreadyCreated);
        return;
    }
    // Set before the request, so a load triggered from within it stops at the test above.
    _bannerCreated = true;
    if (varnel::IVariable<bool>* ready = IsReady()) ready->Request();
}

void DirectMediationCrossPromoOperator::ExecuteLoad() {
    VarnelCrossPromo::CreateIfNotExists();
    // Belongs to this operator alone: another one reports not ready until its own first load.
    _crossPromoCreated = true;
}

void DirectMediationCrossPromoOperator::RequestShow(const varnel::AdRequestArgs&, const AdAdditionalData*) {
    VarnelCrossPromo::ShowCrossPromoStatic();
}

void DirectMediationCrossPromoOperator::RequestHide(const varnel::AdRequestArgs&, const AdAdditionalData*) {
    VarnelCrossPromo::HideCrossPromoStatic();
}

namespace {
// A local static is built on first use, so registration during static initialisation finds it
// ready.
platform::LayeredRegistry<std::string, AdOperatorRegistry::Factory>& Factories() {
    static platform::LayeredRegistry<std::string, AdOperatorRegistry::Factory> factories;
    return factories;
}

template <class T>
void Add(const char* name) {
    AdOperatorRegistry::Register(name, [] { return std::make_unique<T>(); });
}

// Exists for its initialiser, which performs the registrations; the value carries no information.
const bool kOperatorsRegistered = [] {
    Add<QuenSuiteBannerOperator>("QuenSuiteBannerOperator");
    Add<QuenSuiteInterstitialOperator>("QuenSuiteInterstitialOperator");
    Add<QuenSuiteRewardedOperator>("QuenSuiteRewardedOperator");
    Add<DirectMediationBannerOperator>("DirectMediationBannerOperator");
    Add<DirectMediationInterstitialOperator>("DirectMediationInterstitialOperator");
    Add<DirectMediationRewardedOperator>("DirectMediationRewardedOperator");
    Add<DirectMediationCrossPromoOperator>("DirectMediationCrossPromoOperator");
    return true;
}();
}  // namespace

void AdOperatorRegistry::Register(const std::string& name, Factory factory) {
    Factories().Set(name, std::move(factory));
}

std::unique_ptr<IVarnelQuenAdOperator> AdOperatorRegistry::Create(const std::string& name) {
    (void)kOperatorsRegistered;
    const Factory* factory = Factories().Find(name);
    // An entry can hold an empty function, and calling that would throw, so it counts as unknown.
    if (!factory || !*factory) {
        platform::Log::Error(kUnknownOperator + name);
        return nullptr;
    }
    return (*factory)();
}

}  // namespace qv
