#pragma once

#include "platform/math/Vector2.h"
#include "platform/objects/Cloneable.h"

namespace platform {

// A 2D rigid body in the x-y plane: rotation in degrees about world forward, angular velocity in
// degrees per second. Its position is its object's transform position.
class Rigidbody2D final : public Cloneable<Rigidbody2D> {
  public:
    Vector2 Position() const;
    float Rotation() const { return _rotation; }
    void SetRotation(float degrees) { _rotation = degrees; }
    Vector2 Velocity() const { return _velocity; }
    void SetVelocity(Vector2 velocity) { _velocity = velocity; }
    float AngularVelocity() const { return _angularVelocity; }
    void SetAngularVelocity(float degreesPerSecond) { _angularVelocity = degreesPerSecond; }

  private:
    float _rotation = 0.0f;
    Vector2 _velocity;
    float _angularVelocity = 0.0f;
};

}  // namespace platform
