#pragma once

#include "framework/mains/application/VizizozGameModeBehaviour.h"
#include "platform/core/Ref.h"
#include "platform/math/Vector3.h"
#include "platform/objects/Cloneable.h"
#include "platform/objects/Transform.h"
#include "platform/physics/Rigidbody.h"

namespace qv {

struct GrenadeAuthored {
    // The apex of the throw above its start.
    float Height = 2.0f;
    // Downward acceleration of the throw (negative).
    float Gravity = -18.0f;
    bool _nonTargeted = false;
};

// A thrown grenade: when it starts it launches itself on a ballistic arc that peaks `Height` above
// its start and lands on its target.
class Grenade final : public platform::Cloneable<Grenade, varnel::VizizozGameModeBehaviour>,
                      public GrenadeAuthored {
  public:
    Grenade() = default;
    Grenade(const Grenade& o) : Cloneable(o), GrenadeAuthored(o) {}

    void Awake() override { rb = GetSceneObject()->GetComponent<platform::Rigidbody>(); }
    // Throws the grenade at `Target`; nothing without one or without a body.
    void Launch();
    platform::Vector3 CalculateLaunchVelocity() const;

    platform::Ref<platform::Transform> Target;
    // The target's position at the throw, kept for the launcher; not read.
    platform::Vector3 targetPos;
    platform::Ref<platform::Rigidbody> rb;

  protected:
    void OnStart() override;
};

}  // namespace qv
