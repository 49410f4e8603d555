#pragma once

#include "framework/blackboards/IVariableBlackboard.h"
#include "framework/mains/IMainBehaviour.h"
#include "framework/variables/IVariable.h"
#include "platform/core/Ref.h"
#include "platform/objects/SceneObject.h"
#include "platform/objects/Transform.h"

// The look-ups the combat states make on entry.
namespace varnel::StateLookups {

// The key's variable in the blackboard; a blackboard without it reports the miss. None without a key
// or a blackboard.
template <class T, class K>
IVariable<T>* Required(const platform::Ref<K>& key, IVariableBlackboard* blackboard) {
    const K* live = key.Get();
    return live && blackboard ? live->Get(*blackboard) : nullptr;
}

// The key's variable when the blackboard holds it, with no report otherwise.
template <class T, class K>
IVariable<T>* Optional(const K* key, IVariableBlackboard* blackboard) {
    IVariable<T>* variable = nullptr;
    if (key && blackboard) key->TryGet(*blackboard, variable);
    return variable;
}
template <class T, class K>
IVariable<T>* Optional(const platform::Ref<K>& key, IVariableBlackboard* blackboard) {
    return Optional<T>(key.Get(), blackboard);
}

// The transform that moves the main, else its own.
inline platform::Transform& MovementOf(IMainBehaviour& main) {
    platform::Transform* movement = main.MovementTransform();
    return movement ? *movement : main.GetSceneObject()->GetTransform();
}

}  // namespace varnel::StateLookups
