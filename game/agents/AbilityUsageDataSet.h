#pragma once

#include <string>

#include "framework/mains/datasets/MBDataSet.h"
#include "framework/variables/GenericKey.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"

namespace qv {

class AbilityTypeDataSet;

struct AbilityUsageDataSetAuthored {
    // Its ID becomes the ability mode when the data set is initialised.
    platform::Ref<varnel::GenericKey> _startingAbilityMode;
};

// The use state of one body part ("BaseBody" or "UpperBody"): which ability category it uses, whether
// it wants to, may and is busy using one, its global cooldown, and a request to cancel the running one.
// Every setter stores first and raises its change event (owner main, old, new) only on a change.
class AbilityUsageDataSet : public varnel::MBDataSet<AbilityUsageDataSet>,
                            public AbilityUsageDataSetAuthored {
  public:
    template <class T>
    using ChangeEvent = platform::Event<varnel::IMainBehaviour*, T, T>;

    AbilityUsageDataSet() = default;
    AbilityUsageDataSet(const AbilityUsageDataSet& o) : MBDataSet(o), AbilityUsageDataSetAuthored(o) {}

    const std::string& AbilityMode() const { return _abilityMode; }
    void SetAbilityMode(const std::string& value) { Store(_abilityMode, value, _onAbilityModeChanged); }
    bool IsDesireUseAbility() const { return _isDesireUseAbility; }
    void SetIsDesireUseAbility(bool value) {
        Store(_isDesireUseAbility, value, _onIsDesireUseAbilityChanged);
    }
    float GlobalCooldown() const { return _globalCooldown; }
    void SetGlobalCooldown(float value) { Store(_globalCooldown, value, _onGlobalCooldownChanged); }
    bool CanUseAbilities() const { return _canUseAbilities; }
    void SetCanUseAbilities(bool value) { Store(_canUseAbilities, value, _onCanUseAbilitiesChanged); }
    bool IsBusyUsingAbility() const { return _isBusyUsingAbility; }
    void SetIsBusyUsingAbility(bool value) {
        Store(_isBusyUsingAbility, value, _onIsBusyUsingAbilityChanged);
    }
    void TestSetAbilityMode(const varnel::GenericKey& modeKey) { SetAbilityMode(modeKey.ID()); }
    // Asks whoever runs the current ability to cancel it.
    void RequestCancelCurrentAbility() { _onRequestCancelCurrentAbility.Raise(); }
    void NotifyAbilityFinish() { _onAbilityFinished.Raise(Main()); }
    // The owner's ability category stored under the current mode.
    AbilityTypeDataSet& GetCurrentAbilityType();

    ChangeEvent<std::string>& onAbilityModeChanged() { return _onAbilityModeChanged; }
    ChangeEvent<bool>& onIsDesireUseAbilityChanged() { return _onIsDesireUseAbilityChanged; }
    ChangeEvent<float>& onGlobalCooldownChanged() { return _onGlobalCooldownChanged; }
    ChangeEvent<bool>& onCanUseAbilitiesChanged() { return _onCanUseAbilitiesChanged; }
    ChangeEvent<bool>& onIsBusyUsingAbilityChanged() { return _onIsBusyUsingAbilityChanged; }
    platform::Event<>& onRequestCancelCurrentAbility() { return _onRequestCancelCurrentAbility; }
    platform::Event<varnel::IMainBehaviour*>& onAbilityFinished() { return _onAbilityFinished; }

  protected:
    void OnInitializeData(varnel::IMainBehaviour* main) override;

  private:
    template <class T>
    void Store(T& field, const T& value, ChangeEvent<T>& changed) {
        const T old = field;
        field = value;
        if (!(old == value)) changed.Raise(Main(), old, value);
    }

    std::string _abilityMode;
    bool _isDesireUseAbility = false;
    float _globalCooldown = 0.0f;
    bool _canUseAbilities = true;
    bool _isBusyUsingAbility = false;
    ChangeEvent<std::string> _onAbilityModeChanged;
    ChangeEvent<bool> _onIsDesireUseAbilityChanged;
    ChangeEvent<float> _onGlobalCooldownChanged;
    ChangeEvent<bool> _onCanUseAbilitiesChanged;
    ChangeEvent<bool> _onIsBusyUsingAbilityChanged;
    platform::Event<> _onRequestCancelCurrentAbility;
    platform::Event<varnel::IMainBehaviour*> _onAbilityFinished;
};

}  // namespace qv
