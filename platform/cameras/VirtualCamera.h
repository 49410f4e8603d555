#pragma once

#include <optional>

#include "platform/core/Ref.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"
#include "platform/objects/Behaviour.h"
#include "platform/objects/Cloneable.h"
#include "platform/objects/Transform.h"

namespace platform {

class Animator;

// Where a virtual camera would put the real one.
struct CameraPose {
    Vector3 position;
    Quaternion rotation = Quaternion::identity;
    float fieldOfView = 60.0f;
};

struct VirtualCameraBaseAuthored {
    // The live camera with the highest priority drives the view; a tie goes to the one enabled last.
    int priority = 10;
    Ref<Transform> follow;
    Ref<Transform> lookAt;
};

// A camera setting that the brain on the real camera may take: enabled ones are live.
class VirtualCameraBase : public Behaviour, public VirtualCameraBaseAuthored {
  public:
    virtual CameraPose Pose() const = 0;
    // Higher is later: the order in which the live cameras were enabled.
    uint64_t ActivationStamp() const { return _stamp; }

    void OnEnable() override;
    void OnDisable() override;

  protected:
    VirtualCameraBase() = default;
    VirtualCameraBase(const VirtualCameraBase& o) : Behaviour(o), VirtualCameraBaseAuthored(o) {}

  private:
    uint64_t _stamp = 0;
};

// Multi-channel noise that shakes a virtual camera.
struct CameraNoise {
    float amplitudeGain = 1.0f;
    float frequencyGain = 1.0f;
    Vector3 pivotOffset;
};

struct VirtualCameraAuthored {
    float fieldOfView = 60.0f;
    // Added to the followed point; the camera stays where its transform is without a follow target.
    Vector3 followOffset{0.0f, 0.0f, -10.0f};
    std::optional<CameraNoise> noise;
};

// A virtual camera that follows one point (a target group's centre when the followed object
// carries one) and aims at another.
class VirtualCamera final : public Cloneable<VirtualCamera, VirtualCameraBase>, public VirtualCameraAuthored {
  public:
    VirtualCamera() = default;
    VirtualCamera(const VirtualCamera& o) : Cloneable(o), VirtualCameraAuthored(o) {}

    CameraPose Pose() const override;
    // The noise component, or nullptr without one.
    CameraNoise* Noise() { return noise ? &*noise : nullptr; }
    CameraNoise& AddNoise() {
        if (!noise) noise.emplace();
        return *noise;
    }
};

struct StateDrivenCameraAuthored {
    // The animator whose states choose among the child cameras.
    Ref<Animator> animatedTarget;
};

// Blends between its child virtual cameras by an animator's state; it shows the live child with
// the highest priority, or its own transform without one.
class StateDrivenCamera final : public Cloneable<StateDrivenCamera, VirtualCameraBase>,
                                public StateDrivenCameraAuthored {
  public:
    StateDrivenCamera() = default;
    StateDrivenCamera(const StateDrivenCamera& o) : Cloneable(o), StateDrivenCameraAuthored(o) {}

    CameraPose Pose() const override;
    VirtualCameraBase* LiveChild() const;
};

}  // namespace platform
