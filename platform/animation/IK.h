#pragma once

#include "platform/objects/Cloneable.h"

namespace platform {

// The part of an IK component that blends the solved pose in: position weight 0 is no IK, 1 is
// full IK.
struct IKSolver {
    float IKPositionWeight = 1.0f;

    float GetIKPositionWeight() const { return IKPositionWeight; }
    void SetIKPositionWeight(float weight) { IKPositionWeight = weight; }
};

// An IK component of any kind; the headless platform solves nothing and keeps the weight.
class IKComponent : public Cloneable<IKComponent> {
  public:
    IKSolver& GetIKSolver() { return _solver; }
    const IKSolver& GetIKSolver() const { return _solver; }

  private:
    IKSolver _solver;
};

// Turns a chain of bones to aim at a target.
class AimIK final : public Cloneable<AimIK, IKComponent> {};

// Plants the feet of a character on the ground.
class Grounder final : public Cloneable<Grounder> {
  public:
    float weight = 1.0f;
};

}  // namespace platform
