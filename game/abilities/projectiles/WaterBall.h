#pragma once

#include "platform/core/Ref.h"
#include "platform/core/RefMap.h"
#include "platform/math/AnimationCurve.h"
#include "platform/math/Vector3.h"
#include "platform/objects/Cloneable.h"
#include "platform/objects/Template.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/routines/Routine.h"

namespace qv {

struct WaterBallAuthored {
    platform::Ref<platform::ParticleSystem> _waterBallParticleSystem;
    // Progress of the throw to the share of the way covered.
    platform::AnimationCurve _speedCurve;
    // Progress per second.
    float _speed = 0.0f;
    platform::Ref<platform::Template> _splashPrefab;
    platform::Ref<platform::Template> _spillPrefab;
};

// A thrown water ball: flies to a point along its speed curve, splashes there (and spills when it
// came in at a slant) and is gone half a second later.
class WaterBall final : public platform::Cloneable<WaterBall>, public WaterBallAuthored {
  public:
    WaterBall() = default;
    WaterBall(const WaterBall& o) : Cloneable(o), WaterBallAuthored(o) {}

    // Stops any throw under way and throws toward the point.
    void Throw(platform::Vector3 target);
    void RemapRefs(const platform::RefMap& map) override;

  private:
    platform::Routine ThrowRoutine(platform::Vector3 target);
};

}  // namespace qv
