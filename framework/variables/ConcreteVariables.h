#pragma once

#include <concepts>
#include <memory>
#include <string>

#include "framework/fields/contributions/ContributionHandler.h"
#include "framework/variables/CustomVariable.h"
#include "platform/core/Ref.h"
#include "platform/core/Type.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "platform/objects/Component.h"
#include "platform/objects/Transform.h"

namespace varnel {

// A variable holding a number, readable and writable as float.
template <class T>
class NumericVariable : public CustomVariable<T>, public INumericVariable {};

class IntVariable : public NumericVariable<int> {
  public:
    float GetFloatValue() const override { return static_cast<float>(Value()); }
    // Rounds halves to the even neighbour; NaN stores 0 and values beyond the int range saturate.
    float SetWithFloat(float f) override;
    bool ContributionSupported() const override { return true; }

  protected:
    bool EvaluateIsChanged(const int& oldValue, const int& newValue) const override {
        return oldValue != newValue;
    }
    std::unique_ptr<ContributionHandler<int>> InitializeContribution() override;
};

class FloatVariable : public NumericVariable<float> {
  public:
    float GetFloatValue() const override { return Value(); }
    float SetWithFloat(float f) override;
    bool ContributionSupported() const override { return true; }

  protected:
    // Exact; NaN differs from everything, itself included.
    bool EvaluateIsChanged(const float& oldValue, const float& newValue) const override {
        return oldValue != newValue;
    }
    std::unique_ptr<ContributionHandler<float>> InitializeContribution() override;
};

class DoubleVariable : public NumericVariable<double> {
  public:
    float GetFloatValue() const override { return static_cast<float>(Value()); }
    float SetWithFloat(float f) override;

  protected:
    bool EvaluateIsChanged(const double& oldValue, const double& newValue) const override {
        return oldValue != newValue;
    }
};

class BoolVariable : public CustomVariable<bool> {
  protected:
    bool EvaluateIsChanged(const bool& oldValue, const bool& newValue) const override {
        return oldValue != newValue;
    }
};

// Text held by value; the empty text stands for "no text", so empty to empty is no change.
class StringVariable : public CustomVariable<std::string> {
  protected:
    bool EvaluateIsChanged(const std::string& oldValue, const std::string& newValue) const override {
        return oldValue != newValue;
    }
};

class Vector2Variable : public CustomVariable<platform::Vector2> {
  protected:
    // Unchanged while the squared distance is below the system's threshold; NaN always changes.
    bool EvaluateIsChanged(const platform::Vector2& oldValue,
                           const platform::Vector2& newValue) const override {
        return !(oldValue == newValue);
    }
};

class Vector3Variable : public CustomVariable<platform::Vector3> {
  public:
    bool ContributionSupported() const override { return true; }

  protected:
    bool EvaluateIsChanged(const platform::Vector3& oldValue,
                           const platform::Vector3& newValue) const override {
        return !(oldValue == newValue);
    }
    std::unique_ptr<ContributionHandler<platform::Vector3>> InitializeContribution() override;
};

class QuaternionVariable : public CustomVariable<platform::Quaternion> {
  protected:
    // Unchanged while the dot product is above the threshold; q and -q count as changed.
    bool EvaluateIsChanged(const platform::Quaternion& oldValue,
                           const platform::Quaternion& newValue) const override {
        return !(oldValue == newValue);
    }
};

// A class-typed value held by reference (std::shared_ptr): changed unless both are absent or they
// are the same object; the class's own equality is not consulted. Text has no identity here: a
// ClassVariable<std::string> compares its characters.
template <class T>
class ClassVariable : public CustomVariable<T> {
  protected:
    bool EvaluateIsChanged(const T& oldValue, const T& newValue) const override {
        if constexpr (requires { oldValue.get(); }) {
            return oldValue.get() != newValue.get();
        } else if constexpr (std::equality_comparable<T>) {
            return oldValue != newValue;
        } else {
            return true;  // a record without == cannot tell an equal write
        }
    }
};

// An engine object held through Ref<T>: a destroyed object counts as absent.
template <class T>
class EngineObjectVariable : public CustomVariable<T> {
  protected:
    bool EvaluateIsChanged(const T& oldValue, const T& newValue) const override {
        return oldValue.Get() != newValue.Get();
    }
};

// Gives access to the transform of the component a variable holds.
class IComponentVariable {
  public:
    PLATFORM_INTERFACE(IComponentVariable);
    virtual ~IComponentVariable() = default;
    virtual platform::Transform* ComponentTransform() const = 0;
};

// A component held through Ref<T>; keeps the transform of the last live component stored by a
// traced write at hand.
template <class T>
class ComponentVariable : public EngineObjectVariable<T>, public IComponentVariable {
  public:
    platform::Transform* ComponentTransform() const override { return _componentTransform.Get(); }

  protected:
    bool EvaluateIsChanged(const T& oldValue, const T& newValue) const override {
        return oldValue.Get() != newValue.Get();
    }
    // An absent or destroyed component leaves the transform as it was.
    void OnValueSet() override {
        EngineObjectVariable<T>::OnValueSet();
        if (const auto* component = this->_value.Get()) _componentTransform = component->GetTransform();
    }

  private:
    platform::Ref<platform::Transform> _componentTransform;
};

}  // namespace varnel
