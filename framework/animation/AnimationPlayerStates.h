/*
 * Declares states that play animations or stop their actor, and the overriders that put
 * transitions into a blackboard. Each state keeps its configured fields in a separate Authored
 * struct and its running data in private members. The hand-written copy constructors pass on the
 * base and the Authored part only, so a clone starts with its configuration but without played
 * states, variable pointers, listeners or subscriptions. A new configured field therefore belongs
 * in the struct, and a new running one in the class.
 */
#pragma once

#include <vector>

#include "framework/animation/ClipdeckKeys.h"
#include "framework/animation/ClipdeckPlayDataSetup.h"
#include "framework/fields/GenericSingularVBO.h"
#include "framework/fields/RelationVariableField.h"
#include "framework/fields/VarField.h"
#include "framework/foundation/timing/Timer.h"
#include "framework/states/MonoStateComponent.h"
#include "framework/variables/EngineKeys.h"
#include "framework/variables/FloatCVK.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/objects/Cloneable.h"

namespace varnel {

// Only what stands here survives cloning.
struct GenericAnimationPlayerStateAuthored {
    VarField<AnimationClipCVK, platform::Ref<platform::AnimationClip>> _clip;
    // Looked up in the actor's blackboard, unlike the clip and the busy key, which use the state's
    // own.
    platform::Ref<ClipdeckComponentCVK> _clipdeckCVK;
    platform::Ref<boolCVK> _isBusyAnimatingCVK;
    // Has no effect while _noTransition is set, which plays with a fade of 0.
    float _fadeDuration = 0.25f;
    bool _noTransition = false;
    // When false, the state stays entered after the clip's end until something else finishes it.
    bool _finishStateOnAnimationEnd = false;
};

// Plays a clip from its start when entered with an actor and reports the clip's end through a busy
// flag, an event and optionally its own finish. It adds its own end handler to the clip's state and
// takes it away again when left, so other listeners of that end keep theirs.
class GenericAnimationPlayerState final
    : public platform::Cloneable<GenericAnimationPlayerState, MonoStateComponent>,
      public GenericAnimationPlayerStateAuthored {
  public:
    GenericAnimationPlayerState() = default;
    // Written out so that the private members fall back to their initialisers. A copied _state
    // would make the clone work on the source's animation state, to which the clone never added a
    // handler.
    GenericAnimationPlayerState(const GenericAnimationPlayerState& other)
        : platform::Cloneable<GenericAnimationPlayerState, MonoStateComponent>(other),
          GenericAnimationPlayerStateAuthored(other) {}

    platform::Event<>& onAnimationEnded() { return _onAnimationEnded; }
    // Null until a clip has been played. Leaving the state does not clear it, so the last played
    // state can still be read after exit.
    platform::AnimationState* PlayedState() const { return _state.Get(); }
    // Turns true at the first entry and stays so, even when that entry found no deck or clip to
    // play.
    bool IsInitializedState() const { return _isInitialized; }

  protected:
    void OnActorEnter() override;
    void OnActorExit() override;

  private:
    void OnEnd();
    // The callback refers to this very object, so it must come off the animation state before the
    // object goes away; exit does that.
    platform::AnimationEndCallbacks::Callback EndHandler() {
        return platform::AnimationEndCallbacks::Callback::Bind<&GenericAnimationPlayerState::OnEnd>(*this);
    }

    platform::Event<> _onAnimationEnded;
    platform::Ref<platform::AnimationState> _state;
    // These two point at variables owned elsewhere and are looked up again at each entry.
    IVariable<platform::Ref<platform::AnimationDeck>>* _clipdeck = nullptr;
    IVariable<bool>* _isBusyAnimating = nullptr;
    bool _isInitialized = false;
};

struct PlayClipdeckAnimationStateAuthored {
    VarField<ClipdeckComponentCVK, platform::Ref<platform::AnimationDeck>> _clipdeckComponent;
    VarField<ClipdeckPlayDataCVK, std::shared_ptr<ClipdeckPlayData>> _animation;
    // Optional: without a bound variable the state plays and finishes in the same way and writes
    // no flag.
    VarField<boolCVK, bool> _isAnimationPlaying;
};

// Plays a play data's transition on entry and finishes at the end of the state it played.
class PlayClipdeckAnimationState final
    : public platform::Cloneable<PlayClipdeckAnimationState, MonoStateComponent>,
      public PlayClipdeckAnimationStateAuthored {
  public:
    PlayClipdeckAnimationState() = default;
    // Leaves _played empty, so the clone's exit cannot touch what the source played.
    PlayClipdeckAnimationState(const PlayClipdeckAnimationState& other)
        : platform::Cloneable<PlayClipdeckAnimationState, MonoStateComponent>(other),
          PlayClipdeckAnimationStateAuthored(other) {}

    // An authoring aid: resolves the fields and plays at once.
    void TestPlay();

  protected:
    void OnGetVariablesFromAny() override;
    // Only plays. The fields must have been resolved by OnGetVariablesFromAny beforehand.
    void OnAnyEnter() override;
    void OnAnyExit() override;

  private:
    void Resolve();
    void PlayNow();
    void OnEnd();
    platform::AnimationEndCallbacks::Callback EndHandler() {
        return platform::AnimationEndCallbacks::Callback::Bind<&PlayClipdeckAnimationState::OnEnd>(*this);
    }

    // The state that carries this object's end handler. Both OnEnd and exit remove the handler
    // through it, whichever comes first.
    platform::Ref<platform::AnimationState> _played;
};

struct PlayAnimationAtStartAuthored {
    // Without a mask the layer's weight is not set either.
    platform::Ref<platform::AvatarMask> _avatarMask;
    int _layer = 0;
    // A direct reference and not a key, which is why RemapRefs has to redirect it in a copy.
    platform::Ref<platform::AnimationDeck> _clipdeck;
    platform::Ref<ClipdeckPlayDataSetup> _setup;
};

// Starts a setup's animation on a masked layer when its object starts.
class PlayAnimationAtStart final : public platform::Cloneable<PlayAnimationAtStart>,
                                   public PlayAnimationAtStartAuthored {
  public:
    PlayAnimationAtStart() = default;
    PlayAnimationAtStart(const PlayAnimationAtStart& other)
        : platform::Cloneable<PlayAnimationAtStart>(other), PlayAnimationAtStartAuthored(other) {}
    void Start() override;
    void RemapRefs(const platform::RefMap& map) override;
};

struct StopActorAfterTimerStateAuthored {
    // Reset at each entry, so a clone or a second entry runs the full time whatever progress the
    // copied timer held.
    Timer _timer;
};

// Stops its main once the timer has run out, on that and every later update.
class StopActorAfterTimerState final
    : public platform::Cloneable<StopActorAfterTimerState, MonoStateComponent>,
      public StopActorAfterTimerStateAuthored {
  public:
    StopActorAfterTimerState() = default;
    StopActorAfterTimerState(const StopActorAfterTimerState& other)
        : platform::Cloneable<StopActorAfterTimerState, MonoStateComponent>(other),
          StopActorAfterTimerStateAuthored(other) {}
    // Runs as a callback of the update behaviour, from entry until exit, and ticks the timer once
    // per call.
    void OnUpdate();

  protected:
    void OnActorEnter() override;
    void OnActorExit() override;

  private:
    // Guards the removal at exit. It is not copied, because a clone has no subscription of its own
    // yet.
    bool _subscribed = false;
};

struct StopActorOnAnimationFinishStateAuthored {
    RelationVariableField<ClipdeckPlayDataCVK, std::shared_ptr<ClipdeckPlayData>> _playData;
};

// Stops its actor at the end of the play data's current state; the play data must have played.
class StopActorOnAnimationFinishState final
    : public platform::Cloneable<StopActorOnAnimationFinishState, MonoStateComponent>,
      public StopActorOnAnimationFinishStateAuthored {
  public:
    StopActorOnAnimationFinishState() = default;
    // Leaves _watched empty, so a clone watches nothing until it is entered.
    StopActorOnAnimationFinishState(const StopActorOnAnimationFinishState& other)
        : platform::Cloneable<StopActorOnAnimationFinishState, MonoStateComponent>(other),
          StopActorOnAnimationFinishStateAuthored(other) {}

  protected:
    void OnActorEnter() override;
    void OnActorExit() override;

  private:
    void OnEnd();
    platform::AnimationEndCallbacks::Callback EndHandler() {
        return platform::AnimationEndCallbacks::Callback::Bind<&StopActorOnAnimationFinishState::OnEnd>(
            *this);
    }

    // The prime state found at entry, cleared again at exit. If the play data moves on to another
    // state meanwhile, this one is still the one watched.
    platform::Ref<platform::AnimationState> _watched;
};

// Overriders of the transition keys.
class ClipdeckTransitionVBO final
    : public platform::Cloneable<
          ClipdeckTransitionVBO,
          GenericSingularVBO<ClipdeckTransitionAssetCVK, platform::Ref<platform::TransitionAsset>>> {};
// The body is empty because the generic base does the work for the given key and value types. The
// first argument of Cloneable names the final class, so that a copy has the same type.
class ClipTransitionVBO final
    : public platform::Cloneable<
          ClipTransitionVBO, GenericSingularVBO<ClipTransitionCVK, platform::Ref<platform::ClipTransition>>> {
};
class LinearMixerTransitionVBO final
    : public platform::Cloneable<
          LinearMixerTransitionVBO,
          GenericSingularVBO<LinearMixerTransitionCVK, platform::Ref<platform::LinearMixerTransition>>> {};
class MixerTransition2DVBO final
    : public platform::Cloneable<
          MixerTransition2DVBO,
          GenericSingularVBO<MixerTransition2DCVK, platform::Ref<platform::MixerTransition2D>>> {};

struct ClipTransitionVBOListAuthored {
    struct Info {
        // An entry with no key here is passed over when the overrides are applied.
        platform::Ref<ClipTransitionCVK> Key;
        platform::Ref<platform::ClipTransition> Value;
    };
    std::vector<Info> _variables;
};

// Does for a whole list of clip transitions what ClipTransitionVBO does for one key.
class ClipTransitionVBOList final
    : public platform::Cloneable<ClipTransitionVBOList, VariableBlackboardOverrider>,
      public ClipTransitionVBOListAuthored {
  public:
    ClipTransitionVBOList() = default;
    ClipTransitionVBOList(const ClipTransitionVBOList& other)
        : platform::Cloneable<ClipTransitionVBOList, VariableBlackboardOverrider>(other),
          ClipTransitionVBOListAuthored(other) {}
    // Declaring this overload hides the base's others of the same name, and the using declaration
    // below makes them callable again.
    void ApplyOverrides(BaseVariableBlackboard& blackboard) override;
    using VariableBlackboardOverrider::ApplyOverrides;
};

}  // namespace varnel
