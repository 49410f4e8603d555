/*
 * State components that each make one small change when their state is entered, plus a string
 * table that builds a dictionary from its enabled records. Every entry method first calls the
 * MonoStateComponent version it overrides, then looks up what it needs and does its work at once.
 * Most skip the work silently when a reference is missing, so an unset field shows up as nothing
 * happening. The blackboard equalizer has the longest effect, because the links it registers go on
 * copying values after the entry method returns.
 */
#include "game/common/InLevelSetterStates.h"

#include "framework/blackboards/BaseVariableBlackboard.h"
#include "framework/detection/VActorExtension.h"
#include "framework/foundation/pools/VPoolExtension.h"
#include "framework/graph/GraphBlackboard.h"
#include "framework/mains/MainBehaviour.h"
#include "platform/math/LayerMask.h"
#include "platform/math/Quaternion.h"
#include "platform/objects/Transform.h"

namespace qv {

namespace {

// The change is passed as a member pointer so that adding and removing share one loop. A null main
// makes the call do nothing, and empty key slots are skipped.
void ForEachTag(const KeyRefs& keys, varnel::MainBehaviour* main,
                void (varnel::MainBehaviour::*change)(const std::string&)) {
    if (!main) return;
    for (const auto& key : keys)
        if (key) (main->*change)(key->ID());
}

// The transform a field names in the main's blackboard, or none.
platform::Transform* PlaceOf(TransformField& field, varnel::IMainBehaviour* main) {
    // Without a main the lookup gets a null board. Get runs before Value because the result is
    // read back from the field itself.
    varnel::IVariableBlackboard* board = main ? varnel::VActorExtension::GetBlackboard(*main) : nullptr;
    field.Get(board);
    return field.Value().Get();
}

// Keeps the pair equal from now on, each side copying its later changes to the other.
void Link(varnel::IVariable<>& framework, varnel::IVariable<>& graph) {
    framework.RegisterToGraph(graph);
    graph.RegisterToVarnel(framework);
}

// The framework variable seeds a graph variable of the same name.
void FromVarnel(varnel::IVariable<>& framework, const std::string& name, varnel::GraphBlackboard& graph) {
    // Sending is switched on for both sides before they are linked.
    framework.SetCanSendEqualizeEvents(true);
    // The framework's value type goes along so that a missing graph variable can be created; an
    // existing one takes the framework's value.
    graph.SetValueOrCreateNewAndSet(name, framework.ValueType(), framework.BoxedValue());
    // Fetched only after the set above, when the variable is sure to have been set or created.
    varnel::IVariable<>& graphVariable = graph.GetBoxed(name);
    graphVariable.SetCanSendEqualizeEvents(true);
    Link(framework, graphVariable);
}

}  // namespace

void QVAddMainTagOnEnterState::OnBBMainEnter() {
    MonoStateComponent::OnBBMainEnter();
    // The cast gives null for a main that is not a MainBehaviour, and ForEachTag then does
    // nothing.
    ForEachTag(_tagsToAdd, dynamic_cast<varnel::MainBehaviour*>(Main()), &varnel::MainBehaviour::AddTag);
}

void QVRemoveMainTagOnEnterState::OnBBMainEnter() {
    MonoStateComponent::OnBBMainEnter();
    // The main comes from the authored object, not from Main(), so an unset object or one without
    // a MainBehaviour leaves the tags alone.
    auto* main = _mainObject ? _mainObject->GetComponent<varnel::MainBehaviour>() : nullptr;
    ForEachTag(_tagsToRemove, main, &varnel::MainBehaviour::RemoveTag);
}

void QVChangeTagOnEnter::OnBBMainEnter() {
    MonoStateComponent::OnBBMainEnter();
    platform::Transform* moved = Main() ? Main()->MovementTransform() : nullptr;
    if (!moved) return;
    moved->GetSceneObject()->SetTag(_transformTag);
    moved->GetSceneObject()->SetLayer(platform::LayerMask::NameToLayer(_layerName));
}

void QVChangeObjectPositionOnEnterState::OnBBMainEnter() {
    MonoStateComponent::OnBBMainEnter();
    platform::Transform* place = PlaceOf(_spawnPosition, Main());
    // Only the position is taken from the place; its rotation is not applied.
    if (place && _object) _object->GetTransform().SetPosition(place->Position());
}

void QVSpawnObjectOnEnterState::OnBBMainEnter() {
    MonoStateComponent::OnBBMainEnter();
    platform::Transform* place = PlaceOf(_spawnPosition, Main());
    varnel::IGameObjectPoolKeeper* pool = GOPool();
    if (!place || !pool || !_spawnObject) return;
    // The copy gets the place's position but an identity rotation, however the place is turned.
    // The result is not kept, so this state has no handle on the object later.
    varnel::VPoolExtension::Retrieve(*pool, _spawnObject.Get(), place->Position(),
                                     platform::Quaternion::identity);
}

void QVRaiseEventOnEnter::OnBBMainEnter() {
    MonoStateComponent::OnBBMainEnter();
    if (_event) _event->Raise();
}

void QVRaiseEventState::OnBBMainEnter() {
    MonoStateComponent::OnBBMainEnter();
    if (_eventSignal) _eventSignal->Raise();
}

void SetPositonOnEnter::OnAnyEnter() {
    MonoStateComponent::OnAnyEnter();
    if (_gameObject) _gameObject->GetTransform().SetPosition(_position);
}

void OnEnterSetIntToInt::OnAnyEnter() {
    MonoStateComponent::OnAnyEnter();
    varnel::IVariableBlackboard* board = VariableBlackboard();
    _from.Get(board);
    _to.Get(board);
    // A single copy, not a link: with 7 in the source and 2 in the target, the target becomes 7,
    // and later changes to the source do not follow.
    _to.SetValue(_from.Value());
    FinishIfNot();
}

void OnEnterSetItemCountState::OnAnyEnter() {
    MonoStateComponent::OnAnyEnter();
    _playerInventory.Get(VariableBlackboard());
    std::shared_ptr<varnel::InventoryData> inventory = _playerInventory.Value();
    // The same authored amount is passed on every entry, so entering the state again sets the
    // starting amount again.
    if (inventory && _mainCurrencyKey)
        inventory->SetItemCount(_mainCurrencyKey->Key(), _initialMainCurrencyAmount);
}

void BlackboardEqualizerState::OnAnyEnter() {
    MonoStateComponent::OnAnyEnter();
    if (!_graphBlackboard || !_varnelBlackboard) return;
    varnel::GraphBlackboard& graph = *_graphBlackboard;
    varnel::IVariableBlackboard& framework = *_varnelBlackboard;
    for (const auto& key : _equalizedFromGraphToVarnel) {
        if (!key) continue;
        varnel::IVariable<>& graphVariable = graph.GetBoxed(*key);
        graphVariable.SetCanSendEqualizeEvents(true);
        // The graph's value wins here: graph 5 and framework 2 give 5 on both sides. The copy
        // comes before the link, so the pair is already equal when it is joined.
        framework.SetValueOrCreateNewAndSet(*key, graphVariable.BoxedValue());
        varnel::IVariable<>& frameworkVariable = framework.GetBoxed(*key);
        frameworkVariable.SetCanSendEqualizeEvents(true);
        Link(frameworkVariable, graphVariable);
    }
    // This runs after the graph-to-framework list, so the sweep reads the framework board with
    // those values already in place.
    if (_allVariablesFromVarnel) {
        for (const auto& [name, variable] : framework.StringKeyDictionary())
            if (variable) FromVarnel(*variable, name, graph);
        // The framework-to-graph list is used only when the all-variables switch is off.
        return;
    }
    for (const auto& key : _equalizedFromVarnelToGraph)
        if (key) FromVarnel(framework.GetBoxed(*key), key->VariableID(), graph);
}

platform::OrderedMap<std::string, std::string> ToggledStringDictionary::GetDictionary() const {
    platform::OrderedMap<std::string, std::string> dictionary;
    // Disabled records are skipped before the add, so they cannot clash with an enabled one: a=1
    // on, a=2 off and b=3 on give a=1, b=3.
    for (const StringSetup& setup : _stringSetups)
        if (setup.IsEnabled) dictionary.Add(setup.Key, setup.Value);
    return dictionary;
}

}  // namespace qv
