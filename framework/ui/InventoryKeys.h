#pragma once

#include <memory>

#include "framework/ui/InventoryData.h"
#include "framework/variables/CustomVariableKey.h"

namespace varnel {

class InventoryDataCVK : public CustomVariableKey<std::shared_ptr<InventoryData>> {};

}  // namespace varnel
