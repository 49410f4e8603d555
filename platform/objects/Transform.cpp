/*
 * Stores each object's pose relative to its parent and derives world values on demand by walking
 * up the parent chain. No world matrix is kept; _worldDirty only records whether the pose was read
 * since the last counted move. Pose changes end in MarkMoved, which tells the physics and counts
 * the move down the subtree. Hierarchy edits work on the owning lists of SceneObject, and
 * SetParent joins both halves: it detaches, adopts, restores the world pose and refreshes
 * activity.
 */
#include "platform/objects/Transform.h"

#include <algorithm>
#include <string>

#include "platform/core/Errors.h"
#include "platform/core/Log.h"
#include "platform/objects/Scene.h"
#include "platform/objects/SceneObject.h"
#include "platform/objects/World.h"
#include "platform/physics/PhysicsWorld.h"

namespace platform {

namespace {
// An axis on which the parent's scale is 0 gets local scale 0 instead of infinity or NaN.
float SafeDivide(float value, float by) { return by == 0.0f ? 0.0f : value / by; }
}  // namespace

void Transform::SetLocalPosition(Vector3 position) {
    _localPosition = position;
    MarkMoved();
}

void Transform::SetLocalRotation(Quaternion rotation) {
    _localRotation = rotation.Normalized();
    MarkMoved();
}

void Transform::SetLocalScale(Vector3 scale) {
    _localScale = scale;
    MarkMoved();
}

void Transform::SetLocalPositionAndRotation(Vector3 position, Quaternion rotation) {
    _localPosition = position;
    _localRotation = rotation.Normalized();
    MarkMoved();
}

void Transform::SetPosition(Vector3 position) {
    Transform* parent = Parent();
    SetLocalPosition(parent ? parent->InverseTransformPoint(position) : position);
}

Quaternion Transform::Rotation() const {
    Quaternion rotation = _localRotation;
    // Each ancestor multiplies from the left, so the root's rotation is applied last. Scale plays
    // no part.
    for (Transform* parent = Parent(); parent; parent = parent->Parent())
        rotation = parent->_localRotation * rotation;
    return rotation;
}

void Transform::SetRotation(Quaternion rotation) {
    Transform* parent = Parent();
    // Solves parent * local = world for local, which is inverse(parent) * world.
    SetLocalRotation(parent ? Quaternion::Inverse(parent->Rotation()) * rotation : rotation);
}

void Transform::SetPositionAndRotation(Vector3 position, Quaternion rotation) {
    Transform* parent = Parent();
    if (!parent) {
        SetLocalPositionAndRotation(position, rotation);
        return;
    }
    SetLocalPositionAndRotation(parent->InverseTransformPoint(position),
                                Quaternion::Inverse(parent->Rotation()) * rotation);
}

Vector3 Transform::LossyScale() const {
    // The diagonal of the world matrix with the world rotation taken out.
    Matrix4x4 unrotated = Matrix4x4::Rotate(Quaternion::Inverse(Rotation())) * LocalToWorldMatrix();
    // Without rotations, a local scale of 3 under a parent scale of 2 reads 6 here.
    return {unrotated(0, 0), unrotated(1, 1), unrotated(2, 2)};
}

Vector3 Transform::InverseTransformPoint(Vector3 point) const {
    return WorldToLocalMatrix().MultiplyPoint3x4(point);
}

// Undoes rotation only, so the length is kept; InverseTransformVector undoes scale as well.
Vector3 Transform::InverseTransformDirection(Vector3 direction) const {
    return Quaternion::Inverse(Rotation()) * direction;
}

Vector3 Transform::InverseTransformVector(Vector3 vector) const {
    return WorldToLocalMatrix().MultiplyVector(vector);
}

Vector3 Transform::Position() const {
    if (Parent()) return LocalToWorldMatrix().GetPosition();
    // This shortcut skips the matrix, so it has to mark the read itself; otherwise the next move
    // would be taken for one already counted.
    _worldDirty = false;
    return _localPosition;
}

Matrix4x4 Transform::LocalToWorldMatrix() const {
    // Reading cleans the chain up to the root, as a cached pose would be.
    _worldDirty = false;
    Matrix4x4 local = Matrix4x4::TRS(_localPosition, _localRotation, _localScale);
    Transform* parent = Parent();
    return parent ? parent->LocalToWorldMatrix() * local : local;
}

void Transform::MarkMoved() {
    // Told even while dirty: the physics may have left this transform unread since its last move.
    if (_physicsSlot >= 0)
        if (World* world = GetWorld()) world->Physics().TransformMoved(*this);
    // Reading a matrix cleans its ancestors first, so below a dirty transform everything is dirty.
    // A dirty transform has counted its move already and has not been read since.
    if (_worldDirty) return;
    // The first move after a read counts here and in the clean descendants. A second move before
    // another read returns above and leaves the counters alone.
    _worldDirty = true;
    ++_moveCount;
    ++MoveEpochCounter();
    for (const auto& child : GetSceneObject()->Children()) child->OwnTransform()->MarkMoved();
}

// One counter for all transforms, raised with every counted move, so an unchanged value means no
// transform has counted a move in between.
uint64_t& Transform::MoveEpochCounter() {
    static uint64_t epoch = 0;
    return epoch;
}

Transform* Transform::Parent() const {
    SceneObject* parent = GetSceneObject()->_parent;
    return parent ? parent->OwnTransform() : nullptr;
}

Transform* Transform::Root() const {
    const Transform* root = this;
    while (Transform* parent = root->Parent()) root = parent;
    return const_cast<Transform*>(root);
}

// A transform counts as a child of itself, which lets SetParent refuse both itself and its
// descendants with one test.
bool Transform::IsChildOf(const Transform* parent) const {
    if (!parent) return false;
    for (const Transform* t = this; t; t = t->Parent())
        if (t == parent) return true;
    return false;
}

int Transform::ChildCount() const { return static_cast<int>(GetSceneObject()->Children().size()); }

Transform* Transform::GetChild(int index) const {
    const auto& children = GetSceneObject()->Children();
    if (index < 0 || index >= static_cast<int>(children.size()))
        throw ArgumentOutOfRangeError("Transform child out of bounds");
    return children[static_cast<size_t>(index)]->OwnTransform();
}

// Matches one name per level among direct children: "arm/hand" looks for arm here, then for hand
// under it. The first arm decides; when it has no hand the result is nullptr, even if a second arm
// has one.
Transform* Transform::Find(std::string_view path) const {
    const Transform* current = this;
    while (current) {
        size_t slash = path.find('/');
        std::string_view name = path.substr(0, slash);
        const Transform* next = nullptr;
        for (const auto& child : current->GetSceneObject()->Children()) {
            if (child->Name() == name) {
                next = child->OwnTransform();
                break;
            }
        }
        current = next;
        if (slash == std::string_view::npos) break;
        path.remove_prefix(slash + 1);
    }
    return const_cast<Transform*>(current);
}

int Transform::GetSiblingIndex() const {
    SceneObject* object = GetSceneObject();
    const auto& siblings = object->SiblingList();
    for (size_t i = 0; i < siblings.size(); ++i)
        if (siblings[i].get() == object) return static_cast<int>(i);
    // Also the answer for an object its list does not hold, such as a template's root.
    return 0;
}

void Transform::SetSiblingIndex(int index) {
    SceneObject* object = GetSceneObject();
    if (object->IsDestroyed()) return;
    auto& siblings = object->SiblingList();
    if (siblings.empty()) return;
    int from = GetSiblingIndex();
    // The target is the position after the removal: moving A from 0 to 2 in [A, B, C, D] erases to
    // [B, C, D] and inserts to [B, C, A, D].
    int to = std::clamp(index, 0, static_cast<int>(siblings.size()) - 1);
    if (from == to) return;
    auto moving = std::move(siblings[static_cast<size_t>(from)]);
    siblings.erase(siblings.begin() + from);
    siblings.insert(siblings.begin() + to, std::move(moving));
    // Roots remember their position in the scene's list, so a reorder has to renumber them.
    if (!object->_parent)
        for (size_t i = 0; i < siblings.size(); ++i) siblings[i]->_rootSlot = static_cast<uint32_t>(i);
}

void Transform::SetAsLastSibling() {
    SetSiblingIndex(static_cast<int>(GetSceneObject()->SiblingList().size()) - 1);
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    SceneObject* object = GetSceneObject();
    SceneObject* newParent = parent ? parent->GetSceneObject() : nullptr;
    if (object->IsDestroyed() || (parent && parent->IsDestroyed())) return;
    // Setting the same parent again changes nothing, not even the sibling order.
    if (newParent == object->_parent) return;
    if (parent && parent->IsChildOf(this)) {
        Log::Error("Cannot make " + object->Name() + " a child of itself or of one of its descendants",
                   object);
        return;
    }
    if (newParent && newParent->IsTemplate() != object->IsTemplate()) {
        Log::Error("Cannot move " + object->Name() + " between a template and a scene", object);
        return;
    }
    if (!newParent && object->IsTemplate()) {
        Log::Error("A template keeps its hierarchy under its root: " + object->Name(), object);
        return;
    }
    // The world pose depends on the old ancestors, so it is read before the object leaves them.
    Vector3 position = Position();
    Quaternion rotation = Rotation();
    Vector3 scale = LossyScale();

    detail::EngineScope scope;
    std::unique_ptr<SceneObject> owned = object->DetachFromOwner();
    if (!owned) return;
    if (newParent) {
        newParent->AdoptChild(std::move(owned), newParent->Children().size());
    } else {
        object->_scene->AdoptRoot(std::move(owned));
    }
    if (worldPositionStays) {
        // The old world pose is expressed in the new parent's space. With an unrotated, unscaled
        // parent at x 4, world x 10 becomes local x 6; world scale 6 under parent scale 2 becomes
        // 3.
        Vector3 parentScale = parent ? parent->LossyScale() : Vector3::one;
        _localPosition = parent ? parent->InverseTransformPoint(position) : position;
        _localRotation =
            parent ? (Quaternion::Inverse(parent->Rotation()) * rotation).Normalized() : rotation;
        _localScale = {SafeDivide(scale.x, parentScale.x), SafeDivide(scale.y, parentScale.y),
                       SafeDivide(scale.z, parentScale.z)};
    }
    // The fields above were written without the setters, after the adoption, so the physics has to
    // hear of the final pose here.
    MarkMoved();
    // Comes last because it can run callbacks, which then find the object in its new place and
    // pose.
    object->RefreshHierarchy();
}

}  // namespace platform
