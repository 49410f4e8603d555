/*
 * Keeps references to the points on an enemy's body where abilities attach. The authored struct
 * carries the references, and the component adds copying and remapping, so a cloned enemy can be
 * pointed at its own body parts.
 */
#pragma once

#include "platform/core/Ref.h"
#include "platform/core/RefMap.h"
#include "platform/objects/Behaviour.h"
#include "platform/objects/Cloneable.h"
#include "platform/objects/Transform.h"

namespace qv {

struct EnemyAbilitiesPivotHolderAuthored {
    platform::Ref<platform::Transform> leftFistPivot;
    platform::Ref<platform::Transform> rightFistPivot;
    platform::Ref<platform::Transform> stabPivot;
    // Where the player creature flies in and where a ragdoll push lands.
    platform::Ref<platform::Transform> middleSpine;
    platform::Ref<platform::Transform> TentaclePivot;
    platform::Ref<platform::Transform> RightHandPivot;
    platform::Ref<platform::Transform> GrenadeLauncherPivot;
    platform::Ref<platform::Transform> SpikeGauntletPivot;
};

// The body points of an enemy where the host abilities attach their effects.
class EnemyAbilitiesPivotHolder final
    : public platform::Cloneable<EnemyAbilitiesPivotHolder, platform::Behaviour>,
      public EnemyAbilitiesPivotHolderAuthored {
  public:
    EnemyAbilitiesPivotHolder() = default;
    // A copy starts with the source's references; RemapRefs then runs them through the map.
    EnemyAbilitiesPivotHolder(const EnemyAbilitiesPivotHolder& o)
        : Cloneable(o), EnemyAbilitiesPivotHolderAuthored(o) {}

    void RemapRefs(const platform::RefMap& map) override {
        Cloneable::RemapRefs(map);
        // The eight pivots are listed by hand. A pivot added to the struct must be added here too,
        // or a clone keeps the reference it copied.
        for (auto* pivot : {&leftFistPivot, &rightFistPivot, &stabPivot, &middleSpine, &TentaclePivot,
                            &RightHandPivot, &GrenadeLauncherPivot, &SpikeGauntletPivot})
            map.RemapInPlace(*pivot);
    }
};

}  // namespace qv
