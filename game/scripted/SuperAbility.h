#pragma once

#include <vector>

#include "platform/core/Ref.h"
#include "platform/core/RefMap.h"
#include "platform/objects/Cloneable.h"
#include "platform/objects/SceneObject.h"
#include "platform/objects/Template.h"
#include "platform/objects/Transform.h"
#include "platform/routines/Routine.h"

namespace qv {

class Enemy;
class EnemyAbilitiesPivotHolder;

struct SuperAbilityAuthored {
    // Kept for content; the super ability has no steps yet.
    std::vector<platform::Ref<platform::SceneObject>> enemies;
};

// The host's super ability; the first one created is the scene's.
class SuperAbility final : public platform::Cloneable<SuperAbility>, public SuperAbilityAuthored {
  public:
    static constexpr const char* kNoSuperAbility = "There is no super ability in the scene to start";

    SuperAbility() = default;
    SuperAbility(const SuperAbility& o) : Cloneable(o), SuperAbilityAuthored(o) {}

    static SuperAbility* instance();

    void Awake() override;
    void DoSuperAbility() { StartRoutine(SuperAbilityCo()); }
    platform::Routine SuperAbilityCo() { co_return; }
};

// The button that starts the scene's super ability.
class SuperAbilityButton final : public platform::Cloneable<SuperAbilityButton> {
  public:
    // Without a super ability in the scene it warns once per press and does nothing.
    void Penetrate();
};

struct SquidBossLaserAbilityAuthored {
    platform::Ref<Enemy> _enemySc;
    platform::Ref<EnemyAbilitiesPivotHolder> _pivotSc;
    platform::Ref<platform::SceneObject> targetToHit;
    int layer_mask = 0;
    platform::Ref<platform::Transform> LaserBeamLeftPivot;
    platform::Ref<platform::Transform> LaserBeamRightPivot;
    platform::Ref<platform::Template> LaserPrefab;
    bool _canLaser = false;
    int LaserRange = 0;
    float LaserCD = 0.0f;
    int LaserDamage = 0;
    platform::Ref<platform::Transform> targetToLaser;
    platform::Ref<platform::Transform> LaserRayPivot;
    int layer_maskBonus = 0;
    std::vector<platform::Ref<platform::SceneObject>> _playerTargetsInRange;
};

// A boss laser's data; only its turns towards a target act, the shot has no steps yet.
class SquidBossLaserAbility final : public platform::Cloneable<SquidBossLaserAbility>,
                                    public SquidBossLaserAbilityAuthored {
  public:
    SquidBossLaserAbility() = default;
    SquidBossLaserAbility(const SquidBossLaserAbility& o) : Cloneable(o), SquidBossLaserAbilityAuthored(o) {}

    void RotateToTargetDir();
    void RotateToTargetDirP(const platform::Transform& target);
    platform::Routine ShootLazer() { co_return; }
    void RemapRefs(const platform::RefMap& map) override;
};

}  // namespace qv
