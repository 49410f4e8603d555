#pragma once

#include <string>

#include "framework/variables/CustomVariableKey.h"
#include "platform/core/InterfaceRef.h"
#include "platform/core/Type.h"

namespace varnel {

// A list of level scenes: GetLevel(index) names the scene at an index in 0 ... count - 1.
class ILevelListConfig {
  public:
    PLATFORM_INTERFACE(ILevelListConfig);
    virtual ~ILevelListConfig() = default;
    virtual int TotalLevelCount() const = 0;
    virtual std::string GetLevel(int index) const = 0;
};

class ILevelListConfigCVK : public CustomVariableKey<platform::InterfaceRef<ILevelListConfig>> {};

}  // namespace varnel
