/*
 * Drives a custom main through preparation, initialization, begin, stop and destruction, with a
 * flag guarding each of the first four against repeats. Initializing pulls in preparation, but
 * beginning does not initialize, so the caller keeps that order. A template is prepared under
 * flags of its own and raises no onMainDataReady.
 */
#include "framework/mains/CustomMainBehaviour.h"

#include "framework/blackboards/BaseVariableBlackboard.h"
#include "framework/foundation/pools/GOPoolMember.h"
#include "framework/mains/application/DefaultPoolProvider.h"
#include "platform/core/Errors.h"
#include "platform/core/RefMap.h"
#include "platform/objects/SceneObject.h"

namespace varnel {

std::unordered_set<std::string>& CustomMainBehaviour::Tags() {
    if (!_tags)
        throw platform::NullReferenceError("The custom main " + Name() +
                                           " has no tags before its data is prepared");
    return *_tags;
}

IVariableBlackboard& CustomMainBehaviour::VariableBlackboard() {
    BaseVariableBlackboard* blackboard = _blackboard.Get();
    if (!blackboard) throw platform::NullReferenceError("The custom main " + Name() + " has no blackboard");
    return *blackboard;
}

IVariableBlackboard* CustomMainBehaviour::VariableBlackboardOrNone() { return _blackboard.Get(); }

IScriptableObjectPool* CustomMainBehaviour::SOPool() { return DefaultPoolProvider::GetSOPool(); }

IGameObjectPoolKeeper* CustomMainBehaviour::GOPool() { return DefaultPoolProvider::GetGOPool(); }

platform::Transform* CustomMainBehaviour::MovementTransform() const {
    // With the custom transform in use but unset this is null; it does not fall back to the main's
    // own.
    return _useCustomMovementTransform ? _customMovementTransform.Get() : GetTransform();
}

void CustomMainBehaviour::PrepareData() {
    // Tags come first because Tags() throws until the set exists, and the later steps and
    // listeners may ask for it.
    _tags = OnCreateTagSet();
    if (BaseVariableBlackboard* blackboard = _blackboard.Get()) blackboard->InitializeStandard();
    if (_useDataSets) PrepareDataSets();
    onAllowAdditionalDataOnInitialize()(*this);
}

void CustomMainBehaviour::PreparePrefabData() {
    // A data-set request made while the template prepares must not start it again.
    if (_isPrefabPrepared || _isPrefabPreparing) return;
    _isPrefabPreparing = true;
    PrepareData();
    _isPrefabPrepared = true;
    _isPrefabPreparing = false;
}

void CustomMainBehaviour::PrepareDataIfNot() {
    if (_isDataPrepared) return;
    PrepareData();
    // Set before the event, so listeners already see IsDataPrepared as true.
    _isDataPrepared = true;
    onMainDataReady()(*this);
}

void CustomMainBehaviour::InitializeIfNot() {
    if (_isInitialized) return;
    PrepareDataIfNot();
    OnInitialize();
    // A ConfiguredUpdateHandler that did not initialize at its Awake gets its slots only here; a
    // callback registered earlier, say in OnInitialize, finds no slot and is dropped.
    if (IConfiguredUpdateBehaviour* handler = ConfiguredUpdateHandler()) handler->InitializeIfNot();
    _isInitialized = true;
}

void CustomMainBehaviour::BeginIfNot() {
    if (_isRunning) return;
    // Set before the object is activated and the hooks run, so a nested BeginIfNot returns at
    // once.
    _isRunning = true;
    platform::SceneObject* object = GetSceneObject();
    // A main that switched its object off at its last stop switches it back on.
    if (_stopActions == StopActions::SetActiveFalse && object && !object->ActiveSelf())
        object->SetActive(true);
    OnBegin();
    onMainBegin()(*this);
}

void CustomMainBehaviour::StopIfNot() {
    if (!_isRunning) return;
    // Cleared first, so a StopIfNot called from OnStop or a listener does nothing. The stop action
    // comes last, once both have run.
    _isRunning = false;
    OnStop();
    onMainStop()(*this);
    switch (_stopActions) {
        case StopActions::SetActiveFalse:
            if (platform::SceneObject* object = GetSceneObject()) object->SetActive(false);
            break;
        case StopActions::ReturnPool:
            // By now the main has stopped and its listeners have heard so; the throw undoes none
            // of that.
            if (!_poolMember)
                throw platform::NullReferenceError("The custom main " + Name() +
                                                   " returns to its pool on stop but has no pool member");
            _poolMember->ReturnPool();
            break;
        case StopActions::Nothing:
            break;
    }
}

void CustomMainBehaviour::Awake() {
    TryAddToExistingGroup();
    OnAwake();
}

void CustomMainBehaviour::OnDestroy() {
    _isBeingDestroyed = true;
    OnBeingDestroyed();
    if (_isRunning) {
        // The base hook clears _isRunning, so an override that skips it leaves the main marked as
        // running.
        OnDestroyWhileRunning();
    } else {
        OnDestroyWhileNotRunning();
    }
    RaiseRemoval();
    TryRemoveFromExistingGroup();
}

void CustomMainBehaviour::RemapRefs(const platform::RefMap& map) {
    MainBehaviour::RemapRefs(map);
    map.RemapInPlace(_blackboard);
    map.RemapInPlace(_customMovementTransform);
    map.RemapInPlace(_poolMember);
}

}  // namespace varnel
