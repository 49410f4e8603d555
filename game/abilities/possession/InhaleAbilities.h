#pragma once

#include <vector>

#include "framework/character/RodiGeneralAbilityDataSet.h"
#include "framework/character/RodiMovementDataSet.h"
#include "framework/events/EventSignalContainer.h"
#include "framework/mains/datasets/MBDataSet.h"
#include "framework/mains/datasets/MBDataSetManifest.h"
#include "framework/variables/EngineKeys.h"
#include "framework/variables/GenericKey.h"
#include "game/abilities/TargetedRoutineAbilityState.h"
#include "game/agents/AgentConditionData.h"
#include "game/agents/CharacterDataSet.h"
#include "game/agents/QVPlayerDataSet.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/InterfaceRef.h"
#include "platform/core/Ref.h"
#include "platform/objects/Cloneable.h"
#include "platform/objects/SceneObject.h"
#include "platform/objects/Template.h"
#include "platform/objects/Transform.h"
#include "platform/routines/Routine.h"

namespace qv {

struct InhaleAbilityDataSetAuthored {
    // Placed at the target's middle spine when the flight starts.
    platform::Ref<platform::Template> _inhaleFX;
    platform::Ref<platform::AudioSource> _audioSource;
    platform::Ref<platform::AudioClip> _inhaleSound;
    // Not played by these abilities.
    platform::Ref<platform::AudioClip> _explosionSound;
};

// The effect and sounds of the abilities that take a body.
class InhaleAbilityDataSet : public varnel::MBDataSet<InhaleAbilityDataSet>,
                             public InhaleAbilityDataSetAuthored {
  public:
    InhaleAbilityDataSet() = default;
    InhaleAbilityDataSet(const InhaleAbilityDataSet& o) : MBDataSet(o), InhaleAbilityDataSetAuthored(o) {}

    platform::Template* InhaleFX() const { return _inhaleFX.Get(); }
    platform::AudioSource* AudioSource() const { return _audioSource.Get(); }
    platform::AudioClip* InhaleSound() const { return _inhaleSound.Get(); }
    platform::AudioClip* ExplosionSound() const { return _explosionSound.Get(); }
};

struct InhaleAbilityDataManifestAuthored {
    varnel::RodiGeneralAbilityDataSet _generalData;
    InhaleAbilityDataSet _inhaleData;
};

class InhaleAbilityDataManifest
    : public platform::Cloneable<InhaleAbilityDataManifest, varnel::MBDataSetManifest>,
      public InhaleAbilityDataManifestAuthored {
  public:
    InhaleAbilityDataManifest() = default;
    InhaleAbilityDataManifest(const InhaleAbilityDataManifest& o)
        : Cloneable(o), InhaleAbilityDataManifestAuthored(o) {}
    void OnInstallManifestData(varnel::IMainBehaviour& main) override {
        InstallData(main, _generalData);
        InstallData(main, _inhaleData);
    }
};

namespace detail {

struct BodyTakingAbilityAuthored {
    // The middle-spine bone, in the target's blackboard.
    platform::Ref<varnel::TransformCVK> _middleSpineTargetCVK;
};

// What the inhale and the switch share: the flight of the creature and its particle body into a
// target's spine, and the taking of the target as the player's host.
class BodyTakingAbilityState : public TargetedRoutineAbilityState, public BodyTakingAbilityAuthored {
  protected:
    BodyTakingAbilityState() = default;
    BodyTakingAbilityState(const BodyTakingAbilityState& o)
        : TargetedRoutineAbilityState(o), BodyTakingAbilityAuthored(o) {}

    void FetchUserData();
    platform::Transform* Spine() const;
    platform::Transform* BlobTransform() const;
    platform::SceneObject* BlobObject() const;
    void SaveBlobGravity();
    // Moves the user and the particle body one exponential step towards the spine.
    void ApproachStep(platform::Vector3 spine, float rate);
    float DistanceToSpine(platform::Vector3 spine) const;
    void RetrieveInhaleFX(platform::Vector3 at);
    void PlayInhaleSound();
    void OccupyLockedTarget();
    void OnFinishOrCancelAbility() override;

    CharacterDataSet* _characterData = nullptr;
    InhaleAbilityDataSet* _inhaleData = nullptr;
    QVPlayerDataSet* _playerCharacterData = nullptr;
    varnel::RodiMovementDataSet* _movementData = nullptr;
    platform::InterfaceRef<varnel::IMainBehaviour> _lockedInTarget;
    float _blobParticleGravityStore = 0.0f;
};

}  // namespace detail

// Outside any host: the creature flies into the target's spine, marks it occupied and rides it.
class InhaleAbilityState : public platform::Cloneable<InhaleAbilityState, detail::BodyTakingAbilityState> {
  protected:
    void BeforeStartAbilityRoutine() override;
    platform::Routine AbilityDefinitionRoutine() override;
};

struct SwitchHostAbilityStateAuthored {
    // The player's kill-host request.
    platform::Ref<varnel::EventSignalContainer> KillHostRequestEvent;
};

// Inside a host: the present host is killed, and the creature flies into the new one.
class SwitchHostAbilityState
    : public platform::Cloneable<SwitchHostAbilityState, detail::BodyTakingAbilityState>,
      public SwitchHostAbilityStateAuthored {
  public:
    SwitchHostAbilityState() = default;
    SwitchHostAbilityState(const SwitchHostAbilityState& o)
        : Cloneable(o), SwitchHostAbilityStateAuthored(o) {}

  protected:
    void BeforeStartAbilityRoutine() override;
    platform::Routine AbilityDefinitionRoutine() override;
};

struct ThrowOccupyAbilityStateAuthored {
    // Not read by the ability.
    std::vector<platform::Ref<varnel::GenericKey>> _removedTagsOnOccupy;
    platform::Ref<varnel::TransformCVK> _middleSpineTargetCVK;
};

// A blob flies into the target: a living one joins the player's followers, a prop is occupied.
class ThrowOccupyAbilityState
    : public platform::Cloneable<ThrowOccupyAbilityState, TargetedRoutineAbilityState>,
      public ThrowOccupyAbilityStateAuthored {
  public:
    ThrowOccupyAbilityState() = default;
    ThrowOccupyAbilityState(const ThrowOccupyAbilityState& o)
        : Cloneable(o), ThrowOccupyAbilityStateAuthored(o) {}

    platform::SceneObject* Blob() const { return _blob.Get(); }

  protected:
    void BeforeStartAbilityRoutine() override;
    platform::Routine AbilityDefinitionRoutine() override;
    // A blob still flying goes back to its pool.
    void OnFinishOrCancelAbility() override;

  private:
    void ReturnBlob();

    CharacterDataSet* _agentReferenceData = nullptr;
    InhaleAbilityDataSet* _inhaleData = nullptr;
    QVPlayerDataSet* _playerCharacterData = nullptr;
    platform::InterfaceRef<varnel::IMainBehaviour> _lockedInTarget;
    platform::Ref<platform::SceneObject> _blob;
};

}  // namespace qv
