/*
 * Runs authored effects when an animation event window opens, closes, or is cut short by the
 * state's exit. The template frame owns the control path: enabling groups the setups into a table,
 * actor entry resolves them and registers two handlers with the play data, and those handlers look
 * up the window's key and call the virtual effect hooks. The classes derived from the frame supply
 * a setup struct and their hooks, so ordering and duplicate handling stay in one place. The
 * particle state at the end works with a single play data and key, outside the frame.
 */
#pragma once

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

#include "framework/animation/ClipdeckKeys.h"
#include "framework/animation/ClipdeckPlayData.h"
#include "framework/events/EventSignalContainer.h"
#include "framework/fields/RelationVariableField.h"
#include "framework/fields/VarField.h"
#include "framework/mains/keys/MainKeys.h"
#include "framework/states/IInitializedSubState.h"
#include "framework/states/MonoStateComponent.h"
#include "framework/variables/EngineKeys.h"
#include "framework/variables/FloatCVK.h"
#include "framework/variables/GenericKey.h"
#include "platform/animation/IK.h"
#include "platform/core/Ref.h"
#include "platform/math/AnimationCurve.h"
#include "platform/objects/Cloneable.h"
#include "platform/physics/Rigidbody.h"

namespace varnel {

using PlayDataVarField = VarField<ClipdeckPlayDataCVK, std::shared_ptr<ClipdeckPlayData>>;
using PlayDataRelationField = RelationVariableField<ClipdeckPlayDataCVK, std::shared_ptr<ClipdeckPlayData>>;

namespace detail {
// The play data a setup's field holds once resolved.
template <class TField>
ClipdeckPlayData* HeldPlayData(TField& field) {
    // Null covers two cases, a field with no variable and a variable that holds no play data, so
    // callers need a single test. The raw pointer takes no share in ownership, so it should not be
    // kept past the moment of use.
    auto* variable = field.Variable();
    return variable ? variable->Value().get() : nullptr;
}
template <class TField>
auto* HeldValue(TField& field) {
    // The same test for variables holding a platform Ref, which is read with Get() where the
    // shared_ptr above uses get().
    auto* variable = field.Variable();
    return variable ? variable->Value().Get() : nullptr;
}
}  // namespace detail

// The frame the window states share: authored setups grouped by event key in the order keys first
// appear; on entry with an actor each setup is resolved and its entry value captured, a window of
// the key that is already open starts once per key, and the handler pair is handed to each play
// data of the key once; the exit runs the exit effects and releases the handlers.
template <class TSetup>
class AnimationWindowStateFrame : public MonoStateComponent {
  public:
    // One row per key. The setups are copies of the authored ones, so resolved fields and run-time
    // values live here and _setups stays as authored. Setups with keys A, B, A give two rows: A
    // with the first and third setup, B with the second.
    struct Entry {
        platform::Ref<GenericKey> key;
        std::vector<TSetup> setups;
    };

    // The start and end handlers: every setup of the window's key, in order.
    void OnEventStart(AnimationEventWindow& window) {
        // A window whose key has no row is ignored, and BeforeStart() is not called for it either.
        Entry* entry = Find(window.AnimationEventKey());
        if (!entry) return;
        BeforeStart();
        for (TSetup& setup : entry->setups) StartEffect(setup, window);
    }
    // Nothing here checks that a start came first. An end effect must cope with a window that was
    // already open on entry and was not started.
    void OnEventEnd(AnimationEventWindow& window) {
        Entry* entry = Find(window.AnimationEventKey());
        if (!entry) return;
        for (TSetup& setup : entry->setups) EndEffect(setup, window);
    }
    const std::vector<Entry>& Table() const { return _table; }
    // Find() returns pointers into this vector, so adding or removing rows while a handler runs
    // would leave them dangling.
    std::vector<Entry>& Table() { return _table; }

    // Authored.
    std::vector<TSetup> _setups;

  protected:
    AnimationWindowStateFrame() = default;
    // Only the base and the authored setups are copied. The table starts empty and _tableBuilt
    // false in the copy, so its own first OnEnable() builds fresh rows and no resolved variable or
    // run-time value leaks from the source. A new authored field must be added here by hand.
    AnimationWindowStateFrame(const AnimationWindowStateFrame& other)
        : MonoStateComponent(other), _setups(other._setups) {}

