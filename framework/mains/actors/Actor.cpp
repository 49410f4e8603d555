/*
 * Takes an actor through preparing, initialising, beginning, stopping and finishing, and enters
 * and leaves its running states on the way. States, listeners and derived hooks may call back into
 * the lifecycle in the middle of a step, so the walks and Finish note a counter first and compare
 * it later to learn whether a newer call has replaced them. Relation calls are passed on to a
 * separate relation object, which the first successful look-up remembers. Destruction goes through
 * Finish and then raises the disposal events.
 */
#include "framework/mains/actors/Actor.h"

#include <utility>

#include "framework/blackboards/ICustomVariableBlackboard.h"
#include "framework/blackboards/IVariableBlackboard.h"
#include "framework/foundation/pools/GOPoolMember.h"
#include "framework/mains/application/DefaultPoolProvider.h"
#include "framework/mains/relations/RelationObject.h"
#include "framework/variables/EngineKeys.h"
#include "platform/core/Errors.h"
#include "platform/core/InterfaceCast.h"
#include "platform/core/Lifetime.h"
#include "platform/core/Log.h"
#include "platform/core/RefMap.h"
#include "platform/core/Scopes.h"
#include "platform/objects/SceneObject.h"

namespace varnel {

namespace {

// A handle seen through an interface points into the copy when its object was copied with it.
template <class I>
void RemapInterface(const platform::RefMap& map, platform::InterfaceRef<I>& ref) {
    // An empty handle, or one whose object was not copied, keeps its value, so the copy goes on
    // sharing that object with the original.
    I* item = ref.Get();
    auto* object = item ? platform::InterfaceCast<platform::Object>(item) : nullptr;
    platform::Object* copy = object ? map.Find(object) : nullptr;
    if (copy) ref = platform::InterfaceCast<I>(copy);
}

}  // namespace

Actor::Actor() = default;
// Only the bases receive the other actor; the flags, tags, counters and events declared in Actor
// itself start fresh. A new field is therefore copied if it is put in ActorAuthored and not if it
// is put in Actor.
Actor::Actor(const Actor& other) : MainBehaviour(other), ActorAuthored(other) {}
Actor::~Actor() = default;

IVariableBlackboard& Actor::VariableBlackboard() {
    IVariableBlackboard* blackboard = _varnelVariableBlackboard.Get();
    if (!blackboard) throw platform::NullReferenceError("The actor " + Name() + " has no blackboard");
    return *blackboard;
}

void Actor::InitializeBlackboard() {
    // A missing blackboard, or one of another kind, is passed over silently.
    if (auto* blackboard = dynamic_cast<ICustomVariableBlackboard*>(_varnelVariableBlackboard.Get()))
        blackboard->InitializeStandard();
}

void Actor::PreparePrefabData() {
    // This flag is separate from _isDataPrepared, so PrepareDataIfNot still does its full work
    // afterwards.
    if (_isPrefabPrepared) return;
    InitializeBlackboard();
    _isPrefabPrepared = true;
}

void Actor::PrepareDataIfNot() {
    if (_isDataPrepared) return;
    InitializeBlackboard();
    if (!_movementTransform) {
        // An authored transform wins, then the key's variable, then the actor's own transform. The
        // key is looked up in the blackboard, which is why that is initialised first; a key
        // without a variable leaves the transform empty.
        if (_movementTransformCVK) {
            auto* variable = _movementTransformCVK->Get(VariableBlackboard());
            _movementTransform = variable ? variable->Value() : platform::Ref<platform::Transform>();
        } else {
            _movementTransform = GetTransform();
        }
    }
    onMainDataReady()(*this);
    // Set after the event, so its listeners still see IsDataPrepared as false. Finish does not
    // clear it: the data is prepared once, however often the actor initialises.
    _isDataPrepared = true;
}

void Actor::InitializeIfNot() {
    if (_isInitialized) return;
    for (const auto& key : _tagKeys)
        if (key) _tags.insert(key->ID());
    // The class name is qualified because the member function RelationObject hides it here.
    if (auto* relations = dynamic_cast<varnel::RelationObject*>(RelationObject()))
        relations->InitializeIfNot();
    PrepareDataIfNot();
    // The blackboard is ready and this pass has not yet initialised the states, so a listener can
    // still set variables for them.
    _onActorInitializedBlackboardBeforeInitializeAction();
    // Only the states not yet initialised: after a Finish the actor initialises again, and its
    // states keep what they built the first time.
    for (StateField& field : _runningStates) field.InitializeIfNeedsInitialize(_soPool.Get());
    // InitializeAction runs while IsInitialized is still false.
    InitializeAction();
    _isInitialized = true;
    if (CanDebug()) platform::Log::Message("Initialize Action Applied -> " + Name(), this);
    _onInitialized();
}

void Actor::BeginIfNot() {
    if (!IsRunning()) Begin();
}

void Actor::StopIfNot() {
    if (IsRunning()) Stop();
}

bool Actor::CheckoutBegin() {
    // A running state may destroy the actor's object: its memory stays until the walk is done.
    platform::detail::EngineScope scope;
    const uint32_t checkout = ++_checkouts;
    // If this walk is checkout 5 and a state's entry stops the actor, that stop takes 6, and the
    // walk sees the difference and gives up.
    auto overtaken = [&] { return IsDestroyed() || _checkouts != checkout; };
    // Begun from inside a stop walk (a running state's exit): the states it has not left yet stay.
    const bool insideStop = _stopWalks > 0;
    // The size is read again on each turn and no iterator is held, as a hook may change the list.
    for (size_t i = 0; i < _runningStates.size(); ++i) {
        StateField& field = _runningStates[i];
        field.InitializeIfNeedsInitialize(SOPool());
        IActorState* state = field.State();
        if (!state) continue;
        if (insideStop && state->IsRunning()) {
            // This state's exit is still executing, so entering it now would overlap with that
            // exit. The stop walk that is leaving it makes the entry afterwards.
            if (state == _leaving) _enterLeavingAgain = true;
            continue;
        }
        state->CheckoutEnter(this);
        if (overtaken()) return false;
    }
    onMainBegin()(*this);
    if (overtaken()) return false;
    _onActorBegin(*this);
    return !overtaken();
}

bool Actor::CheckoutStop() {
    platform::detail::EngineScope scope;
    const uint32_t checkout = ++_checkouts;
    auto overtaken = [&] { return IsDestroyed() || _checkouts != checkout; };
    // A later checkout drops the entry a begin asked of the state an earlier stop is leaving.
    _enterLeavingAgain = false;
    {
        // The count covers the walk but not the events below, so a begin from a stop listener,
        // with no outer walk under way, enters the states anew.
        platform::CountScope walking(_stopWalks);
        // A stop called from a state's exit must not exit that same state a second time; the
        // nested walk skips it and leaves the others.
        const IActorState* outerLeaving = _leaving;
        for (size_t i = 0; i < _runningStates.size(); ++i) {
            IActorState* state = _runningStates[i].State();
            if (!state || !state->IsRunning() || state == outerLeaving) continue;
            {
                // Names the state being left for as long as it is left.
                platform::ValueScope<const IActorState*> leaving(_leaving, state);
                state->CheckoutExit();
            }
            if (overtaken()) {
                // Begun again from its exit: entered once that exit is done.
                if (std::exchange(_enterLeavingAgain, false) && !IsDestroyed() && !state->IsRunning())
                    state->CheckoutEnter(this);
                return false;
            }
        }
    }
    onMainStop()(*this);
    if (overtaken()) return false;
    _onActorStopped(*this);
    return !overtaken();
}

void Actor::OnUpdateDataRecursively() {
    MainBehaviour::OnUpdateDataRecursively();
    for (StateField& field : _runningStates)
        if (IActorState* state = field.State()) state->UpdateDataRecursively(this);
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
    // A running state's exit may destroy the object: then its own teardown has finished it.
    platform::detail::EngineScope scope;
    // If the count is 3 and a stop listener calls Begin, it becomes 4: Finish then returns with
    // the actor still initialised and without raising onFinished.
    const uint32_t begins = _begins;
    auto begunAgain = [&] { return _begins != begins && !_isBeingDestroyed; };
    Stop();
    if (IsDestroyed() || begunAgain()) return;
    // Being destroyed, it stops for good: what a begin from inside the stop entered is left again.
    if (_begins != begins) {
        Stop();
        if (IsDestroyed()) return;
    }
    // The flag spans FinishAction alone, and turns away a Finish called from inside it.
    _isFinishing = true;
    FinishAction();
    _isFinishing = false;
    // A stop that the finish completed was answered by a begin: it stands.
    if (IsDestroyed() || begunAgain()) return;
    // Cleared after FinishAction, which still sees an initialised actor, and before the event,
    // whose listeners may initialise it again.
    _isInitialized = false;
    if (CanDebug()) platform::Log::Message("Finish Action Applied -> " + Name(), this);
    _onFinished();
}

IRelationObject* Actor::RelationObject() const {
    if (IRelationObject* authored = _relationObject.Get()) return authored;
    // The actor is a relation object itself; its relations live in another component.
    const platform::SceneObject& object = *GetSceneObject();
    for (size_t i = 0; i < object.ComponentCount(); ++i) {
        IRelationObject* candidate = platform::InterfaceCast<IRelationObject>(object.ComponentAt(i));
        // The actor offers this interface too, and without the check it could pick itself and
        // forward calls to itself endlessly.
        if (candidate && candidate != static_cast<const IRelationObject*>(this)) {
            // The cast lets a const query remember its result. A failed search is not remembered,
            // so a component added later can still be found.
            const_cast<Actor*>(this)->_relationObject = candidate;
            return candidate;
        }
    }
    return nullptr;
}

bool Actor::ContainsKey(const RelationKey& relationKey) const {
    // Without a relation object this query and the next three answer false or null, while the
    // calls that go through Found throw.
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
    // The qualified name calls the interface's own implementation on this actor; a plain call
    // would come back to this override.
    return relations ? relations->GetLinkedRelation(keys) : IRelationObject::GetLinkedRelation(keys);
}

IRelationObject& Actor::Direct() const {
    // Reads the stored handle only. RelationObject fills it, and InitializeIfNot calls that, so
    // before then this can throw even though the component exists.
    IRelationObject* relations = _relationObject.Get();
    if (!relations) throw platform::NullReferenceError("The actor " + Name() + " has no relation object yet");
    return *relations;
}

IRelationObject& Actor::Found() const {
    IRelationObject* relations = RelationObject();
    if (!relations) throw platform::NullReferenceError("The actor " + Name() + " has no relation object");
    return *relations;
}

void Actor::AddRelation(const RelationKey& key, IRelationObject* relationObject) {
    Found().AddRelation(key, relationObject);
}

void Actor::RemoveRelation(const RelationKey& key) { Found().RemoveRelation(key); }

std::vector<IRelationObject*> Actor::GetRelationObjects() const { return Found().GetRelationObjects(); }

const RelationTable& Actor::Objects() const { return Found().Objects(); }

IScriptableObjectPool* Actor::SOPool() {
    // With the override on, an empty pool setting yields null; the default provider is not asked.
    return _overridePools ? _soPool.Get() : DefaultPoolProvider::GetSOPool();
}

IGameObjectPoolKeeper* Actor::GOPool() {
    return _overridePools ? _goPool.Get() : DefaultPoolProvider::GetGOPool();
}

void Actor::RemapRefs(const platform::RefMap& map) {
    MainBehaviour::RemapRefs(map);
    map.RemapInPlace(_poolMember);
    map.RemapInPlace(_movementTransform);
    // A copy's blackboard and relations are its own when they were copied with it.
    RemapInterface(map, _varnelVariableBlackboard);
    RemapInterface(map, _relationObject);
    // Of each state field only MonoState is redirected into the copy.
    for (StateField& field : _runningStates) map.RemapInPlace(field.MonoState);
}

void Actor::InvokeLifecycleKey(const ActionKey<>* key, const ActionKey<>* initializeKey,
                               const ActionKey<>* beginKey, const ActionKey<>* stopKey,
                               const char* beginLine) {
    // Keys are compared by address. If both key and initializeKey are null the actor initialises,
    // and a key set for both stop and begin stops it.
    if (key == initializeKey) {
        InitializeIfNot();
    } else if (key == stopKey) {
        Stop();
    } else if (key == beginKey) {
        if (beginLine && CanDebug()) platform::Log::Message(beginLine, this);
        Begin();
    }
}

IGameObjectBeing::BeingEvent& Actor::onReturnPool() {
    // The flag prevents a second subscription, which would report each return twice. It stays
    // false while there is no pool member, so a later request tries again.
    if (!_isRegisteredToPoolMember) {
        if (GOPoolMember* member = PoolMember()) {
            member->onReturnPool().Add<&Actor::OnReturnPool>(*this);
            _isRegisteredToPoolMember = true;
        }
    }
    return _onReturnPoolPrivate;
}

void Actor::OnReturnPool() {
    _onReturnPoolPrivate(*this);
    _onAnyDispose(*this);
}

void Actor::OnRelease() {
    // The qualified call runs this class's teardown and no derived override; the flag keeps an
    // actor already destroyed from raising its events twice.
    if (!_isBeingDestroyed) Actor::OnDestroy();
}

void Actor::OnDestroy() {
    // Set before Finish, which reads it so that a begin from inside the stop cannot keep the actor
    // alive. An actor that was never initialised skips the finishing but still raises the events
    // below.
    _isBeingDestroyed = true;
    Finish();
    _onActorDestroyed(*this);
    _onDestroy(*this);
    RaiseRemoval();
    _onAnyDispose(*this);
}

}  // namespace varnel
