/*
 * Emits the list key's template code here, once for the program.
 */
#include "framework/ui/store/StoreKeys.h"

namespace varnel {

VARNEL_KEY_COMPILED_HERE(platform::Ref<ItemRepresentationList>);

}  // namespace varnel
