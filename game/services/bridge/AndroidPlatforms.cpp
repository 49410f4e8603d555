/*
 * Forwards each manager operation to the AndroidBridge under a native method name, and keeps the
 * registry that creates these platform sides by class name. The built-in factories are registered
 * during static initialisation, while the bridge is first reached when an operation runs. The
 * forwarding classes hold no state of their own.
 */
#include "game/services/bridge/AndroidPlatforms.h"

#include "game/services/bridge/AndroidBridge.h"
#include "platform/core/LayeredRegistry.h"

namespace qv::Pz {

namespace {
// Looked up on each call, so registering factories at start-up does not initialise the bridge.
AndroidBridge& Bridge() { return AndroidBridge::Instance(); }

platform::LayeredRegistry<std::string, PlatformFactory::Factory>& Factories() {
    // Being local to the function, the registry is built on first use and is ready for
    // registrations made during static initialisation, whatever their order.
    static platform::LayeredRegistry<std::string, PlatformFactory::Factory> factories;
    return factories;
}

template <class T>
void RegisterBuiltIn(const char* name) {
    // The factory makes a new T on every call, and the caller owns it.
    PlatformFactory::Register(name, [] { return std::make_unique<T>(); });
}

// The variable exists to run the lambda at start-up; its value is not read.
[[maybe_unused]] const bool registered = [] {
    RegisterBuiltIn<ADAndroid>("Pz.ADAndroid");
    RegisterBuiltIn<CoreAndroid>("Pz.CoreAndroid");
    RegisterBuiltIn<ToolAndroid>("Pz.ToolAndroid");
    RegisterBuiltIn<TjAndroid>("Pz.TjAndroid");
    RegisterBuiltIn<PayAndroid>("Pz.PayAndroid");
    return true;
}();
}  // namespace

void PlatformFactory::Register(std::string className, Factory factory) {
    Factories().Set(std::move(className), std::move(factory));
}

std::unique_ptr<PlatformBase> PlatformFactory::Create(std::string_view className) {
    const Factory* factory = Factories().Find(std::string(className));
    // Two cases give nullptr: an unregistered name, and a name registered with an empty function,
    // which would throw if called.
    return factory && *factory ? (*factory)() : nullptr;
}

void ADAndroid::OpenAd(const std::string& adName) { Bridge().CallFun("openAd", adName); }
// Size comes before position. All four are ints passed by place, so a swapped pair would still
// compile.
void ADAndroid::OpenYsAd(const std::string& adName, int width, int height, int x, int y) {
    // The last argument says the values are pixels.
    Bridge().CallFun("openYsAd", adName, width, height, x, y, 1);
}
void ADAndroid::CloseAd(const std::string& adName) { Bridge().CallFun("closeAd", adName); }
// The explicit <bool> selects the CallFun overload that converts the native result.
bool ADAndroid::IsAdReady(const std::string& adName) { return Bridge().CallFun<bool>("isAdReady", adName); }
bool ADAndroid::IsAdBeOpenInLevel(const std::string& adName, int level) {
    return Bridge().CallFun<bool>("isAdBeOpenInLevel", adName, level);
}

std::string CoreAndroid::GetChannel() { return Bridge().CallFun<std::string>("getChannel"); }
std::string CoreAndroid::GetPrjid() { return Bridge().CallFun<std::string>("getPrjid"); }
std::string CoreAndroid::GetAppid() { return Bridge().CallFun<std::string>("getAppid"); }
std::string CoreAndroid::GetLsn() { return Bridge().CallFun<std::string>("getLsn"); }
std::string CoreAndroid::GetBuyUserId() { return Bridge().CallFun<std::string>("getBuyUserId"); }
std::string CoreAndroid::GetCustomSwitch(const std::string& key) {
    return Bridge().CallFun<std::string>("getCustomSwitch", key);
}
std::string CoreAndroid::GetConfigValue(const std::string& key) {
    return Bridge().CallFun<std::string>("getConfigValue", key);
}
std::string CoreAndroid::getConfigMorvexValue(const std::string& key) {
    return Bridge().CallFun<std::string>("getConfigMorvexValue", key);
}
// Returns nothing; the outcome arrives later as a native message that CoreManager handles.
void CoreAndroid::InitGameConfig(int version) { Bridge().CallFun("initGameConfig", version); }
void CoreAndroid::OpenPrivacyPolicy() { Bridge().CallFun("openPrivacyPolicy"); }
void CoreAndroid::OpenUserAgreementByWeb() { Bridge().CallFun("openUserAgreementByWeb"); }
void CoreAndroid::OpenFeedback() { Bridge().CallFun("openFeedback"); }
void CoreAndroid::OpenActivityWeb(const std::string& url, const std::string& title) {
    Bridge().CallFun("openActivityWeb", url, title);
}

void ToolAndroid::ShockPhone() { Bridge().CallFun("shockPhone"); }
void ToolAndroid::ApplicationExit() { Bridge().CallFun("applicationExit"); }

void TjAndroid::TJCustomEvent(const std::string& eventId) { Bridge().CallFun("TJCustomEvent", eventId); }
// Shares its native method name with the overload above; only the added map argument differs.
void TjAndroid::TJCustomEvent(const std::string& eventId, const platform::NativeTextMap& attributes) {
    Bridge().CallFun("TJCustomEvent", eventId, attributes);
}
void TjAndroid::StartLevel(const std::string& level) { Bridge().CallFun("startLevel", level); }
// Level and score are boxed as text, so a score of "10" is not sent as a number.
void TjAndroid::FinishLevel(const std::string& level, const std::string& score) {
    Bridge().CallFun("finishLevel", level, score);
}
void TjAndroid::FailLevel(const std::string& level, const std::string& score) {
    Bridge().CallFun("failLevel", level, score);
}

bool PayAndroid::IsSupportExit() { return Bridge().CallFun<bool>("isSupportExit"); }
void PayAndroid::OpenExitGame() { Bridge().CallFun("openExitGame"); }
void PayAndroid::OpenMoreGame() { Bridge().CallFun("openMoreGame"); }

}  // namespace qv::Pz
