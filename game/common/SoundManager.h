/*
 * Keeps one reachable sound player whose effects go through a single audio source. Callers get it
 * from i(), which may be null, and pass PlaySFX a clip and a volume. The clip references are
 * authored data, kept apart from the behaviour in a base struct of their own.
 */
#pragma once

#include "platform/audio/AudioSource.h"
#include "platform/core/Ref.h"
#include "platform/objects/Behaviour.h"
#include "platform/objects/Cloneable.h"

namespace qv {

// The copy constructor of SoundManager carries these fields over as one base; a field declared in
// the class itself would need copying there by hand.
struct SoundManagerAuthored {
    platform::Ref<platform::AudioSource> MusicAS;
    // Without this source both play methods return without a sound.
    platform::Ref<platform::AudioSource> sfxAS;
    platform::Ref<platform::AudioClip> punchSound1;
    platform::Ref<platform::AudioClip> punchSound2;
    platform::Ref<platform::AudioClip> gunSound;
    platform::Ref<platform::AudioClip> freezeSound;
    platform::Ref<platform::AudioClip> freezeBreakSound;
    platform::Ref<platform::AudioClip> stabSound;
    platform::Ref<platform::AudioClip> rifleSound;
    platform::Ref<platform::AudioClip> killHostSound;
    platform::Ref<platform::AudioClip> inhaleEnemySound;
    platform::Ref<platform::AudioClip> coinPickUpSound;
    platform::Ref<platform::AudioClip> coinToCornerSound;
    platform::Ref<platform::AudioClip> TentacleHitSound;
    platform::Ref<platform::AudioClip> TentacleHitSound2;
    platform::Ref<platform::AudioClip> TentacleWhoosh;
    platform::Ref<platform::AudioClip> FireThrowerLoopSound;
    platform::Ref<platform::AudioClip> GrenadeBeepingSound;
    platform::Ref<platform::AudioClip> GrenadeLaunchSound;
    platform::Ref<platform::AudioClip> GrenadeExpSound;
    platform::Ref<platform::AudioClip> SpikeSound;
    platform::Ref<platform::AudioClip> ArrowHitSound;
    platform::Ref<platform::AudioClip> ArrowThrowSound;
    platform::Ref<platform::AudioClip> SquidBossLaserSound;
    platform::Ref<platform::AudioClip> ErrorSound;
    platform::Ref<platform::AudioClip> SliceSound;
};

// The scene's sound-effect player and the game's table of effect clips.
class SoundManager : public platform::Cloneable<SoundManager, platform::Behaviour>,
                     public SoundManagerAuthored {
  public:
    SoundManager() = default;
    SoundManager(const SoundManager& o) : Cloneable(o), SoundManagerAuthored(o) {}

    // The instance in use: the first created while none is alive; none once its object is gone.
    static SoundManager* i();

    void PlaySFX(platform::AudioClip* clip, float volume);
    // Sets the loop clip on the source itself and then plays it, where PlaySFX hands its clip to a
    // one-shot call.
    void StartFireThrowerSound();

    // Claims the shared slot only while it holds no live instance; a further one stays
    // unregistered.
    void Awake() override;
};

}  // namespace qv
