#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "framework/blackboards/GlobalBlackboardKeeper.h"
#include "framework/fields/VarField.h"
#include "framework/fields/VarFieldRef.h"
#include "framework/foundation/serialization/IRemoteDataProvider.h"
#include "framework/states/MonoStateComponent.h"
#include "framework/variables/BlackboardKey.h"
#include "framework/variables/CustomVariableKey.h"
#include "framework/variables/FloatCVK.h"
#include "platform/core/Log.h"
#include "platform/core/Ref.h"
#include "platform/core/Type.h"
#include "platform/debugpanel/DebugPanel.h"
#include "platform/objects/Behaviour.h"
#include "platform/objects/Cloneable.h"

// The layer that would overwrite the ad settings with remote configuration values and list them
// on the debug panel. No remote service is reached: the providers report every value absent.
namespace qv {

// Reads the mediation's remote values; the mediation is not there, so every value is absent.
class DirectMediationRemoteDataProvider final : public varnel::IRemoteDataProvider {
  public:
    static constexpr const char* kLoading = "KESP_QUENSUITE : Loading remote data, ";
    static constexpr const char* kNotEnabled = "Mediation not enabled!!!";

    bool DoesRemoteDataExist(const std::string& remoteName) override;

  protected:
    platform::Boxed GetRemoteDataBoxed(const std::string& remoteName, platform::Type valueType,
                                       const platform::Boxed& defaultValue) override;

  private:
    platform::Boxed GetRemoteDataFromMediation(const platform::Boxed& defaultValue);
};

// Reads the publisher's suite values; not enabled, so it reports an error and gives the type's
// default whatever default it is given.
class QuenSuiteRemoteDataProvider final : public varnel::IRemoteDataProvider {
  public:
    static constexpr const char* kNotEnabled = "Quen suite not enabled!";
    static constexpr const char* kExistNotImplemented = "Quen suite remote value exist not implemented yet";

    bool DoesRemoteDataExist(const std::string& remoteName) override;

  protected:
    platform::Boxed GetRemoteDataBoxed(const std::string& remoteName, platform::Type valueType,
                                       const platform::Boxed& defaultValue) override;
};

// The ad settings under the names of the remote settings.
class QuenAdRemoteConfigData {
  public:
    void Configure(varnel::IVariable<float>* adFreeDuration,
                   varnel::IVariable<float>* rewardVideoInterstitialTimer,
                   varnel::IVariable<float>* firstLaunchAdFreeDuration, varnel::IVariable<int>* minLevelIndex,
                   varnel::IVariable<bool>* bannersEnabled);

    float MinInterstitialInterval() const { return _adFreeDuration.Get()->Value(); }
    void SetMinInterstitialInterval(float value) { _adFreeDuration.Get()->SetValue(value); }
    float RVInterstitialTimer() const { return _rewardVideoInterstitialTimer.Get()->Value(); }
    void SetRVInterstitialTimer(float value) { _rewardVideoInterstitialTimer.Get()->SetValue(value); }
    float InterstitialStartTimer() const { return _firstLaunchAdFreeDuration.Get()->Value(); }
    void SetInterstitialStartTimer(float value) { _firstLaunchAdFreeDuration.Get()->SetValue(value); }
    int InterstitialStartLevel() const { return _minLevelIndex.Get()->Value(); }
    void SetInterstitialStartLevel(int value) { _minLevelIndex.Get()->SetValue(value); }
    bool BannersDisabled() const { return !_bannersEnabled.Get()->Value(); }
    void SetBannersDisabled(bool value) { _bannersEnabled.Get()->SetValue(!value); }

  private:
    varnel::HeldVariable<float> _adFreeDuration;
    varnel::HeldVariable<float> _rewardVideoInterstitialTimer;
    varnel::HeldVariable<float> _firstLaunchAdFreeDuration;
    varnel::HeldVariable<int> _minLevelIndex;
    varnel::HeldVariable<bool> _bannersEnabled;
};

// A component that maps remote values onto blackboard variables.
class QuenRemoteDataContainerMono : public platform::Behaviour {
  public:
    virtual void LoadRemoteData() = 0;

