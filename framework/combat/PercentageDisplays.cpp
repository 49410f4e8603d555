/*
 * Displays a float's position between a minimum and a maximum as an angle, a slider, a text or a
 * two-layer bar. The base state resolves its variables, draws once and then redraws through the
 * virtual Show whenever a watched variable changes. The two-layer bar differs: its Show only sets
 * targets and restarts timers, and its per-frame update moves the layers, writes the fills and
 * fades the whole. Variables must be resolved before Show or Watch runs.
 */
#include "framework/combat/PercentageDisplays.h"

#include <string>

#include "framework/foundation/math/VMath.h"
#include "framework/foundation/timing/UpdateBehaviours.h"
#include "platform/math/Mathf.h"
#include "platform/objects/Time.h"
#include "platform/objects/Transform.h"
#include "platform/ui/UIComponents.h"

namespace varnel {

void PercentageDisplayState::Resolve() {
    IVariableBlackboard* blackboard = VariableBlackboard();
    _current.Get(blackboard);
    _max.Get(blackboard);
    // A minimum left empty on purpose is not looked up and keeps its default.
    if (!_min.IntentionalNull) _min.Get(blackboard);
}

// Resolving comes first because both the drawing and the subscriptions use the variables it finds.
void PercentageDisplayState::OnActorEnter() {
    Resolve();
    Show();
    Watch(true);
}

void PercentageDisplayState::OnActorExit() { Watch(false); }

// Adds or removes one callback for all fields, so entry and exit go through the same list and the
// same binding.
void PercentageDisplayState::Watch(bool watch) {
    using Changed = IVariable<float>::ValueChangedEvent::DelegateType;
    const Changed callback = Changed::Bind<&PercentageDisplayState::OnChanged>(*this);
    for (VariableField<floatCVK, float>* field : {&_current, &_max, &_min}) {
        if (field == &_min && _min.IntentionalNull) continue;
        IVariable<float>* variable = field->Variable();
        // A field without a variable has nothing to subscribe to; its value is still read by
        // Percentage.
        if (!variable) continue;
        if (watch) {
            variable->onVariableValueChanged().Add(callback);
        } else {
            variable->onVariableValueChanged().Remove(callback);
        }
    }
}

// The result is not clamped here; callers that need 0 to 1 clamp it themselves.
float PercentageDisplayState::Percentage() const {
    return VMath::GetPercentage(_min.Value(), _max.Value(), _current.Value());
}

void AngleBased3DPercentageDisplayState::Show() {
    platform::Transform* rotated = _rotatedTransform.Get();
    if (!rotated) return;
    // With angles of -90 and 90, a percentage of 0.75 gives 45 degrees.
    const float angle =
        platform::Mathf::Lerp(_minLocalAngle, _maxLocalAngle, platform::Mathf::Clamp01(Percentage()));
    // All three local angles are replaced: axis (1, 0, 0) at 45 sets (45, 0, 0), dropping any
    // other local rotation.
    rotated->SetLocalEulerAngles(_axis * angle);
}

void FloatPercentageSliderDisplayState::Show() {
    if (platform::Slider* slider = _slider.Get()) slider->SetValue(Percentage());
}

// The minimum plays no part here: 49.6 of 100 reads "50/100".
void FloatPercentageTextDisplayState::Show() {
    if (platform::Text* text = _text.Get())
        text->SetText(std::to_string(platform::Mathf::RoundToInt(_current.Value())) + "/" +
                      std::to_string(platform::Mathf::RoundToInt(_max.Value())));
}

void FloatPercentageSliderDamageableDisplayState::RemapRefs(const platform::RefMap& map) {
    PercentageDisplayState::RemapRefs(map);
    map.RemapInPlace(_foregroundSlider);
    map.RemapInPlace(_foregroundFillImage);
    map.RemapInPlace(_backgroundSlider);
    map.RemapInPlace(_backgroundFillImage);
    map.RemapInPlace(_mainAlphaGroup);
    map.RemapInPlace(_fgAlphaGroup);
    map.RemapInPlace(_bgAlphaGroup);
}

// Variables are resolved here because this class's OnActorEnter replaces the base one and does not
// call Resolve itself.
void FloatPercentageSliderDamageableDisplayState::OnGetVariablesFromActor() {
    PercentageDisplayState::OnGetVariablesFromActor();
    Resolve();
}

void FloatPercentageSliderDamageableDisplayState::OnActorEnter() {
    SetLayerAlphas(_targetSliderValue, _targetBGSliderValue);
    // Both layers begin at the front's last value, which Show then takes as the start of whichever
    // layer moves first.
    _backgroundValue = _foregroundValue;
    ApplyFills();
    Show();
    Watch(true);
    if (IUpdateBehaviour* source = UpdateBehaviour())
        source->AddOnUpdate(
            UpdateAction::Bind<&FloatPercentageSliderDamageableDisplayState::OnUpdate>(*this));
}

// Drops any pending follow and draws the back level with the front, so no trail stays visible
// while the state is off.
void FloatPercentageSliderDamageableDisplayState::OnActorExit() {
    Watch(false);
    CancelDelays();
    _backgroundValue = _foregroundValue;
    ApplyFills();
    if (IUpdateBehaviour* source = UpdateBehaviour())
        source->RemoveOnUpdate(
            UpdateAction::Bind<&FloatPercentageSliderDamageableDisplayState::OnUpdate>(*this));
}

void FloatPercentageSliderDamageableDisplayState::CancelDelays() {
    _foregroundTimer.Reset();
    _backgroundTimer.Reset();
    _frontDelayActive = _backDelayActive = false;
}

// Picks which layer leads. A drop from 0.8 to 0.5 sends the front to 0.5 now and arms the back's
// delay; a rise from 0.5 to 0.8 does the reverse. An unchanged percentage takes the falling
// branch.
void FloatPercentageSliderDamageableDisplayState::Show() {
    const float percentage = Percentage();
    _fadeOutAfterNoChangeTimer.Reset();
    // A new change restarts the wait. If a fall to 0.6 is followed by one to 0.4 before the delay
    // ends, the back waits again and then goes straight to 0.4.
    CancelDelays();
    if (percentage > _currentPercentage) {
        _bgAnimateTimer.Reset();
        // Starting from the displayed value keeps a change in mid-animation from making the layer
        // jump.
        _startBGSliderValue = _backgroundValue;
        _targetBGSliderValue = percentage;
        _frontDelayActive = true;
    } else {
        _animateTimer.Reset();
        _startSliderValue = _foregroundValue;
        _targetSliderValue = percentage;
        _backDelayActive = true;
    }
    // Stored after the comparison above, as the next call judges rise or fall against it.
    _currentPercentage = percentage;
}

// Once the wait is over, the front starts from where it is towards the target the back was given
// by the rise.
void FloatPercentageSliderDamageableDisplayState::FrontDelayStep() {
    _foregroundTimer.Tick(1.0f);
    if (!_foregroundTimer.IsFinished()) return;
    _foregroundTimer.Reset();
    _animateTimer.Reset();
    _startSliderValue = _foregroundValue;
    _targetSliderValue = _targetBGSliderValue;
    _frontDelayActive = false;
}

// Mirror of FrontDelayStep: after a fall, the back sets out for the front's target.
void FloatPercentageSliderDamageableDisplayState::BackDelayStep() {
    _backgroundTimer.Tick(1.0f);
    if (!_backgroundTimer.IsFinished()) return;
    _backgroundTimer.Reset();
    _bgAnimateTimer.Reset();
    _startBGSliderValue = _backgroundValue;
    _targetBGSliderValue = _targetSliderValue;
    _backDelayActive = false;
}

// The flag alone picks the widget. A layer flagged as image but lacking one is not drawn, even if
// its slider is set.
void FloatPercentageSliderDamageableDisplayState::ApplyFills() {
    auto fill = [](bool isImage, platform::Image* image, platform::Slider* slider, float value) {
        if (isImage) {
            if (image) image->fillAmount = value;
        } else if (slider) {
            slider->SetValue(value);
        }
    };
    fill(_foregroundIsImageFill, _foregroundFillImage.Get(), _foregroundSlider.Get(), _foregroundValue);
    fill(_backgroundIsImageFill, _backgroundFillImage.Get(), _backgroundSlider.Get(), _backgroundValue);
}

// Each layer is fully visible or fully hidden: a value of 0.01 gives alpha 1, and 0 gives alpha 0.
void FloatPercentageSliderDamageableDisplayState::SetLayerAlphas(float front, float back) {
    if (platform::CanvasGroup* group = _fgAlphaGroup.Get()) group->alpha = front <= 0.0f ? 0.0f : 1.0f;
    if (platform::CanvasGroup* group = _bgAlphaGroup.Get()) group->alpha = back <= 0.0f ? 0.0f : 1.0f;
}

void FloatPercentageSliderDamageableDisplayState::OnUpdate() {
    _animateTimer.Tick(1.0f);
    _bgAnimateTimer.Tick(1.0f);
    _fadeOutAfterNoChangeTimer.Tick(1.0f);
    _foregroundValue =
        platform::Mathf::Lerp(_startSliderValue, _targetSliderValue, _animateTimer.Percentage());
    _backgroundValue =
        platform::Mathf::Lerp(_startBGSliderValue, _targetBGSliderValue, _bgAnimateTimer.Percentage());
    ApplyFills();
    SetLayerAlphas(_foregroundValue, _backgroundValue);
    const bool quiet = _fadeOutAfterNoChange && _fadeOutAfterNoChangeTimer.IsFinished();
    // The back is tested rather than the front, so a bar that has just emptied stays until its
    // trail has run out.
    bool shown = !(_alphaZeroAtMin && _backgroundValue == 0.0f);
    if (_alphaZeroAtMax) {
        // A full front hides the bar, and a partly filled one shows it even if the back is at 0.
        // At exactly 0 the rule for the minimum stands.
        if (_foregroundValue >= 1.0f) {
            shown = false;
        } else if (_foregroundValue > 0.0f) {
            shown = true;
        }
    }
    // Fades in while shown and out while hidden or quiet, turning whenever the rule does.
    const float dt = platform::Time::DeltaTime();
    // One timer runs both ways. With a duration of 0.4, an elapsed 0.3 and a frame of 0.1, showing
    // gives 0.4 and alpha 1, while hiding gives 0.2 and alpha 0.5.
    const float elapsed = _fadeTimer.ElapsedTime() + (!shown || quiet ? -dt : dt);
    // Without the clamp, time would pile up past either end and delay the next turn of the fade.
    _fadeTimer.SetElapsedTime(platform::Mathf::Clamp(elapsed, 0.0f, _fadeTimer.Duration()));
    if (platform::CanvasGroup* group = _mainAlphaGroup.Get()) group->alpha = _fadeTimer.Percentage();
    // The delays run last, so a follow started here is first drawn on the next update. Show arms
    // one flag after clearing both, so they are not active together.
    if (_frontDelayActive) FrontDelayStep();
    if (_backDelayActive) BackDelayStep();
}

}  // namespace varnel
