/*
 * Holds the setters' shared path: store the new value, compare it with the old, and on a real
 * change raise the field's own event, then the general one.
 */
#include "framework/animation/locomotion/IKDataBase.h"

#include <cmath>

namespace varnel {

void IKDataBase::Changed(ChangeEvent* own) {
    if (own) own->Raise(*this);
    _onRequireRecalculate.Raise(*this);
}

void IKDataBase::SetFloat(float& field, float value, ChangeEvent* own) {
    const float old = field;
    // Stored before the test, so listeners already read the new value.
    field = value;
    // A NaN on either side counts as no change.
    if (std::isnan(old) || std::isnan(value) || old == value) return;
    Changed(own);
}

void IKDataBase::SetRotation(platform::Quaternion value) {
    const platform::Quaternion old = _rotation;
    _rotation = value;
    if (platform::Quaternion::Dot(old, value) <= 0.999999f) Changed(&_onRotationChanged);
}

}  // namespace varnel
