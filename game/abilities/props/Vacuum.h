/*
 * Declares a vacuum cleaner prop: two data sets, the manifest that installs them, and three state
 * components that deal with suction, sound and the player's occupation of the cleaner. The
 * mechanic state reaches both data sets through getters and keeps detected, confirmed and
 * irreversible victims in separate sets. It also holds an event field that carries a main
 * behaviour, and the audio state has one of the same type beside a handler that takes the victim.
 * Authored settings sit in base structs of their own, so copying a component takes the settings
 * and leaves its run-time members at their initialisers.
 */
#pragma once

#include <vector>

#include "framework/character/RodiNumericAttributeDataSet.h"
#include "framework/detection/contacts/TriggerDetectors.h"
#include "framework/events/RodiEventField.h"
#include "framework/foundation/timing/Timer.h"
#include "framework/mains/datasets/KespDataSetFields.h"
#include "framework/mains/datasets/MBDataSetManifest.h"
#include "framework/mains/relations/KespAddressField.h"
#include "framework/states/MonoStateComponent.h"
#include "framework/variables/GenericKey.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/OrderedSet.h"
#include "platform/core/Ref.h"
#include "platform/math/AnimationCurve.h"
#include "platform/math/Vector2.h"
#include "platform/objects/Cloneable.h"
#include "platform/objects/Template.h"
#include "platform/physics/Collider.h"
#include "platform/rendering/Renderer.h"

namespace qv {

class CharacterDataSet;

// Settings live apart from the data set class, whose copy constructor passes the whole struct on.
// A field added here is therefore copied with no further change, while one added to
// QVVacuumDataSet itself would have to be named in that constructor.
struct QVVacuumDataSetAuthored {
    platform::Ref<varnel::TriggerDetector> _trigger;
    float _vacuumAngle = 50.0f;
    // This distance and the next both start at 10, yet the order required of them is strict, so
    // authored values have to pull them apart: 2 for complete and 5 for irreversible fit under a
    // sphere radius of 8.
    float _irreversibleDistance = 10.0f;
    float _completeVacuumDistance = 10.0f;
    platform::Vector2 _reversibleForceRange;
    float _irreversibleVacuumSpeed = 0.0f;
    platform::Ref<platform::Transform> _vacuumPoint;
};

// The suction's reach. Its distances must grow from the mouth outwards: complete < irreversible <
// the trigger sphere's radius, checked when the data set is initialised.
class QVVacuumDataSet : public varnel::MBDataSet<QVVacuumDataSet>, public QVVacuumDataSetAuthored {
  public:
    QVVacuumDataSet() = default;
    QVVacuumDataSet(const QVVacuumDataSet& o) : MBDataSet(o), QVVacuumDataSetAuthored(o) {}
    varnel::TriggerDetector* Trigger() const { return _trigger.Get(); }
    float VacuumAngle() const { return _vacuumAngle; }
    float IrreversibleDistance() const { return _irreversibleDistance; }
    float CompleteVacuumDistance() const { return _completeVacuumDistance; }
    platform::Vector2 ReversibleForceRange() const { return _reversibleForceRange; }
    float IrreversibleVacuumSpeed() const { return _irreversibleVacuumSpeed; }
    platform::Transform* VacuumPoint() const { return _vacuumPoint.Get(); }
    // The trigger's sphere radius; 0 without a sphere.
    float SphereRadius() const;

