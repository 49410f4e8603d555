#pragma once

#include "framework/mains/datasets/MBDataSet.h"
#include "platform/animation/TailChain.h"
#include "platform/core/Ref.h"
#include "platform/objects/Transform.h"

namespace qv {

// The tentacle rig mounted on a user: its two tail chains, their heads' rest points and the
// transforms the heads follow. Filled by the equip state; it has no behaviour.
class TentacleAbilityUserDataSet : public varnel::MBDataSet<TentacleAbilityUserDataSet> {
  public:
    platform::Ref<platform::TailChain> TentacleLeftAnimator;
    platform::Ref<platform::TailChain> TentacleRightAnimator;
    platform::Ref<platform::Transform> LeftTentacleFirstPos;
    platform::Ref<platform::Transform> RightTentacleFirstPos;
    platform::Ref<platform::Transform> RightHeadTarget;
    platform::Ref<platform::Transform> LeftHeadTarget;
};

}  // namespace qv
