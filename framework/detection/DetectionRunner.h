#pragma once

#include "framework/detection/hits/FrameHitDetection.h"
#include "framework/foundation/math/Vector3Delta.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"

namespace varnel {

// Drives one sweep from start to stop, feeding it the detection point's movement. Whoever owns the
// sweep keeps it alive while the runner runs it (the worker owns both).
class DetectionRunner {
  public:
    // A full reset of the sweep, its run starting at the position.
    void TryStart(IFrameHitDetection& detection, platform::Vector3 position);
    void TryUpdate(platform::Vector3 position, platform::Quaternion rotation);
    // Clears the trail; the uniqueness stays until the next start.
    void TryStop();

    bool IsRunning() const { return _isRunning; }

  private:
    IFrameHitDetection* _detection = nullptr;
    Vector3Delta _delta;
    bool _isRunning = false;
};

}  // namespace varnel
