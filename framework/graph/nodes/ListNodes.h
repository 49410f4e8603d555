#pragma once

#include <concepts>
#include <memory>
#include <string>

#include "framework/foundation/collections/CallbackedList.h"
#include "framework/foundation/collections/IList.h"
#include "platform/core/Errors.h"
#include "platform/core/LifetimeToken.h"
#include "platform/graph/FlowNode.h"
#include "platform/graph/GraphPorts.h"
#include "platform/graph/NodeRegistry.h"

namespace varnel {

// The base of the nodes that work on the list on their "IList" input.
template <class T>
requires std::copyable<T>
class IListNode : public platform::FlowNode {
  public:
    static constexpr platform::NodeMetadata kMetadata{.category = "Varnel/IList", .genericDefinition = true};
    using ListRef = std::shared_ptr<IList<T>>;

  protected:
    void RegisterPorts() override { _list = &AddValueInput<ListRef>("IList"); }

    // The list on the input now; an absent list stops the flow.
    IList<T>& ReadList() const {
        ListRef list = _list->Value();
        if (!list) throw platform::NullReferenceError(Title() + " has no list on its IList input");
        return *list;
    }
    // The same, when it can be changed; a read-only list stops the flow too.
    IList<T>& EditedList() const {
        IList<T>& list = ReadList();
        if (list.IsReadOnly()) throw platform::NotSupportedError("Collection is read-only.");
        return list;
    }

    platform::ValueInput<ListRef>* _list = nullptr;
};

// The element at "Index" of the list, read at every pull; an index outside the list stops the
// pulling flow with the list's index error. Saved graphs bind the element output by the name
// "Count".
template <class T>
requires std::copyable<T>
class GetIListElement : public IListNode<T> {
  public:
    static constexpr platform::NodeMetadata kMetadata{
        .category = "Varnel/IList", .name = "IList - Get Element", .genericDefinition = true};

    std::string Title() const override { return kMetadata.name; }

  protected:
    void RegisterPorts() override {
        IListNode<T>::RegisterPorts();
        _index = &this->template AddValueInput<int>("Index");
        this->template AddValueOutput<T>("Count", [this] {
            const IList<T>& list = this->ReadList();
            return list.At(_index->Value());
        });
    }

  private:
    platform::ValueInput<int>* _index = nullptr;
};

// The number of elements of the list, read at every pull.
template <class T>
requires std::copyable<T>
class GetIListCountNode : public IListNode<T> {
  public:
    static constexpr platform::NodeMetadata kMetadata{
        .category = "Varnel/IList", .name = "IList - Count", .genericDefinition = true};

    std::string Title() const override { return kMetadata.name; }

  protected:
    void RegisterPorts() override {
        IListNode<T>::RegisterPorts();
        this->template AddValueOutput<int>("Count", [this] { return this->ReadList().Count(); });
    }
};

namespace detail {
// The add and remove nodes: "Element", an output, and the flow input that edits the list with the
// element and goes on.
template <class T>
requires std::copyable<T>
class ListEditNode : public IListNode<T> {
  protected:
    virtual void Edit(IList<T>& list, const T& element) = 0;

    void RegisterEditPorts(const char* output, const char* input) {
        IListNode<T>::RegisterPorts();
        _element = &this->template AddValueInput<T>("Element");
        _outAdded = &this->AddFlowOutput(output);
        this->AddFlowInput(input, [this](platform::Flow flow) {
            IList<T>& list = this->EditedList();
            Edit(list, _element->Value());
            _outAdded->Call(flow);
        });
    }

    platform::ValueInput<T>* _element = nullptr;
    // "Out Added" or "Out Removed".
    platform::FlowOutput* _outAdded = nullptr;
};
}  // namespace detail

// Appends the element to the list, a copy again when it holds one already.
template <class T>
requires std::copyable<T>
class AddIListElement : public detail::ListEditNode<T> {
  public:
    static constexpr platform::NodeMetadata kMetadata{
        .category = "Varnel/IList", .name = "IList - Add Element", .genericDefinition = true};

    std::string Title() const override { return kMetadata.name; }

  protected:
    void RegisterPorts() override { this->RegisterEditPorts("Out Added", "Add"); }
    void Edit(IList<T>& list, const T& element) override { list.Add(element); }
};

// Removes the first element equal to the one on "Element"; the flow goes on whether there was one
// or not.
template <class T>
requires std::copyable<T>
class RemoveIListElement : public detail::ListEditNode<T> {
  public:
    static constexpr platform::NodeMetadata kMetadata{
        .category = "Varnel/IList", .name = "IList - Remove Element", .genericDefinition = true};

    std::string Title() const override { return kMetadata.name; }

