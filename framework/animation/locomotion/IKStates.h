/*
 * Declares blackboard overriders that install IK components and records, and states that turn IK
 * on or off. The overriders provide the variables; the switch states later find IK components
 * through keys on a blackboard and write their solver weights. Enabling and disabling share one
 * base class and differ just in the final weight and in how an actor under destruction is treated.
 * Settings sit in Authored structs, apart from the runtime members.
 */
#pragma once

#include <memory>
#include <vector>

#include "framework/animation/ClipdeckKeys.h"
#include "framework/animation/locomotion/IKDataBase.h"
#include "framework/blackboards/BaseVariableBlackboard.h"
#include "framework/blackboards/overriders/VariableBlackboardOverrider.h"
#include "framework/fields/GenericSingularVBO.h"
#include "framework/fields/VariableCreateField.h"
#include "framework/fields/VariableCreateFieldSerRef.h"
#include "framework/mains/keys/MainKeys.h"
#include "framework/states/MonoStateComponent.h"
#include "platform/core/Ref.h"
#include "platform/math/AnimationCurve.h"
#include "platform/objects/Cloneable.h"

namespace varnel {

// The value is a shared pointer, so readers that copy it out still share one record and its
// events.
class IKDataBaseCVK : public CustomVariableKey<std::shared_ptr<IKDataBase>> {};

// Sets the blackboard's IK variable to the authored component.
struct IKVBOAuthored {
    // The member has the same name as its type and hides it inside the struct, hence the varnel::
    // qualifier.
    platform::Ref<varnel::IKCVK> IKCVK;
    platform::Ref<platform::IKComponent> IK;
};
class IKVBO final : public platform::Cloneable<IKVBO, VariableBlackboardOverrider>, public IKVBOAuthored {
  public:
    IKVBO() = default;
    IKVBO(const IKVBO& other)
        : platform::Cloneable<IKVBO, VariableBlackboardOverrider>(other), IKVBOAuthored(other) {}
    // An override hides the base's other overloads of the same name; the using declaration after
    // it keeps them callable.
    void ApplyOverrides(BaseVariableBlackboard& blackboard) override;
    using VariableBlackboardOverrider::ApplyOverrides;
    void RemapRefs(const platform::RefMap& map) override;
};

struct IKDataVBOAuthored {
    VariableCreateFieldSerRef<IKDataBaseCVK, std::shared_ptr<IKDataBase>> _data;
};
// Installs one IK record.
class IKDataVBO : public platform::Cloneable<IKDataVBO, VariableBlackboardOverrider>,
                  public IKDataVBOAuthored {
  public:
    IKDataVBO() = default;
    IKDataVBO(const IKDataVBO& other)
        : platform::Cloneable<IKDataVBO, VariableBlackboardOverrider>(other), IKDataVBOAuthored(other) {}
    void ApplyOverrides(BaseVariableBlackboard& blackboard) override {
        _data.InstallVariableTo(blackboard, false, nullptr);
    }
    using VariableBlackboardOverrider::ApplyOverrides;
};
// The same for an IK behaviour's record.
class IKBehaviourVBO final : public platform::Cloneable<IKBehaviourVBO, IKDataVBO> {};

struct IKBaseHandlingDataListVBOAuthored {
    std::vector<VariableCreateField<IKDataBaseCVK, std::shared_ptr<IKDataBase>>> _list;
};
// Installs every listed IK record in order.
class IKBaseHandlingDataListVBO final
    : public platform::Cloneable<IKBaseHandlingDataListVBO, VariableBlackboardOverrider>,
      public IKBaseHandlingDataListVBOAuthored {
  public:
    IKBaseHandlingDataListVBO() = default;
    IKBaseHandlingDataListVBO(const IKBaseHandlingDataListVBO& other)
        : platform::Cloneable<IKBaseHandlingDataListVBO, VariableBlackboardOverrider>(other),
          IKBaseHandlingDataListVBOAuthored(other) {}
    void ApplyOverrides(BaseVariableBlackboard& blackboard) override {
        for (const auto& entry : _list) entry.InstallVariableTo(blackboard, false, nullptr);
    }
    using VariableBlackboardOverrider::ApplyOverrides;
};

class GrounderVBO final
    : public platform::Cloneable<GrounderVBO,
                                 GenericSingularVBO<GrounderCVK, platform::Ref<platform::Grounder>>> {};

struct IKSwitchStateAuthored {
    // When this key is set, the IK keys are looked up on the blackboard of the actor it holds.
    // When it is unset, the state's own blackboard is used.
    platform::Ref<varnel::ActorCVK> _actorCVK;
    // Null entries, keys missing from the target blackboard and variables without a component are
    // skipped; the rest are still switched.
    std::vector<platform::Ref<IKCVK>> _ikCVKs;
    bool _isInstant = true;
    float _duration = 0.0f;
    // Read over 0 to 1 of the duration, and its value is the weight itself, not a blend towards
    // the final weight. A disabling fade therefore needs a curve that falls, for example from 1 to
    // 0. An instant switch ignores both the curve and the duration.
    platform::AnimationCurve _curve;
};

// Switches the position weight of a list of IK components to its final weight when entered with an
// actor, at once or along a curve over a duration. A fade without duration uses the curve's end.
class IKSwitchState : public MonoStateComponent, public IKSwitchStateAuthored {
  public:
    bool IsInstant() const { return _isInstant; }
    void OnUpdate();

  protected:
    // Protected, so the final weight and the treatment of a destroyed actor are fixed by the
    // derived class and are not authored.
    IKSwitchState(float finalWeight, bool skipDestroyedActor)
        : _finalWeight(finalWeight), _skipDestroyedActor(skipDestroyedActor) {}
    // Leaves out _elapsed, _subscribed and _targetBB: a copy made during a fade must not believe
    // that it is subscribed or carry on with the source's blackboard.
    IKSwitchState(const IKSwitchState& other)
        : MonoStateComponent(other),
          IKSwitchStateAuthored(other),
          _finalWeight(other._finalWeight),
          _skipDestroyedActor(other._skipDestroyedActor) {}

    void OnActorEnter() override;
    void OnActorExit() override;

  private:
    void SetWeights(float weight);

    float _finalWeight;
    bool _skipDestroyedActor;
    float _elapsed = 0.0f;
    // Set when entry adds the update handler and cleared on exit, so exit removes just what entry
    // added.
    bool _subscribed = false;
    platform::InterfaceRef<IVariableBlackboard> _targetBB;
};

class OnEnterDisableIKState final : public platform::Cloneable<OnEnterDisableIKState, IKSwitchState> {
  public:
    // Fades to 0, and leaves the weights untouched when the actor is already being destroyed.
    OnEnterDisableIKState() : platform::Cloneable<OnEnterDisableIKState, IKSwitchState>(0.0f, true) {}
    OnEnterDisableIKState(const OnEnterDisableIKState&) = default;
};

class OnEnterEnableIKState final : public platform::Cloneable<OnEnterEnableIKState, IKSwitchState> {
  public:
    // Fades to 1 without testing for destruction, so an actor being destroyed still has its
    // weights written.
    OnEnterEnableIKState() : platform::Cloneable<OnEnterEnableIKState, IKSwitchState>(1.0f, false) {}
    OnEnterEnableIKState(const OnEnterEnableIKState&) = default;
};

// The key and variable classes of this value type are compiled once, in IKStates.cpp.
VARNEL_KEY_COMPILED_APART(std::shared_ptr<IKDataBase>);

}  // namespace varnel
