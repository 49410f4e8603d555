#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "framework/animation/AnimationWindowStates.h"
#include "framework/detection/DetectionKeys.h"
#include "framework/detection/DetectionRunner.h"
#include "framework/detection/EnterExitDetectorState.h"
#include "framework/detection/EnterExitEvaluators.h"
#include "framework/detection/GroundCheckHandler.h"
#include "framework/detection/hits/FrameDetectionFactory.h"
#include "framework/detection/hits/FrameDetectionWorker.h"
#include "framework/detection/hits/HitDetectionState.h"
#include "framework/detection/hits/RaycastDetector.h"
#include "framework/fields/RelationVariableField.h"
#include "framework/fields/VarField.h"
#include "framework/foundation/collections/KeyPairs.h"
#include "framework/variables/EngineKeys.h"
#include "framework/variables/FloatCVK.h"
#include "framework/variables/GenericKey.h"
#include "framework/variables/ListVariableKeys.h"
#include "platform/core/Ref.h"
#include "platform/math/LayerMask.h"
#include "platform/objects/Cloneable.h"

namespace varnel {

class AnimationEventWindow;

// The sweeps of a hit-detection state that runs workers, and the forwarding of their hits.
class WorkerHitDetectionState : public HitDetectionState {
  public:
    HitEvent& onHit() override { return _onHit; }

  protected:
    WorkerHitDetectionState() = default;
    WorkerHitDetectionState(const WorkerHitDetectionState& o) : HitDetectionState(o) {}

    void FirstEnableWorkers(std::vector<FrameDetectionWorker>& workers);
    // The forwarder goes on first, so the pass a worker makes as it enters is reported.
    void EnterWorkers(std::vector<FrameDetectionWorker>& workers);
    void ExitWorkers(std::vector<FrameDetectionWorker>& workers);
    void Forward(const DetectionEventArg& arg) { _onHit.Raise(arg); }

