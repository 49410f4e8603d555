/*
 * Offers trigger detector events to flow graphs as event nodes, along with a value node that
 * compares a collider's tag. In the event nodes Source resolves the parameter, Listen attaches to
 * or detaches from the event, and the handler starts a fresh flow. Nodes for single colliders or
 * objects keep the latest one for a value port, while the list nodes hand out a cached view of the
 * live list. Ports have to be registered before an event arrives, because handlers call through
 * port pointers that start as null.
 */
#pragma once

#include <memory>
#include <span>
#include <string>

#include "framework/detection/contacts/TriggerDetectorList.h"
#include "framework/detection/contacts/TriggerDetectors.h"
#include "framework/foundation/collections/IList.h"
#include "framework/graph/nodes/JoinedEventNode.h"
#include "platform/core/Ref.h"
#include "platform/graph/BBParameter.h"
#include "platform/graph/FlowNode.h"
#include "platform/graph/GraphPorts.h"
#include "platform/graph/NodeRegistry.h"
#include "platform/objects/SceneObject.h"
#include "platform/physics/Collider.h"

namespace varnel {

using GameObjectListRef = std::shared_ptr<IList<platform::Ref<platform::SceneObject>>>;

namespace detail {

// The live detected objects of one trigger detector list, seen through the list interface: every
// read shows the list as it is now; it cannot be changed through this view.
class DetectedObjectsView final : public IList<platform::Ref<platform::SceneObject>> {
  public:
    using Item = platform::Ref<platform::SceneObject>;

    // Takes a reference, so a view begins with a real list; what is kept is a handle that Items
    // asks again at each read.
    explicit DetectedObjectsView(varnel::TriggerDetectorList& list) : _list(&list) {}
    // Lets the node tell whether its cached view still belongs to the list its parameter holds.
    const varnel::TriggerDetectorList* List() const { return _list.Get(); }

    // Counted afresh at each call, so a count taken before the list changes may no longer fit the
    // indexes At accepts.
    int Count() const override { return static_cast<int>(Items().size()); }
    // The reference leads into the items behind the view; copy the item if it has to outlast a
    // change of the list.
    const Item& At(int index) const override;
    void SetAt(int, const Item&) override { ReadOnly(); }
    int IndexOf(const Item& item) const override { return IndexInList<Item>(Items(), item); }
    void Insert(int, const Item&) override { ReadOnly(); }
    void RemoveAt(int) override { ReadOnly(); }
    void Add(const Item&) override { ReadOnly(); }
    void Clear() override { ReadOnly(); }
    bool Contains(const Item& item) const override { return IndexOf(item) >= 0; }
    void CopyTo(std::span<Item> array, int arrayIndex) const override {
        CopyListTo<Item>(Items(), array, arrayIndex);
    }
    bool Remove(const Item&) override {
        // ReadOnly throws, so the return that follows is not reached and just completes the bool
        // signature.
        ReadOnly();
        return false;
    }
    bool IsReadOnly() const override { return true; }
    // Empty once the detector list is gone.
    std::span<const Item> Items() const override;
    std::shared_ptr<IList<Item>> CloneList() const override;

  private:
    [[noreturn]] static void ReadOnly();

    platform::Ref<varnel::TriggerDetectorList> _list;
};

// Starts a fresh flow on "Out Invoked" for every collider its detector reports on one of its two
// plain events; "Detected Objects" answers the collider of the latest call.
class TriggerDetectorEventNode : public JoinedEventNode<platform::EventNode, varnel::TriggerDetector> {
  public:
    std::string Title() const override;
    void OnCollider(platform::Collider& collider);

    // Has the same name as its type, so inside this class the type has to be written
    // varnel::TriggerDetector.
    platform::BBParameter<platform::Ref<varnel::TriggerDetector>> TriggerDetector;

  protected:
    // `enter` picks the event in Listen: true for onTriggerEnter, false for onTriggerExit. `name`
    // is kept as a pointer, so its text must outlive the node; the subclasses pass static
    // metadata.
    TriggerDetectorEventNode(bool enter, const char* name) : _enter(enter), _name(name) {}

    void RegisterPorts() override;
    varnel::TriggerDetector* Source() const override;
    void Listen(varnel::TriggerDetector& detector, bool listen) override;

  private:
    bool _enter;
    const char* _name;
    platform::FlowOutput* _invoked = nullptr;
    // Holds the default handle until the first event and then the latest collider, even after that
    // collider has left.
    platform::Ref<platform::Collider> _collider;
};

// The common part of the four detector list event nodes: the list parameter, "Out Invoked" and the
// live "Detected Objects".
class TriggerDetectorListEventNode
    : public JoinedEventNode<platform::EventNode, varnel::TriggerDetectorList> {
  public:
    platform::BBParameter<platform::Ref<varnel::TriggerDetectorList>> TriggerDetectorList;

  protected:
    void RegisterPorts() override;
    varnel::TriggerDetectorList* Source() const override;
    // Upper-cased as a whole, with the parameter's display text.
    std::string ListTitle(const std::string& name) const;
    void Invoke() const;

  private:
    // The list of the moment decides the answer: after the parameter switches from list A to list
    // B, the next read builds a view of B, while views of A already handed out stay on A.
    GameObjectListRef DetectedObjects() const;

    platform::FlowOutput* _invoked = nullptr;
    // Mutable because the const read fills this cache.
    mutable std::shared_ptr<DetectedObjectsView> _view;
};

// The unique enter and exit nodes: they also keep the object of the latest call.
class TriggerDetectorListObjectNode : public TriggerDetectorListEventNode {
  public:
    void OnObject(platform::SceneObject& object);

