/*
 * Compiles the key and variable classes of the math and time values, scene objects, key assets,
 * splines and transforms. Each line answers an extern declaration in the header, and a type may be
 * defined in one source only.
 */
#include "framework/variables/EngineKeys.h"

namespace varnel {

VARNEL_KEY_COMPILED_HERE(platform::Vector2);
VARNEL_KEY_COMPILED_HERE(platform::Vector3);
VARNEL_KEY_COMPILED_HERE(platform::Quaternion);
VARNEL_KEY_COMPILED_HERE(platform::LayerMask);
VARNEL_KEY_COMPILED_HERE(platform::AnimationCurve);
VARNEL_KEY_COMPILED_HERE(platform::RaycastHit);
VARNEL_KEY_COMPILED_HERE(platform::DateTime);
VARNEL_KEY_COMPILED_HERE(platform::Ref<platform::SceneObject>);
VARNEL_KEY_COMPILED_HERE(platform::Ref<GenericKey>);
VARNEL_KEY_COMPILED_HERE(platform::Ref<UIPanelKey>);
VARNEL_KEY_COMPILED_HERE(platform::Ref<platform::SplineContainer>);
VARNEL_KEY_COMPILED_HERE(platform::Ref<platform::Transform>);

}  // namespace varnel