  protected:
    void RegisterPorts() override { this->RegisterEditPorts("Out Removed", "Remove"); }
    void Edit(IList<T>& list, const T& element) override { list.Remove(element); }
};

// The base of the nodes that start a flow on a change of an observable list. "Register" and
// "Unregister" say whether the graph wants to hear the list; the node is subscribed exactly while
// it is registered and its graph runs. It leaves the list it joined, whatever "IList" delivers by
// then, and its subscription ends with the node.
template <class T>
requires std::copyable<T>
class ICallbackListEventNode : public platform::EventNode, public platform::LifetimeToken {
  public:
    static constexpr platform::NodeMetadata kMetadata{
        .category = "Varnel/IList", .color = "ff5c5c", .genericDefinition = true};
    using ListRef = std::shared_ptr<ICallbackedList<T>>;
    using ElementEvent = typename ICallbackedList<T>::ElementEvent;

    bool IsRegistered() const { return _isRegistered; }

    void OnGraphStarted() override {
        platform::EventNode::OnGraphStarted();
        if (_isRegistered) HandleRegister();
    }
    void OnGraphStoped() override {
        platform::EventNode::OnGraphStoped();
        if (_isRegistered) HandleUnregister();
    }

  protected:
    void RegisterPorts() override {
        _list = &AddValueInput<ListRef>("IList");
        AddFlowInput("Register", [this](platform::Flow flow) { Register(flow); });
        AddFlowInput("Unregister", [this](platform::Flow flow) { Unregister(flow); });
        _outRegister = &AddFlowOutput("Out Register");
        _outUnregister = &AddFlowOutput("Out Unregister");
        _outInvoked = &AddFlowOutput("Out Invoked");
    }

    // Subscribe to the list on "IList" now, or leave the one subscribed to.
    virtual void HandleRegister() = 0;
    virtual void HandleUnregister() = 0;

    // The list's event of the concrete node gets OnElement. Joining while joined does nothing, so a
    // "Register" that arrives before the graph starts leaves one subscription after the start.
    void Join(ElementEvent& (ICallbackedList<T>::*event)()) {
        if (_joinedEvent) return;
        ListRef list = _list->Value();
        if (!list) throw platform::NullReferenceError(Title() + " has no list on its IList input");
        ((*list).*event)().template Add<&ICallbackListEventNode::OnElement>(*this);
        _joined = list;
        _joinedEvent = event;
    }
    void Leave() {
        if (!_joinedEvent) return;
        if (ListRef list = _joined.lock())
            ((*list).*_joinedEvent)().template Remove<&ICallbackListEventNode::OnElement>(*this);
        _joined.reset();
        _joinedEvent = nullptr;
    }
    // "Item": the element of the latest change heard.
    void AddItemPort() {
        AddValueOutput<T>("Item", [this] { return _item; });
    }

    platform::ValueInput<ListRef>* _list = nullptr;
    platform::FlowOutput* _outRegister = nullptr;
    platform::FlowOutput* _outUnregister = nullptr;
    platform::FlowOutput* _outInvoked = nullptr;
    // Not saved: a created or loaded node starts unregistered.
    bool _isRegistered = false;

  private:
    void Register(platform::Flow flow) {
        if (_isRegistered) return;
        HandleRegister();
        _isRegistered = true;
        _outRegister->Call(flow);
    }
    void Unregister(platform::Flow flow) {
        if (!_isRegistered) return;
        HandleUnregister();
        _isRegistered = false;
        _outUnregister->Call(flow);
    }
    void OnElement(const T& element) {
        _item = element;
        _outInvoked->Call(platform::Flow::Fresh());
    }

    T _item{};
    std::weak_ptr<ICallbackedList<T>> _joined;
    ElementEvent& (ICallbackedList<T>::*_joinedEvent)() = nullptr;
};

// Starts a flow on "Out Invoked" for every element added to the list; "Item" gives it.
template <class T>
requires std::copyable<T>
class OnAddItemToList : public ICallbackListEventNode<T> {
  public:
    static constexpr platform::NodeMetadata kMetadata{
        .category = "Varnel/IList", .name = "IList - On Add Element", .genericDefinition = true};

    std::string Title() const override { return kMetadata.name; }

  protected:
    void RegisterPorts() override {
        ICallbackListEventNode<T>::RegisterPorts();
        this->AddItemPort();
    }
    void HandleRegister() override { this->Join(&ICallbackedList<T>::onGroupElementAdded); }
    void HandleUnregister() override { this->Leave(); }
};

// Starts a flow on "Out Invoked" for every element removed from the list; "Item" gives it.
template <class T>
requires std::copyable<T>
class OnRemoveItemFromList : public ICallbackListEventNode<T> {
  public:
    static constexpr platform::NodeMetadata kMetadata{
        .category = "Varnel/IList", .name = "IList - On Remove Element", .genericDefinition = true};

    std::string Title() const override { return kMetadata.name; }

  protected:
    void RegisterPorts() override {
        ICallbackListEventNode<T>::RegisterPorts();
        this->AddItemPort();
    }
    void HandleRegister() override { this->Join(&ICallbackedList<T>::onGroupElementRemoved); }
    void HandleUnregister() override { this->Leave(); }
};

}  // namespace varnel
