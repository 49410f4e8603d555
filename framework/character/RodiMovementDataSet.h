/*
 * Holds one character's movement values so that the code deciding, moving and probing the ground
 * can exchange them without knowing each other. Most members are plain storage: nothing is
 * clamped, and no value is derived from another. The two ground flags differ, as their setters go
 * through Store, which raises an event when the value really changes.
 */
#pragma once

#include "framework/mains/datasets/MBDataSet.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"
#include "platform/objects/Transform.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"

namespace varnel {

// Kept apart from the runtime values because the copy constructor passes on this part; a reference
// that must survive a copy belongs here.
struct RodiMovementDataSetAuthored {
    platform::Ref<platform::Transform> _moveTransform;
    platform::Ref<platform::Transform> _facingTransform;
    platform::Ref<platform::Rigidbody> _rigidbody;
};

// A character's movement record: what it wants, what it may do, what it moves and what the
// grounding reported.
class RodiMovementDataSet : public MBDataSet<RodiMovementDataSet>, public RodiMovementDataSetAuthored {
  public:
    using FlagEvent = platform::Event<IMainBehaviour*, bool, bool>;

    RodiMovementDataSet() = default;
    // The members declared further down are not copied and take their initializers: a copy starts
    // ungrounded, allowed to move and rotate, and without the listeners of the source.
    RodiMovementDataSet(const RodiMovementDataSet& o) : MBDataSet(o), RodiMovementDataSetAuthored(o) {}

    platform::Vector3 DesiredMoveVelocity() const { return _desiredMoveVelocity; }
    void SetDesiredMoveVelocity(platform::Vector3 value) { _desiredMoveVelocity = value; }
    bool CanMove() const { return _canMove; }
    void SetCanMove(bool value) { _canMove = value; }
    bool CanRotate() const { return _canRotate; }
    void SetCanRotate(bool value) { _canRotate = value; }
    platform::Transform* MoveTransform() const { return _moveTransform.Get(); }
    platform::Transform* FacingTransform() const { return _facingTransform.Get(); }
    // Writes the authored reference itself, so a copy made afterwards starts with the new facing
    // transform.
    void SetFacingTransform(platform::Transform* value) { _facingTransform = value; }
    platform::Rigidbody* Rigidbody() const { return _rigidbody.Get(); }
    platform::Vector3 DesiredGravity() const { return _desiredGravity; }
    void SetDesiredGravity(platform::Vector3 value) { _desiredGravity = value; }
    platform::Vector3 CurrentPhysicsVelocity() const { return _currentPhysicsVelocity; }
    void SetCurrentPhysicsVelocity(platform::Vector3 value) { _currentPhysicsVelocity = value; }
    // Look direction and look rotation are stored separately; setting one does not update the
    // other.
    platform::Vector3 DesiredLookDirection() const { return _desiredLookDirection; }
    void SetDesiredLookDirection(platform::Vector3 value) { _desiredLookDirection = value; }
    platform::Quaternion DesiredLookRotation() const { return _desiredLookRotation; }
    void SetDesiredLookRotation(platform::Quaternion value) { _desiredLookRotation = value; }
    bool IsGrounded() const { return _isGrounded; }
    // Listeners run inside this call and see the ground normal, collider and hit point as they are
    // at that moment, so a writer that wants them current sets them first.
    void SetIsGrounded(bool value) { Store(_isGrounded, value, _onIsGroundedChanged); }
    bool IsOnWalkableGround() const { return _isOnWalkableGround; }
    // Independent of IsGrounded: clearing one flag leaves the other as it was.
    void SetIsOnWalkableGround(bool value) {
        Store(_isOnWalkableGround, value, _onIsOnWalkableGroundChanged);
    }
    platform::Vector3 GroundNormal() const { return _groundNormal; }
    void SetGroundNormal(platform::Vector3 value) { _groundNormal = value; }
    platform::Rigidbody* GroundRigidbody() const { return _groundRigidbody.Get(); }
    void SetGroundRigidbody(platform::Rigidbody* value) { _groundRigidbody = value; }
    platform::Collider* GroundCollider() const { return _groundCollider.Get(); }
    void SetGroundCollider(platform::Collider* value) { _groundCollider = value; }
    platform::Vector3 GroundHitPoint() const { return _groundHitPoint; }
    void SetGroundHitPoint(platform::Vector3 value) { _groundHitPoint = value; }
    platform::Vector3 VelocityOutput() const { return _velocityOutput; }
    void SetVelocityOutput(platform::Vector3 value) { _velocityOutput = value; }

    FlagEvent& onIsGroundedChanged() { return _onIsGroundedChanged; }
    FlagEvent& onIsOnWalkableGroundChanged() { return _onIsOnWalkableGroundChanged; }

  private:
    // Raises the event with the old and new value on a change only: false to true reports (false,
    // true), while true to true reports nothing.
    void Store(bool& field, bool value, FlagEvent& changed) {
        const bool old = field;
        // Stored before the event, so a listener that reads the flag gets the new value, and one
        // that sets it again is compared against that.
        field = value;
        if (old != value) changed.Raise(Main(), old, value);
    }

    platform::Vector3 _desiredMoveVelocity{};
    // These two are permissions only. The velocity and look setters ignore them, so whoever
    // applies the movement has to check them.
    bool _canMove = true;
    bool _canRotate = true;
    platform::Vector3 _desiredGravity{0.0f, -9.81f, 0.0f};
    platform::Vector3 _currentPhysicsVelocity{};
    platform::Vector3 _desiredLookDirection{};
    // All zero is not a rotation (identity has w = 1), so a reader must not apply this before
    // something has set it.
    platform::Quaternion _desiredLookRotation{0.0f, 0.0f, 0.0f, 0.0f};
    // Starting at false means that a first report of false raises no event.
    bool _isGrounded = false;
    FlagEvent _onIsGroundedChanged;
    bool _isOnWalkableGround = false;
    FlagEvent _onIsOnWalkableGroundChanged;
    // The ground details keep their last written values when the flags turn false, so they mean
    // something only together with the flags.
    platform::Vector3 _groundNormal{};
    platform::Ref<platform::Rigidbody> _groundRigidbody;
    platform::Ref<platform::Collider> _groundCollider;
    platform::Vector3 _groundHitPoint{};
    platform::Vector3 _velocityOutput{};
};

}  // namespace varnel
