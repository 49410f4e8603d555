#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "framework/fields/RelationVariableField.h"
#include "framework/fields/VarField.h"
#include "framework/mains/IMainBehaviour.h"
#include "framework/states/EffectState.h"
#include "framework/states/MonoStateComponent.h"
#include "framework/states/PositionalEffectData.h"
#include "framework/states/StateKeys.h"
#include "framework/states/composites/SharingStates.h"
#include "framework/states/conditions/ConditionField.h"
#include "framework/variables/BlackboardKey.h"
#include "framework/variables/CustomVariableKey.h"
#include "framework/variables/GenericKey.h"
#include "platform/core/InterfaceRef.h"
#include "platform/core/OrderedMap.h"
#include "platform/core/Ref.h"
#include "platform/objects/Cloneable.h"
#include "platform/objects/DataAsset.h"
#include "platform/objects/SceneObject.h"

namespace varnel {

// What an application is about: who the effects come from, whom they act on, whose main runs the
// instant ones and lends its pools to the lingering ones, and where it happens.
struct EffectApplyArgs {
    IMainBehaviour* Source = nullptr;
    IMainBehaviour* Target = nullptr;
    IMainBehaviour* Applier = nullptr;
    PositionalEffectData PositionalData;
};

// One effect, with the condition and tags a target must meet for it.
struct EffectStateField {
    std::string ConditionID;
    platform::Ref<GenericKey> ApplicableGameObjectTag;
    platform::Ref<GenericKey> ApplicableMainTag;
    bool UseMono = false;
    platform::Ref<varnel::EffectState> AssetEffectState;
    platform::Ref<platform::SceneObject> MonoEffectPrefab;

    bool UseAsset() const { return !UseMono; }
    // The effect component of the object, or the asset.
    IEffectState* EffectState() const;
};

// Which blackboard keeps a lingering copy.
enum class LingerMode : int32_t { Source = 0, Target = 1, Global = 2 };

struct LingeringEffectSetup {
    EffectStateField EffectState;
    varnel::LingerMode LingerMode = varnel::LingerMode::Source;
    platform::Ref<BlackboardKey> GlobalBBKey;
    platform::Ref<SignalingListIEffectStateCVK> _lingeringListIEffects;

    bool IsGlobal() const { return LingerMode == varnel::LingerMode::Global; }
};

// A condition that effect entries name by its ID; begun, evaluated once and ended per application.
struct EffectConditionField {
    std::string _conditionID;
    ConditionField _condition;

    const std::string& ConditionID() const { return _conditionID; }
    void Begin(IMainBehaviour* main) { _condition.Begin(main); }
    bool Evaluate() { return _condition.Evaluate(); }
    void End() { _condition.End(); }
};

struct EffectStackAuthored {
    std::vector<EffectStateField> InstantEffects;
    std::vector<LingeringEffectSetup> LingeringEffectSetups;
};

// Further effects that a blackboard lends to every application of an applier.
class EffectStack final : public platform::Cloneable<EffectStack, platform::DataAsset>,
                          public EffectStackAuthored {
  public:
    EffectStack() = default;
    EffectStack(const EffectStack& o) : Cloneable(o), EffectStackAuthored(o) {}
};

class EffectStackCVK : public CustomVariableKey<platform::Ref<EffectStack>> {};

struct EffectApplyHandlerAuthored {
    std::vector<EqualizeVariablesSetup> _equalizeVariables;
    VarField<EffectStackCVK, platform::Ref<EffectStack>> _effectStack;
    std::vector<EffectStateField> _instantEffects;
    std::vector<LingeringEffectSetup> _lingeringEffects;
    std::vector<EffectConditionField> _conditionSetups;
};

// Turns one noticed hit or contact into effects: instant ones entered and left at once on the
// applier, lingering copies handed to a signalling list that a tracking state runs. Embedded by the
// applier states.
class EffectApplyHandler : public EffectApplyHandlerAuthored {
  public:
    EffectApplyHandler() = default;
    // A copy carries the authored lists only.
    EffectApplyHandler(const EffectApplyHandler& o) : EffectApplyHandlerAuthored(o) {}
    EffectApplyHandler& operator=(const EffectApplyHandler& o) {
        static_cast<EffectApplyHandlerAuthored&>(*this) = o;
        return *this;
    }

