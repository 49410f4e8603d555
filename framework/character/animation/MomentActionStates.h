/*
 * Declares states that act when a named moment of an animation passes. A shared base owns the
 * subscription and gives derived states one hook, OnMomentAction, to fill in. Settings sit in
 * separate Authored structs, which the copy constructors copy, while runtime members such as
 * subscriptions and buffers start at their defaults in a copy. Derived entry and exit overrides
 * must call the base versions, since those make and drop the subscription.
 */
#pragma once

#include <span>
#include <string>
#include <vector>

#include "framework/character/animation/RodiAnimationMomentState.h"
#include "framework/events/InteractionArgs.h"
#include "framework/events/RodiEventField.h"
#include "framework/mains/datasets/KespDataSetFields.h"
#include "framework/mains/datasets/KespMainUsedMainDataSet.h"
#include "framework/mains/relations/KespAddressField.h"
#include "framework/states/StateComponents.h"
#include "framework/variables/GenericKey.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Ref.h"
#include "platform/math/LayerMask.h"
#include "platform/objects/Cloneable.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/physics/Collider.h"

namespace varnel {

namespace detail {

// A subscription to one moment of a moment state, made on entry and dropped after its first call
// or on exit.
class MomentSubscription {
  public:
    // Binds the owner's Method to the moment and remembers the moment for Unsubscribe. It holds
    // one moment at a time: subscribing again without unsubscribing would lose track of the
    // earlier one and leave its handler in place. Returns false when there is no state or no
    // moment with that ID.
    template <auto Method, class Owner>
    bool Subscribe(RodiAnimationMomentState* state, const std::string& id, Owner& owner) {
        _moment = state ? state->GetMoment(id) : nullptr;
        if (_moment) _moment->onMomentPassed().Add<Method>(owner);
        return _moment != nullptr;
    }
    // Must be given the same Method and owner as Subscribe, as these identify the handler to
    // remove. Does nothing when no moment is held.
    template <auto Method, class Owner>
    void Unsubscribe(Owner& owner) {
        if (_moment) _moment->onMomentPassed().Remove<Method>(owner);
        _moment = nullptr;
    }

