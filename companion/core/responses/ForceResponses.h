#pragma once

#include "companion/core/PhysicsInteraction.h"
#include "platform/core/Ref.h"
#include "platform/objects/Cloneable.h"
#include "platform/objects/Transform.h"

namespace tavik {

struct T_ForceAuthored {
    float Force = 1.0f;
    // The push grows with the squared distance from the calculation point: none at the point,
    // Force at Size.
    bool StrongerInTheCenter = false;
    // Measures to the body's position instead of the collider's closest point.
    bool FastCalculation = true;
    float Size = 1.0f;
    // The own transform when unset.
    platform::Ref<platform::Transform> CalculationTransform;
};

// Pushes bodies that touch it along its forward axis with a continuous force.
class T_Force final : public platform::Cloneable<T_Force, BaseTriggerResponse>, public T_ForceAuthored {
  public:
    T_Force() = default;
    T_Force(const T_Force& o) : Cloneable(o), T_ForceAuthored(o) {}
    void Initialize() override;
    void OnResponse(platform::Collider* other) override;

  private:
    float _sizeSqr = 1.0f;
};

// The 2D form: along its up axis, distances in the x-y plane.
class T2D_Force final : public platform::Cloneable<T2D_Force, BaseTrigger2DResponse>, public T_ForceAuthored {
  public:
    T2D_Force() = default;
    T2D_Force(const T2D_Force& o) : Cloneable(o), T_ForceAuthored(o) {}
    void Initialize() override;
    void OnResponse(platform::Collider2D* other) override;

  private:
    float _sizeSqr = 1.0f;
};

}  // namespace tavik
