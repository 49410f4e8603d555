#pragma once

#include "companion/core/PhysicsInteraction.h"
#include "framework/blackboards/overriders/ObjectVariableOverriders.h"
#include "framework/variables/CustomVariableKey.h"
#include "framework/variables/KeyValueField.h"
#include "platform/core/Ref.h"
#include "platform/objects/Cloneable.h"

namespace tavik::CVK {

// Keys of blackboard variables that hold the companion's contact controllers.
class TriggerControllerCVK : public varnel::CustomVariableKey<platform::Ref<TriggerController>> {};
class Trigger2DControllerCVK : public varnel::CustomVariableKey<platform::Ref<Trigger2DController>> {};
class CollisionControllerCVK
    : public varnel::FieldKey<CollisionControllerCVK, platform::Ref<CollisionController>> {};

// Preset controller variables in a framework blackboard, one per entry.
class TriggerControllerVBOList
    : public platform::Cloneable<TriggerControllerVBOList,
                                 varnel::VarListVBO<TriggerControllerCVK, platform::Ref<TriggerController>>> {
};
class Trigger2DControllerVBOList
    : public platform::Cloneable<
          Trigger2DControllerVBOList,
          varnel::VarListVBO<Trigger2DControllerCVK, platform::Ref<Trigger2DController>>> {};

}  // namespace tavik::CVK

namespace varnel {
// The key and variable classes of these value types are compiled once, in ControllerKeys.cpp.
VARNEL_KEY_COMPILED_APART(platform::Ref<tavik::TriggerController>);
VARNEL_KEY_COMPILED_APART(platform::Ref<tavik::Trigger2DController>);
VARNEL_KEY_COMPILED_APART(platform::Ref<tavik::CollisionController>);
}  // namespace varnel
