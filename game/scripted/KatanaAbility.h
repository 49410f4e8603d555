#pragma once

#include "platform/core/Ref.h"
#include "platform/core/RefMap.h"
#include "platform/math/Vector3.h"
#include "platform/objects/Cloneable.h"
#include "platform/objects/SceneObject.h"
#include "platform/objects/Template.h"
#include "platform/routines/Routine.h"

namespace qv {

class Abilities;
class Enemy;

struct KatanaAbilityAuthored {
    // Kept for content; a strike deals 1 and needs no template.
    platform::Ref<platform::Template> KatanaPrefab;
    float KatanaRange = 0.0f;
    float KatanaCD = 0.0f;
    float KatanaDamage = 0.0f;
    platform::Ref<Abilities> _abilitiesSc;
    // Layers the strike's sight ray tests.
    int LayerMask = 0;
};

// The host's katana strike, switched on by the katana permit; the host flies at the target and slices
// it once within reach.
class KatanaAbility final : public platform::Cloneable<KatanaAbility>, public KatanaAbilityAuthored {
  public:
    static constexpr float kSightLength = 500.0f;
    static constexpr float kStrikeReach = 1.3f;

    KatanaAbility() = default;
    KatanaAbility(const KatanaAbility& o) : Cloneable(o), KatanaAbilityAuthored(o) {}

    void OnEnable() override { KatanaPermit(); }
    void RemapRefs(const platform::RefMap& map) override;

    void KatanaPermit();
    void SearchForEnemies(platform::SceneObject* target_);
    platform::Routine Katana();
    platform::Routine KatanaCDCo();
    void RotateToTargetDir();
    // Pushes every body within 2 of `position` away from it.
    void AddExplosion(float power, platform::Vector3 position);

    bool _canHit = false;
    bool _canCastSpell = false;
    platform::Ref<platform::SceneObject> _target;
    platform::Ref<Enemy> _hostEnemySc;
    platform::Ref<Enemy> targetToHitSc;
};

// A developer control: the key B grants the katana to the current host, only where the developer
// panel is on (development builds and the editor).
class PermitKatana final : public platform::Cloneable<PermitKatana> {
  public:
    void Update() override;
};

}  // namespace qv
