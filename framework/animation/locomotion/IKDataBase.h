/*
 * Stores the data of an IK target and announces changes to whoever solves or displays it. The
 * setters for weights, limits, rotation, positions and look-at go through a store-and-compare
 * helper, which calls Changed when the difference is large enough. Changed raises the field's own
 * event first, if it has one, and then the general recalculate event. The interpolation settings
 * and the arm weights of the derived hand record bypass that path and are simply stored.
 */
#pragma once

#include <memory>

#include "platform/core/Event.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"

namespace varnel {

// An IK target record: position, rotation, look-at, weights and angle limits. Its setters tell
// the record's consumers of each real change; the record itself solves nothing.
class IKDataBase {
  public:
    using ChangeEvent = platform::Event<IKDataBase&>;

    IKDataBase() = default;
    IKDataBase(const IKDataBase&) = default;
    IKDataBase& operator=(const IKDataBase&) = default;
    // Virtual so that a hand record can be deleted through a pointer to the base.
    virtual ~IKDataBase() = default;

    bool UsePositionLerp() const { return _usePositionLerp; }
    // The four interpolation settings raise no event, so a consumer has to read them when it needs
    // them.
    void SetUsePositionLerp(bool value) { _usePositionLerp = value; }
    float PositionLerpSpeed() const { return _positionLerpSpeed; }
    void SetPositionLerpSpeed(float value) { _positionLerpSpeed = value; }
    bool UseRotationLerp() const { return _useRotationLerp; }
    void SetUseRotationLerp(bool value) { _useRotationLerp = value; }
    float RotationLerpSpeed() const { return _rotationLerpSpeed; }
    void SetRotationLerpSpeed(float value) { _rotationLerpSpeed = value; }

    float Weight() const { return _weight; }
    // The weight is not clamped here; its range is up to the caller. Going from 0.5 to 0.6 raises
    // the weight event and then the recalculate event, while setting 0.5 again raises neither.
    void SetWeight(float value) { SetFloat(_weight, value, &_onWeightChanged); }
    float PositionWeight() const { return _positionWeight; }
    void SetPositionWeight(float value) { SetFloat(_positionWeight, value, &_onPositionWeightChanged); }
    float RotationWeight() const { return _rotationWeight; }
    void SetRotationWeight(float value) { SetFloat(_rotationWeight, value, &_onRotationWeightChanged); }
    float VerticalWeight() const { return _verticalWeight; }
    void SetVerticalWeight(float value) { SetFloat(_verticalWeight, value, &_onVerticalWeightChanged); }
    float HorizontalWeight() const { return _horizontalWeight; }
    void SetHorizontalWeight(float value) { SetFloat(_horizontalWeight, value, &_onHorizontalWeightChanged); }
    platform::Vector2 HorizontalAngleLimits() const { return _horizontalAngleLimits; }
    void SetHorizontalAngleLimits(platform::Vector2 value) {
        // The null event means that the limits have no event of their own: a change is announced
        // through onRequireRecalculate alone.
        SetVector(_horizontalAngleLimits, value, nullptr);
    }
    platform::Vector2 VerticalAngleLimits() const { return _verticalAngleLimits; }
    void SetVerticalAngleLimits(platform::Vector2 value) { SetVector(_verticalAngleLimits, value, nullptr); }
    platform::Quaternion Rotation() const { return _rotation; }
    void SetRotation(platform::Quaternion value);
    platform::Vector3 Position() const { return _position; }
    void SetPosition(platform::Vector3 value) { SetVector(_position, value, &_onPositionChanged); }
    platform::Vector3 LookAtPosition() const { return _lookAtPosition; }
    void SetLookAtPosition(platform::Vector3 value) {
        SetVector(_lookAtPosition, value, &_onLookAtPositionChanged);
    }
    platform::Vector3 LookAtDirection() const { return _lookAtDirection; }
    // Kept as given, without normalising, and independent of the look-at position: setting one
    // does not update the other.
    void SetLookAtDirection(platform::Vector3 value) {
        SetVector(_lookAtDirection, value, &_onLookAtDirectionChanged);
    }

