/*
 * Two per-frame movers that scale by frame time and idle while their transform reference is empty.
 */
#include "framework/mains/movement/MotionComponents.h"

#include "platform/math/Mathf.h"
#include "platform/math/Quaternion.h"
#include "platform/objects/Time.h"
#include "platform/objects/Transform.h"

namespace varnel {

void Rotate::Update() {
    platform::Transform* rotated = _rotatedTransform.Get();
    if (!rotated) return;
    // At speed 90 and a 0.02 s frame this turns 1.8 degrees.
    const platform::Vector3 euler = GetTransform()->Up() * (_rotateSpeed * platform::Time::DeltaTime());
    rotated->SetLocalRotation(rotated->LocalRotation() * platform::Quaternion::Euler(euler));
}

void TransformFollower::Update() {
    platform::Transform* target = Target.Get();
    if (!target) return;
    platform::Transform& self = *GetTransform();
    // Speed 5 at 0.02 s closes a tenth of the gap; the clamp prevents overshooting on long frames.
    const float t = platform::Mathf::Clamp01(platform::Time::DeltaTime() * Speed);
    self.SetPosition(self.Position() + (target->Position() - self.Position()) * t);
}

}  // namespace varnel
