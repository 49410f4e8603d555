#pragma once

#include "framework/fields/VariableField.h"
#include "framework/foundation/timing/Timer.h"
#include "framework/states/MonoStateComponent.h"
#include "framework/variables/FloatCVK.h"
#include "platform/core/Ref.h"
#include "platform/math/Vector3.h"
#include "platform/objects/Cloneable.h"

namespace platform {
class CanvasGroup;
class Image;
class Slider;
class Text;
class Transform;
}  // namespace platform

namespace varnel {

struct PercentageDisplayStateAuthored {
    VariableField<floatCVK, float> _current;
    VariableField<floatCVK, float> _max;
    // Marked intentionally empty, it is not watched and reads as its default.
    VariableField<floatCVK, float> _min;
};

// Shows a float between a minimum and a maximum variable, refreshed on every change of the three
// while the state runs.
class PercentageDisplayState : public MonoStateComponent, public PercentageDisplayStateAuthored {
  protected:
    PercentageDisplayState() = default;
    PercentageDisplayState(const PercentageDisplayState& o)
        : MonoStateComponent(o), PercentageDisplayStateAuthored(o) {}

    void OnActorEnter() override;
    void OnActorExit() override;
    virtual void Show() = 0;
    float Percentage() const;
    void Resolve();
    void Watch(bool watch);

  private:
    void OnChanged(const float&) { Show(); }
};

struct AngleBased3DPercentageDisplayStateAuthored {
    platform::Ref<platform::Transform> _rotatedTransform;
    float _minLocalAngle = 0.0f;
    float _maxLocalAngle = 0.0f;
    platform::Vector3 _axis{1, 0, 0};
};

// Turns a part between two angles about an axis by the clamped percentage.
class AngleBased3DPercentageDisplayState
    : public platform::Cloneable<AngleBased3DPercentageDisplayState, PercentageDisplayState>,
      public AngleBased3DPercentageDisplayStateAuthored {
  public:
    AngleBased3DPercentageDisplayState() = default;
    AngleBased3DPercentageDisplayState(const AngleBased3DPercentageDisplayState& o)
        : Cloneable(o), AngleBased3DPercentageDisplayStateAuthored(o) {}

  protected:
    void Show() override;
};

// Sets a slider's value to the percentage; the slider keeps it within its range.
class FloatPercentageSliderDisplayState
    : public platform::Cloneable<FloatPercentageSliderDisplayState, PercentageDisplayState> {
  public:
    platform::Ref<platform::Slider> _slider;

  protected:
    void Show() override;
};

// Shows the current and maximum values, each rounded to the nearest integer, as "current/max".
class FloatPercentageTextDisplayState
    : public platform::Cloneable<FloatPercentageTextDisplayState, PercentageDisplayState> {
  public:
    platform::Ref<platform::Text> _text;

  protected:
    void Show() override;
};

struct FloatPercentageSliderDamageableDisplayStateAuthored {
    bool _foregroundIsImageFill = false;
    bool _backgroundIsImageFill = false;
    platform::Ref<platform::Slider> _foregroundSlider;
    platform::Ref<platform::Image> _foregroundFillImage;
    platform::Ref<platform::Slider> _backgroundSlider;
    platform::Ref<platform::Image> _backgroundFillImage;
    platform::Ref<platform::CanvasGroup> _mainAlphaGroup;
    platform::Ref<platform::CanvasGroup> _fgAlphaGroup;
    platform::Ref<platform::CanvasGroup> _bgAlphaGroup;
    Timer _animateTimer;
    Timer _bgAnimateTimer;
    Timer _fadeTimer;
    bool _fadeOutAfterNoChange = false;
    Timer _fadeOutAfterNoChangeTimer;
    bool _alphaZeroAtMin = false;
    bool _alphaZeroAtMax = false;
};

// A two-layer bar: a fall moves the front at once while the back stays as a trail for half a
// second and then follows; a rise moves the back at once and the front follows half a second
// later. The whole bar fades in and out by its empty, full and quiet rules.
class FloatPercentageSliderDamageableDisplayState
    : public platform::Cloneable<FloatPercentageSliderDamageableDisplayState, PercentageDisplayState>,
      public FloatPercentageSliderDamageableDisplayStateAuthored {
  public:
    FloatPercentageSliderDamageableDisplayState() = default;
    FloatPercentageSliderDamageableDisplayState(const FloatPercentageSliderDamageableDisplayState& o)
        : Cloneable(o), FloatPercentageSliderDamageableDisplayStateAuthored(o) {}

    float ForegroundValue() const { return _foregroundValue; }
    float BackgroundValue() const { return _backgroundValue; }
    void RemapRefs(const platform::RefMap& map) override;

  protected:
    void OnGetVariablesFromActor() override;
    void OnActorEnter() override;
    void OnActorExit() override;
    void Show() override;

  private:
    void OnUpdate();
    void FrontDelayStep();
    void BackDelayStep();
    void CancelDelays();
    void ApplyFills();
    void SetLayerAlphas(float front, float back);

    // The delays before the front follows a rise and before the back follows a fall.
    Timer _foregroundTimer{0.5f};
    Timer _backgroundTimer{0.5f};
    bool _frontDelayActive = false;
    bool _backDelayActive = false;
    float _foregroundValue = 0.0f;
    float _backgroundValue = 0.0f;
    float _startSliderValue = 0.0f;
    float _targetSliderValue = 0.0f;
    float _startBGSliderValue = 0.0f;
    float _targetBGSliderValue = 0.0f;
    float _currentPercentage = 0.0f;
};

}  // namespace varnel
