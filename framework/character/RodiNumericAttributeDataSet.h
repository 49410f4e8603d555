#pragma once

#include <vector>

#include "framework/mains/datasets/MBDataSet.h"
#include "platform/core/Delegate.h"
#include "platform/core/Event.h"

namespace varnel {

struct RodiNumericAttributeDataSetAuthored {
    float _current = 100.0f;
    float _currentMax = 100.0f;
    float _currentMin = 0.0f;
    float _base = 100.0f;
    float _baseMax = 100.0f;
    float _baseMin = 100.0f;
};

// One number of a character that others watch (health, speeds, multipliers): kept inside its current
// range, with base values to return to, an owner that may rewrite each assignment, and latched
// reports of landing on either bound.
class RodiNumericAttributeDataSet : public MBDataSet<RodiNumericAttributeDataSet>,
                                    public RodiNumericAttributeDataSetAuthored {
  public:
    using ChangeEvent = platform::Event<IMainBehaviour*, float, float>;
    using AnyChangeEvent = platform::Event<IMainBehaviour*>;
    using ValueDelegate = platform::Delegate<float(IMainBehaviour*, float, float)>;

    RodiNumericAttributeDataSet() = default;
    RodiNumericAttributeDataSet(float current, float max, float min);
    RodiNumericAttributeDataSet(const RodiNumericAttributeDataSet& o)
        : MBDataSet(o), RodiNumericAttributeDataSetAuthored(o) {}

    float Current() const { return _current; }
    void SetCurrent(float value);
    float CurrentMax() const { return _currentMax; }
    // Neither clamps Current nor runs the bound checks: those wait for the next assignment.
    void SetCurrentMax(float value);
    float CurrentMin() const { return _currentMin; }
    void SetCurrentMin(float value);
    float Base() const { return _base; }
    void SetBase(float value) { _base = value; }
    float BaseMax() const { return _baseMax; }
    void SetBaseMax(float value) { _baseMax = value; }
    float BaseMin() const { return _baseMin; }
    void SetBaseMin(float value) { _baseMin = value; }

    bool IsMinimum() const { return _current <= _currentMin; }
    bool IsMaximum() const { return _current >= _currentMax; }
    // 1 when both bounds are 0, and also for equal bounds (no range to measure in).
    float CurrentPercentage() const;
    float GetCurrentMinimum() const { return _currentMin; }
    float GetCurrentMaximum() const { return _currentMax; }
    void SetCurrentMaximum() { SetCurrent(_currentMax); }
    void SetCurrentMinimum() { SetCurrent(_currentMin); }
    void SetCurrentOverflowing(float value);
    // Direct writes, no events or checks.
    void SetAll(float max, float min);
    void CopyAllFrom(const RodiNumericAttributeDataSet& other);
    void CopyCurrentFrom(const RodiNumericAttributeDataSet& other);
    void ReturnToBaseValuesByCurrentPercentage();

    ChangeEvent& onCurrentChanged() { return _onCurrentChanged; }
    AnyChangeEvent& onAnyCurrentChanged() { return _onAnyCurrentChanged; }
    ChangeEvent& onMinimumReached() { return _onMinimumReached; }
    ChangeEvent& onMaximumReached() { return _onMaximumReached; }
    ChangeEvent& onCurrentMaxChanged() { return _onCurrentMaxChanged; }
    ChangeEvent& onCurrentMinChanged() { return _onCurrentMinChanged; }
    // The last added rewriter's result is stored.
    void AddOnDelegateValue(const ValueDelegate& rewriter) { _onDelegateValue.push_back(rewriter); }
    void RemoveOnDelegateValue(const ValueDelegate& rewriter);

  private:
    void CheckBound(float old, float value, float bound, bool& latch, ChangeEvent& reached);

    bool _minimumWasReached = false;
    bool _maximumWasReached = false;
    std::vector<ValueDelegate> _onDelegateValue;
    AnyChangeEvent _onAnyCurrentChanged;
    ChangeEvent _onCurrentChanged;
    ChangeEvent _onMinimumReached;
    ChangeEvent _onMaximumReached;
    ChangeEvent _onCurrentMaxChanged;
    ChangeEvent _onCurrentMinChanged;
};

}  // namespace varnel
