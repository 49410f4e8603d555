/*
 * Carries out effects when the event windows of a played animation open and close, or when the
 * state holding them is left. For each kind of effect, Resolve binds a setup's fields to a
 * blackboard and, where something has to be put back later, records the value found at that
 * moment. StartEffect, EndEffect and ExitEffect then work on those bound fields, so Resolve has to
 * come first. The IK state also follows the animation between the two edges through an update
 * subscription. The particle window state at the end uses no setups and registers with the windows
 * itself.
 */
#include "framework/animation/AnimationWindowStates.h"

#include "framework/foundation/collections/KListExtension.h"
#include "framework/foundation/math/VMath.h"
#include "framework/foundation/math/VectorExtensions.h"
#include "framework/foundation/pools/IGameObjectPoolKeeper.h"
#include "framework/foundation/timing/UpdateBehaviours.h"
#include "framework/mains/MainBehaviour.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/InterfaceCast.h"
#include "platform/core/Log.h"
#include "platform/math/Mathf.h"
#include "platform/objects/SceneObject.h"
#include "platform/particles/ParticleSystem.h"

namespace varnel {

namespace {
// Gives the setups' fields one common set of lookup arguments. The member functions named Resolve
// hide this helper, so their bodies have to call it as varnel::Resolve.
template <class TField>
void Resolve(TField& field, IVariableBlackboard* blackboard) {
    field.Get(blackboard, nullptr, false, false);
}
// A field with no bound variable is skipped in silence, so setups may leave outputs unset.
template <class TField, class TValue>
void Write(TField& field, const TValue& value) {
    if (auto* variable = field.Variable()) variable->SetValue(value);
}
// An unbound field reads as the value-initialised result, such as false for a bool or 0 for an
// int, so callers need no check of their own.
template <class TField>
auto Read(TField& field) {
    auto* variable = field.Variable();
    return variable ? variable->Value() : decltype(variable->Value()){};
}
void PlayOneShot(platform::AudioSource* source, platform::AudioClip* clip) {
    if (source && clip) source->PlayOneShot(clip);
}
// The list is checked first because an empty one offers nothing to pick. A null entry may be
// picked and then plays nothing.
void PlayRandom(platform::AudioSource* source, std::vector<platform::Ref<platform::AudioClip>>& clips) {
    if (!source || clips.empty()) return;
    PlayOneShot(source, KListExtension::GetRandom(clips).Get());
}
}  // namespace

// AddForce

void AnimationWindowEventAddForceState::Resolve(AddForceSetup& setup, IVariableBlackboard* blackboard) {
    varnel::Resolve(setup.Rigidbody, blackboard);
    varnel::Resolve(setup.ForceDirection, blackboard);
    varnel::Resolve(setup.PlayData, blackboard);
}

void AnimationWindowEventAddForceState::BeforeStart() {
    IActor* actor = Actor();
    // An actor that is not a platform object is logged with an empty name.
    auto* named = platform::InterfaceCast<platform::Object>(actor);
    platform::Log::Message("Applying Force! " + (named ? named->Name() : std::string()));
}

void AnimationWindowEventAddForceState::StartEffect(AddForceSetup& setup, AnimationEventWindow&) {
    // The direction is used as it is, without normalising, so its length scales the force too.
    // With direction (1, 0, 0), magnitude 10 and a random addition of 2, the sideways part is (12,
    // 0, 0).
    const float magnitude =
        setup.ForceMagnitude + VectorExtensions::GetRandomFloat(setup.AdditiveForceMagnitudeRange);
    // The upward part always follows the fixed axis (0, 1, 0), whatever the direction. An upward 3
    // with a random 1 adds (0, 4, 0) to the sideways part.
    const float upwards = setup.UpwardsForceMagnitude +
                          VectorExtensions::GetRandomFloat(setup.AdditiveUpwardsForceMagnitudeRange);
    platform::Rigidbody* body = detail::HeldValue(setup.Rigidbody);
    if (!body) return;
    const platform::Vector3 force =
        Read(setup.ForceDirection) * magnitude + platform::Vector3(0, 1, 0) * upwards;
    body->AddForce(force, setup.Mode);
}

// AddToInt

void AnimationWindowEventAddToIntState::Resolve(AddToIntSetup& setup, IVariableBlackboard* blackboard) {
    varnel::Resolve(setup.Modified, blackboard);
    varnel::Resolve(setup.PlayData, blackboard);
}

// Start and end amounts are separate: with 2 and -2, a value of 5 becomes 7 while the window is
// open and 5 again after it.
void AnimationWindowEventAddToIntState::StartEffect(AddToIntSetup& setup, AnimationEventWindow&) {
    if (setup.Modified.Variable()) Write(setup.Modified, Read(setup.Modified) + setup.StartAddedAmount);
}

// Adds to the present value and does not restore an earlier one, so changes made by others during
// the window are kept.
void AnimationWindowEventAddToIntState::EndEffect(AddToIntSetup& setup, AnimationEventWindow&) {
    if (setup.Modified.Variable()) Write(setup.Modified, Read(setup.Modified) + setup.EndAddedAmount);
}

// EventSignal

void AnimationWindowEventEventSignalState::Resolve(EventSignalSetup& setup, IVariableBlackboard* blackboard) {
    // The two signals are direct references in the setup, so only the play data needs a lookup.
    varnel::Resolve(setup.PlayData, blackboard);
}

void AnimationWindowEventEventSignalState::StartEffect(EventSignalSetup& setup, AnimationEventWindow&) {
    // Either signal may be left out, and that edge of the window then stays silent.
    if (EventSignalContainer* signal = setup.StartEvent.Get()) signal->Raise();
}

void AnimationWindowEventEventSignalState::EndEffect(EventSignalSetup& setup, AnimationEventWindow&) {
    if (EventSignalContainer* signal = setup.EndEvent.Get()) signal->Raise();
}

// Flag

void AnimationWindowEventFlagState::Resolve(FlagSetup& setup, IVariableBlackboard* blackboard) {
    varnel::Resolve(setup.BoolField, blackboard);
    varnel::Resolve(setup.PlayData, blackboard);
}

void AnimationWindowEventFlagState::StartEffect(FlagSetup& setup, AnimationEventWindow&) {
    Write(setup.BoolField, true);
}
void AnimationWindowEventFlagState::EndEffect(FlagSetup& setup, AnimationEventWindow&) {
    Write(setup.BoolField, false);
}
void AnimationWindowEventFlagState::ExitEffect(FlagSetup& setup) {
    // Covers an exit in the middle of a window. The option belongs to the state and applies to all
    // its setups; when off, the flag keeps its last value.
    if (_falseOnExit) Write(setup.BoolField, false);
}

// Audio

void AnimationWindowEventPlayAudioRandomPickState::Resolve(PlayAudioRandomPickSetup& setup,
                                                           IVariableBlackboard* blackboard) {
    varnel::Resolve(setup.AudioSource, blackboard);
    varnel::Resolve(setup.PlayData, blackboard);
}

void AnimationWindowEventPlayAudioRandomPickState::StartEffect(PlayAudioRandomPickSetup& setup,
                                                               AnimationEventWindow&) {
    // The clip is drawn anew at each start, from a list separate from the end's.
    PlayRandom(detail::HeldValue(setup.AudioSource), setup.StartClips);
}

void AnimationWindowEventPlayAudioRandomPickState::EndEffect(PlayAudioRandomPickSetup& setup,
                                                             AnimationEventWindow&) {
    PlayRandom(detail::HeldValue(setup.AudioSource), setup.EndClips);
}

void AnimationWindowEventPlayAudioState::Resolve(PlayAudioSetup& setup, IVariableBlackboard* blackboard) {
    varnel::Resolve(setup.AudioSource, blackboard);
    varnel::Resolve(setup.PlayData, blackboard);
}

void AnimationWindowEventPlayAudioState::StartEffect(PlayAudioSetup& setup, AnimationEventWindow&) {
    PlayOneShot(detail::HeldValue(setup.AudioSource), setup.StartClip.Get());
}

void AnimationWindowEventPlayAudioState::EndEffect(PlayAudioSetup& setup, AnimationEventWindow&) {
    PlayOneShot(detail::HeldValue(setup.AudioSource), setup.EndClip.Get());
}

// Particles

void AnimationWindowEventPlayOneShotParticleState::Resolve(PlayOneShotParticleSetup& setup,
                                                           IVariableBlackboard* blackboard) {
    varnel::Resolve(setup.ParticleStart, blackboard);
    varnel::Resolve(setup.Maintained, blackboard);
    varnel::Resolve(setup.ParticleEnd, blackboard);
    varnel::Resolve(setup.PlayData, blackboard);
}

void AnimationWindowEventPlayOneShotParticleState::StartEffect(PlayOneShotParticleSetup& setup,
                                                               AnimationEventWindow&) {
    if (auto* start = detail::HeldValue(setup.ParticleStart)) start->Play();
    // The maintained system runs for as long as the window is open, whereas the start system is
    // only set off and never stopped here.
    if (auto* maintained = detail::HeldValue(setup.Maintained)) maintained->Play();
}

void AnimationWindowEventPlayOneShotParticleState::EndEffect(PlayOneShotParticleSetup& setup,
                                                             AnimationEventWindow&) {
    // The closing burst starts as the maintained system stops.
    if (auto* end = detail::HeldValue(setup.ParticleEnd)) end->Play();
    if (auto* maintained = detail::HeldValue(setup.Maintained)) maintained->Stop();
}

// Leaving in the middle of a window would otherwise keep the maintained system playing. Start and
// end systems are left to play out.
void AnimationWindowEventPlayOneShotParticleState::ExitEffect(PlayOneShotParticleSetup& setup) {
    if (auto* maintained = detail::HeldValue(setup.Maintained)) maintained->Stop();
}

// SetBool

void AnimationWindowEventSetBoolState::Resolve(SetBoolSetup& setup, IVariableBlackboard* blackboard) {
    varnel::Resolve(setup.BoolField, blackboard);
    // Must follow the lookup of BoolField, since an unbound field would read as false, and must
    // come before any effect writes to it.
    setup.DefaultValue = Read(setup.BoolField);
    varnel::Resolve(setup.PlayData, blackboard);
}

void AnimationWindowEventSetBoolState::StartEffect(SetBoolSetup& setup, AnimationEventWindow&) {
    Write(setup.BoolField, setup.StartValue);
}
void AnimationWindowEventSetBoolState::EndEffect(SetBoolSetup& setup, AnimationEventWindow&) {
    Write(setup.BoolField, setup.EndValue);
}
void AnimationWindowEventSetBoolState::ExitEffect(SetBoolSetup& setup) {
    // Puts back the value from before the effects, not a fixed false as the flag state does. With
    // a default of true and an end value of false, the field is true again after exit.
    if (setup.ReturnDefaultOnExit) Write(setup.BoolField, setup.DefaultValue);
}

// SlowMo

void AnimationWindowEventSlowMoState::Resolve(SlowMoSetup& setup, IVariableBlackboard* blackboard) {
    varnel::Resolve(setup.SpeedMultiplier, blackboard);
    varnel::Resolve(setup.PlayData, blackboard);
    // Needs PlayData from the line before. The speed is recorded here, before this setup's own
    // slow-down can alter it.
    if (ClipdeckPlayData* playData = detail::HeldPlayData(setup.PlayData))
        setup.UnmodifiedSpeed = playData->LatestMultiplier();
}

// Multiplies the recorded speed and not the current one, so repeated windows do not compound: a
// speed of 1.2 with multiplier 0.5 gives 0.6 each time.
void AnimationWindowEventSlowMoState::StartEffect(SlowMoSetup& setup, AnimationEventWindow&) {
    if (ClipdeckPlayData* playData = detail::HeldPlayData(setup.PlayData))
        playData->SetSpeedMultiplier(setup.UnmodifiedSpeed * Read(setup.SpeedMultiplier), false);
}

// End and exit do the same. Running both is harmless, since the second writes the same recorded
// speed again.
void AnimationWindowEventSlowMoState::EndEffect(SlowMoSetup& setup, AnimationEventWindow&) {
    ExitEffect(setup);
}

void AnimationWindowEventSlowMoState::ExitEffect(SlowMoSetup& setup) {
    if (ClipdeckPlayData* playData = detail::HeldPlayData(setup.PlayData))
        playData->SetSpeedMultiplier(setup.UnmodifiedSpeed, false);
}

// SpawnMain

void AnimationWindowEventSpawnMainState::OnActorEnter() {
    // The two output fields are bound before the frame's own entry, so that any spawn from then on
    // finds them ready; Write would skip them while unbound.
    _spawnedPrefab.Get(VariableBlackboard());
    _spawnedMain.Get(VariableBlackboard());
    AnimationWindowStateFrame<SpawnMainSetup>::OnActorEnter();
}

void AnimationWindowEventSpawnMainState::Resolve(SpawnMainSetup& setup, IVariableBlackboard* blackboard) {
    varnel::Resolve(setup.SpawnPoint, blackboard);
    varnel::Resolve(setup.LocalSpawnOffset, blackboard);
    varnel::Resolve(setup.StartSpawn, blackboard);
    varnel::Resolve(setup.EndSpawn, blackboard);
    varnel::Resolve(setup.PlayData, blackboard);
}

void AnimationWindowEventSpawnMainState::StartEffect(SpawnMainSetup& setup, AnimationEventWindow&) {
    // A window edge without a prefab spawns nothing, so a setup can use only one of the two.
    Spawn(setup, detail::HeldValue(setup.StartSpawn));
}

void AnimationWindowEventSpawnMainState::EndEffect(SpawnMainSetup& setup, AnimationEventWindow&) {
    Spawn(setup, detail::HeldValue(setup.EndSpawn));
}

// Takes an instance from the pool, places it, initialises its main, publishes it and begins it, in
// that order. Without a prefab, a pool or an instance nothing happens.
void AnimationWindowEventSpawnMainState::Spawn(SpawnMainSetup& setup, platform::SceneObject* prefab) {
    if (!prefab) return;
    IGameObjectPoolKeeper* pool = GOPool();
    platform::SceneObject* instance = pool ? pool->Retrieve(prefab) : nullptr;
    if (!instance) return;
    platform::Transform* point = detail::HeldValue(setup.SpawnPoint);
    // The offset is added as it stands, not turned by the point's rotation: a point at (1, 0, 0)
    // with offset (0, 2, 0) gives (1, 2, 0). Without a point, the offset counts from the origin
    // and the rotation is the identity.
    const platform::Vector3 position =
        (point ? point->Position() : platform::Vector3()) + Read(setup.LocalSpawnOffset);
    const platform::Quaternion rotation = point ? point->Rotation() : platform::Quaternion::identity;
    auto* main = instance->GetComponent<IMainBehaviour>();
    // An object without a main is only placed. The output fields keep their former values and no
    // local event is raised.
    if (!main) {
        instance->GetTransform().SetPosition(position);
        instance->GetTransform().SetRotation(rotation);
        return;
    }
    // A main not yet initialised may have no movement transform yet: its object moves instead.
    platform::Transform* moved = main->MovementTransform();
    if (!moved) moved = &instance->GetTransform();
    moved->SetPosition(position);
    moved->SetRotation(rotation);
    // Initialising after the move lets the main's set-up see its final position and rotation.
    main->InitializeIfNot();
    // Both outputs are written before the local event is raised, so its listeners can already read
    // the new instance.
    Write(_spawnedPrefab, platform::Ref<platform::SceneObject>(instance));
    Write(_spawnedMain, platform::InterfaceRef<IMainBehaviour>(main));
    if (setup.LocalSpawnEvent) RaiseLocalEvent(setup.LocalSpawnEvent.Get());
    // Beginning comes last, after the event's listeners have had their turn with an initialised
    // main that this method has not yet begun.
    if (auto* begun = platform::InterfaceCast<MainBehaviour>(main)) begun->BeginIfNot();
}

// StateActivation

void AnimationWindowEventStateActivationState::Initialize(IScriptableObjectPool* pool) {
    // A second call returns at once, so the children are walked only one time.
    if (_isInitialized) return;
    for (auto& entry : Table()) {
        for (const StateActivationSetup& setup : entry.setups) {
            auto* sub = platform::InterfaceCast<IInitializedSubState>(setup.MonoStateComponent.Get());
            // The same child may stand in several setups, for instance under two keys; the check
            // keeps it from being initialised again.
            if (sub && !sub->IsInitialized()) sub->Initialize(pool);
        }
    }
    _isInitialized = true;
}

void AnimationWindowEventStateActivationState::Resolve(StateActivationSetup& setup,
                                                       IVariableBlackboard* blackboard) {
    varnel::Resolve(setup.PlayData, blackboard);
}

void AnimationWindowEventStateActivationState::StartEffect(StateActivationSetup& setup,
                                                           AnimationEventWindow&) {
    MonoStateComponent* child = setup.MonoStateComponent.Get();
    // The child runs under this state's own main. One that is already running, say from an
    // overlapping window, is not entered a second time.
    if (child && !child->IsRunning()) child->CheckoutEnter(Main());
}

void AnimationWindowEventStateActivationState::EndEffect(StateActivationSetup& setup, AnimationEventWindow&) {
    ExitEffect(setup);
}

void AnimationWindowEventStateActivationState::ExitEffect(StateActivationSetup& setup) {
    MonoStateComponent* child = setup.MonoStateComponent.Get();
    // The check lets an exit follow an end without leaving the child twice, and skips children
    // whose window never opened.
    if (child && child->IsRunning()) child->CheckoutExit();
}

// IKWeight

float IKWeightSetup::Weight(float fraction) const {
    const float shaped = Curve.Evaluate(fraction);
    return UseTargetBased() ? platform::Mathf::Lerp(DefaultPositionWeight, TargetPositionWeight, shaped)
                            : platform::Mathf::Lerp(StartPositionWeight, EndPositionWeight, shaped);
}

namespace {
// Does nothing when the setup holds no IK component.
void SetWeight(IKWeightSetup& setup, float weight) {
    if (platform::IKComponent* ik = detail::HeldValue(setup.IK))
        ik->GetIKSolver().SetIKPositionWeight(weight);
}
}  // namespace

void AnimationWindowEventIKWeightState::Resolve(IKWeightSetup& setup, IVariableBlackboard* blackboard) {
    varnel::Resolve(setup.IK, blackboard);
    // Recorded before this setup's effects write a weight. It serves both as the start of a
    // target-based blend and as the value put back on exit.
    if (platform::IKComponent* ik = detail::HeldValue(setup.IK))
        setup.DefaultPositionWeight = ik->GetIKSolver().GetIKPositionWeight();
    varnel::Resolve(setup.PlayData, blackboard);
}

void AnimationWindowEventIKWeightState::AfterEnter() {
    // Each setup reads the first window of its key in its play data.
    for (auto& entry : Table()) {
        for (IKWeightSetup& setup : entry.setups) {
            // Without play data EventWindow is not assigned here, and OnUpdate passes over a setup
            // whose window is null.
            if (ClipdeckPlayData* playData = detail::HeldPlayData(setup.PlayData))
                setup.EventWindow = playData->GetEventWindow(entry.key.Get());
        }
    }
    if (IUpdateBehaviour* updates = UpdateBehaviour()) {
        updates->AddOnUpdate(UpdateAction::Bind<&AnimationWindowEventIKWeightState::OnUpdate>(*this));
        // Remembers that the subscription was really made, so that the exit removes only what was
        // added.
        _subscribed = true;
    }
}

// Without this removal the update behaviour would go on calling a state that has been left.
void AnimationWindowEventIKWeightState::BeforeExitDone() {
    if (!_subscribed) return;
    if (IUpdateBehaviour* updates = UpdateBehaviour())
        updates->RemoveOnUpdate(UpdateAction::Bind<&AnimationWindowEventIKWeightState::OnUpdate>(*this));
    _subscribed = false;
}

void AnimationWindowEventIKWeightState::StartEffect(IKWeightSetup& setup, AnimationEventWindow&) {
    // Opens the setup to OnUpdate. The weight for fraction 0 is written at once, so the blend's
    // first value does not wait for the next update.
    setup.InEvent = true;
    SetWeight(setup, setup.Weight(0.0f));
}

void AnimationWindowEventIKWeightState::EndEffect(IKWeightSetup& setup, AnimationEventWindow&) {
    // Cleared so that later updates leave the final weight alone. That weight is written for
    // fraction 1 because the last update may have stopped short of it, at 0.97 for example.
    setup.InEvent = false;
    SetWeight(setup, setup.Weight(1.0f));
}

void AnimationWindowEventIKWeightState::ExitEffect(IKWeightSetup& setup) {
    // An exit inside a window brings no end effect, so the mark is cleared here; otherwise the
    // next entry would begin with the setup already active.
    setup.InEvent = false;
    if (setup.SetToDefaultOnExit) SetWeight(setup, setup.DefaultPositionWeight);
}

// Moves the weight along while a window is open. Setups outside their window, or without play data
// or a prime state, keep the weight they last had.
void AnimationWindowEventIKWeightState::OnUpdate() {
    for (auto& entry : Table()) {
        for (IKWeightSetup& setup : entry.setups) {
            if (!setup.InEvent || !setup.EventWindow) continue;
            ClipdeckPlayData* playData = detail::HeldPlayData(setup.PlayData);
            platform::AnimationState* prime = playData ? playData->PrimeState() : nullptr;
            if (!prime) continue;
            const float start = setup.EventWindow->Start();
            const float end = setup.EventWindow->End();
            // Turns the animation's normalised time into a fraction of the window: at time 0.3 in
            // a window from 0.2 to 0.6 it is 0.1 / 0.4 = 0.25. A window from 0 to 0 has no length
            // to divide by and counts as complete.
            const float t =
                start == 0.0f && end == 0.0f ? 1.0f : (prime->NormalizedTime() - start) / (end - start);
            SetWeight(setup, setup.Weight(t));
        }
    }
}

// Particle window

platform::ParticleSystem* ParticleAnimationWindowState::At(const AnimationEventWindow& window) const {
    const int index = window.AssignedIndex();
    // A window's index picks the particle system of the same position in the list. A negative
    // index or one past the end gives null, and the callers then do nothing. The sign is tested
    // before the cast, which would turn -1 into a huge number.
    if (index < 0 || index >= static_cast<int>(_particles.size())) return nullptr;
    return _particles[static_cast<size_t>(index)].Get();
}

void ParticleAnimationWindowState::OnEventStart(AnimationEventWindow& window) {
    if (platform::ParticleSystem* particles = At(window)) particles->Play();
}

void ParticleAnimationWindowState::OnEventEnd(AnimationEventWindow& window) {
    if (platform::ParticleSystem* particles = At(window)) particles->Stop();
}

void ParticleAnimationWindowState::OnActorEnter() {
    _playData.Get(VariableBlackboard(), nullptr, false, false);
    ClipdeckPlayData* playData = detail::HeldPlayData(_playData);
    if (!playData) return;
    // A window may already be open when the state is entered, and its start has then passed before
    // any callback was registered. The start is therefore run by hand, for the first open window
    // only.
    if (const EventWindowList* windows = playData->FindEventWindows(_attackKey.Get())) {
        for (const auto& window : *windows) {
            if (window && window->IsAtEvent()) {
                OnEventStart(*window);
                break;
            }
        }
    }
    // Registered after that catch-up, for all windows of the key, so the close of a window started
    // by hand is reported through OnEventEnd as well.
    playData->RegisterToAllEventWindows(
        _attackKey.Get(), EventWindowCallback::Bind<&ParticleAnimationWindowState::OnEventStart>(*this),
        EventWindowCallback::Bind<&ParticleAnimationWindowState::OnEventEnd>(*this));
}

void ParticleAnimationWindowState::OnActorExit() {
    ClipdeckPlayData* playData = detail::HeldPlayData(_playData);
    if (!playData) return;
    // Key and bindings have to match those used at entry, or the callbacks would stay registered
    // and still refer to this object.
    playData->UnregisterFromAllEventWindows(
        _attackKey.Get(), EventWindowCallback::Bind<&ParticleAnimationWindowState::OnEventStart>(*this),
        EventWindowCallback::Bind<&ParticleAnimationWindowState::OnEventEnd>(*this));
}

}  // namespace varnel
