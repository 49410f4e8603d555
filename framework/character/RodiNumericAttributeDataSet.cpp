#include "framework/character/RodiNumericAttributeDataSet.h"

#include <algorithm>

#include "framework/foundation/math/VMath.h"
#include "platform/core/Lifetime.h"
#include "platform/math/Mathf.h"

namespace varnel {

RodiNumericAttributeDataSet::RodiNumericAttributeDataSet(float current, float max, float min) {
    _current = _base = current;
    _currentMax = _baseMax = max;
    _currentMin = _baseMin = min;
}

void RodiNumericAttributeDataSet::SetCurrent(float value) {
    // A listener may destroy the character and this data set with it: the scope keeps them until
    // every report of the change has gone out.
    platform::detail::EngineScope scope;
    const float old = _current;
    // A minimum above the maximum wins for values below it.
    float next = value < _currentMin ? _currentMin : (value > _currentMax ? _currentMax : value);
    if (!_onDelegateValue.empty()) {
        // Copied: a rewriter may add or remove rewriters. Each hears the clamped value; the last
        // one's answer is stored.
        const std::vector<ValueDelegate> rewriters = _onDelegateValue;
        const float clamped = next;
        for (const ValueDelegate& rewriter : rewriters) next = rewriter.Invoke(Main(), old, clamped);
    }
    // A listener may have assigned meanwhile; an inner store of the same value leaves nothing to report.
    const float before = _current;
    _current = next;
    // A listener of the minimum may assign meanwhile (a second life): the maximum check reads the
    // value it left, which its own assignment has already checked.
    CheckBound(old, _current, _currentMin, _minimumWasReached, _onMinimumReached);
    CheckBound(old, _current, _currentMax, _maximumWasReached, _onMaximumReached);
    if (before == next) return;
    _onCurrentChanged.Raise(Main(), old, next);
    _onAnyCurrentChanged.Raise(Main());
}

void RodiNumericAttributeDataSet::CheckBound(float old, float value, float bound, bool& latch,
                                             ChangeEvent& reached) {
    if (latch) {
        if (value != bound) latch = false;
        return;
    }
    if (value != bound) return;
    // Set before the listeners run, so an assignment of theirs that leaves the bound re-arms it.
    latch = true;
    reached.Raise(Main(), old, value);
}

void RodiNumericAttributeDataSet::SetCurrentMax(float value) {
    platform::detail::EngineScope scope;
    const float old = _currentMax;
    _currentMax = value;
    if (old == value) return;
    _onCurrentMaxChanged.Raise(Main(), old, value);
    _onAnyCurrentChanged.Raise(Main());
}

void RodiNumericAttributeDataSet::SetCurrentMin(float value) {
    platform::detail::EngineScope scope;
    const float old = _currentMin;
    _currentMin = value;
    if (old == value) return;
    _onCurrentMinChanged.Raise(Main(), old, value);
    _onAnyCurrentChanged.Raise(Main());
}

float RodiNumericAttributeDataSet::CurrentPercentage() const {
    return VMath::GetPercentage(_currentMin, _currentMax, _current);
}

void RodiNumericAttributeDataSet::SetCurrentOverflowing(float value) {
    platform::detail::EngineScope scope;
    if (value > _currentMax) SetCurrentMax(value);
    SetCurrent(value);
}

void RodiNumericAttributeDataSet::SetAll(float max, float min) {
    _base = _baseMax = _currentMax = _current = max;
    _baseMin = _currentMin = min;
}

void RodiNumericAttributeDataSet::CopyAllFrom(const RodiNumericAttributeDataSet& other) {
    _baseMax = other._baseMax;
    _baseMin = other._baseMin;
    CopyCurrentFrom(other);
}

void RodiNumericAttributeDataSet::CopyCurrentFrom(const RodiNumericAttributeDataSet& other) {
    // Both may go with a character a listener destroys before the last value is copied.
    platform::detail::EngineScope scope;
    SetCurrentMax(other._currentMax);
    SetCurrentMin(other._currentMin);
    SetCurrent(other._current);
}

void RodiNumericAttributeDataSet::ReturnToBaseValuesByCurrentPercentage() {
    platform::detail::EngineScope scope;
    const float percentage = CurrentPercentage();
    SetCurrentMax(_baseMax);
    SetCurrentMin(_baseMin);
    SetCurrent(platform::Mathf::Lerp(_currentMin, _currentMax, percentage));
}

void RodiNumericAttributeDataSet::RemoveOnDelegateValue(const ValueDelegate& rewriter) {
    auto it = std::find(_onDelegateValue.rbegin(), _onDelegateValue.rend(), rewriter);
    if (it != _onDelegateValue.rend()) _onDelegateValue.erase(std::next(it).base());
}

}  // namespace varnel
