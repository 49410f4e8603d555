/*
 * Declares states that present things to the player: sound, particles, animator triggers, canvas
 * groups, images and a number as text. Each state inherits a plain struct of authored settings, so
 * the settings are copied along with the state. The choice between OnAny and OnActor overrides
 * sets which entries a state answers to. What is subscribed at entry is released in the matching
 * exit, so those two overrides have to change together.
 */
#pragma once

#include <string>
#include <vector>

#include "framework/events/EventSignalContainer.h"
#include "framework/fields/ChangeableArgument.h"
#include "framework/fields/VarField.h"
#include "framework/foundation/timing/Timer.h"
#include "framework/states/library/LibraryStateSupport.h"
#include "framework/variables/EngineKeys.h"
#include "framework/variables/FloatCVK.h"
#include "platform/core/Ref.h"
#include "platform/math/AnimationCurve.h"
#include "platform/math/Color.h"
#include "platform/objects/Cloneable.h"

namespace platform {
class AudioSource;
class AudioClip;
class ParticleSystem;
class Image;
class Text;
class Sprite;
class PostProcessVolume;
}  // namespace platform

namespace varnel {

struct OnEnterPlayAudioStateAuthored {
    platform::Ref<platform::AudioSource> _audioSource;
    // Replaces the clip set on the source, and stays there after the state has finished.
    platform::Ref<platform::AudioClip> _clip;
};

// Starts a clip on entry, then finishes.
class OnEnterPlayAudioState : public platform::Cloneable<OnEnterPlayAudioState, MonoStateComponent>,
                              public OnEnterPlayAudioStateAuthored {
  protected:
    void OnAnyEnter() override;
};

struct ParticleStateAuthored {
    platform::Ref<platform::ParticleSystem> _particle;
};

namespace detail {
// Plays a particle system while an actor runs the state.
class ParticleActivation : public MonoStateComponent, public ParticleStateAuthored {
  protected:
    // Has to be spelt out, as declaring the copy constructor below removes the implicit one. Both
    // are protected, so the class can only be created as a base.
    ParticleActivation() = default;
    ParticleActivation(const ParticleActivation& o) : MonoStateComponent(o), ParticleStateAuthored(o) {}

    void OnActorEnter() override;
    void OnActorExit() override;
};
}  // namespace detail

// Adds nothing to ParticleActivation; it is a type of its own, as is ActivationPlayParticleState,
// so that each clones as itself.
class ActivationParticleState
    : public platform::Cloneable<ActivationParticleState, detail::ParticleActivation> {};
class ActivationPlayParticleState
    : public platform::Cloneable<ActivationPlayParticleState, detail::ParticleActivation> {};

struct AnimatorSetTriggerOnEnterAuthored {
    // Looked up in the blackboard at each entry, so the animator may change between entries;
    // without a key, board or animator nothing is set.
    platform::Ref<AnimatorCVK> _animatorCVK;
    std::string _trigger;
};

// Sets an animator trigger when an actor enters; it does not finish.
class AnimatorSetTriggerOnEnter : public platform::Cloneable<AnimatorSetTriggerOnEnter, MonoStateComponent>,
                                  public AnimatorSetTriggerOnEnterAuthored {
  protected:
    void OnActorEnter() override;
};

struct OnEnterSetTriggerAnimatorStateAuthored {
    VarField<AnimatorCVK, platform::Ref<platform::Animator>> _animator;
    std::string _trigger;
};

// Sets an animator trigger on entry, then finishes.
class OnEnterSetTriggerAnimatorState
    : public platform::Cloneable<OnEnterSetTriggerAnimatorState, MonoStateComponent>,
      public OnEnterSetTriggerAnimatorStateAuthored {
  protected:
    void OnAnyEnter() override;
};

// The overridable properties of a canvas group.
struct CanvasGroupValues {
    ChangeableArgument<bool> _isInteractable;
    ChangeableArgument<float> _alpha;
    ChangeableArgument<bool> _blocksRaycast;