  protected:
    // `output` names the extra value port and is read when ports are registered; `enter` chooses
    // onUniqueEnter over onUniqueExit.
    TriggerDetectorListObjectNode(bool enter, const char* output) : _enter(enter), _output(output) {}

    void RegisterPorts() override;
    void Listen(varnel::TriggerDetectorList& list, bool listen) override;

  private:
    bool _enter;
    const char* _output;
    // Not cleared between events, so a later read still answers the last object, whatever the list
    // contains by then.
    platform::Ref<platform::SceneObject> _object;
};

}  // namespace detail

class TriggerDetectorEnter : public detail::TriggerDetectorEventNode {
  public:
    static constexpr platform::NodeMetadata kMetadata{.category = "Varnel/Detection",
                                                      .name = "Trigger Detector - Enter"};
    TriggerDetectorEnter() : TriggerDetectorEventNode(true, kMetadata.name) {}
    // Does the same as an event from the detector, on each call and not just the first. The
    // subscription binds OnCollider directly, so an edit here would not change how detector events
    // are handled.
    void OnFirstEnter(platform::Collider& collider) { OnCollider(collider); }
};

class TriggerDetectorExit : public detail::TriggerDetectorEventNode {
  public:
    static constexpr platform::NodeMetadata kMetadata{.category = "Varnel/Detection",
                                                      .name = "Trigger Detector - Exit"};
    TriggerDetectorExit() : TriggerDetectorEventNode(false, kMetadata.name) {}
    void OnInvoke(platform::Collider& collider) { OnCollider(collider); }
};

class TriggerDetectorListFirstEnter : public detail::TriggerDetectorListEventNode {
  public:
    static constexpr platform::NodeMetadata kMetadata{.category = "Varnel/Detection",
                                                      .name = "Trigger Detector List - First Enter"};
    // The plain name; unlike the unique nodes, this title shows neither upper case nor the
    // parameter's text.
    std::string Title() const override { return kMetadata.name; }
    // The event brings no object, so there is nothing to store before the flow starts.
    void OnFirstEnter() { Invoke(); }

  protected:
    void Listen(varnel::TriggerDetectorList& list, bool listen) override;
};

class TriggerDetectorListLastExit : public detail::TriggerDetectorListEventNode {
  public:
    static constexpr platform::NodeMetadata kMetadata{.category = "Varnel/Detection",
                                                      .name = "Trigger Detector List - Last Exit"};
    std::string Title() const override { return kMetadata.name; }
    void OnLastExit() { Invoke(); }

  protected:
    void Listen(varnel::TriggerDetectorList& list, bool listen) override;
};

class TriggerDetectorListUniqueEnter : public detail::TriggerDetectorListObjectNode {
  public:
    static constexpr platform::NodeMetadata kMetadata{.category = "Varnel/Detection",
                                                      .name = "Trigger Detector List - Unique Enter"};
    TriggerDetectorListUniqueEnter() : TriggerDetectorListObjectNode(true, "Entered Game Object") {}
    std::string Title() const override { return ListTitle(kMetadata.name); }
    void OnUniqueEnter(platform::SceneObject& object) { OnObject(object); }
};

class TriggerDetectorListUniqueExit : public detail::TriggerDetectorListObjectNode {
  public:
    static constexpr platform::NodeMetadata kMetadata{.category = "Varnel/Detection",
                                                      .name = "Trigger Detector List - Unique Exit"};
    TriggerDetectorListUniqueExit() : TriggerDetectorListObjectNode(false, "Exited Game Object") {}
    std::string Title() const override { return ListTitle(kMetadata.name); }
    void OnUniqueExit(platform::SceneObject& object) { OnObject(object); }
};

// Whether the collider's object carries the required engine tag, asked at every read.
class CompareColliderTagNode : public platform::ValueNode {
  public:
    static constexpr platform::NodeMetadata kMetadata{.category = "Varnel/Checks/Compare",
                                                      .name = "Compare Collider Tag"};
    std::string Title() const override { return kMetadata.name; }

  protected:
    void RegisterPorts() override;

  private:
    platform::ValueInput<platform::Ref<platform::Collider>>* _collider = nullptr;
    platform::ValueInput<std::string>* _requiredTag = nullptr;
};

namespace detail {
// An inline variable has one instance in the program, so the nodes are registered once however
// many sources include the header. A new node class needs its own line here.
inline const bool kDetectorNodesRegistered = [] {
    using platform::NodeRegistry;
    NodeRegistry::Register<TriggerDetectorEnter>("TriggerDetectorEnter");
    NodeRegistry::Register<TriggerDetectorExit>("TriggerDetectorExit");
    NodeRegistry::Register<TriggerDetectorListFirstEnter>("TriggerDetectorListFirstEnter");
    NodeRegistry::Register<TriggerDetectorListLastExit>("TriggerDetectorListLastExit");
    NodeRegistry::Register<TriggerDetectorListUniqueEnter>("TriggerDetectorListUniqueEnter");
    NodeRegistry::Register<TriggerDetectorListUniqueExit>("TriggerDetectorListUniqueExit");
    NodeRegistry::Register<CompareColliderTagNode>("CompareColliderTagNode");
    return true;
}();
}  // namespace detail

}  // namespace varnel
