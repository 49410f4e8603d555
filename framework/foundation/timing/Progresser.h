#pragma once

namespace varnel {

// A value between zero and a maximum, read as a fraction of the maximum.
class Progresser {
  public:
    Progresser() = default;
    explicit Progresser(float maxValue) : maxValue(maxValue) {}

    float CurrentValue() const { return currentValue; }
    float MaxValue() const { return maxValue; }

    // Stores and returns current / max; a maximum of 0 leaves nothing to fill, so the fraction is 1.
    float Percentage() {
        percentage = maxValue == 0.0f ? 1.0f : currentValue / maxValue;
        return percentage;
    }
    void SetPercentage(float value) {
        percentage = value;
        currentValue = maxValue * value;
    }
    void IncreaseProgress(float value) {
        const float raised = currentValue + value;
        currentValue = raised < maxValue ? raised : maxValue;
    }
    void DecreaseProgress(float value) {
        const float lowered = currentValue - value;
        currentValue = lowered > 0.0f ? lowered : 0.0f;
    }

  private:
    float currentValue = 0.0f;
    float maxValue = 1.0f;
    float percentage = 0.0f;
};

}  // namespace varnel
