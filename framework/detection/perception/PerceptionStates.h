#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "framework/detection/DetectionKeys.h"
#include "framework/detection/perception/SightDetectionStates.h"
#include "framework/fields/FieldLines.h"
#include "framework/fields/VarField.h"
#include "framework/states/MonoStateComponent.h"
#include "framework/variables/EngineKeys.h"
#include "framework/variables/FloatCVK.h"
#include "platform/core/InterfaceRef.h"
#include "platform/math/AnimationCurve.h"
#include "platform/objects/Cloneable.h"

namespace varnel {

using FloatVarField = VarField<floatCVK, float>;
using TransformVarField = VarField<TransformCVK, platform::Ref<platform::Transform>>;
using MainFloatsVarField = VarField<MainToFloatDictionaryCVK, std::shared_ptr<MainToFloatDictionary>>;
using MainCountsVarField = VarField<MainToIntDictionaryCVK, std::shared_ptr<MainToIntDictionary>>;

// A state that, while entered with an actor, resolves its fields and works in its main's update.
class PerFrameActorState : public MonoStateComponent {
  public:
    PerFrameActorState() = default;
    PerFrameActorState(const PerFrameActorState& o) : MonoStateComponent(o) {}

  protected:
    void OnActorEnter() override;
    void OnActorExit() override;
    virtual void ResolveFields(IVariableBlackboard* board) = 0;
    virtual void OnEntered() {}
    virtual void OnLeaving() {}
    virtual void OnUpdate() = 0;

    // The distance on the ground plane from the agent's own movement transform to the main's.
    static float GroundDistance(TransformVarField& self, IMainBehaviour& main);
};

struct ProcessStateAuthored {
    // The mains this sense detects now.
    MainListVarField _usedDetectionList;
    FloatVarField _knowFactor;
    FloatVarField _forgetFactor;
    TransformVarField _selfMoveTransform;
    MainListVarField _knownList;
    float _maxDistance = 20.0f;
    // Rate by normalised distance: 0 at the agent, 1 at the maximum distance or beyond.
    platform::AnimationCurve _distanceKnowCurve;
    float _pointPerSeconds = 1.0f;
};

// A know or forget process of one sense; the variants scale its rate per main.
class ProcessState : public PerFrameActorState {
  public:
    ProcessState() = default;
    ProcessState(const ProcessState& o) : PerFrameActorState(o) {}

  protected:
    virtual float CalculateAdditionalFactor(IMainBehaviour& main) {
        (void)main;
        return 1.0f;
    }
    virtual void OnAddedToKnowProcess(IMainBehaviour& main) { (void)main; }
    virtual void OnRemovedFromKnowProcess(const MainRef& main) { (void)main; }
};

struct KnowTargetsByListAndDistanceStateAuthored : ProcessStateAuthored {
    MainFloatsVarField _knowProcessDictionary;
    MainCountsVarField _processMains;
    float _decreaseAmountPerSecond = 0.1f;
};

// Grows a know progress for every detected main outside the known list, faster when it is near,
// and lets it decay while the sense does not detect it. Progresses end at the end of an update.
class KnowTargetsByListAndDistanceState
    : public platform::Cloneable<KnowTargetsByListAndDistanceState, ProcessState>,
      public KnowTargetsByListAndDistanceStateAuthored {
  public:
    KnowTargetsByListAndDistanceState() = default;
    KnowTargetsByListAndDistanceState(const KnowTargetsByListAndDistanceState& o)
        : Cloneable(o), KnowTargetsByListAndDistanceStateAuthored(o) {}

    void HandleKnowProcessAddition(IMainBehaviour& main, float initial);
    void HandleKnowProcessRemoval(const MainRef& main);

  protected:
    void ResolveFields(IVariableBlackboard* board) override;
    void OnEntered() override;
    void OnLeaving() override;
    void OnUpdate() override;

  private:
    void OnAddedToKnownList(MainSignalingList& list, const MainRef& main);
    void OnDestroyMain(IMainBehaviour& main);

    std::vector<MainRef> _removedList;
    std::vector<MainRef> _loopedList;
    SignalingListIMainBehaviourCVK::TList _listenedKnown;
};

struct ForgetTargetsByListAndDistanceStateAuthored : ProcessStateAuthored {
    MainFloatsVarField _forgetProcessDictionary;
    float _reknowAmountPerSecond = 0.1f;
};

// Starts a forget progress at 1 for every known main the sense no longer perceives, lowers it, and
// ends it when the sense perceives the main again long enough.
class ForgetTargetsByListAndDistanceState
    : public platform::Cloneable<ForgetTargetsByListAndDistanceState, ProcessState>,
      public ForgetTargetsByListAndDistanceStateAuthored {
  public:
    ForgetTargetsByListAndDistanceState() = default;
    ForgetTargetsByListAndDistanceState(const ForgetTargetsByListAndDistanceState& o)
        : Cloneable(o), ForgetTargetsByListAndDistanceStateAuthored(o) {}

    void HandleForgetProcessAddition(IMainBehaviour& main, float initial);
    void HandleForgetProcessRemoval(const MainRef& main);

  protected:
    void ResolveFields(IVariableBlackboard* board) override;
    void OnEntered() override;
    void OnLeaving() override;
    void OnUpdate() override;

  private:
    void OnRemovedFromKnownList(MainSignalingList& list, const MainRef& main);
    void OnDestroyMain(IMainBehaviour& main);

    std::vector<MainRef> _removedList;
    SignalingListIMainBehaviourCVK::TList _listenedKnown;
};

struct VectorMagnitudeAuthored {
    // Names the velocity variable on a tracked main's blackboard.
    platform::Ref<Vector3CVK> _calculatedPhysicalVelocity;
    float _maxVelocityMagnitude = 5.0f;
    // Factor by normalised speed.
    platform::AnimationCurve _velocityFactorCurve;
};

// The velocity variables of the tracked mains and the factor their speed gives.
class VelocityFactors {
  public:
    void Track(IMainBehaviour& main, const VectorMagnitudeAuthored& settings);
    void Forget(const MainRef& main) { _mainToVelocityDictionary.erase(main); }
    float Factor(IMainBehaviour& main, const VectorMagnitudeAuthored& settings) const;

