#pragma once

#include "framework/animation/ClipdeckPlayData.h"
#include "framework/character/RodiDisableReceiverDataSet.h"
#include "framework/character/RodiMovementDataSet.h"
#include "framework/events/EventSignalContainer.h"
#include "framework/mains/datasets/MBDataSet.h"
#include "framework/variables/EngineKeys.h"
#include "game/abilities/GeneralDataManifest.h"
#include "game/abilities/TargetedRoutineAbilityState.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Ref.h"
#include "platform/math/Vector3.h"
#include "platform/objects/Cloneable.h"
#include "platform/objects/Template.h"
#include "platform/routines/Routine.h"

namespace platform {
class AnimationDeck;
}

namespace qv {

class CharacterDataSet;

struct StabAbilityDataSetAuthored {
    // Not read by the melee abilities.
    float _magnitude = 1.0f;
    platform::Ref<platform::Template> _bloodParticlePrefab;
    varnel::ClipdeckPlayData _abilityAnimPlay;
    platform::Ref<platform::AudioSource> _audioSource;
    platform::Ref<platform::AudioClip> _clip;
};

// The one strike of a stab or katana: its animation, sound and blood.
class StabAbilityDataSet : public varnel::MBDataSet<StabAbilityDataSet>, public StabAbilityDataSetAuthored {
  public:
    StabAbilityDataSet() = default;
    StabAbilityDataSet(const StabAbilityDataSet& o) : MBDataSet(o), StabAbilityDataSetAuthored(o) {}

    float Magnitude() const { return _magnitude; }
    platform::Template* BloodParticlePrefab() const { return _bloodParticlePrefab.Get(); }
    varnel::ClipdeckPlayData& AbilityAnimPlay() { return _abilityAnimPlay; }
    platform::AudioSource* AudioSource() const { return _audioSource.Get(); }
    platform::AudioClip* Clip() const { return _clip.Get(); }
};

struct PunchAbilityDataSetAuthored {
    float _punchForce = 4.0f;
    // Not read by the melee abilities.
    float _magnitude = 1.0f;
    varnel::ClipdeckPlayData _abilityAnimPlay;
    varnel::ClipdeckPlayData _abilityAnimPlay2;
    platform::Ref<platform::AudioSource> _audioSource;
    platform::Ref<platform::AudioClip> _launchClip;
    platform::Ref<platform::AudioClip> _launchClip2;
    float _punchFrequency = 5.0f;
    platform::Ref<platform::Template> _punchPrefab;
};

// The two strikes of a punch or dance.
class PunchAbilityDataSet : public varnel::MBDataSet<PunchAbilityDataSet>,
                            public PunchAbilityDataSetAuthored {
  public:
    PunchAbilityDataSet() = default;
    PunchAbilityDataSet(const PunchAbilityDataSet& o) : MBDataSet(o), PunchAbilityDataSetAuthored(o) {}

    float PunchForce() const { return _punchForce; }
    float Magnitude() const { return _magnitude; }
    varnel::ClipdeckPlayData& AbilityAnimPlay() { return _abilityAnimPlay; }
    varnel::ClipdeckPlayData& AbilityAnimPlay2() { return _abilityAnimPlay2; }
    platform::AudioSource* AudioSource() const { return _audioSource.Get(); }
    platform::AudioClip* LaunchClip() const { return _launchClip.Get(); }
    platform::AudioClip* LaunchClip2() const { return _launchClip2.Get(); }
    float SpikeFrequency() const { return _punchFrequency; }
    void SetSpikeFrequency(float value) { _punchFrequency = value; }
    platform::Template* PunchPrefab() const { return _punchPrefab.Get(); }
    void SetPunchPrefab(platform::Template* value) { _punchPrefab = value; }
};

class StabAbilityDataManifest : public GeneralDataManifest<StabAbilityDataManifest, StabAbilityDataSet> {
    QV_MANIFEST_BUILT_APART(StabAbilityDataManifest);
};
class KatanaAbilityDataManifest : public GeneralDataManifest<KatanaAbilityDataManifest, StabAbilityDataSet> {
    QV_MANIFEST_BUILT_APART(KatanaAbilityDataManifest);
};
class PunchAbilityDataManifest : public GeneralDataManifest<PunchAbilityDataManifest, PunchAbilityDataSet> {
    QV_MANIFEST_BUILT_APART(PunchAbilityDataManifest);
};

// Range, cooldown and damage kept for content; the abilities read them from the ability record.
struct MeleeAbilityUserData {
    float AbilityRange = 0.0f;
    float AbilityCooldown = 0.0f;
    float AbilityDamage = 0.0f;
};
class StabAbilityUserDataSet : public varnel::MBDataSet<StabAbilityUserDataSet>,
                               public MeleeAbilityUserData {};
class PunchAbilityUserDataSet : public varnel::MBDataSet<PunchAbilityUserDataSet>,
                                public MeleeAbilityUserData {};

// Marks the stab template.
class StabAbilityPrefab : public platform::Cloneable<StabAbilityPrefab> {};

struct MeleeAbilityStateAuthored {
    platform::Ref<varnel::EventSignalContainer> _feedbackEvent;
};

// What every melee member shares: the user turns to its target every frame while the ability runs,
// and a hit by the player side raises the feedback event.
class MeleeAbilityState : public TargetedRoutineAbilityState, public MeleeAbilityStateAuthored {
  public:
    platform::AnimationDeck* ClipdeckComponent() const;

