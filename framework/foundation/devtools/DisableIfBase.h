#pragma once

#include <string>
#include <vector>

#include "framework/foundation/devtools/CombinablePropertyAttribute.h"
#include "platform/core/Boxed.h"

namespace varnel {

// Greys a field out while the named properties compare equal (isEqualTo form) or unequal
// (isNotEqualTo form) to a bool or enumeration value; the editor does the comparing.
class DisableIfBase : public CombinablePropertyAttribute, public IPropertyDisabler {
  public:
    static constexpr const char* kExactlyOneError = "Must specify exactly one of 'equalTo' or 'notEqualTo'.";
    static constexpr const char* kValueKindError =
        "Only values of bool or Enum are allowed in comparisons using DisableIf.";

    // Throws platform::ArgumentError unless exactly one comparison value is given and it is a
    // bool or an enumeration value. A missing Boxed stands for no value.
    DisableIfBase(platform::Boxed isEqualTo, platform::Boxed isNotEqualTo, bool isAndOperation,
                  std::vector<std::string> propertyNames);

    const std::vector<std::string>& propertyNames() const { return _propertyNames; }
    const platform::Boxed& testValue() const { return _testValue; }
    bool disableResult() const { return _disableResult; }
    bool isAndOperation() const { return _isAndOperation; }

  private:
    std::vector<std::string> _propertyNames;
    platform::Boxed _testValue;
    bool _disableResult = false;
    bool _isAndOperation = false;
};

class DisableIf : public DisableIfBase {
  public:
    DisableIf(std::string propertyName, platform::Boxed isEqualTo, platform::Boxed isNotEqualTo)
        : DisableIfBase(std::move(isEqualTo), std::move(isNotEqualTo), true, {std::move(propertyName)}) {}
};

// Disabled when the comparison holds for every named property.
class DisableIfAll : public DisableIfBase {
  public:
    DisableIfAll(std::string p1, std::string p2, platform::Boxed areEqualTo, platform::Boxed areNotEqualTo)
        : DisableIfBase(std::move(areEqualTo), std::move(areNotEqualTo), true,
                        {std::move(p1), std::move(p2)}) {}
    DisableIfAll(std::string p1, std::string p2, std::string p3, platform::Boxed areEqualTo,
                 platform::Boxed areNotEqualTo)
        : DisableIfBase(std::move(areEqualTo), std::move(areNotEqualTo), true,
                        {std::move(p1), std::move(p2), std::move(p3)}) {}
    DisableIfAll(std::string p1, std::string p2, std::string p3, std::string p4, platform::Boxed areEqualTo,
                 platform::Boxed areNotEqualTo)
        : DisableIfBase(std::move(areEqualTo), std::move(areNotEqualTo), true,
                        {std::move(p1), std::move(p2), std::move(p3), std::move(p4)}) {}
};

// Disabled when the comparison holds for any named property.
class DisableIfAny : public DisableIfBase {
  public:
    DisableIfAny(std::string p1, std::string p2, platform::Boxed areEqualTo, platform::Boxed areNotEqualTo)
        : DisableIfBase(std::move(areEqualTo), std::move(areNotEqualTo), false,
                        {std::move(p1), std::move(p2)}) {}
    DisableIfAny(std::string p1, std::string p2, std::string p3, platform::Boxed areEqualTo,
                 platform::Boxed areNotEqualTo)
        : DisableIfBase(std::move(areEqualTo), std::move(areNotEqualTo), false,
                        {std::move(p1), std::move(p2), std::move(p3)}) {}
    DisableIfAny(std::string p1, std::string p2, std::string p3, std::string p4, platform::Boxed areEqualTo,
                 platform::Boxed areNotEqualTo)
        : DisableIfBase(std::move(areEqualTo), std::move(areNotEqualTo), false,
                        {std::move(p1), std::move(p2), std::move(p3), std::move(p4)}) {}
};

}  // namespace varnel
