#pragma once

#include <memory>

#include "framework/detection/DetectionRunner.h"
#include "framework/detection/hits/FrameDetectionFactory.h"
#include "framework/fields/RelationVariableField.h"
#include "framework/mains/UpdateListener.h"
#include "framework/variables/EngineKeys.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"

namespace varnel {

class IActor;
class IUpdateBehaviour;
class IVariableBlackboard;

struct FrameDetectionWorkerAuthored {
    platform::Ref<FrameDetectionFactory> _frameDetectionFactory;
    // The transform variable of the detection point.
    RelationVariableField<TransformCVK, platform::Ref<platform::Transform>> _detectionPoint;
};

// What a hit-detection state embeds: its own sweep from the factory, a runner, the detection point
// and the update that follows it; each unique hit is passed on as onHit.
class FrameDetectionWorker : public FrameDetectionWorkerAuthored {
  public:
    using HitEvent = platform::Event<const DetectionEventArg&>;

    FrameDetectionWorker() = default;
    // A copy carries the authored fields, with no sweep and not running.
    FrameDetectionWorker(const FrameDetectionWorker& o) : FrameDetectionWorkerAuthored(o) {}
    FrameDetectionWorker& operator=(const FrameDetectionWorker&) = delete;
    ~FrameDetectionWorker() { ExitIfNot(); }

    // Called by the owning state the first time it is enabled.
    void OnFirstEnable();
    // Starts following the detection point and sweeps once at once. A missing detection point is a
    // NullReferenceError, before anything starts.
    void EnterIfNot(IUpdateBehaviour* updateBehaviour, IVariableBlackboard* bb, IActor* actor);
    void ExitIfNot();
    void DrawGizmos() const;

    HitEvent& onHit() { return _onHit; }
    bool IsRunning() const { return _isRunning; }
    IFrameHitDetection* FrameHitDetection() const { return _frameHitDetection.get(); }

  private:
    void Update();
    void OnUniqueHit(const DetectionEventArg& arg) { _onHit.Raise(arg); }
    platform::Transform& DetectionPoint() const;

    std::unique_ptr<IFrameHitDetection> _frameHitDetection;
    // Declared after the sweep, so it is gone before the sweep it runs.
    DetectionRunner _detectionRunner;
    UpdateListener _updateListener;
    HitEvent _onHit;
    bool _isRunning = false;
};

}  // namespace varnel
