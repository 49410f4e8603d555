/*
 * Compiles here the key and variable classes that InventoryKeys.h declares as compiled apart.
 */
#include "framework/ui/InventoryKeys.h"

namespace varnel {

VARNEL_KEY_COMPILED_HERE(std::shared_ptr<InventoryData>);
VARNEL_KEY_COMPILED_HERE(std::shared_ptr<InventoryRepresentationKeeper>);

}  // namespace varnel
