#include "framework/graph/nodes/ActorNodes.h"

#include "framework/blackboards/IVariableBlackboard.h"
#include "framework/blackboards/VariableBlackboardExtensions.h"
#include "framework/detection/TagContainer.h"
#include "framework/detection/VActorExtension.h"
#include "framework/foundation/collections/KListExtension.h"
#include "framework/mains/actors/Actor.h"

namespace varnel {

ActorRef GetActor::Get() const { return VActorExtension::GetActor(*_gameObject->Value()); }

void GetActor::RegisterPorts() {
    _gameObject = &AddValueInput<platform::Ref<platform::SceneObject>>("GameObject");
    AddValueOutput<ActorRef>("Actor", [this] { return Get(); });
}

void DetectActor::RegisterPorts() {
    InOutFlowNode::RegisterPorts();
    _gameObject = &AddValueInput<platform::Ref<platform::SceneObject>>("GameObject");
    _factionKey = &AddValueInput<platform::Ref<stringCVK>>("FactionCVK");
    _faction = &AddValueInput<std::string>("Faction");
    _requiredTag = &AddValueInput<std::string>("Required Object Tag");
    AddValueOutput<ActorRef>("Detected Actor", [this] { return _actor; });
}

void DetectActor::In(platform::Flow flow) {
    platform::SceneObject& object = *_gameObject->Value();
    IActor* actor = VActorExtension::GetActor(object);
    if (!actor) return;
    if (RequireTagContainer) {
        auto* tags = object.GetComponent<TagContainer>();
        if (!tags || KListExtension::NotContains(tags->Tags(), _requiredTag->Value())) return;
    }
    const stringCVK& key = *_factionKey->Value();
    // An actor without a blackboard has no faction variable either.
    IVariableBlackboard* blackboard = actor->VariableBlackboardOrNone();
    IVariable<std::string>* faction = nullptr;
    if (!blackboard || !VariableBlackboardExtensions::TryGet(*blackboard, key, faction)) return;
    if (faction->Value() != _faction->Value()) return;
    _actor = actor;
    _out->Call(flow);
}

void StartIActorState::RegisterPorts() {
    InOutFlowNode::RegisterPorts();
    _state = &AddValueInput<platform::InterfaceRef<IActorState>>("IActorState");
    _owner = &AddValueInput<platform::Ref<Actor>>("Owner");
}

void StartIActorState::In(platform::Flow flow) {
    _state->Value()->CheckoutEnter(_owner->Value().Get());
    _out->Call(flow);
}

void StopIActorState::RegisterPorts() {
    InOutFlowNode::RegisterPorts();
    _state = &AddValueInput<platform::InterfaceRef<IActorState>>("IActorState");
}

void StopIActorState::In(platform::Flow flow) {
    _state->Value()->CheckoutExit();
    _out->Call(flow);
}

void ActorGroupActorCount::RegisterPorts() {
    _group = &AddValueInput<platform::Ref<ActorGroup>>("Actor Group");
    AddValueOutput<int>("Count", [this] { return _group->Value()->Count(); });
}

void ActorGroupOnRemoveActor::RegisterPorts() {
    AddValueOutput<ActorRef>("Latest Removed IActor", [this] { return _latestRemoved; });
    _removed = &AddFlowOutput("Out Removed");
}

void ActorGroupOnRemoveActor::Listen(ActorGroup& group, bool listen) {
    if (listen) {
        group.onActorRemoved().Add<&ActorGroupOnRemoveActor::OnActorRemoved>(*this);
    } else {
        group.onActorRemoved().Remove<&ActorGroupOnRemoveActor::OnActorRemoved>(*this);
    }
}

void ActorGroupOnRemoveActor::OnActorRemoved(IActor& actor) {
    _latestRemoved = &actor;
    _removed->Call(platform::Flow::Fresh());
}

}  // namespace varnel
