#pragma once

#include <optional>
#include <string>
#include <utility>

namespace platform {

// How the debug-options panel shows one option or action, beside what the option itself says:
// a name shown instead of its own, the step of a number's buttons, the range a number is kept in
// and its place in the list.
struct DebugOptionLook {
    std::string DisplayName;
    std::optional<double> Increment;
    std::optional<double> Min;
    std::optional<double> Max;
    std::optional<int> Sort;
};

// The panel's annotations of an option; each sets its part of the look.
struct DebugDisplayNameAttribute {
    explicit DebugDisplayNameAttribute(std::string displayName) : displayName(std::move(displayName)) {}
    void ApplyTo(DebugOptionLook& look) const { look.DisplayName = displayName; }
    std::string displayName;
};
struct DebugIncrementAttribute {
    explicit DebugIncrementAttribute(double increment) : increment(increment) {}
    void ApplyTo(DebugOptionLook& look) const { look.Increment = increment; }
    double increment;
};
struct DebugNumberRangeAttribute {
    DebugNumberRangeAttribute(double min, double max) : min(min), max(max) {}
    void ApplyTo(DebugOptionLook& look) const {
        look.Min = min;
        look.Max = max;
    }
    double min;
    double max;
};
struct DebugSortAttribute {
    explicit DebugSortAttribute(int priority) : priority(priority) {}
    void ApplyTo(DebugOptionLook& look) const { look.Sort = priority; }
    int priority;
};

}  // namespace platform
