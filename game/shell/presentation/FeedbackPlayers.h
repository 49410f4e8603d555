/*
 * Declares small components that answer a moment in the game, such as a press, an enable, a state
 * entry or a raised event, with a sound, particles, a timeline or a feedback sequence. Each
 * component inherits its settings from a plain struct. Its copy constructor hands the source to
 * the base and to that struct, so a clone keeps the settings while the component's own runtime
 * fields begin at their defaults. State components act from their enter hooks, and the rest from
 * object callbacks, application callbacks or direct calls.
 */
#pragma once

#include <vector>

#include "framework/events/EventSignalContainer.h"
#include "framework/events/RodiEventField.h"
#include "framework/mains/application/VizizozApplicationBehaviour.h"
#include "framework/states/MonoStateComponent.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Ref.h"
#include "platform/feedback/FeedbackPlayer.h"
#include "platform/objects/Cloneable.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/routines/Routine.h"
#include "platform/timeline/PlayableDirector.h"
#include "platform/ui/PointerEvents.h"
#include "platform/ui/UIComponents.h"

namespace qv {

using ClipRefs = std::vector<platform::Ref<platform::AudioClip>>;

// The clips are independent of each other, so a button can have a click sound and no press sounds.
struct PlaySoundOnClickAuthored {
    platform::Ref<platform::AudioSource> AudioSource;
    platform::Ref<platform::AudioClip> PointerDown;
    platform::Ref<platform::AudioClip> PointerUp;
    platform::Ref<platform::AudioClip> Click;
};

// Sounds a button's presses: down and up quietly, the click at full volume; unset clips stay silent.
class PlaySoundOnClick : public platform::Cloneable<PlaySoundOnClick>,
                         public PlaySoundOnClickAuthored,
                         public platform::IPointerDownHandler,
                         public platform::IPointerUpHandler {
  public:
    PlaySoundOnClick() = default;
    PlaySoundOnClick(const PlaySoundOnClick& o) : Cloneable(o), PlaySoundOnClickAuthored(o) {}

    void Start() override;
    void OnClick();
    void OnPointerDown(const platform::PointerEventData& eventData) override;
    void OnPointerUp(const platform::PointerEventData& eventData) override;
    // The copy constructor takes over the source's refs unchanged, so a clone needs this step
    // before its refs can point at its own objects.
    void RemapRefs(const platform::RefMap& map) override;

  private:
    // The caller chooses the volume, which lets the quiet press sounds and the full click share
    // one path.
    void PlayOnce(const platform::Ref<platform::AudioClip>& clip, float volume);

    // These refs are not settings, so the copy constructor leaves both default-constructed. A
    // clone has to fill them itself before use.
    platform::Ref<platform::AudioSource> AS;
    platform::Ref<platform::Button> _button;
};

struct PlaySoundOnEnableAuthored {
    float _delay = 0.0f;
    ClipRefs _audioClips;
    // An opt-out: with the default of false, enabling the component is enough to start the sound.
    bool DontPlayOnEnable = false;
};

// Plays one of its clips through the sound manager after a delay of game time, each time it is enabled.
class PlaySoundOnEnable : public platform::Cloneable<PlaySoundOnEnable>, public PlaySoundOnEnableAuthored {
  public:
    PlaySoundOnEnable() = default;
    PlaySoundOnEnable(const PlaySoundOnEnable& o) : Cloneable(o), PlaySoundOnEnableAuthored(o) {}

    void OnEnable() override;

  private:
    // A routine can suspend for the delay, so OnEnable does not have to wait for the sound.
    platform::Routine PlayLater();
};

struct PlayAudioClipOnEnterStateAuthored {
    platform::Ref<platform::AudioSource> _audioSource;
    ClipRefs _clips;
    // Works together with _clipPlayed, which remembers that the one permitted entry has been used.
    bool _playOnce = false;
};

// Plays one of its clips on entry; with _playOnce only on the first entry ever.
class PlayAudioClipOnEnterState
    : public platform::Cloneable<PlayAudioClipOnEnterState, varnel::MonoStateComponent>,
      public PlayAudioClipOnEnterStateAuthored {
  public:
    PlayAudioClipOnEnterState() = default;
    PlayAudioClipOnEnterState(const PlayAudioClipOnEnterState& o)
        : Cloneable(o), PlayAudioClipOnEnterStateAuthored(o) {}

    void RemapRefs(const platform::RefMap& map) override;

  protected:
    void OnBBMainEnter() override;

  private:
    // Belongs to this instance and is not copied: a clone of a state that has already played
    // starts at false and may play once itself.
    bool _clipPlayed = false;
};

struct PlayParticleOnEnterAuthored {
    platform::Ref<platform::ParticleSystem> _particle;
};

// Hangs on OnBBMainEnter, as the audio state does, while PlayTimeLineOnEnter overrides
// OnActorEnter. The two hooks are separate virtuals, so an override must keep the one its
// component is meant to answer.
class PlayParticleOnEnter : public platform::Cloneable<PlayParticleOnEnter, varnel::MonoStateComponent>,
                            public PlayParticleOnEnterAuthored {
  public:
    PlayParticleOnEnter() = default;
    PlayParticleOnEnter(const PlayParticleOnEnter& o) : Cloneable(o), PlayParticleOnEnterAuthored(o) {}

  protected:
    void OnBBMainEnter() override;
};

struct PlayRandomBarkAuthored {
    // At least two clips.
    ClipRefs Clips;
    platform::Ref<platform::AudioSource> AudioSource;
};

// Overrides no lifecycle callback here, so it stays silent until PlayBark is called.
class PlayRandomBark : public platform::Cloneable<PlayRandomBark>, public PlayRandomBarkAuthored {
  public:
    PlayRandomBark() = default;
    PlayRandomBark(const PlayRandomBark& o) : Cloneable(o), PlayRandomBarkAuthored(o) {}

