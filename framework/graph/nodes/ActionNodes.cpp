#include "framework/graph/nodes/ActionNodes.h"

#include <span>
#include <vector>

#include "framework/blackboards/GlobalBlackboardKeeper.h"
#include "framework/blackboards/IVariableBlackboard.h"
#include "framework/foundation/engine/KGameObjectExtension.h"
#include "framework/variables/BlackboardKey.h"
#include "framework/variables/ListVariableKeys.h"
#include "platform/core/Log.h"

namespace varnel {

namespace {

using ObjectRef = platform::Ref<platform::SceneObject>;

// Every invokable component of the object, in component order, with the key read again for each.
void InvokeOn(const platform::SceneObject& object, const platform::ValueInput<ActionKeyRef>& key) {
    KGameObjectExtension::GetAllAndInvoke<IActionKeyInvokable>(
        object, [&](IActionKeyInvokable& invokable) { invokable.Invoke(*key.Value()); });
}

// Walks a copy taken now, so a reaction that adds or removes members neither skips nor repeats one.
void InvokeOnEach(std::span<const ObjectRef> objects, const platform::ValueInput<ActionKeyRef>& key) {
    const std::vector<ObjectRef> snapshot(objects.begin(), objects.end());
    for (const ObjectRef& object : snapshot) InvokeOn(*object, key);
}

}  // namespace

void InvokeActionKeyNode::RegisterPorts() {
    InOutFlowNode::RegisterPorts();
    _invokable = &AddValueInput<platform::InterfaceRef<IActionKeyInvokable>>("IActionInvokable");
    _key = &AddValueInput<ActionKeyRef>("Invoked Action");
}

void InvokeActionKeyNode::In(platform::Flow flow) {
    _invokable->Value()->Invoke(*_key->Value());
    _out->Call(flow);
}

void InvokeActionOnGameObject::RegisterPorts() {
    InOutFlowNode::RegisterPorts();
    _key = &AddValueInput<ActionKeyRef>("Action Key");
    _gameObject = &AddValueInput<ObjectRef>("Game Object");
}

void InvokeActionOnGameObject::In(platform::Flow flow) {
    InvokeOn(*_gameObject->Value(), *_key);
    _out->Call(flow);
}

void InvokeActionOnGameObjectList::RegisterPorts() {
    InOutFlowNode::RegisterPorts();
    _key = &AddValueInput<ActionKeyRef>("Action Key");
    _list = &AddValueInput<std::shared_ptr<IList<ObjectRef>>>("GameObject List");
}

void InvokeActionOnGameObjectList::In(platform::Flow flow) {
    std::shared_ptr<IList<ObjectRef>> list = _list->Value();
    if (!list) throw platform::NullReferenceError(Title() + " has no list on its GameObject List input");
    InvokeOnEach(list->Items(), *_key);
    _out->Call(flow);
}

void InvokeActionOnListGameObject::RegisterPorts() {
    _invoked = &AddFlowOutput("Out Invoked");
    _blackboardKey = &AddValueInput<platform::Ref<BlackboardKey>>("Blackboard Key");
    _key = &AddValueInput<ActionKeyRef>("Action");
    _listKey = &AddValueInput<platform::Ref<IListGameObjectCVK>>("ListGameObjectCVK");
    AddFlowInput("In", [this](platform::Flow flow) { In(flow); });
}

void InvokeActionOnListGameObject::In(platform::Flow flow) {
    IVariableBlackboard& blackboard = GlobalBlackboardKeeper::Get(*_blackboardKey->Value());
    const IListGameObjectCVK& listKey = *_listKey->Value();
    if (blackboard.HasKey(listKey, true)) {
        IVariable<std::shared_ptr<IList<ObjectRef>>>* variable = blackboard.Get(listKey, false);
        std::shared_ptr<IList<ObjectRef>> list = variable ? variable->Value() : nullptr;
        if (!list) throw platform::NullReferenceError(listKey.ToString() + " holds no list");
        InvokeOnEach(list->Items(), *_key);
    } else {
        platform::Log::Message(listKey.ToString() + " didn't exist in blackboard at scheduled flow");
    }
    _invoked->Call(flow);
}

}  // namespace varnel
