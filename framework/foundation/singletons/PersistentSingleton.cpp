/*
 * Holds the one set of flags that persistent singletons of all types share, and answers whether
 * the application is quitting.
 */
#include "framework/foundation/singletons/PersistentSingleton.h"

#include "platform/objects/World.h"

namespace varnel {

PersistentSingletonBase::SharedFlags& PersistentSingletonBase::Flags() {
    static SharedFlags flags;
    static platform::StaticReset::Registration reset([] { flags = SharedFlags(); });
    return flags;
}

bool PersistentSingletonBase::IsQuiting() {
    // There may be no current world; then the shared flag alone decides.
    platform::World* world = platform::World::Current();
    return Flags().isQuiting || (world && world->IsQuitting());
}

}  // namespace varnel
