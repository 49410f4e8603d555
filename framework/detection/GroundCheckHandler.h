#pragma once

#include <span>

#include "framework/detection/hits/DetectionRecords.h"
#include "platform/core/Ref.h"
#include "platform/math/LayerMask.h"
#include "platform/objects/Transform.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsMaterial.h"

namespace varnel {

// Casts a sphere down from a moving transform and says whether its owner stands on ground, and on
// what. All handlers share one small hit buffer (main thread only).
class GroundCheckHandler {
  public:
    static constexpr int kSharedResults = 20;

    // Once until Reset.
    void Initialize(platform::Transform* moveTransform);
    // Forgets the transform and what was found; the distances and the material stay.
    void Reset();
    // Not initialised: the empty record. Grounded when the nearest ground is closer than the
    // grounded distance (strictly).
    GroundDetectionArg CheckGround(platform::LayerMask groundCheckLayers, float radius);
    bool GroundSphereCast(platform::LayerMask layers, float radius);
    bool GroundRaycast(platform::LayerMask layers);

    // Cleared by a cast that finds nothing.
    const platform::RaycastHit& GroundHitInfo() const { return _groundHitInfo; }
    bool IsDetectingGround() const { return _isDetectingGround; }
    bool IsGrounded() const { return _isGrounded; }
    platform::PhysicsMaterial* PhysicMaterial() const { return _physicMaterial.Get(); }
    bool IsInitialized() const { return _isInitialized; }

    // Authored.
    float _groundRayDistance = 4.0f;
    float _groundedFlagDistance = 0.5f;

  private:
    static std::span<platform::RaycastHit> SharedResults();

    bool _isInitialized = false;
    platform::Ref<platform::Transform> _moveTransform;
    platform::RaycastHit _groundHitInfo;
    bool _isDetectingGround = false;
    bool _isGrounded = false;
    platform::Ref<platform::PhysicsMaterial> _physicMaterial;
};

}  // namespace varnel
