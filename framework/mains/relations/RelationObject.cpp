/*
 * Holds the relations of one main in three tables: a primary per key, a list of further relatives
 * per key, and a reverse index from a relative to the keys it is primary under. Look-ups load the
 * authored relations on first use, while both RemoveRelation overloads do nothing before that.
 * Record and Forget keep the reverse index in step with the primaries, so code that changes a
 * primary has to call them.
 */
#include "framework/mains/relations/RelationObject.h"

#include <algorithm>

#include "framework/foundation/engine/KGameObjectExtension.h"
#include "framework/mains/IActor.h"
#include "framework/mains/MainBehaviour.h"
#include "platform/core/Errors.h"

namespace varnel {

RelationObject::RelationObject(const RelationObject& other)
    : Cloneable(other), _mainObject(other._mainObject), _relationSetupList(other._relationSetupList) {}

void RelationObject::InitializeIfNot() {
    if (_isInitialized) return;
    MainBehaviour* main = _mainObject.Get();
    // Filled as a local table, so that an exception in the loop leaves the members and the flag as
    // they were.
    std::unordered_map<const RelationKey*, platform::InterfaceRef<IRelationObject>> relations;
    for (const Setup& setup : _relationSetupList) {
        const RelationKey* key = setup.Key.Get();
        if (!key) throw platform::NullReferenceError("A relation of " + Name() + " names no key");
        if (!relations.emplace(key, setup.RelationObject.Get()).second)
            throw platform::DuplicateKeyError("The relation " + key->Name() + " is set twice on " + Name());
    }
    _mainBehaviour = main;
    _actor = KGameObjectExtension::ComponentInterfaceAs<IActor>(main);
    _unit = KGameObjectExtension::ComponentInterfaceAs<IUnit>(main);
    _relationObjects = std::move(relations);
    // The authored relations enter the reverse index like later ones, but no added event is raised
    // for them.
    for (const auto& [key, relative] : _relationObjects) Record(relative.Get(), *key);
    _isInitialized = true;
}

// Relations are read only once the authored ones are in, whichever query comes first.
RelationObject& RelationObject::Initialized() const {
    // The first look-up writes the members although it is const, and it can throw whatever
    // InitializeIfNot throws.
    auto& self = const_cast<RelationObject&>(*this);
    self.InitializeIfNot();
    return self;
}

bool RelationObject::ContainsKey(const RelationKey& relationKey) const {
    return Initialized()._relationObjects.contains(&relationKey);
}

IRelationObject* RelationObject::GetRelation(const RelationKey& key) const {
    const auto& relations = Initialized()._relationObjects;
    auto it = relations.find(&key);
    return it == relations.end() ? nullptr : it->second.Get();
}

IMainBehaviour* RelationObject::OwnerMain() const { return Initialized()._mainBehaviour.Get(); }

IActor* RelationObject::OwnerActor() const { return Initialized()._actor.Get(); }

IUnit* RelationObject::OwnerUnit() const { return Initialized()._unit.Get(); }

IRelationObject& RelationObject::GetLinkedRelation(std::span<const platform::Ref<RelationKey>> keys) {
    // Needed for an empty stack, where the base walk returns this object without any look-up that
    // would initialise it.
    InitializeIfNot();
    return IRelationObject::GetLinkedRelation(keys);
}

IRelationObject* RelationObject::GetRelation(const RelationKey& key, int index) const {
    if (index == -1) return GetRelation(key);
    const auto& many = Initialized()._manyRelations;
    auto it = many.find(&key);
    // The index counts further relatives only. With primary A and further relatives B and C, -1
    // gives A, 0 gives B, 1 gives C, and 2 or -2 gives nullptr.
    if (it == many.end() || index < 0 || static_cast<size_t>(index) >= it->second.size()) return nullptr;
    return it->second[static_cast<size_t>(index)].Get();
}

// An object can be primary under several keys, so its record collects them: related under two
// keys, it stays a relative until both are forgotten. The clean-up spares a record under a null
// identity, whose handle is empty by nature.
void RelationObject::Record(IRelationObject* relationObject, const RelationKey& key) {
    // Records of relatives that went are dropped on the way, so none outlives its object for long.
    std::erase_if(_objectToRelation, [](const auto& entry) { return entry.first && !entry.second.relative; });
    platform::InterfaceRef<IRelationObject> relative(relationObject);
    RelativeRecord& record = _objectToRelation[relative.Identity()];
    record.relative = std::move(relative);
    record.keys.push_back(&key);
}

// Takes one key out of the relative's record and drops the record with its last key. An object or
// key that was not recorded is passed over.
void RelationObject::Forget(const IRelationObject* relationObject, const RelationKey& key) {
    auto record = _objectToRelation.find(platform::InterfaceRef<IRelationObject>::IdentityOf(relationObject));
    if (record == _objectToRelation.end()) return;
    auto& keys = record->second.keys;
    auto found = std::find(keys.begin(), keys.end(), &key);
    if (found != keys.end()) keys.erase(found);
    if (keys.empty()) _objectToRelation.erase(record);
}

void RelationObject::AddRelation(const RelationKey& key, IRelationObject* relationObject) {
    InitializeIfNot();
    // Only the key is compared, so a key whose relative has been destroyed stays taken until it is
    // removed.
    if (!_relationObjects.emplace(&key, relationObject).second)
        throw platform::DuplicateKeyError("The relation " + key.Name() + " has a relative on " + Name());
    // Recorded before the event, so that a listener asking HasRelative already finds the new
    // relative.
    Record(relationObject, key);
    _onRelationAdded.Raise(key, relationObject);
}

void RelationObject::TryAddRelation(const RelationKey& key, IRelationObject* relationObject) {
    if (!ContainsKey(key)) {
        AddRelation(key, relationObject);
        return;
    }
    // Neither recorded nor announced, since the index and the events follow primaries. Duplicates
    // are not looked for, so an object added twice is listed twice.
    _manyRelations[&key].push_back(relationObject);
}

void RelationObject::RemoveRelation(const RelationKey& key) {
    // The call is ignored here, and the authored relations still arrive on first use.
    if (!_isInitialized) return;
    auto found = _relationObjects.find(&key);
    if (found == _relationObjects.end())
        throw platform::KeyNotFoundError("No relation under " + key.Name() + " on " + Name());
    // Read before the erase, which invalidates the iterator; Forget and the event still need the
    // pointer. Further relatives under the key stay listed and are not promoted by this overload.
    IRelationObject* primary = found->second.Get();
    _relationObjects.erase(found);
    Forget(primary, key);
    _onRelationRemoved.Raise(key, primary);
}

// Works on the primary or on the first matching further relative. With primary A and further
// relatives B and C, removing A leaves B as primary and C behind it, while removing C only
// shortens the list.
void RelationObject::RemoveRelation(const RelationKey& key, IRelationObject* relationObject) {
    if (!_isInitialized) return;
    auto primary = _relationObjects.find(&key);
    auto many = _manyRelations.find(&key);
    const bool hasFurther = many != _manyRelations.end() && !many->second.empty();
    if (primary != _relationObjects.end() && primary->second.Get() == relationObject) {
        Forget(relationObject, key);
        if (!hasFurther) {
            _relationObjects.erase(primary);
            // Raised last and followed by the return, because a listener may change the tables and
            // so invalidate the iterators held here.
            _onRelationRemoved.Raise(key, relationObject);
            return;
        }
        IRelationObject* promoted = many->second.front().Get();
        many->second.erase(many->second.begin());
        // The key keeps its entry and only the value changes, so ContainsKey holds throughout a
        // promotion.
        primary->second = promoted;
        // Recorded like any primary, so HasRelative and a later RemoveRelation(key) find it.
        Record(promoted, key);
    } else if (hasFurther) {
        auto& list = many->second;
        auto found = std::find_if(list.begin(), list.end(),
                                  [relationObject](const auto& ref) { return ref.Get() == relationObject; });
        if (found != list.end()) list.erase(found);
        Forget(relationObject, key);
    }
    if (many != _manyRelations.end() && many->second.empty()) _manyRelations.erase(many);
}

void RelationObject::TryRemoveRelation(const RelationKey& key, IRelationObject* relationObject) {
    // This look-up also initialises the object, so authored relations can be removed here before
    // any other use, unlike through RemoveRelation.
    if (!ContainsKey(key)) return;
    if (relationObject) {
        RemoveRelation(key, relationObject);
    } else {
        RemoveRelation(key);
    }
}

void RelationObject::RemoveAllRelations() {
    // The keys are copied first because each RemoveRelation erases from the table, which would
    // invalidate a loop running over it.
    std::vector<const RelationKey*> keys;
    for (const auto& [key, relative] : Initialized()._relationObjects) keys.push_back(key);
    for (const RelationKey* key : keys) RemoveRelation(*key);
}

bool RelationObject::HasRelative(const IRelationObject* relationObject) const {
    const auto& records = Initialized()._objectToRelation;
    auto found = records.find(platform::InterfaceRef<IRelationObject>::IdentityOf(relationObject));
    // A record alone is not enough for a real object: its handle must still be alive. For a null
    // argument the record decides.
    return found != records.end() && (!relationObject || found->second.relative);
}

std::vector<IRelationObject*> RelationObject::GetRelationObjects() const {
    std::vector<IRelationObject*> objects;
    // One entry per key in no fixed order, so an object that is primary under two keys appears
    // twice.
    for (const auto& [key, relative] : Initialized()._relationObjects) objects.push_back(relative.Get());
    return objects;
}

// Must run before the copy initialises, since InitializeIfNot carries these references into its
// tables. The keys are data assets shared with the original and stay as they are.
void RelationObject::RemapRefs(const platform::RefMap& map) {
    Component::RemapRefs(map);
    map.RemapInPlace(_mainObject);
    for (Setup& setup : _relationSetupList) map.RemapInPlace(setup.RelationObject);
}

}  // namespace varnel