    // Fires for a change to any field that goes through Changed, so a consumer that recomputes
    // everything can subscribe here alone. Subscribing to a specific event as well means two calls
    // for one change.
    ChangeEvent& onRequireRecalculate() { return _onRequireRecalculate; }
    ChangeEvent& onWeightChanged() { return _onWeightChanged; }
    ChangeEvent& onPositionWeightChanged() { return _onPositionWeightChanged; }
    ChangeEvent& onRotationWeightChanged() { return _onRotationWeightChanged; }
    ChangeEvent& onVerticalWeightChanged() { return _onVerticalWeightChanged; }
    ChangeEvent& onHorizontalWeightChanged() { return _onHorizontalWeightChanged; }
    ChangeEvent& onRotationChanged() { return _onRotationChanged; }
    ChangeEvent& onPositionChanged() { return _onPositionChanged; }
    ChangeEvent& onLookAtPositionChanged() { return _onLookAtPositionChanged; }
    ChangeEvent& onLookAtDirectionChanged() { return _onLookAtDirectionChanged; }

  private:
    void Changed(ChangeEvent* own);
    void SetFloat(float& field, float value, ChangeEvent* own);
    template <class V>
    void SetVector(V& field, V value, ChangeEvent* own) {
        const V old = field;
        field = value;
        // The limit applies to the squared length, so a step counts from about 0.00001 units:
        // 0.001 along one axis gives 0.000001 and raises, 0.000001 gives 0.000000000001 and does
        // not. The comparison is with the last stored value, not the last announced one. A NaN
        // difference fails the test and raises nothing.
        if ((old - value).SqrMagnitude() >= 9.9999994e-11f) Changed(own);
    }

    ChangeEvent _onRequireRecalculate;
    bool _usePositionLerp = false;
    float _positionLerpSpeed = 0.0f;
    bool _useRotationLerp = false;
    float _rotationLerpSpeed = 0.0f;
    float _weight = 0.0f;
    ChangeEvent _onWeightChanged;
    float _positionWeight = 0.0f;
    ChangeEvent _onPositionWeightChanged;
    float _rotationWeight = 0.0f;
    ChangeEvent _onRotationWeightChanged;
    float _verticalWeight = 0.0f;
    ChangeEvent _onVerticalWeightChanged;
    float _horizontalWeight = 0.0f;
    ChangeEvent _onHorizontalWeightChanged;
    platform::Vector2 _horizontalAngleLimits;
    platform::Vector2 _verticalAngleLimits;
    // Starts with four zeros, not the identity. Its dot product with any finite rotation is 0,
    // below the limit in SetRotation, so the first finite rotation set counts as a change.
    platform::Quaternion _rotation{0.0f, 0.0f, 0.0f, 0.0f};
    ChangeEvent _onRotationChanged;
    platform::Vector3 _position;
    ChangeEvent _onPositionChanged;
    platform::Vector3 _lookAtPosition;
    ChangeEvent _onLookAtPositionChanged;
    platform::Vector3 _lookAtDirection;
    ChangeEvent _onLookAtDirectionChanged;
};

// A hand target: the arm weights are plain values.
class IKDataHand : public IKDataBase {
  public:
    float HandWeight() const { return _handWeight; }
    void SetHandWeight(float value) { _handWeight = value; }
    float LowerArmWeight() const { return _lowerArmWeight; }
    void SetLowerArmWeight(float value) { _lowerArmWeight = value; }
    float UpperArmWeight() const { return _upperArmWeight; }
    void SetUpperArmWeight(float value) { _upperArmWeight = value; }

  private:
    // The arm weights start at 1 while the inherited weights start at 0, so a new hand record
    // still needs its base weights set.
    float _handWeight = 1.0f;
    float _lowerArmWeight = 1.0f;
    float _upperArmWeight = 1.0f;
};

}  // namespace varnel