    // Shared by the entry state and the event state; it changes the group and leaves these values
    // alone.
    void ApplyTo(platform::CanvasGroup& group) const;
};

struct OnEnterSetValuesCanvasGroupListAuthored : CanvasGroupValues {
    std::vector<platform::Ref<platform::CanvasGroup>> _canvasGroups;
};

// Applies the values once to each set group and keeps running; nothing is restored at exit.
class OnEnterSetValuesCanvasGroupList
    : public platform::Cloneable<OnEnterSetValuesCanvasGroupList, MonoStateComponent>,
      public OnEnterSetValuesCanvasGroupListAuthored {
  protected:
    void OnAnyEnter() override;
};

struct OnEventSetValuesCanvasGroupListAuthored : CanvasGroupValues {
    platform::Ref<EventSignalContainer> _event;
    std::vector<platform::Ref<platform::CanvasGroup>> _canvasGroups;
    // Resolved against the blackboard at entry, while the value of each field is read anew at each
    // raise.
    VarFieldList<CanvasGroupCVK, platform::Ref<platform::CanvasGroup>> _canvasGroupList;
    // Kept out of CanvasGroupValues, so the entry state does not offer this property.
    ChangeableArgument<bool> _ignoreParentGroups;
};

// Sets canvas-group properties at each raise of an event while it runs.
class OnEventSetValuesCanvasGroupList
    : public platform::Cloneable<OnEventSetValuesCanvasGroupList, MonoStateComponent>,
      public OnEventSetValuesCanvasGroupListAuthored {
  protected:
    void OnAnyEnter() override;
    void OnAnyExit() override;

  private:
    void OnRaised();
    // Extends ApplyTo with _ignoreParentGroups; OnRaised must call this one, or that setting has
    // no effect.
    void Apply(platform::CanvasGroup& group) const;
};

struct OnEnterSetValuesImageListAuthored {
    std::vector<platform::Ref<platform::Image>> _images;
    ChangeableArgument<platform::Color> _color;
    ChangeableArgument<platform::Ref<platform::Sprite>> _sprite;
    // Overrides the alpha that _color brings, as it is applied after it.
    ChangeableArgument<float> _alpha;
};

// Sets colour, sprite and alpha of each set image once at entry, then stays running without
// undoing them.
class OnEnterSetValuesImageList : public platform::Cloneable<OnEnterSetValuesImageList, MonoStateComponent>,
                                  public OnEnterSetValuesImageListAuthored {
  protected:
    void OnAnyEnter() override;
};

struct FloatVariableTextDisplayAuthored {
    VarField<floatCVK, float> _variable;
    platform::Ref<platform::Text> _text;
};

// Shows a float in the player's culture while it runs; the text keeps the last value after exit.
class FloatVariableTextDisplay : public platform::Cloneable<FloatVariableTextDisplay, MonoStateComponent>,
                                 public FloatVariableTextDisplayAuthored {
  protected:
    void OnAnyEnter() override;
    void OnAnyExit() override;

  private:
    void Show(const float& value);
};

struct AnimateChromaticStateAuthored {
    platform::Ref<platform::PostProcessVolume> _postProcess;
    Timer _timer;
    platform::AnimationCurve _curve;
};

// Loops its timer while an actor runs it; it writes nothing to the volume.
class AnimateChromaticState : public platform::Cloneable<AnimateChromaticState, UpdatingLibraryState>,
                              public AnimateChromaticStateAuthored {
  public:
    AnimateChromaticState() = default;
    AnimateChromaticState(const AnimateChromaticState& o) : Cloneable(o), AnimateChromaticStateAuthored(o) {}

  protected:
    // Subscribing here and not in OnAnyEnter limits the timer to runs by an actor; the exit must
    // mirror it, or the update would go on calling a state that has ended.
    void OnActorEnter() override { SubscribeUpdate(); }
    void OnActorExit() override { UnsubscribeUpdate(); }
    void OnUpdate() override;
};

struct OnEnterSetChromaticStateAuthored {
    platform::Ref<platform::PostProcessVolume> _postProcess;
    float _value = 0.0f;
};

// Finishes when an actor enters; it writes nothing to the volume.
class OnEnterSetChromaticState : public platform::Cloneable<OnEnterSetChromaticState, MonoStateComponent>,
                                 public OnEnterSetChromaticStateAuthored {
  protected:
    void OnActorEnter() override { FinishIfNot(); }
};

}  // namespace varnel
