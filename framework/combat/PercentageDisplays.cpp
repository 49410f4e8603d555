#include "framework/combat/PercentageDisplays.h"

#include <string>

#include "framework/foundation/math/VMath.h"
#include "platform/math/Mathf.h"
#include "platform/objects/Transform.h"
#include "platform/ui/UIComponents.h"

namespace varnel {

void PercentageDisplayState::OnActorEnter() {
    IVariableBlackboard* blackboard = VariableBlackboard();
    _current.Get(blackboard);
    _max.Get(blackboard);
    if (!_min.IntentionalNull) _min.Get(blackboard);
    Show();
    Watch(true);
}

void PercentageDisplayState::OnActorExit() { Watch(false); }

void PercentageDisplayState::Watch(bool watch) {
    using Changed = IVariable<float>::ValueChangedEvent::DelegateType;
    const Changed callback = Changed::Bind<&PercentageDisplayState::OnChanged>(*this);
    for (VariableField<floatCVK, float>* field : {&_current, &_max, &_min}) {
        if (field == &_min && _min.IntentionalNull) continue;
        IVariable<float>* variable = field->Variable();
        if (!variable) continue;
        if (watch) {
            variable->onVariableValueChanged().Add(callback);
        } else {
            variable->onVariableValueChanged().Remove(callback);
        }
    }
}

float PercentageDisplayState::Percentage() const {
    return VMath::GetPercentage(_min.Value(), _max.Value(), _current.Value());
}

void AngleBased3DPercentageDisplayState::Show() {
    platform::Transform* rotated = _rotatedTransform.Get();
    if (!rotated) return;
    const float angle =
        platform::Mathf::Lerp(_minLocalAngle, _maxLocalAngle, platform::Mathf::Clamp01(Percentage()));
    rotated->SetLocalEulerAngles(_axis * angle);
}

void FloatPercentageSliderDisplayState::Show() {
    if (platform::Slider* slider = _slider.Get()) slider->SetValue(Percentage());
}

void FloatPercentageTextDisplayState::Show() {
    if (platform::Text* text = _text.Get())
        text->SetText(std::to_string(platform::Mathf::RoundToInt(_current.Value())) + "/" +
                      std::to_string(platform::Mathf::RoundToInt(_max.Value())));
}

}  // namespace varnel
