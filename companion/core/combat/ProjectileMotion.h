#pragma once

#include <vector>

#include "platform/core/Ref.h"
#include "platform/math/Vector3.h"
#include "platform/objects/Cloneable.h"
#include "platform/objects/SceneObject.h"

namespace tavik {

struct ProjectileMotionAuthored {
    // Carries the line that DrawProjectileLine draws.
    platform::Ref<platform::SceneObject> lineRenderer;
};

// Ballistic predictions for scenes: where a throw lands, how high it goes, the arc as a line and
// the launch velocity or angle for a target. g is the gravity's magnitude as passed. A time or
// velocity whose divisor is zero (no gravity, no horizontal speed or distance) counts as no flight.
class ProjectileMotion final : public platform::Cloneable<ProjectileMotion>, public ProjectileMotionAuthored {
  public:
    static constexpr int kLinePointCount = 11;

    ProjectileMotion() = default;
    ProjectileMotion(const ProjectileMotion& o) : Cloneable(o), ProjectileMotionAuthored(o) {}

    // The first one to wake.
    static ProjectileMotion* Instance();
    void Awake() override;

    platform::Vector3 PredictHitPosition(platform::Vector3 p, platform::Vector3 v, float g,
                                         platform::Vector3 target) const;
    platform::Vector3 PredictDropPosition(platform::Vector3 p, platform::Vector3 v, float g) const;
    platform::Vector3 PredictDropPositionX(platform::Vector3 p, platform::Vector3 v, float g,
                                           float yPosition) const;
    float PredictMaxHeight(platform::Vector3 p, platform::Vector3 v, float g) const;
    void DrawProjectileLine(platform::Vector3 p, platform::Vector3 v, float g);
    // Sets the object's body velocity for a launch at `degree` from `launch` to `target` and answers
    // it; without a solution the body is left alone and zero is answered.
    platform::Vector3 LaunchToPositionWithDegree(platform::SceneObject& object, float degree,
                                                 platform::Vector3 launch, platform::Vector3 target,
                                                 float g) const;
    // The low elevation angle in degrees (horizontal distance along x only), 45 when there is none.
    float CalcAngleOfElevation(platform::Vector3 from, platform::Vector3 to, float velocity,
                               float gravity) const;
    float CalcAngleOfElevation(platform::Vector3 from, platform::Vector3 to, float velocity, float gravity,
                               float range, bool& dropsInRange) const;

    const std::vector<platform::Vector3>& LinePositions() const { return linePositions; }

  private:
    // The angle, or none (after logging "NotPossible ") when the flight has no solution.
    bool ElevationAngle(platform::Vector3 from, platform::Vector3 to, float velocity, float gravity,
                        float& angle) const;

    std::vector<platform::Vector3> linePositions = std::vector<platform::Vector3>(10);
};

}  // namespace tavik
