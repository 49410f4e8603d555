#pragma once

#include <string_view>

namespace varnel {

template <class T>
class IVariable;

// Keeps a variable's value as the sum of parts filed under tags ("Default", "MovementNoise").
// Owned by the variable that creates it (or by the blackboard variable that holds it as a value).
template <class T>
class ContributionHandler {
  public:
    virtual ~ContributionHandler() = default;

    virtual void SetContribution(std::string_view tag, const T& value) = 0;
    virtual void SetContributionDelegated(std::string_view tag, const T& value) = 0;
    virtual bool ContainsContribution(std::string_view tag) const = 0;
    virtual T GetContribution(std::string_view tag) const = 0;
    virtual void RemoveContribution(std::string_view tag) = 0;
    virtual T ContributionValue() const = 0;

    // The variable the handler drives; set by its creator before first use.
    IVariable<T>* Variable = nullptr;
};

}  // namespace varnel
