#pragma once

#include <vector>

namespace varnel {

// One accepted usage sample and the game time it stood for.
struct UsagePair {
    float UsageValue = 0.0f;
    float DeltaTime = 0.0f;
};

// Turns usage samples into a time-weighted average over windows of just over
// AverageCalculateInterval seconds of scaled game time; a pool keeper reads it to trim surplus copies.
class UsageCalculator {
  public:
    float AverageCalculateInterval = 15.0f;

    float AverageUsageCount() const { return _averageUsageCount; }

    void SetInitial();
    // Samples closer than a second to the last accepted one are ignored.
    void EvaluateUsage(float usageValue);

  private:
    float _lastCalculationTime = 0.0f;
    float _totalIntervalTime = 0.0f;
    std::vector<UsagePair> _usageBuffer;
    float _averageUsageCount = 0.0f;
};

}  // namespace varnel
