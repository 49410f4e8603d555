#pragma once

#include <cstdint>
#include <string_view>

#include "platform/math/Matrix4x4.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"
#include "platform/objects/Component.h"

namespace platform {

// Position, rotation and scale of a scene object and its place in the hierarchy. World poses are
// computed when read, from the local values up the parent chain; a root reads its own at once.
class Transform final : public Component {
  public:
    Vector3 LocalPosition() const { return _localPosition; }
    void SetLocalPosition(Vector3 position);
    Quaternion LocalRotation() const { return _localRotation; }
    void SetLocalRotation(Quaternion rotation);
    Vector3 LocalScale() const { return _localScale; }
    void SetLocalScale(Vector3 scale);
    Vector3 LocalEulerAngles() const { return _localRotation.EulerAngles(); }
    void SetLocalEulerAngles(Vector3 euler) { SetLocalRotation(Quaternion::Euler(euler)); }
    void SetLocalPositionAndRotation(Vector3 position, Quaternion rotation);

    Vector3 Position() const;
    void SetPosition(Vector3 position);
    Quaternion Rotation() const;
    void SetRotation(Quaternion rotation);
    Vector3 EulerAngles() const { return Rotation().EulerAngles(); }
    void SetEulerAngles(Vector3 euler) { SetRotation(Quaternion::Euler(euler)); }
    void SetPositionAndRotation(Vector3 position, Quaternion rotation);
    // The world scale as far as a scale can describe it (exact without skew).
    Vector3 LossyScale() const;

    Vector3 Forward() const { return Rotation() * Vector3::forward; }
    Vector3 Right() const { return Rotation() * Vector3::right; }
    Vector3 Up() const { return Rotation() * Vector3::up; }

    // Local point to world (scale, rotation and position apply) and back.
    Vector3 TransformPoint(Vector3 point) const { return LocalToWorldMatrix().MultiplyPoint3x4(point); }
    Vector3 InverseTransformPoint(Vector3 point) const;
    // Directions turn only; their length is kept.
    Vector3 TransformDirection(Vector3 direction) const { return Rotation() * direction; }
    Vector3 InverseTransformDirection(Vector3 direction) const;
    // Vectors turn and scale, without position.
    Vector3 TransformVector(Vector3 vector) const { return LocalToWorldMatrix().MultiplyVector(vector); }
    Vector3 InverseTransformVector(Vector3 vector) const;

    Matrix4x4 LocalToWorldMatrix() const;

    // Counts changes of the world pose (its own or an ancestor's), so a cache of world-space data
    // can tell it is stale without recomputing; MoveEpoch counts them over every transform.
    uint32_t MoveCount() const { return _moveCount; }
    static uint64_t MoveEpoch() { return MoveEpochCounter(); }
    Matrix4x4 WorldToLocalMatrix() const { return LocalToWorldMatrix().Inverse(); }

    Transform* Parent() const;
    // With worldPositionStays the world pose is kept, otherwise the local values are.
    // A parent in another scene moves the object into that scene.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    Transform* Root() const;
    // True for the transform itself and for any descendant of `parent`.
    bool IsChildOf(const Transform* parent) const;

    int ChildCount() const;
    // Throws ArgumentOutOfRangeError for an index outside [0, ChildCount()).
    Transform* GetChild(int index) const;
    // A direct child by name, or a path of child names "a/b/c"; inactive children count.
    Transform* Find(std::string_view path) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();

  private:
    friend class SceneObject;
    friend struct ObjectOps;
    friend class PhysicsWorld;

    Transform() = default;

    void MarkMoved();
    static uint64_t& MoveEpochCounter();

    Vector3 _localPosition = Vector3::zero;
    Quaternion _localRotation = Quaternion::identity;
    Vector3 _localScale = Vector3::one;
    uint32_t _moveCount = 0;
    // Moved since its world pose was last read.
    mutable bool _worldDirty = true;
    // Where its world's physics follows it; -1 when nothing there does.
    int _physicsSlot = -1;
};

}  // namespace platform
