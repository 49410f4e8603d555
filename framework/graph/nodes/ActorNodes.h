#pragma once

#include <string>

#include "framework/graph/nodes/InOutFlowNode.h"
#include "framework/graph/nodes/JoinedEventNode.h"
#include "framework/mains/IActor.h"
#include "framework/mains/MainGroups.h"
#include "framework/states/IActorState.h"
#include "framework/variables/FloatCVK.h"
#include "platform/core/InterfaceRef.h"
#include "platform/core/Ref.h"
#include "platform/graph/FlowNode.h"
#include "platform/graph/GraphPorts.h"
#include "platform/graph/NodeRegistry.h"
#include "platform/graph/TargetedEventNode.h"
#include "platform/objects/SceneObject.h"

namespace varnel {

class Actor;

using ActorRef = platform::InterfaceRef<IActor>;

// The actor of a scene object, found at every read.
class GetActor : public platform::ValueNode {
  public:
    static constexpr platform::NodeMetadata kMetadata{
        .category = "Varnel/Actor",
        .name = "Get Actor",
        .description = "Gets actor by special extension method"};
    std::string Title() const override { return kMetadata.name; }
    ActorRef Get() const;

  protected:
    void RegisterPorts() override;

  private:
    platform::ValueInput<platform::Ref<platform::SceneObject>>* _gameObject = nullptr;
};

// Accepts the actor of a scene object when its faction variable names the wanted faction (and,
// when asked, the object's tag container holds the wanted tag); anything else ends the flow
// silently and keeps the actor of the last success.
class DetectActor : public InOutFlowNode {
  public:
    static constexpr platform::NodeMetadata kMetadata{
        .category = "Varnel/Actor", .name = "Detect Actor", .description = "Detects actor"};
    std::string Title() const override { return kMetadata.name; }

    bool RequireTagContainer = false;

  protected:
    void RegisterPorts() override;
    void In(platform::Flow flow) override;

  private:
    platform::ValueInput<platform::Ref<platform::SceneObject>>* _gameObject = nullptr;
    platform::ValueInput<platform::Ref<stringCVK>>* _factionKey = nullptr;
    platform::ValueInput<std::string>* _faction = nullptr;
    platform::ValueInput<std::string>* _requiredTag = nullptr;
    ActorRef _actor;
};

// Enters a state with the owner actor as its main.
class StartIActorState : public InOutFlowNode {
  public:
    static constexpr platform::NodeMetadata kMetadata{
        .category = "Varnel/ActorState",
        .name = "IActorState - Start",
        .description = "Starts an actor state by giving owner actor as mainbehaviour."};
    std::string Title() const override { return kMetadata.name; }

  protected:
    void RegisterPorts() override;
    void In(platform::Flow flow) override;

  private:
    platform::ValueInput<platform::InterfaceRef<IActorState>>* _state = nullptr;
    platform::ValueInput<platform::Ref<Actor>>* _owner = nullptr;
};

class StopIActorState : public InOutFlowNode {
  public:
    static constexpr platform::NodeMetadata kMetadata{
        .category = "Varnel/ActorState", .name = "IActorState - Stop", .description = "Stops an actor state"};
    std::string Title() const override { return kMetadata.name; }

  protected:
    void RegisterPorts() override;
    void In(platform::Flow flow) override;

  private:
    platform::ValueInput<platform::InterfaceRef<IActorState>>* _state = nullptr;
};

// The number of members of a group, asked at every read.
class ActorGroupActorCount : public platform::ValueNode {
  public:
    static constexpr platform::NodeMetadata kMetadata{.category = "Varnel/Actor",
                                                      .name = "ActorGroup - Count"};
    std::string Title() const override { return kMetadata.name; }

  protected:
    void RegisterPorts() override;

  private:
    platform::ValueInput<platform::Ref<ActorGroup>>* _group = nullptr;
};

// Starts a fresh flow on "Out Removed" for every member that leaves its target group while its
// graph runs; "Latest Removed IActor" answers the member of the latest call.
class ActorGroupOnRemoveActor : public JoinedEventNode<platform::TargetedEventNode<ActorGroup>, ActorGroup> {
  public:
    static constexpr platform::NodeMetadata kMetadata{.category = "Varnel/Actor",
                                                      .name = "ActorGroup - On Actor Removed"};
    std::string Title() const override { return kMetadata.name; }
    void OnActorRemoved(IActor& actor);

  protected:
    void RegisterPorts() override;
    ActorGroup* Source() const override { return Target(); }
    void Listen(ActorGroup& group, bool listen) override;

  private:
    platform::FlowOutput* _removed = nullptr;
    ActorRef _latestRemoved;
};

namespace detail {
inline const bool kActorNodesRegistered = [] {
    using platform::NodeRegistry;
    NodeRegistry::Register<GetActor>("GetActor");
    NodeRegistry::Register<DetectActor>("DetectActor");
    NodeRegistry::Register<StartIActorState>("StartIActorState");
    NodeRegistry::Register<StopIActorState>("StopIActorState");
    NodeRegistry::Register<ActorGroupActorCount>("ActorGroupActorCount");
    NodeRegistry::Register<ActorGroupOnRemoveActor>("ActorGroupOnRemoveActor");
    return true;
}();
}  // namespace detail

}  // namespace varnel