    // Clip 0 or clip 1, each half the time.
    void PlayBark();
};

struct PlayTimeLineOnEnterAuthored {
    platform::Ref<platform::PlayableDirector> _director;
};

class PlayTimeLineOnEnter : public platform::Cloneable<PlayTimeLineOnEnter, varnel::MonoStateComponent>,
                            public PlayTimeLineOnEnterAuthored {
  public:
    PlayTimeLineOnEnter() = default;
    PlayTimeLineOnEnter(const PlayTimeLineOnEnter& o) : Cloneable(o), PlayTimeLineOnEnterAuthored(o) {}

  protected:
    void OnActorEnter() override;
};

struct QVOnEventPlayParticleAuthored {
    // The payload is the main that the raise is about. It supplies the position, so one component
    // can serve many mains.
    varnel::RodiEventField<varnel::IMainBehaviour*> _event;
    platform::Ref<platform::ParticleSystem> _particleSystem;
};

// While running, plays its particles a unit above the main that each raise of its keyed event names.
class QVOnEventPlayParticle : public platform::Cloneable<QVOnEventPlayParticle, varnel::MonoStateComponent>,
                              public QVOnEventPlayParticleAuthored {
  public:
    QVOnEventPlayParticle() = default;
    QVOnEventPlayParticle(const QVOnEventPlayParticle& o) : Cloneable(o), QVOnEventPlayParticleAuthored(o) {}

    void OnEvent(varnel::IMainBehaviour* main);

  protected:
    // Enter and exit bound the time in which the event is heard. What enter registers, exit has to
    // undo, or raises would still reach a state that has stopped.
    void OnBBMainEnter() override;
    void OnBBMainExit() override;
};

using FeedbackRef = platform::Ref<platform::FeedbackPlayer>;
using SignalRef = platform::Ref<varnel::EventSignalContainer>;

// Eleven signals come in, eight for abilities plus alarm, camera shake and electrocution, but
// there are five players, so some signals have to share a player.
struct QVFeedbacksHandlerAuthored {
    FeedbackRef Alarm;
    FeedbackRef HitHeavy;
    FeedbackRef HitNormal;
    FeedbackRef Electrocute;
    FeedbackRef CameraShake;
    // Unlike the signals below it, this one goes out: the handler raises it on a hit.
    SignalRef _enemyHurtHapticEvent;
    SignalRef _freezeAbilityFeedback;
    SignalRef _stabAbilityFeedback;
    SignalRef _punchAbilityFeedback;
    SignalRef _tentacleAbilityFeedback;
    SignalRef _katanaAbilityFeedback;
    SignalRef _spikeAbilityFeedback;
    SignalRef _grenadeAbilityFeedback;
    SignalRef _arrowAbilityFeedback;
    SignalRef _alarmFeedback;
    SignalRef _cameraShakeFeedback;
    SignalRef _electrocuteFeedback;
};

// The game's feedback switchboard: each ability hit, alarm, camera shake and electrocution plays
// one feedback sequence (hits also raise the hurt-enemy haptic), and the end of a game mode stops
// them all.
class QVFeedbacksHandler
    : public platform::Cloneable<QVFeedbacksHandler, varnel::VizizozApplicationBehaviour>,
      public QVFeedbacksHandlerAuthored {
  public:
    static constexpr const char* kElectrocuteLine = "electrocute feedback";

    QVFeedbacksHandler() = default;
    QVFeedbacksHandler(const QVFeedbacksHandler& o) : Cloneable(o), QVFeedbacksHandlerAuthored(o) {}

    void OnGameModeEnded();

  protected:
    void OnStart() override;
    void OnValidDestroy() override;

  private:
    // True and false must cover the same signals. One that is added but not removed could still
    // call a handler that has been destroyed.
    void Listen(bool add);
    void Route(size_t index);
};

}  // namespace qv