  private:
    std::unordered_map<MainRef, HeldVariable<platform::Vector3>> _mainToVelocityDictionary;
};

// A process whose rate (the know gain, the forget loss) scales with the main's speed.
template <class Derived, class Base>
class VectorMagnitudeProcess : public platform::Cloneable<Derived, Base>, public VectorMagnitudeAuthored {
  public:
    VectorMagnitudeProcess() = default;
    VectorMagnitudeProcess(const VectorMagnitudeProcess& o)
        : platform::Cloneable<Derived, Base>(o), VectorMagnitudeAuthored(o) {}

  protected:
    float CalculateAdditionalFactor(IMainBehaviour& main) override { return _velocities.Factor(main, *this); }
    void OnAddedToKnowProcess(IMainBehaviour& main) override { _velocities.Track(main, *this); }
    void OnRemovedFromKnowProcess(const MainRef& main) override { _velocities.Forget(main); }

  private:
    VelocityFactors _velocities;
};

class KnowTargetsByListAndDistanceAndVectorMagnitudeState final
    : public VectorMagnitudeProcess<KnowTargetsByListAndDistanceAndVectorMagnitudeState,
                                    KnowTargetsByListAndDistanceState> {};

class ForgetTargetsByListAndDistanceAndVectorMagnitude final
    : public VectorMagnitudeProcess<ForgetTargetsByListAndDistanceAndVectorMagnitude,
                                    ForgetTargetsByListAndDistanceState> {};

// ---- Knowers and forgetters: they add to or remove from the known list by summed values.

struct HearOnlyKnowStateAuthored {
    MainFloatsVarField _hearingKnowProcessDictionary;
    MainCountsVarField _processDictionary;
    MainListVarField _knownList;
};

// Knows a main once its hearing know progress reaches 1.
class HearOnlyKnowState final : public platform::Cloneable<HearOnlyKnowState, PerFrameActorState>,
                                public HearOnlyKnowStateAuthored {
  public:
    HearOnlyKnowState() = default;
    HearOnlyKnowState(const HearOnlyKnowState& o) : Cloneable(o), HearOnlyKnowStateAuthored(o) {}

  protected:
    void ResolveFields(IVariableBlackboard* board) override;
    void OnUpdate() override;

  private:
    std::vector<MainRef> _loopedMains;
};

struct SeeingAndHearingKnowStateAuthored {
    MainFloatsVarField _seeingKnowProcessDictionary;
    MainFloatsVarField _hearingKnowProcessDictionary;
    MainCountsVarField _processDictionary;
    MainListVarField _knownList;
};

// Knows a main once its seeing and hearing know progresses sum to 1.
class SeeingAndHearingKnowState final
    : public platform::Cloneable<SeeingAndHearingKnowState, PerFrameActorState>,
      public SeeingAndHearingKnowStateAuthored {
  public:
    SeeingAndHearingKnowState() = default;
    SeeingAndHearingKnowState(const SeeingAndHearingKnowState& o)
        : Cloneable(o), SeeingAndHearingKnowStateAuthored(o) {}

  protected:
    void ResolveFields(IVariableBlackboard* board) override;
    void OnUpdate() override;

  private:
    std::vector<MainRef> _loopedMains;
};

struct HearingForgetStateAuthored {
    MainFloatsVarField _hearingForgetProcessDictionary;
    MainListVarField _knownList;
};

// Forgets a known main once its hearing forget progress is 0.
class HearingForgetState final : public platform::Cloneable<HearingForgetState, PerFrameActorState>,
                                 public HearingForgetStateAuthored {
  public:
    HearingForgetState() = default;
    HearingForgetState(const HearingForgetState& o) : Cloneable(o), HearingForgetStateAuthored(o) {}

  protected:
    void ResolveFields(IVariableBlackboard* board) override;
    void OnUpdate() override;

  private:
    std::vector<MainRef> _loopedMains;
};

struct SeeingAndHearingForgetStateAuthored {
    MainFloatsVarField _seeingForgetProcessDictionary;
    MainFloatsVarField _hearingForgetProcessDictionary;
    MainListVarField _knownList;
};

// Forgets a known main once both its forget progresses are 0.
class SeeingAndHearingForgetState final
    : public platform::Cloneable<SeeingAndHearingForgetState, PerFrameActorState>,
      public SeeingAndHearingForgetStateAuthored {
  public:
    SeeingAndHearingForgetState() = default;
    SeeingAndHearingForgetState(const SeeingAndHearingForgetState& o)
        : Cloneable(o), SeeingAndHearingForgetStateAuthored(o) {}

  protected:
    void ResolveFields(IVariableBlackboard* board) override;
    void OnUpdate() override;

  private:
    std::vector<MainRef> _loopedMains;
};

struct SeeingAndHearingForgetAndKnowStateAuthored {
    // The meters' published percentages.
    MainFloatsVarField _seeingProcessDictionary;
    MainFloatsVarField _hearingProcessDictionary;
    MainListVarField _knownList;
    MainCountsVarField _processDictionary;
};

// Knows and forgets straight from the two meters: known at a sum of 1, forgotten at 0.
class SeeingAndHearingForgetAndKnowState final
    : public platform::Cloneable<SeeingAndHearingForgetAndKnowState, PerFrameActorState>,
      public SeeingAndHearingForgetAndKnowStateAuthored {
  public:
    SeeingAndHearingForgetAndKnowState() = default;
    SeeingAndHearingForgetAndKnowState(const SeeingAndHearingForgetAndKnowState& o)
        : Cloneable(o), SeeingAndHearingForgetAndKnowStateAuthored(o) {}

  protected:
    void ResolveFields(IVariableBlackboard* board) override;
    void OnUpdate() override;

  private:
    std::vector<MainRef> _loopedMains;
};

struct GenerateMovementNoiseDataStateAuthored {
    // The speed that counts as full noise.
    float _referenceMaxMagnitude = 10.0f;
    VarField<Vector3CVK, platform::Vector3> _physicalVelocity;
    FloatVarField _generatedNoise;
};

// Turns its main's speed into the movement contribution of its noise variable.
class GenerateMovementNoiseDataState final
    : public platform::Cloneable<GenerateMovementNoiseDataState, PerFrameActorState>,
      public GenerateMovementNoiseDataStateAuthored {
  public:
    GenerateMovementNoiseDataState() = default;
    GenerateMovementNoiseDataState(const GenerateMovementNoiseDataState& o)
        : Cloneable(o), GenerateMovementNoiseDataStateAuthored(o) {}

  protected:
    void OnGetVariablesFromActor() override;
    void ResolveFields(IVariableBlackboard* board) override { (void)board; }
    void OnUpdate() override;
};

}  // namespace varnel
