/*
 * Builds a lookup of relations and owners from the authored list on the first query and answers
 * later queries from it. Every query passes through InitializeIfNot, which returns at once when
 * the work is done, so no caller has to prepare the object first. The map is keyed by the key's
 * address, so two key objects stay two relations whatever their names.
 */
#include "framework/mains/RelationObject.h"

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
    // Filled apart from the members, so a throw in the loop leaves the object as it was and the
    // next query tries again.
    std::unordered_map<const RelationKey*, platform::InterfaceRef<IRelationObject>> relations;
    for (const Setup& setup : _relationSetupList) {
        const RelationKey* key = setup.Key.Get();
        if (!key) throw platform::NullReferenceError("A relation of " + Name() + " names no key");
        // A null relative is still stored: ContainsKey then says true while GetRelation returns
        // null.
        if (!relations.emplace(key, setup.RelationObject.Get()).second)
            throw platform::DuplicateKeyError("The relation " + key->Name() + " is set twice on " + Name());
    }
    _mainBehaviour = main;
    _actor = KGameObjectExtension::ComponentInterfaceAs<IActor>(main);
    _unit = KGameObjectExtension::ComponentInterfaceAs<IUnit>(main);
    _relationObjects = std::move(relations);
    _isInitialized = true;
}

// Relations are read only once the authored ones are in, whichever query comes first.
RelationObject& RelationObject::Initialized() const {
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
    InitializeIfNot();
    return IRelationObject::GetLinkedRelation(keys);
}

// Has to run before the first query on a copy, because initialisation stores what these fields
// point to and nothing here refreshes it.
void RelationObject::RemapRefs(const platform::RefMap& map) {
    Component::RemapRefs(map);
    map.RemapInPlace(_mainObject);
    for (Setup& setup : _relationSetupList) map.RemapInPlace(setup.RelationObject);
}

}  // namespace varnel