    // Resolves the setup's fields against the state's blackboard and captures its entry value.
    virtual void Resolve(TSetup& setup, IVariableBlackboard* blackboard) = 0;
    // This hook and the next are pure, so a member with nothing to do at one end still has to
    // supply an empty body.
    virtual void StartEffect(TSetup& setup, AnimationEventWindow& window) = 0;
    virtual void EndEffect(TSetup& setup, AnimationEventWindow& window) = 0;
    // An exit effect runs even if no window of the key opened during the stay, so an override must
    // not assume that StartEffect() came first.
    virtual void ExitEffect(TSetup& setup) { (void)setup; }
    // Called once per start-handler call before the setups.
    virtual void BeforeStart() {}
    // When true, a state entered midway through a window gets its start effects at once instead of
    // waiting for the next opening.
    virtual bool ChecksOpenWindows() const { return true; }
    // Members that act only where the play data has windows of the key.
    virtual bool NeedsWindows() const { return false; }
    // Return true when the handlers of a key must already be off its play data while the exit
    // effects of that key run.
    virtual bool ExitEffectAfterRelease() const { return false; }
    // Runs once the whole table has been resolved, started where a window was open, and
    // registered.
    virtual void AfterEnter() {}
    // Runs after the last row has had both its exit effects and its release.
    virtual void BeforeExitDone() {}

    void OnEnable() override {
        MonoStateComponent::OnEnable();
        // OnEnable() can run again on the same object. Without this guard the setups would be
        // appended a second time and their effects would run twice per window.
        if (_tableBuilt) return;
        _tableBuilt = true;
        for (const TSetup& setup : _setups) {
            // A setup without a key could not be matched to a window, so it gets no row.
            if (!setup.GenericKey) continue;
            Entry* entry = Find(setup.GenericKey.Get());
            // The reference from emplace_back holds only until the vector grows again, so it is
            // used at once and the row is looked up afresh for the next setup.
            if (!entry) entry = &_table.emplace_back(Entry{setup.GenericKey, {}});
            entry->setups.push_back(setup);
        }
    }

    void OnActorEnter() override {
        IVariableBlackboard* blackboard = VariableBlackboard();
        // Resolving is a separate pass over all rows because a start effect may write a variable
        // that another setup captures as its entry value. In a single pass, that later capture
        // would record the changed value.
        for (Entry& entry : _table) {
            for (TSetup& setup : entry.setups) Resolve(setup, blackboard);
        }
        for (Entry& entry : _table) {
            // The window already open is started by a direct call, before this row's handlers are
            // attached.
            if (ChecksOpenWindows()) StartOpenWindow(entry);
            ForEachPlayData(entry, [&](TSetup&, ClipdeckPlayData& playData) {
                playData.RegisterToAllEventWindows(entry.key.Get(), StartHandler(), EndHandler());
            });
        }
        AfterEnter();
    }

    void OnActorExit() override {
        // Rows finish one at a time. With keys A and B, the exit effects and release of A are done
        // before those of B begin, so the handlers of B are still registered while A's effects
        // run.
        for (Entry& entry : _table) {
            auto release = [&] {
                ForEachPlayData(entry, [&](TSetup&, ClipdeckPlayData& playData) {
                    // Must name the same key and an equal handler pair as the registration on
                    // entry. A handler left behind would keep pointing at this state after it has
                    // exited.
                    playData.UnregisterFromAllEventWindows(entry.key.Get(), StartHandler(), EndHandler());
                });
            };
            if (ExitEffectAfterRelease()) release();
            for (TSetup& setup : entry.setups) {
                // For members that need windows, a setup whose play data has none of this key is
                // passed over, matching the filter used at registration.
                if (!NeedsWindows() || HasWindows(setup, entry.key.Get())) ExitEffect(setup);
            }
            if (!ExitEffectAfterRelease()) release();
        }
        BeforeExitDone();
    }

    // Tests that a window list exists for the key, not whether one of its windows is open. A setup
    // without play data counts as having none.
    static bool HasWindows(TSetup& setup, const GenericKey* key) {
        ClipdeckPlayData* playData = detail::HeldPlayData(setup.PlayData);
        return playData && playData->FindEventWindows(key);
    }

