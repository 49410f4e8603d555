#pragma once

#include <memory>
#include <string>

#include "framework/foundation/collections/IList.h"
#include "framework/graph/nodes/InOutFlowNode.h"
#include "framework/mains/keys/ActionKey.h"
#include "platform/core/InterfaceRef.h"
#include "platform/core/Ref.h"
#include "platform/graph/FlowNode.h"
#include "platform/graph/GraphPorts.h"
#include "platform/graph/NodeRegistry.h"
#include "platform/objects/SceneObject.h"

namespace varnel {

class BlackboardKey;
class IListGameObjectCVK;

using ActionKeyRef = platform::Ref<ActionKey<>>;

// Invokes the key on one invokable, then passes the flow on.
class InvokeActionKeyNode : public InOutFlowNode {
  public:
    static constexpr platform::NodeMetadata kMetadata{.category = "Varnel/Action",
                                                      .name = "Invoke Action Key"};
    std::string Title() const override { return kMetadata.name; }

  protected:
    void RegisterPorts() override;
    void In(platform::Flow flow) override;

  private:
    platform::ValueInput<platform::InterfaceRef<IActionKeyInvokable>>* _invokable = nullptr;
    platform::ValueInput<ActionKeyRef>* _key = nullptr;
};

// Invokes the key on every invokable component of one scene object, in component order.
class InvokeActionOnGameObject : public InOutFlowNode {
  public:
    static constexpr platform::NodeMetadata kMetadata{.category = "Varnel/Action",
                                                      .name = "Invoke Action On Game Object"};
    std::string Title() const override { return kMetadata.name; }

  protected:
    void RegisterPorts() override;
    void In(platform::Flow flow) override;

  private:
    platform::ValueInput<ActionKeyRef>* _key = nullptr;
    platform::ValueInput<platform::Ref<platform::SceneObject>>* _gameObject = nullptr;
};

// Invokes the key on every object of a list, in the order the list had when the flow came in.
class InvokeActionOnGameObjectList : public InOutFlowNode {
  public:
    static constexpr platform::NodeMetadata kMetadata{.category = "Varnel/Action",
                                                      .name = "Invoke Action On Game Object List"};
    std::string Title() const override { return kMetadata.name; }

  protected:
    void RegisterPorts() override;
    void In(platform::Flow flow) override;

  private:
    platform::ValueInput<ActionKeyRef>* _key = nullptr;
    platform::ValueInput<std::shared_ptr<IList<platform::Ref<platform::SceneObject>>>>* _list = nullptr;
};

// Invokes the key on every object of a list variable of a global blackboard; a blackboard without
// the variable is reported and the flow goes on.
class InvokeActionOnListGameObject : public platform::FlowNode {
  public:
    static constexpr platform::NodeMetadata kMetadata{.category = "Varnel/Action",
                                                      .name = "Invoke Action On List Game Object"};
    std::string Title() const override { return kMetadata.name; }

  protected:
    void RegisterPorts() override;
    void In(platform::Flow flow);

  private:
    platform::FlowOutput* _invoked = nullptr;
    platform::ValueInput<platform::Ref<BlackboardKey>>* _blackboardKey = nullptr;
    platform::ValueInput<ActionKeyRef>* _key = nullptr;
    platform::ValueInput<platform::Ref<IListGameObjectCVK>>* _listKey = nullptr;
};

namespace detail {
inline const bool kActionNodesRegistered = [] {
    using platform::NodeRegistry;
    NodeRegistry::Register<InvokeActionKeyNode>("InvokeActionKeyNode");
    NodeRegistry::Register<InvokeActionOnGameObject>("InvokeActionOnGameObject");
    NodeRegistry::Register<InvokeActionOnGameObjectList>("InvokeActionOnGameObjectList");
    NodeRegistry::Register<InvokeActionOnListGameObject>("InvokeActionOnListGameObject");
    return true;
}();
}  // namespace detail

}  // namespace varnel
