#pragma once

#include "platform/math/Quaternion.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"

namespace platform {
class Component;
class Transform;
class Rigidbody;
}  // namespace platform

namespace varnel {

class IActor;

// Distances, directions and turning angles between points, transforms, components, rigid bodies and
// actors. A transform stands for its world position, a component for its object's transform, a rigid
// body for its simulated position, an actor for its movement transform. Directions are normalised
// (zero when the length is not above 0.00001); 3D angles run clockwise about an axis, the sense in
// which a positive turn about up takes forward to right.
namespace KVectorCalculationExtensions {

using platform::Component;
using platform::Quaternion;
using platform::Rigidbody;
using platform::Transform;
using platform::Vector2;
using platform::Vector3;

float DistanceTo(const Rigidbody& from, const Rigidbody& to);
float DistanceTo(const Rigidbody& from, const Transform& to);
float DistanceTo(const Transform& from, const Rigidbody& to);
float DistanceTo(const Component& from, Vector3 to);
float DistanceTo(const Component& from, const Component& to);
float DistanceTo(const Component& from, const Transform& to);
float DistanceTo(const Transform& from, const Transform& to);
float DistanceTo(Vector3 from, const Transform& to);
float DistanceTo(Vector3 from, const Rigidbody& to);
float DistanceTo(const Rigidbody& from, Vector3 to);
float DistanceTo(const Transform& from, Vector3 to);
float DistanceTo(Vector3 from, Vector3 to);
float DistanceTo(Vector2 from, Vector2 to);

Vector3 DirectionTo(Vector3 from, Vector3 to);
Vector3 DirectionTo(const Transform& from, Vector3 to);
Vector3 DirectionTo(const Rigidbody& from, Vector3 to);
Vector3 DirectionTo(Vector3 from, const Transform& to);
Vector3 DirectionTo(Vector3 from, const Rigidbody& to);
Vector3 DirectionTo(const Transform& from, const Transform& to);
Vector3 DirectionTo(const Rigidbody& from, const Transform& to);
Vector3 DirectionTo(const Transform& from, const Rigidbody& to);
Vector3 DirectionTo(const Rigidbody& from, const Rigidbody& to);
Vector3 DirectionTo(const IActor& from, const IActor& to);
Vector2 DirectionTo(Vector2 from, Vector2 to);

Vector3 VectorTo(Vector3 from, Vector3 to);

// Per-axis distance: |to − from| on each axis.
Vector3 VectorDistanceTo(const Transform& from, Vector3 to);
Vector3 VectorDistanceTo(const Transform& from, const Transform& to);
Vector3 VectorDistanceTo(Vector3 from, const Transform& to);
Vector3 VectorDistanceTo(const Rigidbody& from, Vector3 to);
Vector3 VectorDistanceTo(const Rigidbody& from, const Transform& to);
Vector3 VectorDistanceTo(const Rigidbody& from, const Rigidbody& to);

// The difference to − from; limiting it to the distance between the positions keeps it as it is.
Vector3 VelocityTo(const Transform& from, Vector3 to);
Vector3 VelocityTo(Vector3 from, Vector3 to);
Vector3 VelocityTo(Vector3 from, const Transform& to);

Vector3 Pos(const Component& component);
Quaternion Rot(const Component& component);
Vector3 Absolute(Vector3 vector);
float Dot(Vector3 lhs, Vector3 rhs);
Vector3 Rotate(Vector3 vector, Vector3 normal, float angle);
Vector3 RotateToNewNormal(Vector3 vector, Vector3 currentNormal, Vector3 targetNormal);

// Angles in [0, 2π]; a vector measured against itself gives 0.
float ClockwiseRadians2D(Vector2 from, Vector2 to);
float CounterClockwiseRadians2D(Vector2 from, Vector2 to);
// The normal only picks the side from which the turn is seen.
float ClockwiseRadians3D(Vector3 from, Vector3 to, Vector3 normal);
float CounterClockwiseRadians3D(Vector3 from, Vector3 to, Vector3 normal);

// The part of desiredRotationAngle (degrees, positive is clockwise) that keeps current inside the arc
// running clockwise about axis from clockwiseStartDirection to clockwiseEndDirection, 0.01 degrees
// short of the limit. A direction already outside the arc is brought back just inside it.
float GetClampedRotationAngle(Vector3 current, float desiredRotationAngle, Vector3 clockwiseStartDirection,
                              Vector3 clockwiseEndDirection, Vector3 axis);
Vector3 RotateClamped(Vector3 currentDirection, float angle, Vector3 clockwiseStartDirection,
                      Vector3 clockwiseEndDirection, Vector3 normal);

}  // namespace KVectorCalculationExtensions
}  // namespace varnel