  private:
    // Built anew on each call, so unregistering relies on two callbacks bound to the same method
    // and object comparing equal. The callback holds this object's address, hence the release on
    // exit.
    EventWindowCallback StartHandler() {
        return EventWindowCallback::Bind<&AnimationWindowStateFrame::OnEventStart>(*this);
    }
    EventWindowCallback EndHandler() {
        return EventWindowCallback::Bind<&AnimationWindowStateFrame::OnEventEnd>(*this);
    }
    // Keys match by identity, not by content: two separate key objects get two rows even if they
    // look alike. The search is linear and keeps the first-appearance order of the table.
    Entry* Find(const GenericKey* key) {
        for (Entry& entry : _table) {
            if (entry.key.Get() == key) return &entry;
        }
        return nullptr;
    }
    // The first open window of the key starts the key once.
    void StartOpenWindow(Entry& entry) {
        // Setups of one key may hold different play data, so the search goes on through the row
        // until an open window turns up.
        for (TSetup& setup : entry.setups) {
            ClipdeckPlayData* playData = detail::HeldPlayData(setup.PlayData);
            const EventWindowList* windows = playData ? playData->FindEventWindows(entry.key.Get()) : nullptr;
            if (!windows) continue;
            for (const auto& window : *windows) {
                // The list may hold empty slots, hence the null test before the window is asked.
                if (window && window->IsAtEvent()) {
                    OnEventStart(*window);
                    // OnEventStart() already runs all setups of the key, so going on to a second
                    // open window would apply their start effects again.
                    return;
                }
            }
        }
    }
    // Each distinct play data of the key once, with the first setup that holds it: a handler pair
    // given twice would run every setup twice per window.
    template <class F>
    void ForEachPlayData(Entry& entry, F&& action) {
        // With setups holding play data P, P, Q, the action runs for the first and third setup,
        // and the second is skipped because P is already in the list. The list is local, so each
        // pass over a row judges duplicates afresh.
        std::vector<ClipdeckPlayData*> seen;
        for (TSetup& setup : entry.setups) {
            ClipdeckPlayData* playData = detail::HeldPlayData(setup.PlayData);
            if (!playData || std::find(seen.begin(), seen.end(), playData) != seen.end()) continue;
            // A play data skipped here is not marked as seen, which changes nothing, since a later
            // setup holding it fails the same test.
            if (NeedsWindows() && !playData->FindEventWindows(entry.key.Get())) continue;
            seen.push_back(playData);
            action(setup, *playData);
        }
    }

