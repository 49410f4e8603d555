#include "game/abilities/ArrowMove.h"

#include "platform/objects/Time.h"

namespace qv {

void ArrowMove::Update() {
    if (_stop) return;
    platform::Transform& transform = *GetTransform();
    const float step = MoveSpeed * platform::Time::DeltaTime();
    if (platform::Transform* to = target.Get())
        transform.SetPosition(platform::Vector3::MoveTowards(transform.Position(), to->Position(), step));
    else
        transform.SetPosition(transform.Position() + transform.Forward() * step);
}

}  // namespace qv
