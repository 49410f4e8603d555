/*
 * Plays sounds, particles, timelines and feedbacks in answer to clicks, enabling, state entries
 * and game events. An unset audio source, particle system or director leads to silence, not to an
 * error. The feedback handler works from one table: Listen subscribes to each row's event, and
 * Route takes the row's index to play its feedback and, where due, log a line or raise the haptic.
 */
#include "game/shell/presentation/FeedbackPlayers.h"

#include "game/common/GameModeProviders.h"
#include "game/common/SoundManager.h"
#include "platform/core/Log.h"
#include "platform/core/RefMap.h"
#include "platform/math/Random.h"
#include "platform/objects/Time.h"
#include "platform/objects/Transform.h"

namespace qv {

namespace {

platform::AudioClip* RandomClip(const ClipRefs& clips) {
    if (clips.empty()) return nullptr;
    // The range's upper end has to be exclusive: three clips give index 0, 1 or 2.
    return clips[static_cast<size_t>(platform::Random::Range(0, static_cast<int32_t>(clips.size())))].Get();
}

// What each listened event plays, and whether it is an ability hit that also raises the haptic.
struct FeedbackRoute {
    // Pointers to members let one constant table serve every handler; each handler resolves them
    // against itself.
    SignalRef QVFeedbacksHandlerAuthored::*event;
    FeedbackRef QVFeedbacksHandlerAuthored::*feedback;
    bool haptic;
};

using A = QVFeedbacksHandlerAuthored;
// A row's position is its identity: it is part of the registered action and is what Route
// receives.
constexpr FeedbackRoute kRoutes[] = {
    {&A::_freezeAbilityFeedback, &A::HitNormal, true},
    {&A::_stabAbilityFeedback, &A::HitNormal, true},
    {&A::_punchAbilityFeedback, &A::HitHeavy, true},
    {&A::_tentacleAbilityFeedback, &A::HitNormal, true},
    {&A::_katanaAbilityFeedback, &A::HitNormal, true},
    {&A::_spikeAbilityFeedback, &A::HitHeavy, true},
    {&A::_grenadeAbilityFeedback, &A::HitHeavy, true},
    {&A::_arrowAbilityFeedback, &A::HitNormal, true},
    {&A::_alarmFeedback, &A::Alarm, false},
    {&A::_cameraShakeFeedback, &A::CameraShake, false},
    {&A::_electrocuteFeedback, &A::Electrocute, false},
};
// Position of the electrocute row, counted from 0 after eight abilities, the alarm and the camera
// shake. It must follow any row added or moved ahead of it.
constexpr size_t kElectrocute = 10;

}  // namespace

// --- PlaySoundOnClick

void PlaySoundOnClick::Start() {
    // An authored source wins; otherwise the one on the same object is used, if there is one.
    AS = AudioSource ? AudioSource
                     : platform::Ref<platform::AudioSource>(GetComponent<platform::AudioSource>());
    _button = GetComponent<platform::Button>();
    if (_button) _button->onClick().Add<&PlaySoundOnClick::OnClick>(*this);
}

void PlaySoundOnClick::PlayOnce(const platform::Ref<platform::AudioClip>& clip, float volume) {
    if (clip && AS) AS->PlayOneShot(clip.Get(), volume);
}

void PlaySoundOnClick::OnClick() { PlayOnce(Click, 1.0f); }

void PlaySoundOnClick::OnPointerDown(const platform::PointerEventData& eventData) {
    (void)eventData;
    PlayOnce(PointerDown, 0.15f);
}

void PlaySoundOnClick::OnPointerUp(const platform::PointerEventData& eventData) {
    (void)eventData;
    PlayOnce(PointerUp, 0.15f);
}

// --- PlaySoundOnEnable

void PlaySoundOnEnable::OnEnable() {
    if (!DontPlayOnEnable) StartRoutine(PlayLater());
}

platform::Routine PlaySoundOnEnable::PlayLater() {
    // The delay is tested once per frame, so it ends on a frame: 0.25 s at 0.1 s per frame plays
    // after 0.3 s. A delay of zero plays without waiting.
    const float start = platform::Time::Time();
    while (platform::Time::Time() - start < _delay) co_await platform::NextFrame();
    if (SoundManager* sounds = SoundManager::i()) sounds->PlaySFX(RandomClip(_audioClips), 0.5f);
}

// --- States

void PlayAudioClipOnEnterState::OnBBMainEnter() {
    MonoStateComponent::OnBBMainEnter();
    if (_playOnce && _clipPlayed) return;
    platform::AudioClip* clip = RandomClip(_clips);
    if (_audioSource && clip) _audioSource->PlayOneShot(clip);
    // Set even when there was no clip or source to play, so with _playOnce the first entry uses up
    // the single turn.
    _clipPlayed = true;
}

void PlayParticleOnEnter::OnBBMainEnter() {
    MonoStateComponent::OnBBMainEnter();
    if (_particle) _particle->Play();
}

void PlayRandomBark::PlayBark() {
    if (Clips.size() < 2 || !AudioSource) return;
    // Only the first two clips take part, each about half the time.
    const size_t pick = platform::Random::Value() < 0.5f ? 0 : 1;
    AudioSource->PlayOneShot(Clips[pick].Get());
}

void PlayTimeLineOnEnter::OnActorEnter() {
    MonoStateComponent::OnActorEnter();
    if (!_director) return;
    // Rewinds first, so that each entry plays the timeline from its beginning.
    _director->SetTime(0.0);
    _director->Play();
}

void QVOnEventPlayParticle::OnBBMainEnter() {
    MonoStateComponent::OnBBMainEnter();
    _event.Register(
        Main(),
        platform::Delegate<void(varnel::IMainBehaviour*)>::Bind<&QVOnEventPlayParticle::OnEvent>(*this));
}

void QVOnEventPlayParticle::OnBBMainExit() {
    MonoStateComponent::OnBBMainExit();
    // The delegate is built anew, so it must name the same main, method and object as on entry to
    // match the registration.
    _event.Unregister(
        Main(),
        platform::Delegate<void(varnel::IMainBehaviour*)>::Bind<&QVOnEventPlayParticle::OnEvent>(*this));
}

void QVOnEventPlayParticle::OnEvent(varnel::IMainBehaviour* main) {
    // The effect appears one unit above the main that the event reports, which need not be the
    // main that owns this state.
    if (!_particleSystem || !main || !main->MovementTransform()) return;
    _particleSystem->GetTransform()->SetPosition(main->MovementTransform()->Position() +
                                                 platform::Vector3::up);
    _particleSystem->Play();
}

// --- QVFeedbacksHandler

void QVFeedbacksHandler::OnStart() {
    VizizozApplicationBehaviour::OnStart();
    Listen(true);
}

void QVFeedbacksHandler::OnValidDestroy() {
    VizizozApplicationBehaviour::OnValidDestroy();
    Listen(false);
}

void QVFeedbacksHandler::Listen(bool add) {
    for (size_t i = 0; i < std::size(kRoutes); ++i) {
        const SignalRef& signal = this->*kRoutes[i].event;
        if (!signal) continue;
        // The action is built anew on each call. Its owner and index, the same for adding and
        // removing, are what identify it, so the signal fields must not change in between.
        varnel::EventAction action = varnel::EventAction::FromLambda(this, i, [this, i] { Route(i); });
        if (add) {
            signal->Register(action);
        } else {
            signal->Unregister(action);
        }
    }
    if (add) {
        GameModeEventProvider::onGameModeEnded().Add<&QVFeedbacksHandler::OnGameModeEnded>(*this);
    } else {
        GameModeEventProvider::onGameModeEnded().Remove<&QVFeedbacksHandler::OnGameModeEnded>(*this);
    }
}

void QVFeedbacksHandler::Route(size_t index) {
    const FeedbackRoute& route = kRoutes[index];
    if (const FeedbackRef& feedback = this->*route.feedback) feedback->PlayFeedbacks();
    if (index == kElectrocute) platform::Log::Message(kElectrocuteLine);
    // Does not depend on the feedback above: a row marked haptic raises it even if its feedback is
    // unset.
    if (route.haptic && _enemyHurtHapticEvent) _enemyHurtHapticEvent->Raise();
}

void QVFeedbacksHandler::OnGameModeEnded() {
    // These five are all the feedbacks the table refers to; a route with a new one needs it added
    // here to be stopped as well.
    for (FeedbackRef* feedback : {&Alarm, &HitHeavy, &HitNormal, &Electrocute, &CameraShake})
        if (*feedback) (*feedback)->StopFeedbacks();
}

// A source in the copied hierarchy is the copy's.
void PlaySoundOnClick::RemapRefs(const platform::RefMap& map) {
    Cloneable::RemapRefs(map);
    map.RemapInPlace(AudioSource);
}

void PlayAudioClipOnEnterState::RemapRefs(const platform::RefMap& map) {
    Cloneable::RemapRefs(map);
    map.RemapInPlace(_audioSource);
}

}  // namespace qv
