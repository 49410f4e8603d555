#pragma once

#include <string>
#include <vector>

#include "framework/blackboards/IVariableBlackboard.h"
#include "framework/graph/nodes/InOutFlowNode.h"
#include "framework/mains/IVariableBlackboardOwner.h"
#include "framework/mains/IVariableOwner.h"
#include "framework/mains/actors/Actor.h"
#include "framework/variables/BlackboardKey.h"
#include "platform/core/InterfaceRef.h"
#include "platform/core/Ref.h"
#include "platform/graph/FlowNode.h"
#include "platform/graph/NodeRegistry.h"
#include "platform/objects/Component.h"
#include "platform/objects/SceneObject.h"

namespace varnel {

using BlackboardRef = platform::InterfaceRef<IVariableBlackboard>;
using VariableOwnerRef = platform::InterfaceRef<IVariableOwner>;

// The variable owner of a component: the component itself when it is one, else the first one on
// its object. Computed at every read.
class GetIVariableOwnerByComponent : public platform::FlowNode {
  public:
    static constexpr platform::NodeMetadata kMetadata{.category = "Varnel/Variables",
                                                      .name = "Get IVariableOwner - Component"};
    std::string Title() const override { return kMetadata.name; }

  protected:
    void RegisterPorts() override;

  private:
    platform::ValueInput<platform::Ref<platform::Component>>* _component = nullptr;
};

// The first variable owner on a scene object, computed at every read.
class GetIVariableOwnerByGameObject : public platform::FlowNode {
  public:
    static constexpr platform::NodeMetadata kMetadata{.category = "Varnel/Variables",
                                                      .name = "Get IVariableOwner - GameObject"};
    std::string Title() const override { return kMetadata.name; }

  protected:
    void RegisterPorts() override;

  private:
    platform::ValueInput<platform::Ref<platform::SceneObject>>* _gameObject = nullptr;
};

// The blackboard of a blackboard owner, computed at every read.
class GetVariableBlackboard : public platform::FlowNode {
  public:
    static constexpr platform::NodeMetadata kMetadata{.color = "ff00ff"};

  protected:
    void RegisterPorts() override;

  private:
    platform::ValueInput<platform::InterfaceRef<IVariableBlackboardOwner>>* _owner = nullptr;
};

// An actor's own blackboard (none while it has none), computed at every read.
class GetVariableBlackboardFromActor : public platform::FlowNode {
  public:
    static constexpr platform::NodeMetadata kMetadata{.color = "ff00ff"};

  protected:
    void RegisterPorts() override;

  private:
    platform::ValueInput<platform::Ref<Actor>>* _owner = nullptr;
};

// The global blackboard registered for a key; an unregistered key stops the reading flow.
class GetGlobalBlackboard : public platform::FlowNode {
  public:
    static constexpr platform::NodeMetadata kMetadata{.category = "Varnel/VariableBlackboard",
                                                      .name = "Get Global Blackboard"};
    std::string Title() const override { return kMetadata.name; }

  protected:
    void RegisterPorts() override;

  private:
    platform::ValueInput<platform::Ref<BlackboardKey>>* _blackboardKey = nullptr;
};

// The same look-up, which first logs an unregistered key as an error.
class GetGlobalVariableBlackboard : public platform::FlowNode {
  protected:
    void RegisterPorts() override;

  private:
    IVariableBlackboard& Get() const;

    platform::ValueInput<platform::Ref<BlackboardKey>>* _key = nullptr;
};

namespace detail {
// The flow nodes over a list of global blackboard keys; the title names every key given.
class GlobalBlackboardsDataNode : public InOutFlowNode {
  public:
    std::vector<platform::Ref<BlackboardKey>> BlackboardKeys;

  protected:
    std::string KeysTitle(const char* head) const;
};
}  // namespace detail

// Reads the save files of the listed global blackboards into their variables, then goes on.
class ReadGlobalBlackboardDataNode : public detail::GlobalBlackboardsDataNode {
  public:
    static constexpr platform::NodeMetadata kMetadata{.category = "Varnel/Data/Read",
                                                      .name = "Read Data - GlobalBlackboards"};
    std::string Title() const override { return KeysTitle("READ Global Blackboards"); }

  protected:
    void In(platform::Flow flow) override;
};

// Writes the save files of the listed global blackboards, then goes on. "Written game data" is
// logged only when every entry was written in full; a refused or failed save has logged its own
// lines.
class WriteGlobalBlackboardDataNode : public detail::GlobalBlackboardsDataNode {
  public:
    static constexpr platform::NodeMetadata kMetadata{.category = "Varnel/Data/Write",
                                                      .name = "Write Data - GlobalBlackboards"};
    std::string Title() const override { return KeysTitle("WRITE Global Blackboards"); }

  protected:
    void In(platform::Flow flow) override;
};

namespace detail {
inline const bool kBlackboardNodesRegistered = [] {
    using platform::NodeRegistry;
    NodeRegistry::Register<GetIVariableOwnerByComponent>("GetIVariableOwnerByComponent");
    NodeRegistry::Register<GetIVariableOwnerByGameObject>("GetIVariableOwnerByGameObject");
    NodeRegistry::Register<GetVariableBlackboard>("GetVariableBlackboard");
    NodeRegistry::Register<GetVariableBlackboardFromActor>("GetVariableBlackboardFromActor");
    NodeRegistry::Register<GetGlobalBlackboard>("GetGlobalBlackboard");
    NodeRegistry::Register<GetGlobalVariableBlackboard>("GetGlobalVariableBlackboard");
    NodeRegistry::Register<ReadGlobalBlackboardDataNode>("ReadGlobalBlackboardDataNode");
    NodeRegistry::Register<WriteGlobalBlackboardDataNode>("WriteGlobalBlackboardDataNode");
    return true;
}();
}  // namespace detail

}  // namespace varnel