  private:
    HitEvent _onHit;
};

struct ActivationContinuousHitDetectionStateAuthored {
    std::vector<FrameDetectionWorker> _workers;
    bool _singleHitPerEnter = false;
};

// Sweeps every worker's hit shape while entered; with _singleHitPerEnter, once per entry.
class ActivationContinuousHitDetectionState final
    : public platform::Cloneable<ActivationContinuousHitDetectionState, WorkerHitDetectionState>,
      public ActivationContinuousHitDetectionStateAuthored {
  public:
    ActivationContinuousHitDetectionState() = default;
    ActivationContinuousHitDetectionState(const ActivationContinuousHitDetectionState& o)
        : Cloneable(o), ActivationContinuousHitDetectionStateAuthored(o) {}

  protected:
    void OnFirstEnable() override { FirstEnableWorkers(_workers); }
    void OnActorEnter() override;
    void OnActorExit() override { ExitWorkers(_workers); }
};

struct AnimationContinuousHitDetectionStateAuthored {
    PlayDataRelationField _playData;
    platform::Ref<GenericKey> _eventKey;
    std::vector<FrameDetectionWorker> _workers;
};

// Sweeps every worker's hit shape while one of the play data's windows of the event key is open.
class AnimationContinuousHitDetectionState final
    : public platform::Cloneable<AnimationContinuousHitDetectionState, WorkerHitDetectionState>,
      public AnimationContinuousHitDetectionStateAuthored {
  public:
    AnimationContinuousHitDetectionState() = default;
    AnimationContinuousHitDetectionState(const AnimationContinuousHitDetectionState& o)
        : Cloneable(o), AnimationContinuousHitDetectionStateAuthored(o) {}

  protected:
    void OnFirstEnable() override { FirstEnableWorkers(_workers); }
    void OnActorEnter() override;
    // Also stops workers of a window still open.
    void OnActorExit() override;

  private:
    void OnWindowStart(AnimationEventWindow&) { EnterWorkers(_workers); }
    void OnWindowEnd(AnimationEventWindow&) { ExitWorkers(_workers); }

    std::shared_ptr<ClipdeckPlayData> _registeredPlayData;
};

struct AnimationPointBasedAttackDetectionStateAuthored {
    RelationVariableField<TransformCVK, platform::Ref<platform::Transform>> _detectionPoint;
    PlayDataRelationField _playData;
    platform::Ref<GenericKey> _attackKey;
    std::vector<DetectionRunner> _detectionRunners;
    std::vector<platform::Ref<FrameDetectionFactory>> _frameDetectionFactories;
};

// Runs detection i with runner i while an attack window with assigned index i is open, following
// the detection point, and reports each main once per window and detection.
class AnimationPointBasedAttackDetectionState final
    : public platform::Cloneable<AnimationPointBasedAttackDetectionState, HitDetectionState>,
      public AnimationPointBasedAttackDetectionStateAuthored {
  public:
    AnimationPointBasedAttackDetectionState() = default;
    AnimationPointBasedAttackDetectionState(const AnimationPointBasedAttackDetectionState& o)
        : Cloneable(o), AnimationPointBasedAttackDetectionStateAuthored(o) {}

    HitEvent& onHit() override { return _onHit; }
    const std::vector<std::unique_ptr<IFrameHitDetection>>& FrameHitDetections() const {
        return _frameHitDetections;
    }

  protected:
    void OnFirstEnable() override;
    void OnActorEnter() override;
    // Also stops the runners of windows still open.
    void OnActorExit() override;

  private:
    void OnUpdate();
    void OnAttackStart(AnimationEventWindow& window);
    void OnAttackEnd(AnimationEventWindow& window);
    // The window's index when it names a runner and a detection; otherwise -1, reported at the
    // window's start only.
    int IndexOf(const AnimationEventWindow& window, bool report) const;
    void Stop(size_t index);
    void Forward(const DetectionEventArg& arg) { _onHit.Raise(arg); }

    std::vector<std::unique_ptr<IFrameHitDetection>> _frameHitDetections;
    std::shared_ptr<ClipdeckPlayData> _registeredPlayData;
    HitEvent _onHit;
};

struct GroundDetectionStateAuthored {
    RelationVariableField<boolCVK, bool> _isOnGround;
    RelationVariableField<TransformCVK, platform::Ref<platform::Transform>> _moveTransform;
    RelationVariableField<Vector3CVK, platform::Vector3> _groundNormal;
    VarField<GroundDetectionArgCVK, GroundDetectionArg> _detectionArg;
    VarField<floatCVK, float> _radius;
    platform::LayerMask _groundMask;
    bool _exitMeansNotOnGround = true;
};

// Keeps the ground variables of its actor up to date while entered.
class GroundDetectionState final : public platform::Cloneable<GroundDetectionState, MonoStateComponent>,
                                   public GroundDetectionStateAuthored {
  public:
    // The sphere radius of the checks after the entry's own.
    static constexpr float kUpdateRadius = 0.35f;

    GroundDetectionState() = default;
    GroundDetectionState(const GroundDetectionState& o) : Cloneable(o), GroundDetectionStateAuthored(o) {}

    const GroundDetectionArg& LatestArg() const { return _latestArg; }

  protected:
    void OnActorEnter() override;
    void OnActorExit() override;

  private:
    void OnUpdate();

    GroundCheckHandler _groundCheckHandler;
    GroundDetectionArg _latestArg;
};

struct RaycastDetectorStateAuthored {
    platform::Ref<EnterExitEvaluator> _rootFilter;
    StringListSet _detectableTags;
    platform::Ref<floatCVK> _maxRayLengthCVK;
    float _defaultMaxRayLength = 0.0f;
    platform::Ref<RaycastHitCVK> _raycastHitOutputCVK;
    platform::Ref<boolCVK> _isHittingTargetCVK;
    platform::Ref<boolCVK> _isHittingAnyCVK;
    platform::Ref<boolCVK> _isFilteredHitCVK;
    platform::Ref<TransformCVK> _currentTargetCVK;
    platform::Ref<IListGameObjectCVK> _detectedListCVK;
    // A copy keeps its ray mask and starts without a target.
    RaycastDetector _raycastDetector;
    bool _onExitResetInsteadOfBatchExit = false;
};

// Casts a ray forward from its actor every update and reports the targets the ray enters and
// leaves, as its root filter accepts them. A refused exit keeps a new target from entering in the
// same update.
class RaycastDetectorState final : public platform::Cloneable<RaycastDetectorState, EnterExitDetectorState>,
                                   public RaycastDetectorStateAuthored {
  public:
    RaycastDetectorState() = default;
    RaycastDetectorState(const RaycastDetectorState& o) : Cloneable(o), RaycastDetectorStateAuthored(o) {}

    InfoEvent& onEnter() override { return _onEnter; }
    InfoEvent& onExit() override { return _onExit; }
    const std::vector<EnterExitDetectedInfo>& DetectedInfoList() const override { return _detectedInfoList; }
    bool IsFilteredHit() const { return _isFilteredHitBool; }
    float MaxRayLength() const;

  protected:
    void OnActorEnter() override;
    void OnActorExit() override;

  private:
    void OnUpdate();
    void SetIsFilteredHit(bool value);
    EnterExitEvaluator& RootFilter() const;

    IVariable<float>* _maxRayLength = nullptr;
    IVariable<platform::RaycastHit>* _raycastHitOutput = nullptr;
    IVariable<bool>* _isHittingTarget = nullptr;
    IVariable<bool>* _isHittingAny = nullptr;
    IVariable<bool>* _isFilteredHit = nullptr;
    bool _useIsHittingTarget = false;
    bool _useIsHittingAny = false;
    bool _useIsFilteredHit = false;
    bool _isFilteredHitBool = false;
    IVariable<platform::Ref<platform::Transform>>* _currentTarget = nullptr;
    IVariable<IListGameObjectCVK::TList>* _detectedList = nullptr;
    RaycastDetector::TagSet _tagSet;
    // Entries so far, so an update can tell that a listener left the state and entered it again.
    uint32_t _entries = 0;
    InfoEvent _onEnter;
    InfoEvent _onExit;
    std::vector<EnterExitDetectedInfo> _detectedInfoList;
};

struct TriggerDetectorListStateAuthored {
    platform::Ref<TriggerDetectorListCVK> _detectorListCVK;
};

// Begins a trigger detector list (initialising it first) when entered.
class StartTriggerDetectorListOnEnterState final
    : public platform::Cloneable<StartTriggerDetectorListOnEnterState, MonoStateComponent>,
      public TriggerDetectorListStateAuthored {
  public:
    StartTriggerDetectorListOnEnterState() = default;
    StartTriggerDetectorListOnEnterState(const StartTriggerDetectorListOnEnterState& o)
        : Cloneable(o), TriggerDetectorListStateAuthored(o) {}

  protected:
    void OnActorEnter() override;
};

// Stops a trigger detector list when left.
class StopTriggerDetectorListOnExitState final
    : public platform::Cloneable<StopTriggerDetectorListOnExitState, MonoStateComponent>,
      public TriggerDetectorListStateAuthored {
  public:
    StopTriggerDetectorListOnExitState() = default;
    StopTriggerDetectorListOnExitState(const StopTriggerDetectorListOnExitState& o)
        : Cloneable(o), TriggerDetectorListStateAuthored(o) {}

  protected:
    void OnActorExit() override;
};

}  // namespace varnel
