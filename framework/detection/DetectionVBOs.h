/*
 * Binds two detection keys, the collider handler list and the trigger detector list, to overrider
 * templates, adding no behaviour of its own.
 */
#pragma once

#include "framework/blackboards/overriders/ObjectVariableOverriders.h"
#include "framework/detection/DetectionKeys.h"
#include "framework/fields/GenericSingularVBO.h"
#include "platform/core/Ref.h"
#include "platform/objects/Cloneable.h"

namespace varnel {

// The overriders that preset the detection components an entity's blackboard names.
class ColliderHandlerVBOList
    : public platform::Cloneable<ColliderHandlerVBOList,
                                 VarListVBO<ColliderHandlerCVK, platform::Ref<ColliderHandler>>> {};
// This one overrides a single handle to a list component, whereas ColliderHandlerVBOList above is
// built on the list overrider.
class TriggerDetectorListVBO final
    : public platform::Cloneable<
          TriggerDetectorListVBO,
          GenericSingularVBO<TriggerDetectorListCVK, platform::Ref<TriggerDetectorList>>> {};

}  // namespace varnel
