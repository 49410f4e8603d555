/*
 * Limits turn angles to arcs marked out by transforms, handing their forward vectors to
 * GetClampedRotationAngle. Each axis has its own switch, and no result feeds into another. The
 * turn axes are linked, though: pitch turns about the yaw transform's right and roll about the
 * pitch transform's forward, so those two references are needed even while their own clamp is off.
 */
#include "framework/character/ClockwiseRotationClampComponent.h"

#include "framework/foundation/math/KVectorCalculationExtensions.h"
#include "platform/core/RefMap.h"

namespace varnel {

namespace {
// An empty reference gives a default-constructed vector, so callers pass references without
// testing them.
platform::Vector3 ForwardOf(const platform::Ref<platform::Transform>& transform) {
    const platform::Transform* live = transform.Get();
    return live ? live->Forward() : platform::Vector3();
}
float Clamped(const platform::Ref<platform::Transform>& rotate, float angle,
              const platform::Ref<platform::Transform>& from, const platform::Ref<platform::Transform>& to,
              platform::Vector3 axis) {
    return KVectorCalculationExtensions::GetClampedRotationAngle(ForwardOf(rotate), angle, ForwardOf(from),
                                                                 ForwardOf(to), axis);
}
}  // namespace

void ClockwiseRotationClampComponent::Clamp(float& yaw, float& pitch, float& roll) const {
    if (ClampYaw) {
        // Yaw turns about the up of the very transform it rotates.
        const platform::Transform* rotate = _yawRotate.Get();
        yaw = Clamped(_yawRotate, yaw, _fromYaw, _toYaw, rotate ? rotate->Up() : platform::Vector3());
    }
    if (ClampPitch) {
        const platform::Transform* yawRotate = _yawRotate.Get();
        pitch = Clamped(_pitchRotate, pitch, _fromPitch, _toPitch,
                        yawRotate ? yawRotate->Right() : platform::Vector3());
    }
    if (ClampRoll) roll = Clamped(_rollRotate, roll, _fromRoll, _toRoll, ForwardOf(_pitchRotate));
}

void ClockwiseRotationClampComponent::RemapRefs(const platform::RefMap& map) {
    Cloneable::RemapRefs(map);
    // A transform reference added to the authored struct has to join this list to be remapped.
    for (platform::Ref<platform::Transform>* ref : {&_fromYaw, &_toYaw, &_yawRotate, &_fromPitch, &_toPitch,
                                                    &_pitchRotate, &_fromRoll, &_toRoll, &_rollRotate})
        map.RemapInPlace(*ref);
}

}  // namespace varnel