  protected:
    MeleeAbilityState() = default;
    MeleeAbilityState(const MeleeAbilityState& o)
        : TargetedRoutineAbilityState(o), MeleeAbilityStateAuthored(o) {}

    void BeforeStartAbilityRoutine() override;
    void OnFinishOrCancelAbility() override;
    void ApplyFeedbackRule();
    // Subscribed last when the ability begins, after the data it reads.
    void StartTurning();
    // The target's movement transform, or none.
    static platform::Transform* MoveOf(varnel::IMainBehaviour* target);

    CharacterDataSet* _characterData = nullptr;

  private:
    void OnUpdate();
};

struct StabAbilityStateAuthored {
    // The transform in the target's blackboard the blood is placed at.
    platform::Ref<varnel::TransformCVK> _bloodTarget;
};

// One strike: closes in while the animation plays, and hits in the frame after the animation has
// passed its threshold with the target near enough.
class StabAbilityState : public platform::Cloneable<StabAbilityState, MeleeAbilityState>,
                         public StabAbilityStateAuthored {
  public:
    StabAbilityState() = default;
    StabAbilityState(const StabAbilityState& o) : Cloneable(o), StabAbilityStateAuthored(o) {}

  protected:
    void BeforeStartAbilityRoutine() override;
    platform::Routine AbilityDefinitionRoutine() override;
    virtual double HitTime() const { return 0.18; }

  private:
    StabAbilityDataSet* _stabAbilityData = nullptr;
    // Persists on the pooled template, so consecutive strikes alternate the swap slots.
    bool _isSwap = false;
};

// The stab with an earlier hit.
class KatanaAbilityState : public platform::Cloneable<KatanaAbilityState, StabAbilityState> {
  protected:
    double HitTime() const override { return 0.1; }
};

struct PunchAbilityStateAuthored {
    platform::Ref<platform::Template> _staggerDisablePrefab;
    float _speed = 10.0f;
};

// Two strikes within 0.9 units: the first knocks the target away, the second throws it up and hits.
class PunchAbilityState : public platform::Cloneable<PunchAbilityState, MeleeAbilityState>,
                          public PunchAbilityStateAuthored {
  public:
    PunchAbilityState() = default;
    PunchAbilityState(const PunchAbilityState& o) : Cloneable(o), PunchAbilityStateAuthored(o) {}

  protected:
    void BeforeStartAbilityRoutine() override;
    platform::Routine AbilityDefinitionRoutine() override;
    // The dance plays no second animation and ends in the frame after its second strike.
    virtual bool IsDance() const { return false; }

  private:
    // Moves the user towards the target and answers the distance between them.
    float Approach(platform::Transform& target);

    PunchAbilityDataSet* _punchAbilityData = nullptr;
};

class DanceAbilityState : public platform::Cloneable<DanceAbilityState, PunchAbilityState> {
  protected:
    bool IsDance() const override { return true; }
};

}  // namespace qv
