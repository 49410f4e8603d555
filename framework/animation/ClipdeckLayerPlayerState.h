/*
 * Declares the player that runs one play data at a time on a deck layer, the keys and holders that
 * let variables refer to it, and two ways to slow animation down. The effect state reads its
 * duration, multiplier and player when its blackboard owner enters, then calls ApplySlowMo on the
 * player. ClipdeckLayer works apart from that and slows its own deck directly. Authored structs
 * carry what clones inherit; play data, timers and flags stay with each instance.
 */
#pragma once

#include <string>
#include <vector>

#include "framework/animation/ClipdeckKeys.h"
#include "framework/animation/ClipdeckPlayData.h"
#include "framework/fields/EffectRelationVariableField.h"
#include "framework/fields/GenericSingularVBO.h"
#include "framework/fields/VarField.h"
#include "framework/foundation/timing/Timer.h"
#include "framework/states/EffectState.h"
#include "framework/states/MonoStateComponent.h"
#include "framework/variables/FloatCVK.h"
#include "platform/core/Event.h"
#include "platform/core/InterfaceRef.h"
#include "platform/core/Ref.h"
#include "platform/objects/Cloneable.h"

namespace varnel {

struct ClipdeckLayerPlayerStateAuthored {
    struct LayerSetup {
        int Layer = 0;
        platform::Ref<platform::AvatarMask> Mask;
    };
    // The layer that Play uses. It is independent of _layerSetups, whose entries are applied on
    // entry: each named layer gets its mask and a weight of 1.
    int _layer = 0;
    std::vector<LayerSetup> _layerSetups;
    VarField<ClipdeckComponentCVK, platform::Ref<platform::AnimationDeck>> _clipdeck;
};

// Plays one play data at a time on one layer of a character's deck, forwards the named events of
// whatever it plays, and holds a slow-motion multiplier that reaches the next play. The multiplier
// lapses back to 1 once its duration has passed in unscaled time while the state is entered.
class ClipdeckLayerPlayerState final
    : public platform::Cloneable<ClipdeckLayerPlayerState, MonoStateComponent>,
      public ClipdeckLayerPlayerStateAuthored {
  public:
    using NamedEvent = platform::Event<const std::string&>;

    ClipdeckLayerPlayerState() = default;
    // Event subscribers, the current play data and any running slow motion are not copied, so a
    // clone starts idle with a multiplier of 1.
    ClipdeckLayerPlayerState(const ClipdeckLayerPlayerState& other)
        : platform::Cloneable<ClipdeckLayerPlayerState, MonoStateComponent>(other),
          ClipdeckLayerPlayerStateAuthored(other) {}

    void Play(ClipdeckPlayData& playData, bool swapBased, bool isSwap);
    // Acts on the play data passed in, which need not be the current one. CurrentPlayData and
    // HasState keep their values afterwards.
    void Stop(ClipdeckPlayData& playData) { playData.Stop(); }
    // Null before the first play, and also when the current play data has no prime state, so
    // callers must check the result.
    platform::AnimationState* CurrentPrimeState() const;
    ClipdeckPlayData* CurrentPlayData() const { return _currentPlayData.Get(); }
    void SetLayerWeight(int layer, float weight);
    // Only stores the multiplier and starts the timer; an animation already playing keeps its
    // speed. The countdown advances through the update subscription, so it needs an entered state.
    void ApplySlowMo(float duration, float multiplier);
    void CancelSlowMo();
    float CurrentSlowMoMultiplier() const { return _currentSlowMoMultiplier; }
    const Timer& SlowMoTimer() const { return _slowMoTimer; }
    // Turns true with the first Play and stays true after Stop and after exit; it does not tell
    // whether something is playing now.
    bool HasState() const { return _hasState; }
    const std::vector<AnimationEventWindow>& AnimationEventWindows() const { return _animationEventWindows; }

    NamedEvent& onClipdeckEvent() { return _onClipdeckEvent; }
    // Subscribed to the current play data by Play, which moves the subscription on each change.
    // Listeners of this player thus keep one subscription across all plays.
    void OnClipdeckEvent(const std::string& eventName);

  protected:
    void OnActorEnter() override;
    void OnActorExit() override;

  private:
    void OnUpdate();

    std::vector<AnimationEventWindow> _animationEventWindows;
    bool _hasState = false;
    // Refers to the caller's object rather than a copy, so speed and event changes made here reach
    // that very play data.
    platform::InterfaceRef<ClipdeckPlayData> _currentPlayData;
    // Between 0 and 1, where 1 means no slowing.
    float _currentSlowMoMultiplier = 1.0f;
    Timer _slowMoTimer;
    bool _slowMoRunning = false;
    // True only while OnUpdate is subscribed; guards the removal on exit.
    bool _updating = false;
    NamedEvent _onClipdeckEvent;
};

class ClipdeckLayerPlayerStateCVK
    : public FieldKey<ClipdeckLayerPlayerStateCVK, platform::Ref<ClipdeckLayerPlayerState>> {};

class ClipdeckComponentVBO final
    : public platform::Cloneable<
          ClipdeckComponentVBO,
          GenericSingularVBO<ClipdeckComponentCVK, platform::Ref<platform::AnimationDeck>>> {};
class ClipdeckLayerPlayerStateVBO final
    : public platform::Cloneable<
          ClipdeckLayerPlayerStateVBO,
          GenericSingularVBO<ClipdeckLayerPlayerStateCVK, platform::Ref<ClipdeckLayerPlayerState>>> {};

struct ClipdeckLayerSlowMoEffectStateAuthored {
    // Both values and the player are resolved once on entry, so a later change to the variables
    // does not alter a slow motion already started.
    EffectRelationVariableField<floatCVK, float> _slowMoDuration;
    EffectRelationVariableField<floatCVK, float> _slowMoMultiplier;
    EffectRelationVariableField<ClipdeckLayerPlayerStateCVK, platform::Ref<ClipdeckLayerPlayerState>>
        _layerPlayer;
};

// An effect that slows the layer player of the main it is applied to.
class ClipdeckLayerSlowMoEffectState final
    : public platform::Cloneable<ClipdeckLayerSlowMoEffectState, EffectState>,
      public ClipdeckLayerSlowMoEffectStateAuthored {
  public:
    ClipdeckLayerSlowMoEffectState() = default;
    ClipdeckLayerSlowMoEffectState(const ClipdeckLayerSlowMoEffectState& other)
        : platform::Cloneable<ClipdeckLayerSlowMoEffectState, EffectState>(other),
          ClipdeckLayerSlowMoEffectStateAuthored(other) {}

  protected:
    void OnBlackboardOwnerEnter() override;
};

struct ClipdeckLayerAuthored {
    int _layerIndex = 0;
};

// Slows a whole deck for a while.
class ClipdeckLayer final : public platform::Cloneable<ClipdeckLayer>, public ClipdeckLayerAuthored {
  public:
    ClipdeckLayer() = default;
    ClipdeckLayer(const ClipdeckLayer& other)
        : platform::Cloneable<ClipdeckLayer>(other), ClipdeckLayerAuthored(other) {}

    void SetCurrentPlayData(ClipdeckPlayData* playData) { _currentPlayData = playData; }
    void ApplySlowMo(float duration, float multiplier);
    void Start() override;
    void Update() override;

  private:
    platform::Ref<platform::AnimationDeck> _clipdeck;
    platform::InterfaceRef<ClipdeckPlayData> _currentPlayData;
    // Last multiplier passed to ApplySlowMo, clamped to between 0 and 1. Update restores the
    // deck's graph speed to 1 without resetting this value, so it does not show the speed in
    // force.
    float _currentSlowMoMultiplier = 1.0f;
    Timer _slowMoTimer;
};

// The key and variable classes of this value type are compiled once, in ClipdeckLayerPlayerState.cpp.
VARNEL_KEY_COMPILED_APART(platform::Ref<ClipdeckLayerPlayerState>);

}  // namespace varnel
