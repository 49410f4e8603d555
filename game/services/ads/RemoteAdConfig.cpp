/*
 * Runs the remote pass over the ad settings. On entering, the state resolves its five settings,
 * asks its container to load and then subscribes to their changes. The container walks its listed
 * keys, asks its provider about each one and writes a variable only when the provider reports a
 * value. Both providers answer no, so that pass leaves the variables as they were and only logs
 * and fills the debug panel. Subscriptions and the panel entry are each guarded by a flag, so
 * teardown undoes only what was set up.
 */
#include "game/services/ads/RemoteAdConfig.h"

#include <cmath>
#include <optional>
#include <utility>

#include "framework/variables/PreconfiguredVariableFactory.h"
#include "platform/core/CultureText.h"

namespace qv {

bool DirectMediationRemoteDataProvider::DoesRemoteDataExist(const std::string&) {
    platform::Log::Message(kNotEnabled);
    return false;
}

// Logs the requested name, then hands back the caller's default unchanged; the requested type
// plays no part.
platform::Boxed DirectMediationRemoteDataProvider::GetRemoteDataBoxed(const std::string& remoteName,
                                                                      platform::Type,
                                                                      const platform::Boxed& defaultValue) {
    platform::Log::Message(kLoading + remoteName);
    return GetRemoteDataFromMediation(defaultValue);
}

platform::Boxed DirectMediationRemoteDataProvider::GetRemoteDataFromMediation(
    const platform::Boxed& defaultValue) {
    platform::Log::Message(kNotEnabled);
    return defaultValue;
}

bool QuenSuiteRemoteDataProvider::DoesRemoteDataExist(const std::string&) {
    platform::Log::Error(kExistNotImplemented);
    return false;
}

// Unlike the mediation's provider it ignores the caller's default: a float key given 30 as default
// still gets what a newly created float variable holds. A type the factory can't create gives an
// empty box.
platform::Boxed QuenSuiteRemoteDataProvider::GetRemoteDataBoxed(const std::string&, platform::Type valueType,
                                                                const platform::Boxed&) {
    platform::Log::Error(kNotEnabled);
    // A fresh variable of the type holds its default; a type without variables is a reference type.
    if (std::unique_ptr<varnel::CustomVariable<>> fresh =
            varnel::PreconfiguredVariableFactory::Create(valueType))
        return fresh->BoxedValue();
    return {};
}

// Has to run before any getter or setter of the class, since those go straight through the held
// variables without a null check.
void QuenAdRemoteConfigData::Configure(varnel::IVariable<float>* adFreeDuration,
                                       varnel::IVariable<float>* rewardVideoInterstitialTimer,
                                       varnel::IVariable<float>* firstLaunchAdFreeDuration,
                                       varnel::IVariable<int>* minLevelIndex,
                                       varnel::IVariable<bool>* bannersEnabled) {
    _adFreeDuration.Set(adFreeDuration);
    _rewardVideoInterstitialTimer.Set(rewardVideoInterstitialTimer);
    _firstLaunchAdFreeDuration.Set(firstLaunchAdFreeDuration);
    _minLevelIndex.Set(minLevelIndex);
    _bannersEnabled.Set(bannersEnabled);
}

void DirectMediationRemoteDataContainer::LoadRemoteData() {
    platform::Log::Message(kLoadLine);
    _blackboard = &varnel::GlobalBlackboardKeeper::Get(*_blackboardKey);
    // The release build shows no debug panel: no option is made for it.
    const bool listOptions = platform::DebugPanel::IsEnabled();
    platform::DebugOptionContainer options{kDebugContainerName, {}, {}, {}, {}};
    for (size_t index = 0; index < _remoteDataKeys.size(); ++index) {
        const std::shared_ptr<varnel::VarFieldRef<>>& entry = _remoteDataKeys[index];
        // An entry without a variable key costs only itself.
        if (!entry || !entry->Key) {
            platform::Log::Error(RemoteViews::NullEntryLine(index));
            continue;
        }
        const varnel::CustomVariableKey<>& key = *entry->Key;
        platform::Log::Message(kRemotePrefix + key.ID() + kHandling);
        // Binds the entry to its variable on this blackboard; the write and the debug option below
        // both work through that binding.
        entry->Get(_blackboard);
        if (_remoteDataProvider.DoesRemoteDataExist(key.ID()))
            entry->SetValue(key.GetRemoteData(_remoteDataProvider));
        if (!listOptions) continue;
        if (varnel::IVariable<>* variable = entry->Variable()) {
            if (std::optional<platform::DebugOption> option = key.CreateDebugOption(*variable))
                options.Options.push_back(*std::move(option));
        }
    }
    // With nothing to list no container is added, and the flag stays false so OnDestroy has
    // nothing to remove. The panel entry is keyed by this object, the same key the removal uses.
    if (listOptions && !options.Options.empty())
        _addedDebugOptions = platform::DebugPanel::AddOptionContainer(this, std::move(options));
    OnLoadRemoteData();
}

void DirectMediationRemoteDataContainer::OnDestroy() {
    QuenRemoteDataContainerMono::OnDestroy();
    if (_addedDebugOptions) platform::DebugPanel::RemoveOptionContainer(this);
    _addedDebugOptions = false;
}

// Handles float, int, bool and string; a value of another type gives an empty text, without an
// error line.
std::string DirectMediationRemoteDataContainer::GetSafeString(varnel::IVariable<>& variable) {
    const platform::Boxed value = variable.BoxedValue();
    if (const std::optional<float> f = value.TryUnbox<float>(); f && value.Is<float>()) {
        // Rounds towards minus infinity, not towards zero: 2.7 gives "2" and -2.5 gives "-3".
        const float whole = std::floor(*f);
        // 2^63: every whole float below it, down to -2^63, is a long long; NaN fails both tests.
        constexpr float kLimit = 9223372036854775808.0f;
        if (!(whole >= -kLimit && whole < kLimit)) {
            platform::Log::Error(std::string("DirectMediationRemoteDataContainer: the float ") +
                                 platform::CultureText::Float(*f) +
                                 " cannot be cut down to a whole number and gives no text");
            return {};
        }
        return std::to_string(static_cast<long long>(whole));
    }
    if (value.Is<int>()) return std::to_string(value.Unbox<int>());
    if (value.Is<bool>()) return value.Unbox<bool>() ? "True" : "False";
    if (value.Is<std::string>()) return value.Unbox<std::string>();
    return {};
}

std::string RemoteViews::NullEntryLine(size_t index) {
    return "index [" + std::to_string(index) + "] contains null reference!";
}

std::string RemoteViews::SettingName(const std::string& fieldName) {
    static constexpr std::string_view kVar = "_Var";
    std::string name = fieldName;
    // The search resumes at the cut, so repeated markers go too: "Speed_Var_Var" is cut at 5 to
    // "Speed_Var", then again at 5 to "Speed".
    for (size_t at = name.find(kVar); at != std::string::npos; at = name.find(kVar, at))
        name.erase(at, kVar.size());
    return name;
}

platform::DebugOptionContainer RemoteViews::ViewOptions(const std::string& name,
                                                        const std::vector<platform::DebugOption>& options) {
    return {name, options, {}, {}, {}};
}

// Safe to repeat in order: old subscriptions are dropped before the fields are resolved again, so
// a second call doesn't subscribe twice. OnReceivedVariables sees the values from before the load.
void BaseQuenRemoteConfigState::InitializeRemoteData() {
    platform::Log::Message(kInitializing);
    if (_following) Follow(false);
    varnel::IVariableBlackboard* blackboard = VariableBlackboard();
    _adFreeDuration.Get(blackboard);
    _minLevelIndex.Get(blackboard);
    _firstLaunchAdFreeDuration.Get(blackboard);
    _rewardVideoInterstitialTimer.Get(blackboard);
    _bannersEnabled.Get(blackboard);
    OnReceivedVariables();
    _remoteDataContainer->LoadRemoteData();
    // Subscribing comes after the load, so values written by the container don't reach the change
    // handlers; only later changes do.
    Follow(true);
}

// Adds or removes all five subscriptions together. Each callback is rebuilt from the same method
// and object on both paths, so a removal names what the addition registered.
void BaseQuenRemoteConfigState::Follow(bool follow) {
    _following = follow;
    using Self = BaseQuenRemoteConfigState;
    using BoolChange = varnel::VarField<varnel::boolCVK, bool>::ValueCallback;
    using IntChange = varnel::VarField<varnel::intCVK, int>::ValueCallback;
    using FloatChange = varnel::VarField<varnel::floatCVK, float>::ValueCallback;
    auto follow_ = [follow](auto& field, const auto& callback) {
        if (follow) {
            field.AddOnVariableValueChanged(callback);
        } else {
            field.RemoveOnVariableValueChanged(callback);
        }
    };
    follow_(_bannersEnabled, BoolChange::Bind<&Self::BannersChanged>(*this));
    follow_(_minLevelIndex, IntChange::Bind<&Self::MinLevelChanged>(*this));
    follow_(_firstLaunchAdFreeDuration, FloatChange::Bind<&Self::FirstLaunchChanged>(*this));
    follow_(_rewardVideoInterstitialTimer, FloatChange::Bind<&Self::RewardedTimerChanged>(*this));
    follow_(_adFreeDuration, FloatChange::Bind<&Self::AdFreeChanged>(*this));
}

void BaseQuenRemoteConfigState::OnActorExit() {
    MonoStateComponent::OnActorExit();
    // The settings stop reaching a state that has left.
    if (_following) Follow(false);
}

// Covers a state destroyed without having exited; after an exit the flag is already false and
// nothing is removed twice.
void BaseQuenRemoteConfigState::OnDestroy() {
    MonoStateComponent::OnDestroy();
    if (_following) Follow(false);
}

// The base class enters first, then loading starts, so each entry resolves the settings and loads
// again.
void QuenSuiteRemoteConfigState::OnActorEnter() {
    BaseQuenRemoteConfigState::OnActorEnter();
    platform::Log::Message(kEntering);
    InitializeRemoteData();
}

}  // namespace qv