  protected:
    QuenRemoteDataContainerMono() = default;
    QuenRemoteDataContainerMono(const QuenRemoteDataContainerMono& o) : platform::Behaviour(o) {}
};

struct DirectMediationRemoteDataContainerAuthored {
    platform::Ref<varnel::BlackboardKey> _blackboardKey;
    // Each names one variable of that blackboard.
    std::vector<std::shared_ptr<varnel::VarFieldRef<>>> _remoteDataKeys;
    // Kept for configuration; nothing reads them.
    platform::Ref<varnel::BlackboardKey> _dimension01BBKey;
    platform::Ref<varnel::CustomVariableKey<>> _dimension01;
    platform::Ref<varnel::BlackboardKey> _dimension02BBKey;
    platform::Ref<varnel::CustomVariableKey<>> _dimension02;
    platform::Ref<varnel::BlackboardKey> _dimension03BBKey;
    platform::Ref<varnel::CustomVariableKey<>> _dimension03;
};

// The mediation's container: overwrites each listed variable whose remote value exists (none
// here) and, where the debug panel is on, lists the variables there while the container lives.
class DirectMediationRemoteDataContainer
    : public platform::Cloneable<DirectMediationRemoteDataContainer, QuenRemoteDataContainerMono>,
      public DirectMediationRemoteDataContainerAuthored {
  public:
    static constexpr const char* kLoadLine = "KESP_QUENSUITE: LoadRemoteData running for Quen Suite";
    static constexpr const char* kHandling = " Handling...";
    static constexpr const char* kRemotePrefix = "KESP-REMOTE : ";
    static constexpr const char* kDebugContainerName = "DirectMediationRemoteData";

    DirectMediationRemoteDataContainer() = default;
    DirectMediationRemoteDataContainer(const DirectMediationRemoteDataContainer& o)
        : Cloneable(o), DirectMediationRemoteDataContainerAuthored(o) {}

    void LoadRemoteData() override;
    virtual void OnLoadRemoteData() {}
    // The text of the variable's value; a float is cut down to a whole number, and one that cannot be
    // (NaN, infinite or beyond a 64-bit integer) gives no text, with one error line.
    static std::string GetSafeString(varnel::IVariable<>& variable);
    varnel::IVariableBlackboard* Blackboard() const { return _blackboard; }
    void OnDestroy() override;

  private:
    varnel::IVariableBlackboard* _blackboard = nullptr;
    DirectMediationRemoteDataProvider _remoteDataProvider;
    bool _addedDebugOptions = false;
};

// A field of a remote-configuration view: its name and where it takes its variable. A view type
// lists its fields in `static const std::vector<RemoteViewField<TView>>& Fields()`, and a remote
// data type its field names in `static std::vector<std::string> FieldNames()`.
template <class TView>
struct RemoteViewField {
    std::string Name;
    std::function<void(TView&, varnel::IVariable<>*)> Set;
};

namespace RemoteViews {
inline constexpr const char* kMatched = "Matched data";
inline constexpr const char* kNotFullyMatched = "Not fully matched view and data";
inline constexpr const char* kNotMatched = "Not matched data";
inline constexpr const char* kDisplaying = "\nDisplaying fields that have SpecialName attributes:\n";
inline constexpr const char* kException = "Exception : ";
// The line for a list entry that holds nothing.
std::string NullEntryLine(size_t index);
// A field's name as a remote setting: every "_Var" taken out.
std::string SettingName(const std::string& fieldName);
template <class TView>
std::vector<std::string> ViewNames() {
    std::vector<std::string> names;
    for (const RemoteViewField<TView>& field : TView::Fields()) names.push_back(SettingName(field.Name));
    return names;
}
// The options of a view's variables, in field order, for the debug panel.
platform::DebugOptionContainer ViewOptions(const std::string& name,
                                           const std::vector<platform::DebugOption>& options);
}  // namespace RemoteViews

// The publisher's suite container: sets each listed key's variable from its remote value and gives
// the view's fields their variables by setting name. No concrete kind exists in the game.
template <class TView>
class QuenSuiteRemoteDataContainerMono : public QuenRemoteDataContainerMono {
  public:
    void LoadRemoteData() override;
    virtual void OnLoadRemoteData() {}
    TView& View() { return _view; }
    // For the authoring editor: each view field without a key of its setting name, then the verdict.
    std::string ValidateKeys() const;

    platform::Ref<varnel::BlackboardKey> _blackboardKey;
    std::vector<platform::Ref<varnel::CustomVariableKey<>>> _remoteDataKeys;

