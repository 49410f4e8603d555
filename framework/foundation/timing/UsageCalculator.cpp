#include "framework/foundation/timing/UsageCalculator.h"

#include <algorithm>
#include <cstddef>

#include "platform/objects/Time.h"

namespace varnel {

void UsageCalculator::SetInitial() { _lastCalculationTime = platform::Time::Time(); }

void UsageCalculator::EvaluateUsage(float usageValue) {
    float now = platform::Time::Time();
    float span = now - _lastCalculationTime;
    if (!(span > 1.0f)) return;
    // Samples come more than a second apart, so a window holds about one per second of it: room for
    // a window at once, so a busy pool samples without allocating.
    if (_usageBuffer.empty())
        _usageBuffer.reserve(static_cast<size_t>(std::clamp(AverageCalculateInterval, 0.0f, 64.0f)) + 2);
    _usageBuffer.push_back({usageValue, span});
    _totalIntervalTime += span;
    _lastCalculationTime = now;
    if (!(_totalIntervalTime > AverageCalculateInterval)) return;
    float average = 0.0f;
    for (const UsagePair& pair : _usageBuffer)
        average += pair.UsageValue * pair.DeltaTime / _totalIntervalTime;
    _averageUsageCount = average;
    _usageBuffer.clear();
    _totalIntervalTime = 0.0f;
}

}  // namespace varnel
