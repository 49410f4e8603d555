#pragma once

#include "platform/core/Ref.h"
#include "platform/objects/Cloneable.h"

namespace platform {

class VirtualCameraBase;

// On the real camera: after each frame, while enabled, puts its object and camera where the live
// virtual camera of highest priority says. Disabled, it leaves the camera to others.
class CameraBrain final : public Cloneable<CameraBrain> {
  public:
    void LateUpdate() override;
    // The virtual camera that drove the last frame, or nullptr.
    VirtualCameraBase* ActiveVirtualCamera() const { return _active.Get(); }
    // The live virtual camera that drives the view now, or nullptr.
    static VirtualCameraBase* Choose();

  private:
    Ref<VirtualCameraBase> _active;
};

}  // namespace platform