  protected:
    QuenSuiteRemoteDataContainerMono() = default;
    QuenSuiteRemoteDataContainerMono(const QuenSuiteRemoteDataContainerMono& o)
        : QuenRemoteDataContainerMono(o),
          _blackboardKey(o._blackboardKey),
          _remoteDataKeys(o._remoteDataKeys) {}

  private:
    TView _view;
    varnel::IVariableBlackboard* _blackboard = nullptr;
    QuenSuiteRemoteDataProvider _remoteDataProvider;
};

template <class TView>
void QuenSuiteRemoteDataContainerMono<TView>::LoadRemoteData() {
    platform::Log::Message(DirectMediationRemoteDataContainer::kLoadLine);
    _blackboard = &varnel::GlobalBlackboardKeeper::Get(*_blackboardKey);
    std::unordered_map<std::string, const varnel::CustomVariableKey<>*> keys;
    for (const auto& key : _remoteDataKeys) {
        _blackboard->SetValueOrCreateNewAndSet(*key, key->GetRemoteData(_remoteDataProvider));
        keys[key->ID()] = key.Get();
    }
    std::vector<platform::DebugOption> options;
    for (const RemoteViewField<TView>& field : TView::Fields()) {
        try {
            const varnel::CustomVariableKey<>* key = keys.at(RemoteViews::SettingName(field.Name));
            varnel::IVariable<>& variable = _blackboard->GetBoxed(*key);
            if (std::optional<platform::DebugOption> option = key->CreateDebugOption(variable))
                options.push_back(*std::move(option));
            field.Set(_view, &variable);
        } catch (const std::exception& e) {
            platform::Log::Message(std::string(RemoteViews::kException) + e.what());
        }
    }
    platform::DebugPanel::AddOptionContainer(
        &_view, RemoteViews::ViewOptions(platform::ShortTypeName(typeid(TView)), options));
    OnLoadRemoteData();
}

template <class TView>
std::string QuenSuiteRemoteDataContainerMono<TView>::ValidateKeys() const {
    platform::Log::Message(RemoteViews::kDisplaying);
    std::string missing;
    for (const std::string& name : RemoteViews::ViewNames<TView>()) {
        bool found = false;
        for (const auto& key : _remoteDataKeys) found = found || (key && key->ID() == name);
        if (!found) missing += name + "\n";
    }
    if (missing.empty()) {
        platform::Log::Message(RemoteViews::kMatched);
        return RemoteViews::kMatched;
    }
    platform::Log::Error(missing + RemoteViews::kNotMatched);
    return missing + RemoteViews::kNotMatched;
}

// The publisher's kit container: the remote data and its view side by side. No concrete kind
// exists in the game.
template <class T, class TView>
class QuenKitRemoteDataContainerMono : public QuenRemoteDataContainerMono {
  public:
    void LoadRemoteData() override {
        _blackboard = &varnel::GlobalBlackboardKeeper::Get(*_blackboardKey);
        OnLoadRemoteData();
    }
    virtual void OnLoadRemoteData() {}
    virtual void HandleQuenKitRemotePull() {}
    TView& View() { return _view; }
    T& RemoteData() { return _remoteData; }

    // For the authoring editor: whether the view and the data have the same setting names.
    std::string ValidateViewAgainstData() const {
        platform::Log::Message(RemoteViews::kDisplaying);
        std::vector<std::string> data;
        for (const std::string& name : T::FieldNames()) data.push_back(RemoteViews::SettingName(name));
        if (RemoteViews::ViewNames<TView>() == data) {
            platform::Log::Message(RemoteViews::kMatched);
            return RemoteViews::kMatched;
        }
        platform::Log::Error(RemoteViews::kNotFullyMatched);
        return RemoteViews::kNotFullyMatched;
    }
    // For the authoring editor: a line per missing key and per key that names no view field.
    std::string ValidateExposedKeys() const {
        platform::Log::Message(RemoteViews::kDisplaying);
        const std::vector<std::string> names = RemoteViews::ViewNames<TView>();
        std::string problems;
        for (size_t i = 0; i < _exposedKeys.size(); ++i) {
            const auto& key = _exposedKeys[i];
            if (!key) {
                problems += RemoteViews::NullEntryLine(i) + "\n";
                continue;
            }
            bool matches = false;
            for (const std::string& name : names) matches = matches || name == key->ID();
            if (!matches)
                problems +=
                    key->Name() + " named key doesn't have an id -" + key->ID() + "- matching any fields\n";
        }
        return problems;
    }

