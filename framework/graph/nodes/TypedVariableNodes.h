/*
 * Gives names to fixed pairs of key type and value type for the generic variable nodes, and
 * registers each pair by its class name. The classes add nothing of their own: behaviour comes
 * from GetCustomVariable and SetCustomVariable, so a change there reaches all of them. A new form
 * needs both a class and a line in the registration below.
 */
#pragma once

#include "framework/graph/nodes/CustomVariableNodes.h"
#include "framework/mains/keys/MainKeys.h"
#include "framework/variables/EngineKeys.h"
#include "framework/variables/FloatCVK.h"
#include "framework/variables/ListVariableKeys.h"
#include "platform/graph/NodeRegistry.h"

namespace varnel {

// The forms of the variable get and set nodes that saved graphs name.

class GetBoolVariable : public GetCustomVariable<boolCVK, bool> {};
class GetIntVariable : public GetCustomVariable<intCVK, int> {};
class GetFloatVariable : public GetCustomVariable<floatCVK, float> {};
class GetStringVariable : public GetCustomVariable<stringCVK, std::string> {};
// Actor and camera variables have a get form but no set form here.
class GetActorVariable : public GetCustomVariable<ActorCVK, platform::Ref<Actor>> {};
class GetCameraVariable : public GetCustomVariable<CameraCVK, platform::Ref<platform::Camera>> {};
class GetGameObjectVariable : public GetCustomVariable<GameObjectCVK, platform::Ref<platform::SceneObject>> {
};
class GetTransformVariable : public GetCustomVariable<TransformCVK, platform::Ref<platform::Transform>> {};
// The value type is taken from the key itself, so the two cannot drift apart.
class GetListGameObjectVariable : public GetCustomVariable<IListGameObjectCVK, IListGameObjectCVK::TList> {};

class SetBoolVariable : public SetCustomVariable<boolCVK, bool> {};
class SetIntVariable : public SetCustomVariable<intCVK, int> {};
class SetFloatVariable : public SetCustomVariable<floatCVK, float> {};
class SetStringVariable : public SetCustomVariable<stringCVK, std::string> {};
class SetGameObjectVariable : public SetCustomVariable<GameObjectCVK, platform::Ref<platform::SceneObject>> {
};
class SetTransformVariable : public SetCustomVariable<TransformCVK, platform::Ref<platform::Transform>> {};
class SetListGameObjectVariable : public SetCustomVariable<IListGameObjectCVK, IListGameObjectCVK::TList> {};

namespace detail {
// Being an inline variable, it is initialised once per program however many sources include this
// header, and its initialiser does the registering.
inline const bool kTypedVariableNodesRegistered = [] {
    using platform::NodeRegistry;
    // The string is what a saved graph refers to, so it has to stay the same even if the class is
    // renamed.
    NodeRegistry::Register<GetBoolVariable>("GetBoolVariable");
    NodeRegistry::Register<GetIntVariable>("GetIntVariable");
    NodeRegistry::Register<GetFloatVariable>("GetFloatVariable");
    NodeRegistry::Register<GetStringVariable>("GetStringVariable");
    NodeRegistry::Register<GetActorVariable>("GetActorVariable");
    NodeRegistry::Register<GetCameraVariable>("GetCameraVariable");
    NodeRegistry::Register<GetGameObjectVariable>("GetGameObjectVariable");
    NodeRegistry::Register<GetTransformVariable>("GetTransformVariable");
    NodeRegistry::Register<GetListGameObjectVariable>("GetListGameObjectVariable");
    NodeRegistry::Register<SetBoolVariable>("SetBoolVariable");
    NodeRegistry::Register<SetIntVariable>("SetIntVariable");
    NodeRegistry::Register<SetFloatVariable>("SetFloatVariable");
    NodeRegistry::Register<SetStringVariable>("SetStringVariable");
    NodeRegistry::Register<SetGameObjectVariable>("SetGameObjectVariable");
    NodeRegistry::Register<SetTransformVariable>("SetTransformVariable");
    NodeRegistry::Register<SetListGameObjectVariable>("SetListGameObjectVariable");
    // The result only gives the variable something to be initialised with.
    return true;
}();
}  // namespace detail

}  // namespace varnel
