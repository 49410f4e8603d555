/*
 * Turns trigger detector events into graph flows and exposes the detected objects as a read-only
 * live list. A node's Source finds the detector or list its parameter holds, and Listen adds or
 * removes one handler on the chosen event. The handler stores what the event reported, if
 * anything, and then calls "Out Invoked", so nodes downstream read the new value. Reads of
 * "Detected Objects" on the list nodes go through a cached DetectedObjectsView.
 */
#include "framework/graph/nodes/DetectorNodes.h"

#include <algorithm>
#include <cctype>

#include "platform/core/Errors.h"

namespace varnel {

namespace detail {

const DetectedObjectsView::Item& DetectedObjectsView::At(int index) const {
    std::span<const Item> items = Items();
    // Checked before the cast, because a negative index such as -1 would become a huge size_t.
    CheckListIndex(index, items.size());
    return items[static_cast<size_t>(index)];
}

std::span<const DetectedObjectsView::Item> DetectedObjectsView::Items() const {
    const varnel::TriggerDetectorList* list = _list.Get();
    if (!list) return {};
    return list->DetectedObjects();
}

// Copies the items held now into a list of its own; later enters and exits do not show in the
// clone.
std::shared_ptr<IList<DetectedObjectsView::Item>> DetectedObjectsView::CloneList() const {
    std::span<const Item> items = Items();
    return std::make_shared<VectorList<Item>>(std::vector<Item>(items.begin(), items.end()));
}

void DetectedObjectsView::ReadOnly() { throw platform::NotSupportedError("Collection is read-only."); }

std::string TriggerDetectorEventNode::Title() const {
    return std::string(_name) + "\n[" + TriggerDetector.DisplayText() + "]";
}

void TriggerDetectorEventNode::RegisterPorts() {
    _invoked = &AddFlowOutput("Out Invoked");
    AddValueOutput<platform::Ref<platform::Collider>>("Detected Objects", [this] { return _collider; });
}

varnel::TriggerDetector* TriggerDetectorEventNode::Source() const {
    return TriggerDetector.Value(Blackboard()).Get();
}

void TriggerDetectorEventNode::Listen(varnel::TriggerDetector& detector, bool listen) {
    // Taken by reference so that Add and Remove act on the detector's own event; a copy would
    // leave the detector without this handler.
    BaseTriggerDetector::ColliderEvent& event = _enter ? detector.onTriggerEnter() : detector.onTriggerExit();
    if (listen) {
        event.Add<&TriggerDetectorEventNode::OnCollider>(*this);
    } else {
        event.Remove<&TriggerDetectorEventNode::OnCollider>(*this);
    }
}

void TriggerDetectorEventNode::OnCollider(platform::Collider& collider) {
    // Stored before the call, since the flow may read "Detected Objects" while it runs.
    _collider = &collider;
    _invoked->Call(platform::Flow::Fresh());
}

void TriggerDetectorListEventNode::RegisterPorts() {
    _invoked = &AddFlowOutput("Out Invoked");
    AddValueOutput<GameObjectListRef>("Detected Objects", [this] { return DetectedObjects(); });
}

varnel::TriggerDetectorList* TriggerDetectorListEventNode::Source() const {
    return TriggerDetectorList.Value(Blackboard()).Get();
}

std::string TriggerDetectorListEventNode::ListTitle(const std::string& name) const {
    std::string title = name + "\n[" + TriggerDetectorList.DisplayText() + "]";
    // Goes through unsigned char because toupper is undefined for negative char values. Each byte
    // is mapped alone and the line break stays: "List\n[a]" becomes "LIST\n[A]".
    std::ranges::transform(title, title.begin(),
                           [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return title;
}

void TriggerDetectorListEventNode::Invoke() const { _invoked->Call(platform::Flow::Fresh()); }

GameObjectListRef TriggerDetectorListEventNode::DetectedObjects() const {
    varnel::TriggerDetectorList* list = Source();
    // Reading the port without a list is an error here, whereas a view whose list has gone reads
    // as empty.
    if (!list) throw platform::NullReferenceError(Title() + " has no trigger detector list");
    // One view per list, so reads allocate nothing while the parameter holds the same list.
    if (!_view || _view->List() != list) _view = std::make_shared<DetectedObjectsView>(*list);
    return _view;
}

void TriggerDetectorListObjectNode::RegisterPorts() {
    // The base call sets _invoked, which Invoke calls through; leaving it out would leave that
    // pointer null.
    TriggerDetectorListEventNode::RegisterPorts();
    AddValueOutput<platform::Ref<platform::SceneObject>>(_output, [this] { return _object; });
}

void TriggerDetectorListObjectNode::Listen(varnel::TriggerDetectorList& list, bool listen) {
    varnel::TriggerDetectorList::ObjectEvent& event = _enter ? list.onUniqueEnter() : list.onUniqueExit();
    if (listen) {
        event.Add<&TriggerDetectorListObjectNode::OnObject>(*this);
    } else {
        event.Remove<&TriggerDetectorListObjectNode::OnObject>(*this);
    }
}

void TriggerDetectorListObjectNode::OnObject(platform::SceneObject& object) {
    _object = &object;
    Invoke();
}

}  // namespace detail

void TriggerDetectorListFirstEnter::Listen(varnel::TriggerDetectorList& list, bool listen) {
    if (listen) {
        list.onFirstEnter().Add<&TriggerDetectorListFirstEnter::OnFirstEnter>(*this);
    } else {
        list.onFirstEnter().Remove<&TriggerDetectorListFirstEnter::OnFirstEnter>(*this);
    }
}

void TriggerDetectorListLastExit::Listen(varnel::TriggerDetectorList& list, bool listen) {
    if (listen) {
        list.onLastExit().Add<&TriggerDetectorListLastExit::OnLastExit>(*this);
    } else {
        list.onLastExit().Remove<&TriggerDetectorListLastExit::OnLastExit>(*this);
    }
}

void CompareColliderTagNode::RegisterPorts() {
    // Both fields are filled here because the output's lambda reads through them at each request.
    _collider = &AddValueInput<platform::Ref<platform::Collider>>("Collider");
    _requiredTag = &AddValueInput<std::string>("Required Tag");
    AddValueOutput<bool>("Is Matching",
                         [this] { return _collider->Value()->CompareTag(_requiredTag->Value()); });
}

}  // namespace varnel