  private:
    // Not owned: it points into the moment state's own list of moments, so that state has to stay
    // alive while this is set.
    AnimPlayMoment* _moment = nullptr;
};

}  // namespace detail

struct BaseRodiMomentActionStateAuthored {
    // Has to match the MomentID of an entry in _momentState; otherwise the action does not run.
    std::string _momentID;
    platform::Ref<RodiAnimationMomentState> _momentState;
};

// Acts once per entry, at its moment, even when the animation loops.
class BaseRodiMomentActionState : public InitializedMonoStateComponent,
                                  public BaseRodiMomentActionStateAuthored {
  public:
    BaseRodiMomentActionState() = default;
    // The copy does not take over the subscription, so it starts unregistered and subscribes on
    // its own entry. A new setting has to go into the Authored struct to be copied.
    BaseRodiMomentActionState(const BaseRodiMomentActionState& o)
        : InitializedMonoStateComponent(o), BaseRodiMomentActionStateAuthored(o) {}

    // True from a successful entry until the moment is dropped, and still true while
    // OnMomentAction runs at the moment.
    bool RegisteredToMoment() const { return _registeredToMoment; }
    void RemapRefs(const platform::RefMap& map) override;

  protected:
    // Override this for the effect. It may leave the state from inside, because the drop that
    // follows tolerates having been done already.
    virtual void OnMomentAction() {}
    void OnInitialize(IScriptableObjectPool*) override {}
    void OnBBMainEnter() override;
    void OnBBMainExit() override;
    // Lets go of the moment when still subscribed.
    void DropMoment();

  private:
    void OnMoment(AnimPlayMoment&);

    bool _registeredToMoment = false;
    detail::MomentSubscription _subscription;
};

struct RodiMomentActionOverlapSphereEventStateAuthored {
    KespAddressField _owner;
    // The most colliders one query can report; negative values are treated as 0.
    int _bufferAmount = 100;
    float _overlapRadius = 0.0f;
    platform::LayerMask _overlapLayer;
    RodiEventField<MainToMainInteractionArgs> _interactionEvent;
    std::vector<platform::Ref<GenericKey>> _mustNotExistOnTargetTag;
    std::vector<platform::Ref<GenericKey>> _mustExistTagsOnTarget;
    std::vector<platform::Ref<GenericKey>> _anyExistTagsOnTarget;
};

// At its moment, raises the interaction event at its main for every collider in a sphere around
// the owner whose owner main passes the tag tests (one event per collider).
class RodiMomentActionOverlapSphereEventState
    : public platform::Cloneable<RodiMomentActionOverlapSphereEventState, BaseRodiMomentActionState>,
      public RodiMomentActionOverlapSphereEventStateAuthored {
  public:
    RodiMomentActionOverlapSphereEventState() = default;
    // The rented buffer is not copied; otherwise two states would hand the same array back to the
    // pool.
    RodiMomentActionOverlapSphereEventState(const RodiMomentActionOverlapSphereEventState& o)
        : Cloneable(o), RodiMomentActionOverlapSphereEventStateAuthored(o) {}

  protected:
    void OnBBMainEnter() override;
    void OnBBMainExit() override;
    void OnMomentAction() override;

  private:
    bool PassesTags(IMainBehaviour& target) const;

    // Rented from the pool on entry and returned on exit, so it must not be kept beyond that.
    std::span<platform::Collider*> _colliders;
    // Tells a rented buffer of length 0 from no buffer, which the span alone could not.
    bool _hasBuffer = false;
};

struct RodiMomentActionParticleEffectStateAuthored {
    platform::Ref<platform::ParticleSystem> _particleSystem;
};

// Starts the particle system and leaves it alone from then on: there is no exit override, so
// leaving the state does not stop the particles.
class RodiMomentActionParticleEffectState
    : public platform::Cloneable<RodiMomentActionParticleEffectState, BaseRodiMomentActionState>,
      public RodiMomentActionParticleEffectStateAuthored {
  public:
    RodiMomentActionParticleEffectState() = default;
    RodiMomentActionParticleEffectState(const RodiMomentActionParticleEffectState& o)
        : Cloneable(o), RodiMomentActionParticleEffectStateAuthored(o) {}
    void RemapRefs(const platform::RefMap& map) override;

  protected:
    void OnMomentAction() override;
};

struct RodiMomentActionPlayAudioStateAuthored {
    platform::Ref<platform::AudioSource> _audioSource;
    platform::Ref<platform::AudioClip> _clip;
    float _volumeScale = 1.0f;
};

// Plays the clip as a one-shot at its moment. Nothing here stops the sound when the state is left.
class RodiMomentActionPlayAudioState
    : public platform::Cloneable<RodiMomentActionPlayAudioState, BaseRodiMomentActionState>,
      public RodiMomentActionPlayAudioStateAuthored {
  public:
    RodiMomentActionPlayAudioState() = default;
    RodiMomentActionPlayAudioState(const RodiMomentActionPlayAudioState& o)
        : Cloneable(o), RodiMomentActionPlayAudioStateAuthored(o) {}
    void RemapRefs(const platform::RefMap& map) override;

  protected:
    void OnMomentAction() override;
};

struct RodiAddTagsOnMomentAuthored {
    std::string _addMomentID;
    platform::Ref<RodiAnimationMomentState> _momentState;
    KespAddressField _mainAddress;
    std::vector<platform::Ref<GenericKey>> _addedTags;
    // When false, the tags stay on the main after the state has been left.
    bool _removeAddedTagsOnExit = false;
};

// Puts its tags on the addressed main at its moment, in every loop.
class RodiAddTagsOnMoment : public platform::Cloneable<RodiAddTagsOnMoment, InitializedMonoStateComponent>,
                            public RodiAddTagsOnMomentAuthored {
  public:
    RodiAddTagsOnMoment() = default;
    RodiAddTagsOnMoment(const RodiAddTagsOnMoment& o) : Cloneable(o), RodiAddTagsOnMomentAuthored(o) {}
    void RemapRefs(const platform::RefMap& map) override;

  protected:
    void OnInitialize(IScriptableObjectPool*) override {}
    void OnBBMainEnter() override;
    void OnBBMainExit() override;

  private:
    void OnMoment(AnimPlayMoment&);

    // Dropped on exit and not after a call, unlike in BaseRodiMomentActionState; this is why the
    // class does not derive from that base.
    detail::MomentSubscription _subscription;
};

struct RodiMomentBasedMainFinisherAuthored {
    KespDataSetGetter<KespMainUsedMainDataSet> _usedMainData;
};

// Finishes the used main at its moment ("MomentFinished"), unless it was cancelled or finished
// first.
class RodiMomentBasedMainFinisher
    : public platform::Cloneable<RodiMomentBasedMainFinisher, BaseRodiMomentActionState>,
      public RodiMomentBasedMainFinisherAuthored {
  public:
    RodiMomentBasedMainFinisher() = default;
    RodiMomentBasedMainFinisher(const RodiMomentBasedMainFinisher& o)
        : Cloneable(o), RodiMomentBasedMainFinisherAuthored(o) {}

  protected:
    void OnBBMainEnter() override;
    void OnBBMainExit() override;
    void OnMomentAction() override;

  private:
    // Once the main has ended some other way, the moment must not finish it again, so the
    // subscription goes for the rest of this entry.
    void OnCancelOrFinish(const MainUsedMainEventArgs&) { DropMoment(); }

    // Set from entry to exit, not owned, and null when the main has no such data set.
    KespMainUsedMainDataSet* _usedMain = nullptr;
};

}  // namespace varnel
