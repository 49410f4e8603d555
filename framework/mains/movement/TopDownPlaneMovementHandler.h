#pragma once

#include "platform/core/Ref.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"
#include "platform/physics/Rigidbody.h"

namespace varnel {

// Turns a desired velocity into forces on one rigid body on a plane each physics step, and turns
// the body towards its movement. Embedded in its owner, which binds the body once and calls an
// update from its physics step.
class TopDownPlaneMovementHandler {
  public:
    // The upper bound of the ground and air control factors.
    static constexpr float MAX_AIR_FRICTION = 100.0f;

    // Binds the body the first time; later calls do nothing.
    void InitializeIfNot(platform::Rigidbody* rigidbody);
    void ResetDesiredVelocity(platform::Vector3 desiredVelocity) { _moveVelocity = desiredVelocity; }

    // One step toward `velocity` on the bound body (the `rigidbody` argument and
    // `ignoreBackwardsFacing` are not used). `isInUpdate`: called from a per-frame callback, so the
    // force is scaled by the frame time over the physics step.
    void UpdateMovement(platform::Vector3 velocity, platform::Rigidbody* rigidbody, float groundControl,
                        float airControl, bool isGrounded, bool applyGroundSnap, bool doNotRotate,
                        float grounderForce, platform::Vector3 groundNormal, bool isInUpdate,
                        float facingSpeed, bool ignoreBackwardsFacing);
    // The same step with the velocity of the ground under the body (any ground record with a
    // `GroundVelocity`) added to the target.
    template <class TGroundArg>
    void UpdateMovementWithGround(platform::Vector3 velocity, platform::Rigidbody* rigidbody,
                                  float groundControl, float airControl, bool isGrounded,
                                  bool applyGroundSnap, bool doNotRotate, float grounderForce,
                                  platform::Vector3 groundNormal, const TGroundArg& arg, bool isInUpdate,
                                  float facingSpeed, bool ignoreBackwardsFacing) {
        (void)rigidbody;
        (void)ignoreBackwardsFacing;
        Step(velocity, arg.GroundVelocity, groundControl, airControl, isGrounded, applyGroundSnap,
             doNotRotate, grounderForce, groundNormal, isInUpdate, facingSpeed);
    }
    // Turns the body towards the horizontal move velocity by the physics step times `facingSpeed`.
    void ApplyFacing(float facingSpeed, bool ignoreBackwardsFacing);

    bool IsInitialized() const { return _isInitialized; }
    platform::Rigidbody* Rigidbody() const { return _rigidbody.Get(); }
    platform::Vector3 MoveVelocity() const { return _moveVelocity; }
    platform::Vector3 CurrentVelocity() const { return _currentVelocity; }
    platform::Quaternion DesiredFacing() const { return _desiredFacing; }
    float ForceFactor() const { return _forceFactor; }
    void SetForceFactor(float factor) { _forceFactor = factor; }

  private:
    void Step(platform::Vector3 velocity, platform::Vector3 groundVelocity, float groundControl,
              float airControl, bool isGrounded, bool applyGroundSnap, bool doNotRotate, float grounderForce,
              platform::Vector3 groundNormal, bool isInUpdate, float facingSpeed);

    bool _isInitialized = false;
    platform::Ref<platform::Rigidbody> _rigidbody;
    platform::Quaternion _desiredFacing = platform::Quaternion::identity;
    platform::Vector3 _moveVelocity;
    platform::Vector3 _currentVelocity;
    float _forceFactor = 1.0f;
};

// Moves a body on a plane by pushing it against the gap between its velocity and the target with
// a friction force, turning it towards its movement at a fixed rate.
class TopDownPlaneMovementHandlerVelocityBased {
  public:
    static constexpr float MAX_AIR_FRICTION = 100.0f;

    // Binds the body the first time; later calls do nothing.
    void Initialize(platform::Rigidbody* rigidbody);
    // The `rigidbody` argument is not used: the bound body is.
    void UpdateMovement(platform::Vector3 velocity, platform::Rigidbody* rigidbody, float groundFriction,
                        float airFriction, bool isGrounded, bool applyGroundSnap, bool doNotRotate,
                        platform::Vector3 groundNormal);
    // Turns the body towards the horizontal move velocity by the physics step times 10.
    void ApplyFacing();

    platform::Vector3 MoveVelocity() const { return _moveVelocity; }
    platform::Vector3 CurrentVelocity() const { return _currentVelocity; }
    platform::Quaternion DesiredFacing() const { return _desiredFacing; }

    float _snapGroundForce = 10.0f;

  private:
    bool _isInitialized = false;
    platform::Ref<platform::Rigidbody> _rigidbody;
    platform::Quaternion _desiredFacing = platform::Quaternion::identity;
    platform::Vector3 _moveVelocity;
    platform::Vector3 _currentVelocity;
};

// Moves a body along a climbed surface at half the target speed and keeps it facing the surface.
class TopDownClimbMovementHandler {
  public:
    // Binds the body the first time; later calls do nothing.
    void Initialize(platform::Rigidbody* rigidbody);
    // `convertVelocity` turns the target velocity to point up the surface (up the surface is worked
    // out from `climbNormal` when `calculateUpwardsFromNormal`, else `upwardsDir`). The `rigidbody`
    // argument is not used.
    void UpdateMovement(platform::Vector3 velocity, bool convertVelocity, platform::Rigidbody* rigidbody,
                        float climbFriction, float airFriction, bool isSnapped, platform::Vector3 climbNormal,
                        bool calculateUpwardsFromNormal, platform::Vector3 upwardsDir);
    // Turns the body to face into the surface by the physics step times 10.
    void ApplyFacing(platform::Vector3 climbNormal);

    platform::Vector3 MoveVelocity() const { return _moveVelocity; }
    platform::Vector3 CurrentVelocity() const { return _currentVelocity; }
    platform::Quaternion DesiredFacing() const { return _desiredFacing; }

  private:
    bool _isInitialized = false;
    platform::Ref<platform::Rigidbody> _rigidbody;
    platform::Quaternion _desiredFacing = platform::Quaternion::identity;
    platform::Vector3 _moveVelocity;
    platform::Vector3 _currentVelocity;
};

}  // namespace varnel
