#include "game/abilities/Grenade.h"

#include <cmath>

#include "platform/physics/Physics.h"

namespace qv {

void Grenade::OnStart() {
    Cloneable::OnStart();
    if (!_nonTargeted) Launch();
}

void Grenade::Launch() {
    platform::Rigidbody* body = rb.Get();
    if (!Target || !body) return;
    platform::Physics::SetGravity({0.0f, Gravity, 0.0f});
    body->SetUseGravity(true);
    body->SetVelocity(CalculateLaunchVelocity());
}

platform::Vector3 Grenade::CalculateLaunchVelocity() const {
    const platform::Vector3 from = rb ? rb->Position() : GetTransform()->Position();
    const platform::Vector3 to = Target->Position();
    const float dy = to.y - from.y;
    const platform::Vector3 dxz(to.x - from.x, 0.0f, to.z - from.z);
    const float vy = std::sqrt(-2.0f * Gravity * Height);
    const float time = std::sqrt(-2.0f * Height / Gravity) + std::sqrt(2.0f * (dy - Height) / Gravity);
    return platform::Vector3(0.0f, vy, 0.0f) + dxz / time;
}

}  // namespace qv
