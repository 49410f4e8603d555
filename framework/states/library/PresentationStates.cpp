/*
 * Drives audio, particles, animators, canvas groups, images and text from state entry, exit and
 * events. Several states do their work once at entry; some of them then finish themselves while
 * others stay running. The event and text states register a handler at entry and drop it at exit,
 * naming the same method and object both times. A target reference that is unset is skipped.
 */
#include "framework/states/library/PresentationStates.h"

#include "platform/animation/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/CultureText.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/rendering/PostProcessVolume.h"
#include "platform/ui/UIComponents.h"

namespace varnel {

void OnEnterPlayAudioState::OnAnyEnter() {
    if (_audioSource) {
        _audioSource->SetClip(_clip.Get());
        _audioSource->Play();
    }
    // Reached without an audio source too, so a missing one does not hold up whatever waits for
    // this state.
    FinishIfNot();
}

void detail::ParticleActivation::OnActorEnter() {
    if (_particle) _particle->Play();
}

void detail::ParticleActivation::OnActorExit() {
    if (_particle) _particle->Stop();
}

void AnimatorSetTriggerOnEnter::OnActorEnter() {
    IVariableBlackboard* board = VariableBlackboard();
    if (!_animatorCVK || !board) return;
    IVariable<platform::Ref<platform::Animator>>* variable = _animatorCVK->Get(*board);
    if (platform::Animator* animator = variable ? variable->Value().Get() : nullptr)
        animator->SetTrigger(_trigger);
}

void OnEnterSetTriggerAnimatorState::OnAnyEnter() {
    _animator.Get(VariableBlackboard());
    if (platform::Animator* animator = _animator.Value().Get()) animator->SetTrigger(_trigger);
    FinishIfNot();
}

void CanvasGroupValues::ApplyTo(platform::CanvasGroup& group) const {
    // Each argument receives the current value as its fallback, so a property it does not override
    // is written back unchanged.
    group.interactable = _isInteractable.Get(group.interactable);
    group.alpha = _alpha.Get(group.alpha);
    group.blocksRaycasts = _blocksRaycast.Get(group.blocksRaycasts);
}

void OnEnterSetValuesCanvasGroupList::OnAnyEnter() {
    for (const auto& group : _canvasGroups) {
        if (group) ApplyTo(*group);
    }
}

void OnEventSetValuesCanvasGroupList::OnAnyEnter() {
    _canvasGroupList.Get(VariableBlackboard());
    if (_event) _event->Register<&OnEventSetValuesCanvasGroupList::OnRaised>(*this);
}

void OnEventSetValuesCanvasGroupList::OnAnyExit() {
    if (_event) _event->Unregister<&OnEventSetValuesCanvasGroupList::OnRaised>(*this);
}

void OnEventSetValuesCanvasGroupList::Apply(platform::CanvasGroup& group) const {
    ApplyTo(group);
    group.ignoreParentGroups = _ignoreParentGroups.Get(group.ignoreParentGroups);
}

void OnEventSetValuesCanvasGroupList::OnRaised() {
    for (const auto& group : _canvasGroups) {
        if (group) Apply(*group);
    }
    // These groups are read from their fields at each raise, after the fixed ones; a group in both
    // lists is simply written twice.
    for (auto& field : _canvasGroupList.List) {
        if (platform::CanvasGroup* group = field.Value().Get()) Apply(*group);
    }
}

void OnEnterSetValuesImageList::OnAnyEnter() {
    for (const auto& image : _images) {
        if (!image) continue;
        image->color = _color.Get(image->color);
        image->sprite = _sprite.Get(image->sprite);
        // Alpha goes last because the colour carries an alpha of its own: colour (1, 0, 0, 1) with
        // alpha 0.5 ends as (1, 0, 0, 0.5).
        image->color.a = _alpha.Get(image->color.a);
    }
}

void FloatVariableTextDisplay::OnAnyEnter() {
    IVariable<float>* variable = _variable.Get(VariableBlackboard());
    // Shown once by hand, since the change event reports later changes only.
    Show(_variable.Value());
    if (variable) variable->onVariableValueChanged().Add<&FloatVariableTextDisplay::Show>(*this);
}

void FloatVariableTextDisplay::OnAnyExit() {
    // Uses the variable the field already holds instead of a fresh blackboard lookup, so the
    // handler leaves the variable it joined.
    if (IVariable<float>* variable = _variable.Variable()) {
        variable->onVariableValueChanged().Remove<&FloatVariableTextDisplay::Show>(*this);
    }
}

void FloatVariableTextDisplay::Show(const float& value) {
    if (_text) _text->SetText(platform::CultureText::Float(value));
}

void AnimateChromaticState::OnUpdate() {
    _timer.Tick(1.0f);
    if (_timer.IsFinished()) _timer.Reset();
}

}  // namespace varnel
