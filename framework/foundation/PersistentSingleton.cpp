/*
 * Keeps shared flags in a function-local static and registers, once, a callback that resets them.
 */
#include "framework/foundation/PersistentSingleton.h"

namespace varnel {

PersistentSingletonBase::SharedFlags& PersistentSingletonBase::Flags() {
    static SharedFlags flags;
    static platform::StaticReset::Registration reset([] { flags = SharedFlags(); });
    return flags;
}

}  // namespace varnel
