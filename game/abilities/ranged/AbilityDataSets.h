/*
 * Holds the authored values of ten abilities in pairs: a plain struct with the fields, and a data
 * set class that inherits it publicly and adds accessors. An ability state fetches its set from
 * its own main by type, as LaserAbilityState does with GetDataSet, then reads clips, templates and
 * settings from it while it runs. Because the fields sit in a base of their own, each copy
 * constructor carries them over with a single base copy. Where a set points at objects inside the
 * ability template, RemapRefs redirects those references, so that two pooled copies do not drive
 * one audio source. The manifest types at the end tie each set to GeneralDataManifest.
 */
#pragma once

#include "framework/animation/ClipdeckPlayData.h"
#include "framework/mains/datasets/MBDataSet.h"
#include "framework/variables/EngineKeys.h"
#include "game/abilities/GeneralDataManifest.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Ref.h"
#include "platform/core/RefMap.h"
#include "platform/objects/SceneObject.h"
#include "platform/objects/Template.h"
#include "platform/objects/Transform.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/rendering/Renderer.h"

// The authored animation, sounds and templates of each ranged or special ability, installed on the
// ability main beside its general ability data. The abilities read them and never write them.
namespace qv {

struct GunAbilityDataSetAuthored {
    varnel::ClipdeckPlayData _abilityAnimPlay;
    // The one reference in this struct that RemapRefs passes through the map; the clip and the two
    // templates keep the same reference in a copy.
    platform::Ref<platform::AudioSource> _audioSource;
    platform::Ref<platform::AudioClip> _clip;
    // This and the muzzle template have no accessor; callers read the public field directly, which
    // the public inheritance below allows.
    platform::Ref<platform::Template> bulletPrefab;
    platform::Ref<platform::Template> muzzlePrefab;
};

class GunAbilityDataSet : public varnel::MBDataSet<GunAbilityDataSet>, public GunAbilityDataSetAuthored {
  public:
    // Has to be spelled out, because declaring the copy constructor suppresses the implicit
    // default one.
    GunAbilityDataSet() = default;
    // Copies the two bases and nothing else. A field added to this class instead of the authored
    // struct would silently start at its default in each copy.
    GunAbilityDataSet(const GunAbilityDataSet& o) : MBDataSet(o), GunAbilityDataSetAuthored(o) {}
    // Returns a mutable reference because AbilitySteps::Play takes the play data by non-const
    // reference.
    varnel::ClipdeckPlayData& AbilityAnimPlay() { return _abilityAnimPlay; }
    platform::AudioSource* AudioSource() const { return _audioSource.Get(); }
    platform::AudioClip* Clip() const { return _clip.Get(); }
    // Parts of the ability template follow the pooled copy.
    void RemapRefs(const platform::RefMap& map) { map.RemapInPlace(_audioSource); }
};

// Mixes two kinds of reference. The audio source, aim line, pivot, particles and bullet are
// objects that must follow the pooled copy; the clips and templates are not remapped. A new field
// of the first kind also needs a line in RemapRefs.
struct SniperAbilityDataSetAuthored {
    varnel::ClipdeckPlayData _abilityAnimPlay;
    platform::Ref<platform::AudioSource> _audioSource;
    platform::Ref<platform::AudioClip> _clip;
    platform::Ref<platform::AudioClip> _chargingClip;
    // The aim line.
    platform::Ref<platform::LineRenderer> _lineRenderer;
    // Zero until authored, as are shootDelay and bulletSpeed; nothing in this class checks or
    // replaces a zero.
    float shootRange = 0.0f;
    // Seconds between shots.
    float shootDelay = 0.0f;
    float bulletSpeed = 0.0f;
    // Remapped per copy; otherwise a copy would read the position of the pivot on the object it
    // was copied from.
    platform::Ref<platform::Transform> bulletPivot;
    platform::Ref<platform::Template> bulletPrefab;
    platform::Ref<platform::Template> weaponPrefab;
    platform::Ref<platform::ParticleSystem> muzzleParticleSy;
    // A scene object that already exists, unlike bulletPrefab, which is a template to make copies
    // from. That is why this one is remapped and the other is not.
    platform::Ref<platform::SceneObject> bullet;
};

class SniperAbilityDataSet : public varnel::MBDataSet<SniperAbilityDataSet>,
                             public SniperAbilityDataSetAuthored {
  public:
    SniperAbilityDataSet() = default;
    SniperAbilityDataSet(const SniperAbilityDataSet& o) : MBDataSet(o), SniperAbilityDataSetAuthored(o) {}
    varnel::ClipdeckPlayData& AbilityAnimPlay() { return _abilityAnimPlay; }
    platform::AudioSource* AudioSource() const { return _audioSource.Get(); }
    platform::AudioClip* Clip() const { return _clip.Get(); }
    platform::AudioClip* ChargingClip() const { return _chargingClip.Get(); }
    platform::LineRenderer* LineRenderer() const { return _lineRenderer.Get(); }
    // Parts of the ability template follow the pooled copy.
    void RemapRefs(const platform::RefMap& map) {
        // One call for each field that points at a live object. If the line renderer were left
        // out, for example, a copy would draw its aim line through the renderer of the object it
        // came from.
        map.RemapInPlace(_audioSource);
        map.RemapInPlace(_lineRenderer);
        map.RemapInPlace(bulletPivot);
        map.RemapInPlace(muzzleParticleSy);
        map.RemapInPlace(bullet);
    }
};

struct ArrowAbilityDataSetAuthored {
    // Stays 1 when nothing is authored. The data set gives it a getter but no setter.
    float _magnitude = 1.0f;
    platform::Ref<platform::Template> _arrowPrefab;
    varnel::ClipdeckPlayData _abilityAnimPlay;
    platform::Ref<platform::AudioSource> _audioSource;
    platform::Ref<platform::AudioClip> _arrowSound;
};

class ArrowAbilityDataSet : public varnel::MBDataSet<ArrowAbilityDataSet>,
                            public ArrowAbilityDataSetAuthored {
  public:
    ArrowAbilityDataSet() = default;
    ArrowAbilityDataSet(const ArrowAbilityDataSet& o) : MBDataSet(o), ArrowAbilityDataSetAuthored(o) {}
    float Magnitude() const { return _magnitude; }
    // May be null when no template is assigned; AbilitySteps::Spawn answers a null template with
    // no object.
    platform::Template* ArrowPrefab() const { return _arrowPrefab.Get(); }
    varnel::ClipdeckPlayData& AbilityAnimPlay() { return _abilityAnimPlay; }
    platform::AudioSource* AudioSource() const { return _audioSource.Get(); }
    platform::AudioClip* ArrowSound() const { return _arrowSound.Get(); }
    // Parts of the ability template follow the pooled copy.
    void RemapRefs(const platform::RefMap& map) { map.RemapInPlace(_audioSource); }
};

struct GrenadeAbilityDataSetAuthored {
    float _magnitude = 1.0f;
    varnel::ClipdeckPlayData _abilityAnimPlay;
    platform::Ref<platform::AudioSource> _audioSource;
    platform::Ref<platform::AudioClip> _launchClip;
    // Starts at 5 and can be changed at run time through SetGrenadeFrequency.
    float _grenadeFrequency = 5.0f;
    platform::Ref<platform::Template> _grenadePrefab;
};

class GrenadeAbilityDataSet : public varnel::MBDataSet<GrenadeAbilityDataSet>,
                              public GrenadeAbilityDataSetAuthored {
  public:
    GrenadeAbilityDataSet() = default;
    GrenadeAbilityDataSet(const GrenadeAbilityDataSet& o) : MBDataSet(o), GrenadeAbilityDataSetAuthored(o) {}
    float Magnitude() const { return _magnitude; }
    varnel::ClipdeckPlayData& AbilityAnimPlay() { return _abilityAnimPlay; }
    platform::AudioSource* AudioSource() const { return _audioSource.Get(); }
    platform::AudioClip* LaunchClip() const { return _launchClip.Get(); }
    float GrenadeFrequency() const { return _grenadeFrequency; }
    // Changes this data set alone, though a copy made from it afterwards starts with the new
    // value, since the whole authored base is copied. The value is stored unchecked, so zero or a
    // negative number is kept as given.
    void SetGrenadeFrequency(float value) { _grenadeFrequency = value; }
    platform::Template* GrenadePrefab() const { return _grenadePrefab.Get(); }
    // Replaces the reference held here, not the template it refers to; objects already spawned
    // from the earlier template are unaffected.
    void SetGrenadePrefab(platform::Template* value) { _grenadePrefab = value; }
    // Parts of the ability template follow the pooled copy.
    void RemapRefs(const platform::RefMap& map) { map.RemapInPlace(_audioSource); }
};

// Laid out like the grenade fields but kept as a separate type, because a main's data sets are
// looked up by type and the two must stay distinguishable.
struct SpikeAbilityDataSetAuthored {
    float _magnitude = 1.0f;
    varnel::ClipdeckPlayData _abilityAnimPlay;
    platform::Ref<platform::AudioSource> _audioSource;
    platform::Ref<platform::AudioClip> _launchClip;
    float _spikeFrequency = 5.0f;
    platform::Ref<platform::Template> _spikePrefab;
};

class SpikeAbilityDataSet : public varnel::MBDataSet<SpikeAbilityDataSet>,
                            public SpikeAbilityDataSetAuthored {
  public:
    SpikeAbilityDataSet() = default;
    SpikeAbilityDataSet(const SpikeAbilityDataSet& o) : MBDataSet(o), SpikeAbilityDataSetAuthored(o) {}
    float Magnitude() const { return _magnitude; }
    varnel::ClipdeckPlayData& AbilityAnimPlay() { return _abilityAnimPlay; }
    platform::AudioSource* AudioSource() const { return _audioSource.Get(); }
    platform::AudioClip* LaunchClip() const { return _launchClip.Get(); }
    float SpikeFrequency() const { return _spikeFrequency; }
    // Unchecked, like the grenade setter: the caller is responsible for passing a usable value.
    void SetSpikeFrequency(float value) { _spikeFrequency = value; }
    platform::Template* SpikePrefab() const { return _spikePrefab.Get(); }
    // Takes effect for callers that ask for SpikePrefab() afterwards; a pointer fetched earlier
    // still refers to the old template.
    void SetSpikePrefab(platform::Template* value) { _spikePrefab = value; }
    // Parts of the ability template follow the pooled copy.
    void RemapRefs(const platform::RefMap& map) { map.RemapInPlace(_audioSource); }
};

struct FreezeAbilityDataSetAuthored {
    float _magnitude = 1.0f;
    platform::Ref<platform::Template> _bulletPrefab;
    varnel::ClipdeckPlayData _abilityAnimPlay;
    platform::Ref<platform::AudioSource> _audioSource;
    platform::Ref<platform::AudioClip> _freezeSound;
    // This sound, ShootSound and IceBreakFX are read as plain fields, while _freezeSound goes
    // through an accessor.
    platform::Ref<platform::AudioClip> IceBreakSound;
    platform::Ref<platform::AudioClip> ShootSound;
    platform::Ref<platform::Template> IceBreakFX;
};

// RemapRefs covers the audio source only, so the bullet and ice-break templates stay common to the
// copies of this set.
class FreezeAbilityDataSet : public varnel::MBDataSet<FreezeAbilityDataSet>,
                             public FreezeAbilityDataSetAuthored {
  public:
    FreezeAbilityDataSet() = default;
    FreezeAbilityDataSet(const FreezeAbilityDataSet& o) : MBDataSet(o), FreezeAbilityDataSetAuthored(o) {}
    float Magnitude() const { return _magnitude; }
    platform::Template* BulletPrefab() const { return _bulletPrefab.Get(); }
    varnel::ClipdeckPlayData& AbilityAnimPlay() { return _abilityAnimPlay; }
    platform::AudioSource* AudioSource() const { return _audioSource.Get(); }
    platform::AudioClip* FreezeSound() const { return _freezeSound.Get(); }
    // Parts of the ability template follow the pooled copy.
    void RemapRefs(const platform::RefMap& map) { map.RemapInPlace(_audioSource); }
};

struct LaserAbilityDataSetAuthored {
    float _magnitude = 1.0f;
    // LaserAbilityState spawns this once per eye. A LaserBeam component on the spawned object is
    // given the target point when there is one.
    platform::Ref<platform::Template> _laserPrefab;
    platform::Ref<platform::AudioSource> _audioSource;
    platform::Ref<platform::AudioClip> _laserSound;
    // The user's eye transforms on its blackboard.
    platform::Ref<varnel::TransformCVK> LeftEyeTransformCVK;
    // Resolved against the user's blackboard when the ability starts. If the key is unset or names
    // nothing there, the right eye stays null and that side has no beam, while the left can still
    // fire.
    platform::Ref<varnel::TransformCVK> RightEyeTransformCVK;
};

// The eye keys need no remapping: a key only names a blackboard entry, so the same key serves each
// copy and each user.
class LaserAbilityDataSet : public varnel::MBDataSet<LaserAbilityDataSet>,
                            public LaserAbilityDataSetAuthored {
  public:
    LaserAbilityDataSet() = default;
    LaserAbilityDataSet(const LaserAbilityDataSet& o) : MBDataSet(o), LaserAbilityDataSetAuthored(o) {}
    float Magnitude() const { return _magnitude; }
    platform::Template* LaserPrefab() const { return _laserPrefab.Get(); }
    platform::AudioSource* AudioSource() const { return _audioSource.Get(); }
    platform::AudioClip* LaserSound() const { return _laserSound.Get(); }
    // Parts of the ability template follow the pooled copy.
    void RemapRefs(const platform::RefMap& map) { map.RemapInPlace(_audioSource); }
};

struct FlameThrowerAbilityDataSetAuthored {
    varnel::ClipdeckPlayData _abilityAnimPlay;
    // The flame state calls Play and Stop on the source itself instead of a one-shot, so that
    // finishing the ability can cut the sound off.
    platform::Ref<platform::AudioSource> _audioSource;
    platform::Ref<platform::AudioClip> _clip;
    // Optional: the flame state checks it for null before playing and again before stopping.
    platform::Ref<platform::ParticleSystem> _flameParticle;
    // The flame inside the template, carrying its damage trigger.
    platform::Ref<platform::SceneObject> FlameThrowerPrefab;
};

class FlameThrowerAbilityDataSet : public varnel::MBDataSet<FlameThrowerAbilityDataSet>,
                                   public FlameThrowerAbilityDataSetAuthored {
  public:
    FlameThrowerAbilityDataSet() = default;
    // FlameThrowerPrefab is copied here still pointing at the original's flame; RemapRefs is what
    // moves it to the copy's own.
    FlameThrowerAbilityDataSet(const FlameThrowerAbilityDataSet& o)
        : MBDataSet(o), FlameThrowerAbilityDataSetAuthored(o) {}
    varnel::ClipdeckPlayData& AbilityAnimPlay() { return _abilityAnimPlay; }
    platform::AudioSource* AudioSource() const { return _audioSource.Get(); }
    platform::AudioClip* Clip() const { return _clip.Get(); }
    platform::ParticleSystem* FlameParticle() const { return _flameParticle.Get(); }
    // Parts of the ability template follow the pooled copy.
    void RemapRefs(const platform::RefMap& map) {
        // The flame state moves, reparents, starts and stops these objects. A copy left pointing
        // at another copy's parts would pull the flame off that copy's user.
        map.RemapInPlace(_audioSource);
        map.RemapInPlace(_flameParticle);
        map.RemapInPlace(FlameThrowerPrefab);
    }
};

struct ExplodeAbilityDataSetAuthored {
    float _magnitude = 1.0f;
    varnel::ClipdeckPlayData _abilityAnimPlay;
    // The explosion main's template.
    platform::Ref<platform::Template> _explosionMainPrefab;
};

// Has no RemapRefs, as its own reference is to a template and not to an object inside the ability.
// Adding an audio source or particle field would call for one.
class ExplodeAbilityDataSet : public varnel::MBDataSet<ExplodeAbilityDataSet>,
                              public ExplodeAbilityDataSetAuthored {
  public:
    ExplodeAbilityDataSet() = default;
    ExplodeAbilityDataSet(const ExplodeAbilityDataSet& o) : MBDataSet(o), ExplodeAbilityDataSetAuthored(o) {}
    float Magnitude() const { return _magnitude; }
    varnel::ClipdeckPlayData& AbilityAnimPlay() { return _abilityAnimPlay; }
    platform::Template* ExplosionMainPrefab() const { return _explosionMainPrefab.Get(); }
    void SetExplosionMainPrefab(platform::Template* value) { _explosionMainPrefab = value; }
};

struct TentacleAbilityDataSetAuthored {
    float _magnitude = 1.0f;
    platform::Ref<platform::Template> _bloodPrefab;
    platform::Ref<platform::AudioSource> _audioSource;
    platform::Ref<platform::AudioClip> _tentacleHitSound;
    // Read directly as a field, like the woosh sound; TentacleHitSound() returns only the first
    // hit sound.
    platform::Ref<platform::AudioClip> TentacleHitSound2;
    platform::Ref<platform::AudioClip> TentacleWooshSound;
};

class TentacleAbilityDataSet : public varnel::MBDataSet<TentacleAbilityDataSet>,
                               public TentacleAbilityDataSetAuthored {
  public:
    TentacleAbilityDataSet() = default;
    TentacleAbilityDataSet(const TentacleAbilityDataSet& o)
        : MBDataSet(o), TentacleAbilityDataSetAuthored(o) {}
    float Magnitude() const { return _magnitude; }
    platform::Template* BloodPrefab() const { return _bloodPrefab.Get(); }
    platform::AudioSource* AudioSource() const { return _audioSource.Get(); }
    platform::AudioClip* TentacleHitSound() const { return _tentacleHitSound.Get(); }
    // Parts of the ability template follow the pooled copy.
    void RemapRefs(const platform::RefMap& map) { map.RemapInPlace(_audioSource); }
};

// Each manifest passes itself and its data set as template arguments, so each is a distinct type
// bound to one set. A new data set needs its own manifest in the same form.
class GunAbilityDataManifest : public GeneralDataManifest<GunAbilityDataManifest, GunAbilityDataSet> {};
class SniperAbilityDataManifest
    : public GeneralDataManifest<SniperAbilityDataManifest, SniperAbilityDataSet> {};
class ArrowAbilityDataManifest : public GeneralDataManifest<ArrowAbilityDataManifest, ArrowAbilityDataSet> {};
class GrenadeAbilityDataManifest
    : public GeneralDataManifest<GrenadeAbilityDataManifest, GrenadeAbilityDataSet> {};
class SpikeAbilityDataManifest : public GeneralDataManifest<SpikeAbilityDataManifest, SpikeAbilityDataSet> {};
class FreezeAbilityDataManifest
    : public GeneralDataManifest<FreezeAbilityDataManifest, FreezeAbilityDataSet> {};
class LaserAbilityDataManifest : public GeneralDataManifest<LaserAbilityDataManifest, LaserAbilityDataSet> {};
class FlameThrowerAbilityDataManifest
    : public GeneralDataManifest<FlameThrowerAbilityDataManifest, FlameThrowerAbilityDataSet> {};
class ExplodeAbilityManifest : public GeneralDataManifest<ExplodeAbilityManifest, ExplodeAbilityDataSet> {};
class TentacleAbilityDataManifest
    : public GeneralDataManifest<TentacleAbilityDataManifest, TentacleAbilityDataSet> {};

}  // namespace qv
