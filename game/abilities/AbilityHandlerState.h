#pragma once

#include <string>

#include "framework/character/RodiGeneralAbilityDataSet.h"
#include "framework/foundation/pools/GOPoolMember.h"
#include "framework/mains/MainBehaviour.h"
#include "framework/states/MonoStateComponent.h"
#include "framework/variables/GenericKey.h"
#include "platform/core/Ref.h"
#include "platform/objects/Cloneable.h"

namespace varnel {
class RodiNumericAttributeDataSet;
}

namespace qv {

class AbilityTypeDataSet;
class AbilityUsageDataSet;

struct AbilityHandlerStateAuthored {
    // Key of the body part's ability usage.
    std::string _bodyType = "BaseBody";
    // The user's cooldown multiplier attribute.
    platform::Ref<varnel::GenericKey> _cooldownAttKey;
};

// Runs one ability for one body part of its main (the user): takes the current ability's main from
// the user's pool, makes the user its user and begins it, then releases the body part (busy and
// desire off, global cooldown set) when the ability finishes, is cancelled or its main ends.
class AbilityHandlerState : public platform::Cloneable<AbilityHandlerState, varnel::MonoStateComponent>,
                            public AbilityHandlerStateAuthored {
  public:
    AbilityHandlerState() = default;
    AbilityHandlerState(const AbilityHandlerState& o) : Cloneable(o), AbilityHandlerStateAuthored(o) {}

    // None outside a use.
    varnel::IMainBehaviour* CurrentAbilityMain() const;
    bool IsAbilityFinished() const { return _isAbilityFinished; }

  protected:
    void OnBBMainEnter() override;
    void OnBBMainExit() override;

  private:
    // Starts nothing: the body part is left free.
    void LeaveFree();
    void OnAbilityFinished(varnel::IMainBehaviour* ability);
    void OnAbilityCancelled(varnel::IMainBehaviour* ability);
    void OnRequestCancel();
    void OnCanUseAbilitiesChanged(varnel::IMainBehaviour*, bool, bool) { OnRequestCancel(); }
    // The ability main stopped, went back to its pool or was destroyed without finish or cancel.
    void OnAbilityMainEnded(varnel::IMainBehaviour&) { OnAbilityMainGone(); }
    void OnAbilityMainGone();
    void Watch(bool on);
    void Release();

    const varnel::GenericKey* _cooldownAttIDKey = nullptr;
    std::string _cooldownAttID;
    varnel::RodiNumericAttributeDataSet* _cooldownAttribute = nullptr;
    AbilityUsageDataSet* _abilityUsageData = nullptr;
    bool _isAbilityFinished = true;
    // Held for this use only, so a late cancel never reaches a pooled main serving someone else.
    platform::Ref<varnel::MainBehaviour> _currentAbilityMain;
    platform::Ref<varnel::GOPoolMember> _currentPoolMember;
    varnel::RodiGeneralAbilityDataSet* _abilityDataCurrent = nullptr;
    AbilityTypeDataSet* _currentAbilityTypeData = nullptr;
};

}  // namespace qv
