/*
 * Ties haptics to application, event and state callbacks, so that the device switch follows a
 * stored setting and effects play on a signal or on a suitably tagged target.
 */
#include "game/shell/presentation/HapticFeedback.h"

#include "framework/mains/MainBehaviour.h"

namespace qv {

void HapticActivationHandler::OnApplicationPrepare(bool wasPrepared) {
    VizizozApplicationBehaviour::OnApplicationPrepare(wasPrepared);
    _isHapticEnabledCVK.Get(nullptr);
    // The current value is applied by hand here, since the callback registered next serves later
    // changes.
    ToggleHaptic(_isHapticEnabledCVK.Value());
    _isHapticEnabledCVK.AddOnVariableValueChanged(
        varnel::VarField<varnel::boolCVK,
                         bool>::ValueCallback::Bind<&HapticActivationHandler::OnHapticValueChanged>(*this));
}

void HapticActivationHandler::OnValidDestroy() {
    VizizozApplicationBehaviour::OnValidDestroy();
    _isHapticEnabledCVK.RemoveOnVariableValueChanged(
        varnel::VarField<varnel::boolCVK,
                         bool>::ValueCallback::Bind<&HapticActivationHandler::OnHapticValueChanged>(*this));
}

void OnEventHaptic::OnEnable() {
    if (_hapticEvent) _hapticEvent->Register<&OnEventHaptic::OnHapticEvent>(*this);
}

void OnEventHaptic::OnDisable() {
    if (_hapticEvent) _hapticEvent->Unregister<&OnEventHaptic::OnHapticEvent>(*this);
}

void InstantHapticEffect::OnActorEnter() {
    EffectState::OnActorEnter();
    auto* target = dynamic_cast<varnel::MainBehaviour*>(Target());
    for (const platform::Ref<varnel::GenericKey>& tag : _mustContainedTagsOnTarget) {
        // Empty slots demand nothing. With no tags set, even a null target reaches Play, while a
        // single set tag makes a null target return.
        if (!tag) continue;
        if (!target || !target->ContainsTag(tag->ID())) return;
    }
    HapticPlayer::Play(_hapticType);
}

}  // namespace qv
