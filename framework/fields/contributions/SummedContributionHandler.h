#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>

#include "framework/fields/contributions/ContributionHandler.h"
#include "framework/variables/IVariable.h"

namespace varnel {

// Hashes tags by their text, so a per-frame contribution under a literal tag looks up without
// building a string.
struct ContributionTagHash {
    using is_transparent = void;
    size_t operator()(std::string_view tag) const { return std::hash<std::string_view>()(tag); }
};

// Sums wrap around like the game's integer arithmetic instead of overflowing.
template <class T>
T ContributionAdd(const T& a, const T& b) {
    if constexpr (std::is_integral_v<T>) {
        return static_cast<T>(static_cast<std::make_unsigned_t<T>>(a) +
                              static_cast<std::make_unsigned_t<T>>(b));
    } else {
        return a + b;
    }
}
template <class T>
T ContributionSubtract(const T& a, const T& b) {
    if constexpr (std::is_integral_v<T>) {
        return static_cast<T>(static_cast<std::make_unsigned_t<T>>(a) -
                              static_cast<std::make_unsigned_t<T>>(b));
    } else {
        return a - b;
    }
}

template <class T>
using ContributionMap = std::unordered_map<std::string, T, ContributionTagHash, std::equal_to<>>;

// The running-sum bookkeeping shared by the float, int and 3-vector handlers. After every
// operation the sum equals the sum of the map's values.
template <class T>
class SummedContributionHandler : public ContributionHandler<T> {
  public:
    void SetContribution(std::string_view tag, const T& value) override {
        Store(tag, value);
        if (WritesVariable()) WriteSum();
    }

    // Lets the variable's delegators alter or refuse the new sum, then books for the tag what
    // keeps the sum equal to the variable: its new value minus the other tags.
    void SetContributionDelegated(std::string_view tag, const T& value) override {
        auto it = _contribution.find(tag);
        const T earlier = it != _contribution.end() ? it->second : T{};
        const T others = ContributionSubtract(_contributionValue, earlier);
        if (!this->Variable) {
            Store(tag, value);
            return;
        }
        const T before = _contributionValue;
        _contributionValue = ContributionAdd(others, value);
        bool applied = false;
        try {
            applied = this->Variable->SetValueDelegated(ContributionAdd(others, value), true, false, {})
                          .ShouldChange;
        } catch (...) {
            _contributionValue = before;
            throw;
        }
        // A refused write changed nothing, so the tag keeps its earlier part; the int variable's
        // value need not equal its sum, so it cannot tell that part.
        const T booked = applied ? ContributionSubtract(this->Variable->Value(), others) : earlier;
        _contributionValue = ContributionAdd(others, booked);
        // The write may have run listeners that changed the map; look the tag up again.
        Assign(tag, booked);
    }

    bool ContainsContribution(std::string_view tag) const override { return _contribution.contains(tag); }

    T GetContribution(std::string_view tag) const override {
        auto it = _contribution.find(tag);
        return it != _contribution.end() ? it->second : T{};
    }

    void RemoveContribution(std::string_view tag) override {
        auto it = _contribution.find(tag);
        if (it == _contribution.end()) return;
        _contributionValue = ContributionSubtract(_contributionValue, it->second);
        _contribution.erase(it);
        if (WritesVariable()) WriteSum();
    }

    T ContributionValue() const override { return _contributionValue; }

    // The tag map itself (live).
    const ContributionMap<T>& Contribution() const { return _contribution; }

  protected:
    // Whether plain sets and removals write the sum into the variable.
    virtual bool WritesVariable() const = 0;

  private:
    void Store(std::string_view tag, const T& value) {
        auto it = _contribution.find(tag);
        if (it != _contribution.end())
            _contributionValue = ContributionSubtract(_contributionValue, it->second);
        _contributionValue = ContributionAdd(_contributionValue, value);
        Assign(tag, value);
    }

    // Builds the tag's text only when the tag is new.
    void Assign(std::string_view tag, const T& value) {
        auto it = _contribution.find(tag);
        if (it != _contribution.end()) {
            it->second = value;
        } else {
            _contribution.emplace(std::string(tag), value);
        }
    }

    // A handler not yet bound to a variable keeps its books and skips the write.
    void WriteSum() {
        if (this->Variable) this->Variable->SetValue(_contributionValue);
    }

    ContributionMap<T> _contribution;
    T _contributionValue{};
};

}  // namespace varnel
