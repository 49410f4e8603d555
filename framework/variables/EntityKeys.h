/*
 * Declares a family of key classes that differ only in name and value type, so two local macros
 * generate them. Each class derives from CustomVariableKey of its value type, and the second macro
 * also gives it a Field alias for an authored pair of key and preset value. Both macros are
 * undefined at the end, so files that include this header do not see them.
 */
#pragma once

#include <memory>

#include "framework/blackboards/IVariableBlackboard.h"
#include "framework/foundation/engine/AnimationEventWindow.h"
#include "framework/foundation/engine/PositionalEventRegistry.h"
#include "framework/foundation/pools/EngineObjectPool.h"
#include "framework/foundation/pools/GOPoolMember.h"
#include "framework/foundation/pools/PoolableScriptableObject.h"
#include "framework/mains/Actor.h"
#include "framework/mains/IMainBehaviour.h"
#include "framework/mains/MainBehaviour.h"
#include "framework/mains/MainGroups.h"
#include "framework/variables/CustomVariableKey.h"
#include "framework/variables/DetectedActorDictionary.h"
#include "framework/variables/KeyValueField.h"
#include "platform/core/EngineEvent.h"
#include "platform/objects/InterfaceRef.h"
#include "platform/objects/Ref.h"

namespace varnel {

// Keys of the entity model's values: mains, actors, groups, inputs, pools and blackboards.
// Engine objects are held through handles, interfaces through interface handles, and the
// framework's plain reference types through shared pointers.

#define VARNEL_ENTITY_KEY(Name, ValueType) \
    class Name : public CustomVariableKey<ValueType> {}
// Field only names KeyValueField, so it can refer to the class while that class is still
// incomplete. The final semicolon is left to the place of use. A value type with a comma outside
// parentheses, such as std::map<A, B>, would be split into two macro arguments.
#define VARNEL_ENTITY_KEY_WITH_FIELD(Name, ValueType)  \
    class Name : public CustomVariableKey<ValueType> { \
      public:                                          \
        using Field = KeyValueField<Name, ValueType>;  \
    }

// Expands to a class deriving from CustomVariableKey<platform::Ref<Actor>>, whose Field holds a
// Ref<ActorCVK> as Key and a Ref<Actor> as Value.
VARNEL_ENTITY_KEY_WITH_FIELD(ActorCVK, platform::Ref<Actor>);
VARNEL_ENTITY_KEY(IMainBehaviourCVK, platform::InterfaceRef<IMainBehaviour>);
VARNEL_ENTITY_KEY_WITH_FIELD(MainBehaviourCVK, platform::Ref<MainBehaviour>);
VARNEL_ENTITY_KEY_WITH_FIELD(ActorGroupCVK, platform::Ref<ActorGroup>);
VARNEL_ENTITY_KEY(MainBehaviourGroupCVK, platform::Ref<MainBehaviourGroup>);
VARNEL_ENTITY_KEY_WITH_FIELD(GameObjectGroupCVK, platform::Ref<GameObjectGroup>);
VARNEL_ENTITY_KEY_WITH_FIELD(AnimatorMotionCVK, platform::Ref<AnimatorMotion>);
VARNEL_ENTITY_KEY_WITH_FIELD(MobileJoystickCVK, platform::Ref<MobileJoystick>);
VARNEL_ENTITY_KEY_WITH_FIELD(SwipeInputCVK, platform::Ref<SwipeInput>);
VARNEL_ENTITY_KEY(ActionKeyListenerCVK, platform::Ref<ActionKeyListener>);
// A Field of this key starts with a null dictionary, because Value{} makes an empty shared
// pointer.
VARNEL_ENTITY_KEY_WITH_FIELD(DetectedActorDictionaryCVK, std::shared_ptr<DetectedActorDictionary>);
VARNEL_ENTITY_KEY_WITH_FIELD(AnimationEventWindowCVK, std::shared_ptr<AnimationEventWindow>);
VARNEL_ENTITY_KEY_WITH_FIELD(EngineEventCVK, std::shared_ptr<platform::EngineEvent<>>);
VARNEL_ENTITY_KEY(EngineObjectPoolCVK, std::shared_ptr<EngineObjectPool>);
VARNEL_ENTITY_KEY(GameObjectPoolMemberBehaviourCVK, platform::Ref<GOPoolMember>);
VARNEL_ENTITY_KEY(IScriptableObjectPoolCVK, platform::InterfaceRef<IScriptableObjectPool>);
VARNEL_ENTITY_KEY(IVariableBlackboardCVK, platform::InterfaceRef<IVariableBlackboard>);
VARNEL_ENTITY_KEY(PositionalEventRegistryCVK, platform::Ref<PositionalEventRegistry>);

#undef VARNEL_ENTITY_KEY_WITH_FIELD
#undef VARNEL_ENTITY_KEY

}  // namespace varnel
