/*
 * Declares the thorn burst and the tentacle lash as targeted routine abilities with the same life:
 * prepare, run a timed routine, clean up on finish or cancel. Authored values sit in base structs
 * that the copy constructors pass on; cached data pointers and progress flags are left out of the
 * copy and filled in before each routine.
 */
#pragma once

#include "game/abilities/MeleeAbilities.h"
#include "game/abilities/TargetedRoutineAbilityState.h"
#include "game/abilities/props/Flytrap.h"
#include "platform/animation/TailChain.h"
#include "platform/core/Ref.h"
#include "platform/objects/Cloneable.h"
#include "platform/objects/Template.h"
#include "platform/tweening/Ease.h"

namespace qv {

class CharacterDataSet;

struct CactusThornAbilityStateAuthored {
    platform::Ref<varnel::TransformCVK> _bloodTarget;
    platform::Ref<varnel::EventSignalContainer> _feedbackEvent;
    platform::Ref<platform::Template> _windEffect;
    platform::Ref<platform::Template> _thornProjectile;
    // Zero or less spawns no thorns, though the animation, sound and wind effect still play.
    int _projectileAmount = 10;
};

// A ring of thorns shot in random headings around the cactus, each flying straight out.
class CactusThornAbilityState
    : public platform::Cloneable<CactusThornAbilityState, TargetedRoutineAbilityState>,
      public CactusThornAbilityStateAuthored {
  public:
    CactusThornAbilityState() = default;
    // A copy takes the authored values only, so its swap flag starts at false whatever its source
    // had reached.
    CactusThornAbilityState(const CactusThornAbilityState& o)
        : Cloneable(o), CactusThornAbilityStateAuthored(o) {}

  protected:
    void BeforeStartAbilityRoutine() override;
    platform::Routine AbilityDefinitionRoutine() override;
    void OnFinishOrCancelAbility() override;

  private:
    // Registered from preparation to finish or cancel, alongside the routine.
    void OnUpdate();

    StabAbilityDataSet* _stabAbilityData = nullptr;
    CharacterDataSet* _characterData = nullptr;
    // Persists on the pooled template, so consecutive casts alternate the swap slots.
    bool _isSwap = false;
};

struct FlytrapBiteAbilityStateAuthored {
    platform::Ref<varnel::TransformCVK> _targetedTransformCVK;
    platform::Ref<varnel::EventSignalContainer> _feedbackEvent;
    platform::Ease _easeType = platform::Ease::Linear;
    platform::Ease easeTypeToIdle = platform::Ease::Linear;
    // Serves both as the length of the outward tween and as the wait before the hit, so the two
    // stay together when it changes.
    float _duration = 0.2f;
    // The same double use for the way back; the last wait begins 0.1 s after the return tween, so
    // it outlasts it.
    float _durationToIdle = 0.2f;
};

// The flytrap's lash at its target and the bite at the end of it.
class FlytrapBiteAbilityState
    : public platform::Cloneable<FlytrapBiteAbilityState, TargetedRoutineAbilityState>,
      public FlytrapBiteAbilityStateAuthored {
  public:
    FlytrapBiteAbilityState() = default;
    FlytrapBiteAbilityState(const FlytrapBiteAbilityState& o)
        : Cloneable(o), FlytrapBiteAbilityStateAuthored(o) {}
    // Completion callback of the return tween; it hands the tip back to OnUpdate.
    void OnTentacleFinished();

  protected:
    void BeforeStartAbilityRoutine() override;
    platform::Routine AbilityDefinitionRoutine() override;
    void OnFinishOrCancelAbility() override;

  private:
    void OnUpdate();

    FlytrapDataSet* _flytrapData = nullptr;
    varnel::RodiMovementDataSet* _movementData = nullptr;
    StabAbilityDataSet* _stabAbilityData = nullptr;
    CharacterDataSet* _characterData = nullptr;
    bool _isSwap = false;
    // The tip's rest point, read anew at each use so that it follows a moving flytrap.
    platform::Ref<platform::Transform> _tentFirstPos;
    // True from the start of the lash until the tip is back or the ability ends.
    bool _tentacleBusy = false;
    platform::Ref<platform::Transform> _tentacleTarget;
    bool _tentacled = false;
    platform::Ref<platform::TailChain> _tailAnim;
};

}  // namespace qv