    // A repeated condition ID keeps the first setup with one error; an application started
    // while this handler applies is refused with one error.
    void Apply(const EffectApplyArgs& args);
    void StartHandler(IMainBehaviour*) {}
    void EndHandler(IMainBehaviour*) {}

    // The outcome of each condition in the latest application.
    const platform::OrderedMap<std::string, bool>& LatestEvaluations() const {
        return _latestEvaluationsForSingleApply;
    }

  private:
    platform::OrderedMap<std::string, EffectConditionField*> _conditionsForSingleApply;
    platform::OrderedMap<std::string, bool> _latestEvaluationsForSingleApply;
    // Every begun setup, also those without an ID, so that each is ended.
    std::vector<EffectConditionField*> _begunConditions;
    platform::InterfaceRef<IVariableBlackboard> _applierBlackboard;
    bool _applierCheckedOut = false;
    bool _isApplying = false;
};

// The two steps every applier shares, with the filters it uses.
namespace EffectApplying {
struct Filter {
    bool tags = true;
    // Outcomes of the named conditions; none lets every ID pass.
    const platform::OrderedMap<std::string, bool>* evaluations = nullptr;
};
bool IsApplicable(const EffectStateField& field, IMainBehaviour* target, const Filter& filter);
// Each applicable shared effect gets source, target and place, and is entered and left on `runOn`.
void Instant(IMainBehaviour* runOn, IMainBehaviour* source, IMainBehaviour* target,
             const std::vector<EffectStateField>& effects, const PositionalEffectData& data,
             const Filter& filter);
// Each applicable setup's copy from the pools of `poolsOf` is handed to its holder; one that cannot
// be handed over goes back to its pool (after "Unrecognized type!" with `context`).
void Lingering(IMainBehaviour* poolsOf, IMainBehaviour* source, IMainBehaviour* target,
               const std::vector<LingeringEffectSetup>& setups, const PositionalEffectData& data,
               const Filter& filter, const platform::Object* context);
}  // namespace EffectApplying

struct EffectFinishTrackingStateAuthored {
    RelationVariableField<SignalingListIEffectStateCVK, SignalingListIEffectStateCVK::TList>
        _signalingIEffectStateList;
};

// Runs every lingering effect of a signalling list on its main until the effect finishes, then
// leaves it, gives it back to its pool and drops it from the list.
class EffectFinishTrackingState final
    : public platform::Cloneable<EffectFinishTrackingState, MonoStateComponent>,
      public EffectFinishTrackingStateAuthored {
  public:
    EffectFinishTrackingState() = default;
    EffectFinishTrackingState(const EffectFinishTrackingState& o)
        : Cloneable(o), EffectFinishTrackingStateAuthored(o) {}

  protected:
    void OnActorEnter() override;
    void OnActorExit() override;

  private:
    using List = SignalingList<platform::InterfaceRef<IEffectState>, platform::Ref<EffectState>>;
    void OnAdd(List& list, const platform::InterfaceRef<IEffectState>& effect);
    void OnRemove(List& list, const platform::InterfaceRef<IEffectState>& effect);
    void OnEffectFinish(IActorState* state);
    void StartEffect(IEffectState& effect);
    // Unsubscribes, leaves it when running and gives it back.
    void Release(IEffectState& effect);

    std::shared_ptr<List> _list;
    // The list as it stood at entry, so an effect that finishes during entry skips no other.
    std::vector<platform::InterfaceRef<IEffectState>> _snapshot;
};

// The key and variable classes of this value type are compiled once, in EffectApplication.cpp.
VARNEL_KEY_COMPILED_APART(platform::Ref<EffectStack>);

}  // namespace varnel