    platform::Ref<varnel::BlackboardKey> _blackboardKey;
    std::vector<platform::Ref<varnel::CustomVariableKey<>>> _exposedKeys;

  protected:
    QuenKitRemoteDataContainerMono() = default;
    QuenKitRemoteDataContainerMono(const QuenKitRemoteDataContainerMono& o)
        : QuenRemoteDataContainerMono(o), _blackboardKey(o._blackboardKey), _exposedKeys(o._exposedKeys) {}

  private:
    TView _view;
    T _remoteData;
    std::map<std::string, platform::Boxed> _fieldDictionary;
    varnel::IVariableBlackboard* _blackboard = nullptr;
    QuenSuiteRemoteDataProvider _remoteDataProvider;
};

struct BaseQuenRemoteConfigStateAuthored {
    varnel::VarField<varnel::floatCVK, float> _firstLaunchAdFreeDuration;
    varnel::VarField<varnel::floatCVK, float> _rewardVideoInterstitialTimer;
    varnel::VarField<varnel::floatCVK, float> _adFreeDuration;
    varnel::VarField<varnel::intCVK, int> _minLevelIndex;
    varnel::VarField<varnel::boolCVK, bool> _bannersEnabled;
    platform::Ref<QuenRemoteDataContainerMono> _remoteDataContainer;
};

// Resolves the five ad settings, has its container load the remote values and follows the
// settings' changes until it exits.
class BaseQuenRemoteConfigState : public varnel::MonoStateComponent,
                                  public BaseQuenRemoteConfigStateAuthored {
  public:
    static constexpr const char* kInitializing = "Initializing Quen Remote Data...";

    virtual void InitializeRemoteData();
    virtual void OnBannersEnabledChanged(bool value) = 0;
    virtual void OnMinLevelIndexChanged(int value) = 0;
    virtual void OnFirstLaunchAdFreeDurationChanged(float value) = 0;
    virtual void OnRewardVideoInterstitialTimer(float value) = 0;
    virtual void OnAdFreeDurationChanged(float value) = 0;
    virtual void OnReceivedVariables() = 0;

  protected:
    BaseQuenRemoteConfigState() = default;
    BaseQuenRemoteConfigState(const BaseQuenRemoteConfigState& o)
        : MonoStateComponent(o), BaseQuenRemoteConfigStateAuthored(o) {}

    void OnActorExit() override;
    void OnDestroy() override;

  private:
    void Follow(bool follow);
    void BannersChanged(const bool& value) { OnBannersEnabledChanged(value); }
    void MinLevelChanged(const int& value) { OnMinLevelIndexChanged(value); }
    void FirstLaunchChanged(const float& value) { OnFirstLaunchAdFreeDurationChanged(value); }
    void RewardedTimerChanged(const float& value) { OnRewardVideoInterstitialTimer(value); }
    void AdFreeChanged(const float& value) { OnAdFreeDurationChanged(value); }

    bool _following = false;
};

class QuenSuiteRemoteConfigState final
    : public platform::Cloneable<QuenSuiteRemoteConfigState, BaseQuenRemoteConfigState> {
  public:
    static constexpr const char* kEntering = "Custom Remote Config state properly initializing...";

    void OnBannersEnabledChanged(bool) override {}
    void OnMinLevelIndexChanged(int) override {}
    void OnFirstLaunchAdFreeDurationChanged(float) override {}
    void OnRewardVideoInterstitialTimer(float) override {}
    void OnAdFreeDurationChanged(float) override {}
    void OnReceivedVariables() override {}
    bool RemoteConfigHasVariable(const std::string&) const { return false; }
    template <class T>
    T GetAndNotifyReplacedValue(const T&, const std::string&, const std::string&) const {
        return T{};
    }

  protected:
    void OnActorEnter() override;
};

// The kit's configuration state never loads remote data.
class QuenKitRemoteConfigState final
    : public platform::Cloneable<QuenKitRemoteConfigState, BaseQuenRemoteConfigState> {
  public:
    void OnBannersEnabledChanged(bool) override {}
    void OnMinLevelIndexChanged(int) override {}
    void OnFirstLaunchAdFreeDurationChanged(float) override {}
    void OnRewardVideoInterstitialTimer(float) override {}
    void OnAdFreeDurationChanged(float) override {}
    void OnReceivedVariables() override {}
};

}  // namespace qv
