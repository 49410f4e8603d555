/*
 * Holds the one explicit instantiation that the header's extern declarations leave to the linker.
 */
#include "framework/detection/hits/HitDetectionKeys.h"

namespace varnel {

template class ListCustomVariableKey<platform::Ref<HitDetectionState>>;
VARNEL_KEY_COMPILED_HERE(std::shared_ptr<std::vector<platform::Ref<HitDetectionState>>>);

}  // namespace varnel
