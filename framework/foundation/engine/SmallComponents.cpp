/*
 * Applies the configured active flag to the component's object on Awake.
 */
#include "framework/foundation/engine/SmallComponents.h"

#include "platform/objects/SceneObject.h"

namespace varnel {

void SetActiveAtAwake::Awake() { GetSceneObject()->SetActive(_isActive); }

}  // namespace varnel
