#pragma once

#include <memory>

#include "framework/ui/InventoryData.h"
#include "framework/ui/InventoryRepresentationKeeper.h"
#include "framework/variables/CustomVariableKey.h"

namespace varnel {

// Keys of the inventory's values, held through shared pointers.
class InventoryDataCVK : public CustomVariableKey<std::shared_ptr<InventoryData>> {};
class InventoryRepresentationKeeperCVK
    : public CustomVariableKey<std::shared_ptr<InventoryRepresentationKeeper>> {};

// The key and variable classes of these value types are compiled once, in InventoryKeys.cpp.
VARNEL_KEY_COMPILED_APART(std::shared_ptr<InventoryData>);
VARNEL_KEY_COMPILED_APART(std::shared_ptr<InventoryRepresentationKeeper>);

}  // namespace varnel
