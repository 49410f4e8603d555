/*
 * Plays or watches animations for states and turns the end of an animation into flag changes,
 * events, a finished state or a stopped main. On entry a state finds its animation state,
 * remembers it and hooks an end handler to it; on exit it takes that handler off the remembered
 * state. The timer state follows the same pattern with an update subscription. Handlers are built
 * anew for each add and remove, so removal depends on two bindings of the same method and object
 * being equal.
 */
#include "framework/animation/AnimationPlayerStates.h"

#include "framework/blackboards/BaseVariableBlackboard.h"
#include "framework/foundation/timing/UpdateBehaviours.h"
#include "framework/mains/MainBehaviour.h"
#include "platform/core/InterfaceCast.h"
#include "platform/core/Log.h"

namespace varnel {

namespace {
// A main that is not a MainBehaviour is left alone.
void StopMain(IMainBehaviour* main) {
    if (auto* stopped = platform::InterfaceCast<MainBehaviour>(main)) stopped->StopIfNot();
}
}  // namespace

void GenericAnimationPlayerState::OnActorEnter() {
    _clip.Get(VariableBlackboard());
    _isInitialized = true;
    if (!Main()) platform::Log::Error("SOMETHING IS TERRIBLY WRONG " + Name(), this);
    // The deck variable comes from the actor's blackboard, while the busy flag further down comes
    // from the state's own. Both are looked up at each entry, and a missing one stays null and is
    // skipped.
    IActor* actor = Actor();
    _clipdeck = actor && _clipdeckCVK ? _clipdeckCVK->Get(actor->VariableBlackboard()) : nullptr;
    IVariableBlackboard* own = VariableBlackboard();
    _isBusyAnimating = own && _isBusyAnimatingCVK ? _isBusyAnimatingCVK->Get(*own) : nullptr;
    if (_isBusyAnimating) _isBusyAnimating->SetValue(true);
    platform::AnimationDeck* deck = _clipdeck ? _clipdeck->Value().Get() : nullptr;
    platform::AnimationClip* clip = _clip.Value().Get();
    if (!deck || !clip) return;
    // FromStart replays the clip from its beginning even if it is already running. With
    // _noTransition set the fade is 0 seconds.
    platform::AnimationState* state =
        deck->Play(*clip, _noTransition ? 0.0f : _fadeDuration, platform::FadeMode::FromStart);
    _state = state;
    platform::AnimationEventSequence events = state->Events();
    // Removing first keeps a single handler when the deck hands back a state that still carries
    // one; two would raise the ended event twice.
    events.OnEnd().Remove(EndHandler());
    events.OnEnd().Add(EndHandler());
    state->SetEvents(events);
}

void GenericAnimationPlayerState::OnActorExit() {
    if (platform::AnimationState* state = _state.Get()) state->Events().OnEnd().Remove(EndHandler());
}

// The flag drops before the event is raised, so listeners already read false, and finishing comes
// last, after they have run.
void GenericAnimationPlayerState::OnEnd() {
    if (_isBusyAnimating) _isBusyAnimating->SetValue(false);
    _onAnimationEnded.Raise();
    if (_finishStateOnAnimationEnd) FinishIfNot();
}

void PlayClipdeckAnimationState::Resolve() {
    IVariableBlackboard* blackboard = VariableBlackboard();
    _clipdeckComponent.Get(blackboard);
    _animation.Get(blackboard);
    _isAnimationPlaying.Get(blackboard);
}

// Fields are resolved here and not in OnAnyEnter, so this has to run before entry. TestPlay
// resolves for itself and needs no main.
void PlayClipdeckAnimationState::OnGetVariablesFromAny() {
    if (Main()) Resolve();
}

void PlayClipdeckAnimationState::TestPlay() {
    Resolve();
    PlayNow();
}

void PlayClipdeckAnimationState::OnAnyEnter() { PlayNow(); }

void PlayClipdeckAnimationState::PlayNow() {
    if (_isAnimationPlaying.Variable()) _isAnimationPlaying.SetValue(true);
    platform::AnimationDeck* deck = _clipdeckComponent.Value().Get();
    // The local shared pointer keeps the play data alive while its transition is in use.
    std::shared_ptr<ClipdeckPlayData> data = _animation.Value();
    platform::AnimationTransition* transition = data ? data->ClipdeckTransition() : nullptr;
    if (!deck || !transition) return;
    platform::AnimationState* played = deck->Play(*transition);
    if (!played) return;
    _played = played;
    played->Events().OnEnd().Remove(EndHandler());
    played->Events().OnEnd().Add(EndHandler());
}

void PlayClipdeckAnimationState::OnAnyExit() {
    if (platform::AnimationState* played = _played.Get()) played->Events().OnEnd().Remove(EndHandler());
}

void PlayClipdeckAnimationState::OnEnd() {
    // The handler takes itself off at the first end, so a state that goes on signalling its end is
    // answered once per play.
    if (platform::AnimationState* played = _played.Get()) played->Events().OnEnd().Remove(EndHandler());
    if (_isAnimationPlaying.Variable()) _isAnimationPlaying.SetValue(false);
    FinishIfNot();
}

void PlayAnimationAtStart::Start() {
    platform::AnimationDeck* deck = _clipdeck.Get();
    if (!deck) return;
    // The layer's weight is set only together with a mask; without one the layer keeps the mask
    // and weight it has.
    if (_avatarMask) {
        deck->Layer(_layer).SetMask(_avatarMask.Get());
        deck->Layer(_layer).SetWeight(1.0f);
    }
    if (_setup && _setup->AssetTransition()) deck->Layer(_layer).Play(*_setup->AssetTransition());
}

void PlayAnimationAtStart::RemapRefs(const platform::RefMap& map) {
    platform::Cloneable<PlayAnimationAtStart>::RemapRefs(map);
    // The deck is a scene reference and has to follow the copy. The mask and the setup keep
    // pointing at the shared originals.
    map.RemapInPlace(_clipdeck);
}

void StopActorAfterTimerState::OnActorEnter() {
    _timer.Reset();
    if (IUpdateBehaviour* updates = UpdateBehaviour()) {
        updates->AddOnUpdate(UpdateAction::Bind<&StopActorAfterTimerState::OnUpdate>(*this));
        _subscribed = true;
    }
}

void StopActorAfterTimerState::OnUpdate() {
    _timer.Tick();
    if (_timer.IsFinished()) StopMain(Main());
}

void StopActorAfterTimerState::OnActorExit() {
    if (!_subscribed) return;
    if (IUpdateBehaviour* updates = UpdateBehaviour())
        updates->RemoveOnUpdate(UpdateAction::Bind<&StopActorAfterTimerState::OnUpdate>(*this));
    _subscribed = false;
}

void StopActorOnAnimationFinishState::OnActorEnter() {
    _playData.Get(VariableBlackboard());
    IVariable<std::shared_ptr<ClipdeckPlayData>>* variable = _playData.Variable();
    ClipdeckPlayData* data = variable ? variable->Value().get() : nullptr;
    platform::AnimationState* prime = data ? data->PrimeState() : nullptr;
    // The state is remembered because the play data's prime state may be another one by the time
    // of exit, and the handler has to come off the one it was added to.
    _watched = prime;
    if (prime) prime->Events().OnEnd().Add(EndHandler());
}

void StopActorOnAnimationFinishState::OnActorExit() {
    if (platform::AnimationState* prime = _watched.Get()) prime->Events().OnEnd().Remove(EndHandler());
    _watched = nullptr;
}

void StopActorOnAnimationFinishState::OnEnd() { StopMain(Main()); }

void ClipTransitionVBOList::ApplyOverrides(BaseVariableBlackboard& blackboard) {
    // Entries apply in list order, so with a repeated key the later entry is written last. An
    // entry without a key is skipped.
    for (const Info& entry : _variables) {
        if (!entry.Key) continue;
        blackboard.SetValueOrCreateNewAndSet(
            *entry.Key, IVariableBlackboard::VariablePtr(entry.Key->CreateVariable(entry.Value)));
    }
}

}  // namespace varnel
