#include "framework/detection/DetectionRunner.h"

namespace varnel {

// A start during a run is ignored, so the first sweep and its trail carry on until TryStop.
void DetectionRunner::TryStart(IFrameHitDetection& detection, platform::Vector3 position) {
    if (_isRunning) return;
    _isRunning = true;
    _detection = &detection;
    detection.ResetAt(position);
    _delta.Reset(position);
}

void DetectionRunner::TryUpdate(platform::Vector3 position, platform::Quaternion rotation) {
    if (!_isRunning) return;
    _delta.SetCurrent(position);
    _detection->UpdateHitFrameMovement(position, rotation, _delta.Difference());
    // The past position moves up only after the difference was read; done earlier, the movement
    // would be zero.
    _delta.UpdatePast();
    _detection->UpdateHitFrameDetection();
}

void DetectionRunner::TryStop() {
    if (!_isRunning) return;
    _isRunning = false;
    IFrameHitDetection* detection = _detection;
    // The runner is already stopped and empty when the sweep ends its frames.
    _detection = nullptr;
    detection->CheckoutHitFramesEnd();
}

}  // namespace varnel
