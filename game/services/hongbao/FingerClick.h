#pragma once

#include "platform/core/Ref.h"
#include "platform/core/RefMap.h"
#include "platform/math/Vector2.h"
#include "platform/objects/Cloneable.h"
#include "platform/objects/Transform.h"

namespace qv::HongbaoStarter {

struct FingerClickAuthored {
    platform::Ref<platform::Transform> fingerPoint;
    // The two poses, in local position and scale.
    platform::Vector2 point0;
    platform::Vector2 point1;
    platform::Vector2 scale0 = platform::Vector2::one;
    platform::Vector2 scale1 = platform::Vector2::one;
    // Seconds a stroke takes.
    float clickSpeed = 0.5f;
};

// A pointing finger that taps between two poses in real time.
class FingerClick : public platform::Cloneable<FingerClick>, public FingerClickAuthored {
  public:
    FingerClick() = default;
    FingerClick(const FingerClick& o) : Cloneable(o), FingerClickAuthored(o) {}

    // Towards the second pose while false.
    bool DirClick() const { return dirClick; }

    void Start() override;
    void Update() override;
    void RemapRefs(const platform::RefMap& map) override;

  private:
    bool dirClick = false;
    float duration = 0.0f;
    float deltaDist = 0.0f;
    float deltaScale = 0.0f;
};

}  // namespace qv::HongbaoStarter
