#pragma once

#include <memory>

#include "framework/foundation/engine/AnimationEventWindow.h"
#include "framework/foundation/engine/PositionalEventRegistry.h"
#include "framework/foundation/pools/EngineObjectPool.h"
#include "framework/foundation/pools/GOPoolMember.h"
#include "framework/foundation/pools/IGameObjectPoolKeeper.h"
#include "framework/foundation/pools/PoolableScriptableObject.h"
#include "framework/variables/CustomVariableKey.h"
#include "framework/variables/KeyValueField.h"
#include "platform/core/EngineEvent.h"
#include "platform/core/InterfaceRef.h"
#include "platform/core/Ref.h"

namespace varnel {

// Keys of the foundation's values: pools, event windows and engine events. The foundation sits
// below the keys, so its keys live here. Engine objects are held through handles, interfaces
// through interface handles (a destroyed keeper component reads as none), and plain reference
// types through shared pointers.

class AnimationEventWindowCVK
    : public FieldKey<AnimationEventWindowCVK, std::shared_ptr<AnimationEventWindow>> {};
class EngineEventCVK : public FieldKey<EngineEventCVK, std::shared_ptr<platform::EngineEvent<>>> {};
class EngineObjectPoolCVK : public CustomVariableKey<std::shared_ptr<EngineObjectPool>> {};
class GameObjectPoolMemberBehaviourCVK : public CustomVariableKey<platform::Ref<GOPoolMember>> {};
class IScriptableObjectPoolCVK : public CustomVariableKey<platform::InterfaceRef<IScriptableObjectPool>> {};
class PositionalEventRegistryCVK : public CustomVariableKey<platform::Ref<PositionalEventRegistry>> {};
class IGameObjectPoolKeeperCVK : public CustomVariableKey<platform::InterfaceRef<IGameObjectPoolKeeper>> {};

// The key and variable classes of these value types are compiled once, in FoundationKeys.cpp.
VARNEL_KEY_COMPILED_APART(std::shared_ptr<AnimationEventWindow>);
VARNEL_KEY_COMPILED_APART(std::shared_ptr<platform::EngineEvent<>>);
VARNEL_KEY_COMPILED_APART(std::shared_ptr<EngineObjectPool>);
VARNEL_KEY_COMPILED_APART(platform::Ref<GOPoolMember>);
VARNEL_KEY_COMPILED_APART(platform::InterfaceRef<IScriptableObjectPool>);
VARNEL_KEY_COMPILED_APART(platform::Ref<PositionalEventRegistry>);
VARNEL_KEY_COMPILED_APART(platform::InterfaceRef<IGameObjectPoolKeeper>);

}  // namespace varnel
