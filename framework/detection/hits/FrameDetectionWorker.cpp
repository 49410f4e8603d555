/*
 * Ties one attack sweep to its user's updates. Entering creates the sweep if needed, resolves its
 * parameters, binds the hit listener, starts the runner and sweeps once before registering for
 * further updates; exiting unbinds, unregisters and stops the runner. _isRunning guards both ends,
 * so a repeated call of either does nothing.
 */
#include "framework/detection/hits/FrameDetectionWorker.h"

#include "framework/foundation/timing/UpdateBehaviours.h"
#include "framework/mains/IActor.h"
#include "platform/core/Errors.h"

namespace varnel {

void FrameDetectionWorker::OnFirstEnable() {
    const FrameDetectionFactory* factory = _frameDetectionFactory.Get();
    if (!factory) return;
    _frameHitDetection = factory->Create();
    _frameHitDetection->Initialize();
}

platform::Transform& FrameDetectionWorker::DetectionPoint() const {
    platform::Transform* point = _detectionPoint.Value().Get();
    if (!point) throw platform::NullReferenceError("The frame detection worker has no detection point");
    return *point;
}

void FrameDetectionWorker::EnterIfNot(IUpdateBehaviour* updateBehaviour, IVariableBlackboard* bb,
                                      IActor* actor) {
    if (_isRunning) return;
    if (!_frameHitDetection) OnFirstEnable();
    // With no factory there is no sweep, so entering does nothing and IsRunning() stays false.
    if (!_frameHitDetection) return;
    _detectionPoint.Get(bb);
    // Read before the listener is bound, so a missing point throws while the worker is still
    // stopped and can be entered again later.
    const platform::Vector3 start = DetectionPoint().Position();
    _frameHitDetection->UpdateParameters(bb, actor);
    // The worker owns the sweep and the listener it binds.
    _frameHitDetection->onUniqueMainHit().Add<&FrameDetectionWorker::OnUniqueHit>(
        platform::OutlivesCallee(*this));
    _detectionRunner.TryStart(*_frameHitDetection, start);
    _isRunning = true;
    Update();
    _updateListener.onInvoked =
        UpdateAction::Bind<&FrameDetectionWorker::Update>(platform::OutlivesCallee(*this));
    _updateListener.RegisterTry(updateBehaviour);
}

void FrameDetectionWorker::Update() {
    const platform::Transform& point = DetectionPoint();
    _detectionRunner.TryUpdate(point.Position(), point.Rotation());
}

void FrameDetectionWorker::ExitIfNot() {
    // The destructor comes through here too. Past this guard a sweep exists, since _isRunning is
    // set only after one was created.
    if (!_isRunning) return;
    _isRunning = false;
    _frameHitDetection->onUniqueMainHit().Remove<&FrameDetectionWorker::OnUniqueHit>(
        platform::OutlivesCallee(*this));
    _updateListener.UnregisterTry();
    _detectionRunner.TryStop();
}

void FrameDetectionWorker::DrawGizmos() const {
    if (_detectionRunner.IsRunning()) _frameHitDetection->DrawGizmos(platform::Color::blue);
}

}  // namespace varnel
