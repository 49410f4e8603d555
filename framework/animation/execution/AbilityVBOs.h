#pragma once

#include <memory>

#include "framework/blackboards/BaseVariableBlackboard.h"
#include "framework/blackboards/overriders/VariableBlackboardOverrider.h"
#include "framework/events/ActorEvent.h"
#include "framework/events/EventKeys.h"
#include "framework/fields/GenericSingularVBO.h"
#include "framework/fields/VariableCreateField.h"
#include "framework/mains/actors/Actor.h"
#include "framework/mains/keys/MainKeys.h"
#include "framework/variables/FloatCVK.h"
#include "platform/core/Ref.h"
#include "platform/core/RefMap.h"
#include "platform/objects/Cloneable.h"

namespace varnel {

// The create field of an actor event. Its initial value is an event of its own: a field starts
// with one, and a copy (an instantiated template's field) holds a copy of it with the authored
// listeners only, so no two instances of a template raise through one event.
class ActorEventCreateField : public VariableCreateField<ActorEventCVK, std::shared_ptr<ActorEvent>> {
  public:
    ActorEventCreateField() { InitialValue = std::make_shared<ActorEvent>(); }
    ActorEventCreateField(const ActorEventCreateField& other) : VariableCreateField(other) {
        InitialValue = other.InitialValue ? std::make_shared<ActorEvent>(*other.InitialValue) : nullptr;
    }
    ActorEventCreateField& operator=(const ActorEventCreateField&) = delete;
};

struct AbilityExecutorVBOAuthored {
    VariableCreateField<boolCVK, bool> _canReceiveNextAbilityInput;
    VariableCreateField<boolCVK, bool> _isExecutingAbility;
    VariableCreateField<intCVK, int> _currentAbilityIndex;
    VariableCreateField<boolCVK, bool> _doNextAbilityTrigger;
};

// Installs on a character the variables through which its ability runner and its input meet.
class AbilityExecutorVBO final : public platform::Cloneable<AbilityExecutorVBO, VariableBlackboardOverrider>,
                                 public AbilityExecutorVBOAuthored {
  public:
    AbilityExecutorVBO() = default;
    AbilityExecutorVBO(const AbilityExecutorVBO& o) : Cloneable(o), AbilityExecutorVBOAuthored(o) {}

    void ApplyOverrides(BaseVariableBlackboard& blackboard) override {
        _canReceiveNextAbilityInput.InstallVariableTo(blackboard, false, false);
        _isExecutingAbility.InstallVariableTo(blackboard, false, false);
        _currentAbilityIndex.InstallVariableTo(blackboard, false, 0);
        _doNextAbilityTrigger.InstallVariableTo(blackboard, false, false);
    }
    using VariableBlackboardOverrider::ApplyOverrides;
};

struct AbilityBaseVBOAuthored {
    VariableCreateField<boolCVK, bool> _isAbilityFinished;
    VariableCreateField<ActorCVK, platform::Ref<Actor>> _executingActor;
    ActorEventCreateField _onCanQueueNextAbility;
    ActorEventCreateField _onCanTransitionNextAbility;
};

// Installs on an ability template the variables its runner watches: the finished flag, the
// executing character and the queue and transition events.
class AbilityBaseVBO final : public platform::Cloneable<AbilityBaseVBO, VariableBlackboardOverrider>,
                             public AbilityBaseVBOAuthored {
  public:
    AbilityBaseVBO() = default;
    AbilityBaseVBO(const AbilityBaseVBO& o) : Cloneable(o), AbilityBaseVBOAuthored(o) {}

    void ApplyOverrides(BaseVariableBlackboard& blackboard) override {
        _isAbilityFinished.InstallVariableTo(blackboard, false, false);
        _executingActor.InstallVariableTo(blackboard, false, {});
        _onCanQueueNextAbility.InstallVariableTo(blackboard, false, nullptr);
        _onCanTransitionNextAbility.InstallVariableTo(blackboard, false, nullptr);
    }
    using VariableBlackboardOverrider::ApplyOverrides;
    void RemapRefs(const platform::RefMap& map) override {
        VariableBlackboardOverrider::RemapRefs(map);
        detail::RemapAuthoredValue(map, _executingActor.InitialValue);
    }
};

}  // namespace varnel
