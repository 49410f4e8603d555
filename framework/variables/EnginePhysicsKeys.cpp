/*
 * Compiles the key classes for values that are handles to physics components, 3D and 2D, one macro
 * line per value type.
 */
#include "framework/variables/EngineKeys.h"

namespace varnel {

VARNEL_KEY_COMPILED_HERE(platform::Ref<platform::Rigidbody>);
VARNEL_KEY_COMPILED_HERE(platform::Ref<platform::Rigidbody2D>);
VARNEL_KEY_COMPILED_HERE(platform::Ref<platform::Collider>);
VARNEL_KEY_COMPILED_HERE(platform::Ref<platform::BoxCollider>);
VARNEL_KEY_COMPILED_HERE(platform::Ref<platform::Joint>);
VARNEL_KEY_COMPILED_HERE(platform::Ref<platform::FixedJoint>);
VARNEL_KEY_COMPILED_HERE(platform::Ref<platform::HingeJoint>);
VARNEL_KEY_COMPILED_HERE(platform::Ref<platform::ConfigurableJoint>);
VARNEL_KEY_COMPILED_HERE(platform::Ref<platform::FixedJoint2D>);
VARNEL_KEY_COMPILED_HERE(platform::Ref<platform::DistanceJoint2D>);
// This set is a value type of its own, separate from the single collider handle above, and is held
// directly, without a shared pointer.
VARNEL_KEY_COMPILED_HERE(std::unordered_set<platform::Ref<platform::Collider>>);

}  // namespace varnel