    std::vector<Entry> _table;
    bool _tableBuilt = false;
};

// Setups of the members, in the fields' declared order.

struct AddForceSetup {
    // The frame reads the fields GenericKey and PlayData by name, so a setup struct must have
    // both. As the field hides the type of the same name inside the struct, the type is written
    // with its namespace; the other setups do likewise.
    platform::Ref<varnel::GenericKey> GenericKey;
    RelationVariableField<RigidbodyCVK, platform::Ref<platform::Rigidbody>> Rigidbody;
    RelationVariableField<Vector3CVK, platform::Vector3> ForceDirection;
    platform::ForceMode Mode = platform::ForceMode::Force;
    float ForceMagnitude = 0.0f;
    platform::Vector2 AdditiveForceMagnitudeRange;
    float UpwardsForceMagnitude = 0.0f;
    platform::Vector2 AdditiveUpwardsForceMagnitudeRange;
    PlayDataRelationField PlayData;
};

struct AddToIntSetup {
    VarField<intCVK, int> Modified;
    int StartAddedAmount = 0;
    int EndAddedAmount = 0;
    PlayDataVarField PlayData;
    platform::Ref<varnel::GenericKey> GenericKey;
};

struct EventSignalSetup {
    platform::Ref<varnel::GenericKey> GenericKey;
    platform::Ref<EventSignalContainer> StartEvent;
    platform::Ref<EventSignalContainer> EndEvent;
    PlayDataRelationField PlayData;
};

struct FlagSetup {
    RelationVariableField<boolCVK, bool> BoolField;
    PlayDataRelationField PlayData;
    platform::Ref<varnel::GenericKey> GenericKey;
};

struct PlayAudioRandomPickSetup {
    platform::Ref<varnel::GenericKey> GenericKey;
    RelationVariableField<AudioSourceCVK, platform::Ref<platform::AudioSource>> AudioSource;
    std::vector<platform::Ref<platform::AudioClip>> StartClips;
    std::vector<platform::Ref<platform::AudioClip>> EndClips;
    PlayDataRelationField PlayData;
};

struct PlayAudioSetup {
    platform::Ref<varnel::GenericKey> GenericKey;
    RelationVariableField<AudioSourceCVK, platform::Ref<platform::AudioSource>> AudioSource;
    platform::Ref<platform::AudioClip> StartClip;
    platform::Ref<platform::AudioClip> EndClip;
    PlayDataRelationField PlayData;
};

struct PlayOneShotParticleSetup {
    platform::Ref<varnel::GenericKey> GenericKey;
    RelationVariableField<ParticleSystemCVK, platform::Ref<platform::ParticleSystem>> ParticleStart;
    RelationVariableField<ParticleSystemCVK, platform::Ref<platform::ParticleSystem>> Maintained;
    RelationVariableField<ParticleSystemCVK, platform::Ref<platform::ParticleSystem>> ParticleEnd;
    PlayDataRelationField PlayData;
};

struct SetBoolSetup {
    VarField<boolCVK, bool> BoolField;
    bool StartValue = false;
    bool EndValue = false;
    bool ReturnDefaultOnExit = false;
    bool DefaultValue = false;
    PlayDataVarField PlayData;
    platform::Ref<varnel::GenericKey> GenericKey;
};

struct SlowMoSetup {
    RelationVariableField<floatCVK, float> SpeedMultiplier;
    PlayDataRelationField PlayData;
    platform::Ref<varnel::GenericKey> GenericKey;
    float UnmodifiedSpeed = 1.0f;
};

struct SpawnMainSetup {
    platform::Ref<varnel::GenericKey> GenericKey;
    VarField<TransformCVK, platform::Ref<platform::Transform>> SpawnPoint;
    VarField<Vector3CVK, platform::Vector3> LocalSpawnOffset;
    VarField<GameObjectCVK, platform::Ref<platform::SceneObject>> StartSpawn;
    VarField<GameObjectCVK, platform::Ref<platform::SceneObject>> EndSpawn;
    platform::Ref<EventSignalContainer> LocalSpawnEvent;
    PlayDataVarField PlayData;
};

struct StateActivationSetup {
    platform::Ref<varnel::GenericKey> GenericKey;
    // Qualified for the same reason as the key: the field carries the name of its type.
    platform::Ref<varnel::MonoStateComponent> MonoStateComponent;
    PlayDataRelationField PlayData;
};

struct IKWeightSetup {
    // The explicit numbers keep the stored meaning of a mode fixed if the enumerators are ever
    // reordered.
    enum class Mode { StartEnd = 0, Target = 1 };

    bool UseTargetBased() const { return UsedMode == Mode::Target; }
    // The weight at a fraction of the window (clamped by the blend).
    float Weight(float fraction) const;

