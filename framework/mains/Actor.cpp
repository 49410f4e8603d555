/*
 * Implements an actor's lifecycle, from preparing its data through initialising and finishing to
 * destruction, with flags that turn repeated calls into no-ops. Initialising prepares the data
 * first, and destruction finishes the actor before it raises the final events. Relation queries
 * are forwarded to another component, which is looked up on demand and remembered. Pools come from
 * the actor itself or from the default provider.
 */
#include "framework/mains/Actor.h"

#include "framework/blackboards/ICustomVariableBlackboard.h"
#include "framework/blackboards/IVariableBlackboard.h"
#include "framework/foundation/pools/GOPoolMember.h"
#include "framework/mains/application/DefaultPoolProvider.h"
#include "framework/variables/EngineKeys.h"
#include "platform/core/Errors.h"
#include "platform/core/Log.h"
#include "platform/objects/SceneObject.h"

namespace varnel {

IVariableBlackboard& Actor::VariableBlackboard() {
    IVariableBlackboard* blackboard = _varnelVariableBlackboard.Get();
    if (!blackboard) throw platform::NullReferenceError("The actor " + Name() + " has no blackboard");
    return *blackboard;
}

void Actor::InitializeBlackboard() {
    // The cast yields null both for a missing blackboard and for one of another kind, so neither
    // is an error here, unlike in VariableBlackboard.
    if (auto* blackboard = dynamic_cast<ICustomVariableBlackboard*>(_varnelVariableBlackboard.Get()))
        blackboard->InitializeStandard();
}

void Actor::PreparePrefabData() {
    if (_isPrefabPrepared) return;
    InitializeBlackboard();
    _isPrefabPrepared = true;
}

void Actor::PrepareDataIfNot() {
    if (_isDataPrepared) return;
    InitializeBlackboard();
    // An authored transform wins, then the variable named by the key, then the actor's own
    // transform. If the key is set but its variable is missing, the result stays null and does not
    // fall back to the own transform.
    if (!_movementTransform) {
        if (_movementTransformCVK) {
            auto* variable = _movementTransformCVK->Get(VariableBlackboard());
            _movementTransform = variable ? variable->Value() : platform::Ref<platform::Transform>();
        } else {
            _movementTransform = GetTransform();
        }
    }
    // Raised before the flag is set, so handlers still see IsDataPrepared as false.
    onMainDataReady()(*this);
    _isDataPrepared = true;
}

// Finish clears _isInitialized but not _isDataPrepared, so a second initialisation runs
// InitializeAction again without repeating the data step.
void Actor::InitializeIfNot() {
    if (_isInitialized) return;
    for (const auto& key : _tagKeys)
        if (key) _tags.insert(key->ID());
    (void)RelationObject();
    PrepareDataIfNot();
    // Handlers run when the data is ready but InitializeAction has not started, so they can still
    // adjust the blackboard values it will read.
    _onActorInitializedBlackboardBeforeInitializeAction();
    // InitializeAction runs while IsInitialized is still false.
    InitializeAction();
    _isInitialized = true;
    if (CanDebug()) platform::Log::Message("Initialize Action Applied -> " + Name(), this);
    _onInitialized();
}

void Actor::BeginIfNot() {
    // Relies on Begin setting _isRunning. An override that neither calls the base nor sets the
    // flag would be started again on the next call.
    if (!IsRunning()) Begin();
}

void Actor::StopIfNot() {
    if (IsRunning()) Stop();
}

void Actor::CheckoutBegin() {
    onMainBegin()(*this);
    _onActorBegin(*this);
}

void Actor::CheckoutStop() {
    onMainStop()(*this);
    _onActorStopped(*this);
}

void Actor::Finish() {
    if (!_isInitialized) {
        if (CanDebug()) platform::Log::Message("Object not initialized! Ignoring command" + Name(), this);
        return;
    }
    if (_isFinishing) {
        if (CanDebug())
            platform::Log::Message("Object is already finalizing! Ignoring command" + Name(), this);
        return;
    }
    // Runs whether or not the actor is running, so Stop overrides must cope with an actor that
    // never began.
    Stop();
    // Set only around FinishAction, so a Finish call made from inside it is ignored.
    _isFinishing = true;
    FinishAction();
    _isFinishing = false;
    // Cleared before the event, so a handler of _onFinished may initialise the actor again.
    _isInitialized = false;
    if (CanDebug()) platform::Log::Message("Finish Action Applied -> " + Name(), this);
    _onFinished();
}

IRelationObject* Actor::RelationObject() const {
    if (IRelationObject* authored = _relationObject.Get()) return authored;
    // The actor is a relation object itself; its relations live in another component.
    for (IRelationObject* candidate : GetComponents<IRelationObject>()) {
        // Returning the actor itself would make ContainsKey and the other forwarding methods call
        // themselves without end.
        if (candidate != static_cast<const IRelationObject*>(this)) {
            // Remembers the find for later calls. A failed search is not remembered, so a
            // component added later can still be found.
            const_cast<Actor*>(this)->_relationObject = candidate;
            return candidate;
        }
    }
    return nullptr;
}

bool Actor::ContainsKey(const RelationKey& relationKey) const {
    IRelationObject* relations = RelationObject();
    return relations && relations->ContainsKey(relationKey);
}

IRelationObject* Actor::GetRelation(const RelationKey& key) const {
    IRelationObject* relations = RelationObject();
    return relations ? relations->GetRelation(key) : nullptr;
}

IMainBehaviour* Actor::OwnerMain() const {
    IRelationObject* relations = RelationObject();
    return relations ? relations->OwnerMain() : nullptr;
}

IActor* Actor::OwnerActor() const {
    IRelationObject* relations = RelationObject();
    return relations ? relations->OwnerActor() : nullptr;
}

IRelationObject& Actor::GetLinkedRelation(std::span<const platform::Ref<RelationKey>> keys) {
    IRelationObject* relations = RelationObject();
    return relations ? relations->GetLinkedRelation(keys) : IRelationObject::GetLinkedRelation(keys);
}

IScriptableObjectPool* Actor::SOPool() {
    // With overriding on, an unset pool gives null, not the default one.
    return _overridePools ? _soPool.Get() : DefaultPoolProvider::GetSOPool();
}

IGameObjectPoolKeeper* Actor::GOPool() {
    return _overridePools ? _goPool.Get() : DefaultPoolProvider::GetGOPool();
}

void Actor::RemapRefs(const platform::RefMap& map) {
    MainBehaviour::RemapRefs(map);
    map.RemapInPlace(_poolMember);
    map.RemapInPlace(_movementTransform);
}

void Actor::OnDestroy() {
    // Set first, so that the Stop and FinishAction overrides run by Finish can tell destruction
    // from an ordinary finish. An actor that was never initialised skips that work but still
    // raises the events below.
    _isBeingDestroyed = true;
    Finish();
    _onActorDestroyed(*this);
    _onDestroyBeing(*this);
    RaiseRemoval();
    _onAnyDispose(*this);
}

}  // namespace varnel
