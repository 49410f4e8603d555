#pragma once

#include "framework/fields/VariableField.h"
#include "framework/states/MonoStateComponent.h"
#include "framework/variables/FloatCVK.h"
#include "platform/core/Ref.h"
#include "platform/math/Vector3.h"
#include "platform/objects/Cloneable.h"

namespace platform {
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

  private:
    void OnChanged(const float&) { Show(); }
    void Watch(bool watch);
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

}  // namespace varnel