    platform::Ref<varnel::GenericKey> GenericKey;
    VarField<IKCVK, platform::Ref<platform::IKComponent>> IK;
    // The default curve eases from 0 at time 0 to 1 at time 1, so it spans the same 0 to 1 range
    // as a window fraction.
    platform::AnimationCurve Curve = platform::AnimationCurve::EaseInOut(0, 0, 1, 1);
    float StartPositionWeight = 0.0f;
    float EndPositionWeight = 0.0f;
    Mode UsedMode = Mode::Target;
    bool SetToDefaultOnExit = true;
    float TargetPositionWeight = 1.0f;
    float DefaultPositionWeight = 0.0f;
    PlayDataVarField PlayData;
    // Run time.
    AnimationEventWindow* EventWindow = nullptr;
    // Kept per setup, in the table's copy, so two setups can be in different windows at once. As
    // clones rebuild the table from the authored list, they begin with the authored value here.
    bool InEvent = false;
};

// The members.

class AnimationWindowEventAddForceState final
    : public platform::Cloneable<AnimationWindowEventAddForceState,
                                 AnimationWindowStateFrame<AddForceSetup>> {
  protected:
    void Resolve(AddForceSetup& setup, IVariableBlackboard* blackboard) override;
    void BeforeStart() override;
    void StartEffect(AddForceSetup& setup, AnimationEventWindow& window) override;
    // Empty because the frame registers an end handler for every member and demands this hook.
    void EndEffect(AddForceSetup&, AnimationEventWindow&) override {}
};

class AnimationWindowEventAddToIntState final
    : public platform::Cloneable<AnimationWindowEventAddToIntState,
                                 AnimationWindowStateFrame<AddToIntSetup>> {
  protected:
    void Resolve(AddToIntSetup& setup, IVariableBlackboard* blackboard) override;
    void StartEffect(AddToIntSetup& setup, AnimationEventWindow& window) override;
    void EndEffect(AddToIntSetup& setup, AnimationEventWindow& window) override;
};

class AnimationWindowEventEventSignalState final
    : public platform::Cloneable<AnimationWindowEventEventSignalState,
                                 AnimationWindowStateFrame<EventSignalSetup>> {
  protected:
    void Resolve(EventSignalSetup& setup, IVariableBlackboard* blackboard) override;
    void StartEffect(EventSignalSetup& setup, AnimationEventWindow& window) override;
    void EndEffect(EventSignalSetup& setup, AnimationEventWindow& window) override;
    // Entering midway through a window does not make the frame run the start effects here. The end
    // handler is still registered, so an end can arrive without a start.
    bool ChecksOpenWindows() const override { return false; }
};

class AnimationWindowEventFlagState final
    : public platform::Cloneable<AnimationWindowEventFlagState, AnimationWindowStateFrame<FlagSetup>> {
  public:
    bool _falseOnExit = false;

  protected:
    void Resolve(FlagSetup& setup, IVariableBlackboard* blackboard) override;
    void StartEffect(FlagSetup& setup, AnimationEventWindow& window) override;
    void EndEffect(FlagSetup& setup, AnimationEventWindow& window) override;
    void ExitEffect(FlagSetup& setup) override;
};

class AnimationWindowEventPlayAudioRandomPickState final
    : public platform::Cloneable<AnimationWindowEventPlayAudioRandomPickState,
                                 AnimationWindowStateFrame<PlayAudioRandomPickSetup>> {
  protected:
    void Resolve(PlayAudioRandomPickSetup& setup, IVariableBlackboard* blackboard) override;
    void StartEffect(PlayAudioRandomPickSetup& setup, AnimationEventWindow& window) override;
    void EndEffect(PlayAudioRandomPickSetup& setup, AnimationEventWindow& window) override;
};

class AnimationWindowEventPlayAudioState final
    : public platform::Cloneable<AnimationWindowEventPlayAudioState,
                                 AnimationWindowStateFrame<PlayAudioSetup>> {
  protected:
    void Resolve(PlayAudioSetup& setup, IVariableBlackboard* blackboard) override;
    void StartEffect(PlayAudioSetup& setup, AnimationEventWindow& window) override;
    void EndEffect(PlayAudioSetup& setup, AnimationEventWindow& window) override;
};

class AnimationWindowEventPlayOneShotParticleState final
    : public platform::Cloneable<AnimationWindowEventPlayOneShotParticleState,
                                 AnimationWindowStateFrame<PlayOneShotParticleSetup>> {
  protected:
    void Resolve(PlayOneShotParticleSetup& setup, IVariableBlackboard* blackboard) override;
    void StartEffect(PlayOneShotParticleSetup& setup, AnimationEventWindow& window) override;
    void EndEffect(PlayOneShotParticleSetup& setup, AnimationEventWindow& window) override;
    void ExitEffect(PlayOneShotParticleSetup& setup) override;
    // The handlers of the key come off first, so its play data no longer calls back into this
    // state when the particles get their exit effect.
    bool ExitEffectAfterRelease() const override { return true; }
};

class AnimationWindowEventSetBoolState final
    : public platform::Cloneable<AnimationWindowEventSetBoolState, AnimationWindowStateFrame<SetBoolSetup>> {
  protected:
    void Resolve(SetBoolSetup& setup, IVariableBlackboard* blackboard) override;
    void StartEffect(SetBoolSetup& setup, AnimationEventWindow& window) override;
    void EndEffect(SetBoolSetup& setup, AnimationEventWindow& window) override;
    void ExitEffect(SetBoolSetup& setup) override;
};

class AnimationWindowEventSlowMoState final
    : public platform::Cloneable<AnimationWindowEventSlowMoState, AnimationWindowStateFrame<SlowMoSetup>> {
  protected:
    void Resolve(SlowMoSetup& setup, IVariableBlackboard* blackboard) override;
    void StartEffect(SlowMoSetup& setup, AnimationEventWindow& window) override;
    void EndEffect(SlowMoSetup& setup, AnimationEventWindow& window) override;
    void ExitEffect(SlowMoSetup& setup) override;
};

class AnimationWindowEventSpawnMainState final
    : public platform::Cloneable<AnimationWindowEventSpawnMainState,
                                 AnimationWindowStateFrame<SpawnMainSetup>> {
  public:
    // These two fields belong to the state, not to a setup, so all setups share the one pair.
    VarField<GameObjectCVK, platform::Ref<platform::SceneObject>> _spawnedPrefab;
    VarField<IMainBehaviourCVK, platform::InterfaceRef<IMainBehaviour>> _spawnedMain;

  protected:
    // Overrides the frame's entry, so resolving, starting open windows and registering happen only
    // through a call to the frame's version.
    void OnActorEnter() override;
    void Resolve(SpawnMainSetup& setup, IVariableBlackboard* blackboard) override;
    void StartEffect(SpawnMainSetup& setup, AnimationEventWindow& window) override;
    void EndEffect(SpawnMainSetup& setup, AnimationEventWindow& window) override;

  private:
    void Spawn(SpawnMainSetup& setup, platform::SceneObject* prefab);
};

class AnimationWindowEventStateActivationState final
    : public platform::Cloneable<AnimationWindowEventStateActivationState,
                                 AnimationWindowStateFrame<StateActivationSetup>>,
      public IInitializedSubState {
  public:
    bool IsInitialized() const override { return _isInitialized; }
    void Initialize(IScriptableObjectPool* pool) override;

  protected:
    void Resolve(StateActivationSetup& setup, IVariableBlackboard* blackboard) override;
    void StartEffect(StateActivationSetup& setup, AnimationEventWindow& window) override;
    void EndEffect(StateActivationSetup& setup, AnimationEventWindow& window) override;
    void ExitEffect(StateActivationSetup& setup) override;
    // Play data without windows of the key gets no handlers, and setups holding it get no exit
    // effect.
    bool NeedsWindows() const override { return true; }

  private:
    bool _isInitialized = false;
};

class AnimationWindowEventIKWeightState final
    : public platform::Cloneable<AnimationWindowEventIKWeightState,
                                 AnimationWindowStateFrame<IKWeightSetup>> {
  public:
    // Every frame: the weight of each open window from the prime state's place in it.
    void OnUpdate();

  protected:
    void Resolve(IKWeightSetup& setup, IVariableBlackboard* blackboard) override;
    void StartEffect(IKWeightSetup& setup, AnimationEventWindow& window) override;
    void EndEffect(IKWeightSetup& setup, AnimationEventWindow& window) override;
    void ExitEffect(IKWeightSetup& setup) override;
    bool NeedsWindows() const override { return true; }
    // Comes after open windows have been started, so a window that was open on entry has already
    // been through StartEffect() by this point.
    void AfterEnter() override;
    // Comes after the exit effects of all rows, so work done here cannot be undone by a later
    // ExitEffect().
    void BeforeExitDone() override;

  private:
    bool _subscribed = false;
};

// Authored fields sit in a base of their own so that the state's copy constructor can copy them in
// one step.
struct ParticleAnimationWindowStateAuthored {
    std::vector<platform::Ref<platform::ParticleSystem>> _particles;
    PlayDataRelationField _playData;
    platform::Ref<GenericKey> _attackKey;
};

// Plays the particle system the window names by its assigned index while the window is open.
class ParticleAnimationWindowState final
    : public platform::Cloneable<ParticleAnimationWindowState, MonoStateComponent>,
      public ParticleAnimationWindowStateAuthored {
  public:
    ParticleAnimationWindowState() = default;
    // Copies the two bases and nothing else. A field added to the authored struct is carried into
    // clones, while one added to the class itself would start at its default.
    ParticleAnimationWindowState(const ParticleAnimationWindowState& other)
        : platform::Cloneable<ParticleAnimationWindowState, MonoStateComponent>(other),
          ParticleAnimationWindowStateAuthored(other) {}

    void OnEventStart(AnimationEventWindow& window);
    void OnEventEnd(AnimationEventWindow& window);

  protected:
    void OnActorEnter() override;
    void OnActorExit() override;

  private:
    platform::ParticleSystem* At(const AnimationEventWindow& window) const;
};

}  // namespace varnel