  protected:
    void OnInitializeData(varnel::IMainBehaviour* main) override;
};

struct QVVacuumCleanerEffectDataSetAuthored {
    // The index counts within the mesh of _vacuumFillingRenderer, so the two belong together:
    // another mesh may number its blend shapes differently.
    int _fillBlendShapeIndex = 0;
    platform::Vector2 _fillRange;
    platform::Ref<platform::SkinnedMeshRenderer> _vacuumFillingRenderer;
    // Against the [0, 1] scale of SetFillPercentage the default 0.1 is a tenth, so ten such steps
    // span empty to full and further ones meet the clamp.
    float _perVacuumFillIncrease = 0.1f;
    float _fillSpeed = 10.0f;
};

// The bag that fills with each victim.
class QVVacuumCleanerEffectDataSet : public varnel::MBDataSet<QVVacuumCleanerEffectDataSet>,
                                     public QVVacuumCleanerEffectDataSetAuthored {
  public:
    QVVacuumCleanerEffectDataSet() = default;
    QVVacuumCleanerEffectDataSet(const QVVacuumCleanerEffectDataSet& o)
        : MBDataSet(o), QVVacuumCleanerEffectDataSetAuthored(o) {}
    int FillBlendShapeIndex() const { return _fillBlendShapeIndex; }
    platform::Vector2 FillRange() const { return _fillRange; }
    platform::SkinnedMeshRenderer* VacuumFillingRenderer() const { return _vacuumFillingRenderer.Get(); }
    float PerVacuumFillIncrease() const { return _perVacuumFillIncrease; }
    float FillSpeed() const { return _fillSpeed; }
    // The bag's blend shape between empty and full; p is clamped to [0, 1].
    void SetFillPercentage(float p);
};

struct QVVacuumCleanerManifestAuthored {
    varnel::KespDataSetInstaller<QVVacuumDataSet> _vacuumData;
    varnel::KespDataSetInstaller<QVVacuumCleanerEffectDataSet> _vacuumCleanerEffectData;
};

class QVVacuumCleanerManifest
    : public platform::Cloneable<QVVacuumCleanerManifest, varnel::MBDataSetManifest>,
      public QVVacuumCleanerManifestAuthored {
  public:
    QVVacuumCleanerManifest() = default;
    QVVacuumCleanerManifest(const QVVacuumCleanerManifest& o)
        : Cloneable(o), QVVacuumCleanerManifestAuthored(o) {}
    // Puts both data sets on the same main behaviour. A third set needs an installer in the
    // authored struct and a line here; without the line it would be copied with the manifest but
    // not installed by it.
    void OnInstallManifestData(varnel::IMainBehaviour& main) override {
        _vacuumData.InstallField(&main);
        _vacuumCleanerEffectData.InstallField(&main);
    }
};

struct QVVacuumMechanicStateAuthored {
    platform::AnimationCurve _disappearCurve;
    varnel::KespOtherDataSetGetter<CharacterDataSet> _characterDataSet;
    varnel::KespOtherDataSetGetter<varnel::RodiNumericAttributeDataSet> _health;
    platform::Ref<platform::Template> _disablePrefab;
    varnel::KespAddressField _ownerAddress;
    varnel::KespDataSetGetter<QVVacuumDataSet> _vacuumData;
    varnel::KespDataSetGetter<QVVacuumCleanerEffectDataSet> _vacuumEffectData;
    std::vector<platform::Ref<varnel::GenericKey>> _allowedIfAnyExistTags;
    std::vector<platform::Ref<varnel::GenericKey>> _notAnyMustExistsTags;
    varnel::RodiEventField<varnel::IMainBehaviour*> _onVacuumSomething;
};

// Pulls the characters in a cone in front of the cleaner: reversibly, then irreversibly, shrinking
// them on the way, and swallows them at the mouth.
class QVVacuumMechanicState : public platform::Cloneable<QVVacuumMechanicState, varnel::MonoStateComponent>,
                              public QVVacuumMechanicStateAuthored {
  public:
    using MainSet = platform::OrderedSet<varnel::IMainBehaviour*>;

    QVVacuumMechanicState() = default;
    // Names the base and the authored struct and nothing else. The set pointers, cached data sets,
    // timer and fill values of the source are left behind, so two cleaners never share victims
    // through a copy.
    QVVacuumMechanicState(const QVVacuumMechanicState& o) : Cloneable(o), QVVacuumMechanicStateAuthored(o) {}

    float MaxDistance() const;
    // Resolved through the address on each call, not cached, so a caller that needs one consistent
    // owner over several steps should keep the result.
    varnel::IMainBehaviour* Owner() const { return _ownerAddress.GetAddressMain(Main()); }
    // The three set getters return the live set, not a snapshot, and the pointer is null in a
    // state that is new or freshly copied. Const keeps callers from changing the membership, but
    // it can still change under a caller that is iterating.
    const MainSet* Detected() const { return _detected; }
    const MainSet* Confirmed() const { return _confirmed; }
    const MainSet* Irreversible() const { return _irreversible; }
    float DesiredFillValue() const { return _desiredFillValue; }

  protected:
    void OnBBMainEnter() override;
    void OnBBMainExit() override;

  private:
    void OnUpdate();
    void EvaluateConfirmed();
    void ApplyVacuum();
    void UpdateEffects();
    void OnCompletedVacuum(varnel::IMainBehaviour* main);
    // The trigger reports colliders while the sets hold main behaviours, so a collider has to be
    // traced to its main behaviour first. A character with several colliders can cause several
    // calls, yet a set holds it once.
    void OnTriggerEnter(platform::Collider& collider);
    void OnTriggerExit(platform::Collider& collider);
    void ClearDisable(varnel::IMainBehaviour& main);
    void RemoveIrreversible(varnel::IMainBehaviour* main);
    // Static because the answer depends on the character alone and on nothing this state tracks.
    static platform::Rigidbody* Hips(CharacterDataSet* character);
    // Takes the handle by value because the routine outlives the call: a reference could point to
    // a caller's variable that is gone when the next frame comes.
    platform::Routine HideNextFrame(platform::Ref<platform::SceneObject> victim);
    platform::Vector3 CleanerPosition() const;

    varnel::Timer _fillTimer;
    // Both fill values start at 0, also in a copy, so a clone of a partly filled cleaner begins
    // its fill again from 0.
    float _previousFillValue = 0.0f;
    float _desiredFillValue = 0.0f;
    // Raw pointers, which the implicit destructor does not release: whatever is stored here has to
    // be given back explicitly. The elements are plain pointers too, so a main behaviour that goes
    // away must be taken out of every set that holds it.
    MainSet* _detected = nullptr;
    MainSet* _confirmed = nullptr;
    MainSet* _irreversible = nullptr;
    // A separate container beside the _irreversible set. A change to one does not show in the
    // other by itself, so code that uses both has to keep them in step.
    std::vector<varnel::IMainBehaviour*>* _irreversibleList = nullptr;
    platform::Ref<platform::SphereCollider> _sphereCollider;
    QVVacuumDataSet* _vacuum = nullptr;
    QVVacuumCleanerEffectDataSet* _effect = nullptr;
};

struct QVVacuumCleanerMechanicAudioEffectsAuthored {
    varnel::RodiEventField<varnel::IMainBehaviour*> _onVacuumSomething;
    platform::Ref<platform::AudioSource> _audioSource;
    platform::Ref<platform::AudioClip> _vacuumSomethingClip;
};

// One clip for each victim.
class QVVacuumCleanerMechanicAudioEffects
    : public platform::Cloneable<QVVacuumCleanerMechanicAudioEffects, varnel::MonoStateComponent>,
      public QVVacuumCleanerMechanicAudioEffectsAuthored {
  public:
    QVVacuumCleanerMechanicAudioEffects() = default;
    // There are no run-time members here, so base and authored struct together are the whole
    // state.
    QVVacuumCleanerMechanicAudioEffects(const QVVacuumCleanerMechanicAudioEffects& o)
        : Cloneable(o), QVVacuumCleanerMechanicAudioEffectsAuthored(o) {}

  protected:
    void OnBBMainEnter() override;
    void OnBBMainExit() override;

  private:
    void OnVacuumSomething(varnel::IMainBehaviour* victim);
};

struct QVVacuumOccupyOnTriggerAuthored {
    platform::Ref<varnel::TriggerDetector> _detector;
    bool _onlyOccupyOnce = false;
    float _occupyCooldown = 0.0f;
};

// Makes the player, outside any host, occupy the cleaner while it stays in the trigger.
class QVVacuumOccupyOnTrigger
    : public platform::Cloneable<QVVacuumOccupyOnTrigger, varnel::MonoStateComponent>,
      public QVVacuumOccupyOnTriggerAuthored {
  public:
    QVVacuumOccupyOnTrigger() = default;
    QVVacuumOccupyOnTrigger(const QVVacuumOccupyOnTrigger& o)
        : Cloneable(o), QVVacuumOccupyOnTriggerAuthored(o) {}
    // Public, unlike the trigger handlers, so occupation can also be requested from outside the
    // trigger path.
    void PlayerOccupyThis();

  protected:
    void OnBBMainEnter() override;
    void OnBBMainExit() override;

  private:
    void OnUpdate();
    void OnTriggerEnter(platform::Collider& collider);
    // Enter and exit mark moments, not a duration. A stay has to be remembered between them, which
    // is what _playerInRange offers to the update.
    void OnTriggerExit(platform::Collider& collider);
    static bool IsPlayer(platform::Collider& collider);

    // None of these four is copied: a clone starts with no cooldown pending, no occupation and no
    // player in range, whatever the source was doing.
    float _nextOccupyTime = 0.0f;
    bool _occupied = false;
    bool _playerInRange = false;
    bool _notFirstTime = false;
};

}  // namespace qv
