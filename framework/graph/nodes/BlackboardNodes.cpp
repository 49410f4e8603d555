/*
 * Resolves variable owners and blackboards for graph values, and loads or saves global blackboards
 * as flow steps. RegisterPorts stores the input ports that the output callbacks later read, so
 * each answer is worked out from the inputs of that moment. The two data nodes share one key list:
 * their In methods walk it, touch the save files and then pass the flow on.
 */
#include "framework/graph/nodes/BlackboardNodes.h"

#include "framework/blackboards/GlobalBlackboardKeeper.h"
#include "framework/blackboards/saving/BlackboardSaveFiles.h"
#include "platform/core/InterfaceCast.h"
#include "platform/core/Log.h"

namespace varnel {

namespace {
IVariableOwner* OwnerOn(const platform::SceneObject& object) { return object.GetComponent<IVariableOwner>(); }
}  // namespace

void GetIVariableOwnerByComponent::RegisterPorts() {
    _component = &AddValueInput<platform::Ref<platform::Component>>("Component");
    AddValueOutput<VariableOwnerRef>("IVariableOwner", [this] {
        platform::Ref<platform::Component> component = _component->Value();
        // The component itself is tried first, so it wins even when another owner sits earlier on
        // its scene object.
        if (auto* owner = platform::InterfaceCast<IVariableOwner>(component.operator->()))
            return VariableOwnerRef(owner);
        return VariableOwnerRef(OwnerOn(*component->GetSceneObject()));
    });
}

void GetIVariableOwnerByGameObject::RegisterPorts() {
    _gameObject = &AddValueInput<platform::Ref<platform::SceneObject>>("GameObject");
    AddValueOutput<VariableOwnerRef>("IVariableOwner",
                                     [this] { return VariableOwnerRef(OwnerOn(*_gameObject->Value())); });
}

void GetVariableBlackboard::RegisterPorts() {
    _owner = &AddValueInput<platform::InterfaceRef<IVariableBlackboardOwner>>("Owner");
    AddValueOutput<BlackboardRef>("IVariableBlackboard",
                                  [this] { return BlackboardRef(&_owner->Value()->VariableBlackboard()); });
}

void GetVariableBlackboardFromActor::RegisterPorts() {
    _owner = &AddValueInput<platform::Ref<Actor>>("Actor");
    // This accessor gives a pointer, so an actor with no blackboard yields an empty reference.
    AddValueOutput<BlackboardRef>(
        "IVariableBlackboard", [this] { return BlackboardRef(_owner->Value()->VariableBlackboardOrNone()); });
}

void GetGlobalBlackboard::RegisterPorts() {
    _blackboardKey = &AddValueInput<platform::Ref<BlackboardKey>>("Blackboard Key");
    AddValueOutput<BlackboardRef>("VariableBlackboard", [this] {
        return BlackboardRef(&GlobalBlackboardKeeper::Get(*_blackboardKey->Value()));
    });
}

void GetGlobalVariableBlackboard::RegisterPorts() {
    _key = &AddValueInput<platform::Ref<BlackboardKey>>("Key");
    AddValueOutput<BlackboardRef>("IVariableBlackboard", [this] { return BlackboardRef(&Get()); });
}

IVariableBlackboard& GetGlobalVariableBlackboard::Get() const {
    platform::Ref<BlackboardKey> key = _key->Value();
    // The empty key is tested first because Contains needs a dereferenced key. Logging does not
    // end the read: the look-up below still runs.
    if (!key || !GlobalBlackboardKeeper::Contains(*key))
        platform::Log::Error("There is no global vb with key " + (key ? key->ToString() : std::string()));
    return GlobalBlackboardKeeper::Get(*_key->Value());
}

// Empty entries are left out: head "READ" with keys a, empty, b gives "READ", "[a]" and "[b]" on
// three lines.
std::string detail::GlobalBlackboardsDataNode::KeysTitle(const char* head) const {
    std::string title = head;
    for (const platform::Ref<BlackboardKey>& key : BlackboardKeys) {
        if (key) title += "\n[" + key->BlackboardID() + "]";
    }
    return title;
}

void ReadGlobalBlackboardDataNode::In(platform::Flow flow) {
    for (const platform::Ref<BlackboardKey>& key : BlackboardKeys) {
        if (key) VSerialization::ReadBlackboardSave(key.Get());
    }
    _out->Call(flow);
}

void WriteGlobalBlackboardDataNode::In(platform::Flow flow) {
    bool allWritten = true;
    std::string text;
    // The save call stands left of && so that one failure does not skip the remaining keys. With
    // results true, false, true, all three saves are tried, allWritten ends false and no message
    // is logged. Out is called either way.
    for (const platform::Ref<BlackboardKey>& key : BlackboardKeys)
        allWritten = VSerialization::PrepareBlackboardSave(key.Get(), text) && allWritten;
    if (allWritten) platform::Log::Message("Written game data");
    _out->Call(flow);
}

}  // namespace varnel
