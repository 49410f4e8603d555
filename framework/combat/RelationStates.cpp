/*
 * Links an actor to other objects through relation keys when a state is entered. One state swaps
 * the actor's whole set of relations for keys to a single other side. The other goes through a
 * list of companions, taking each from the pool if it is a template, then placing, initialising
 * and tagging it before relating both sides. Both do nothing without an actor.
 */
#include "framework/combat/RelationStates.h"

#include "framework/foundation/engine/KGameObjectExtension.h"
#include "framework/foundation/pools/IGameObjectPoolKeeper.h"
#include "framework/mains/IActor.h"
#include "framework/mains/MainBehaviour.h"
#include "framework/mains/relations/RelationStackDefinition.h"
#include "framework/variables/GenericKey.h"
#include "platform/core/Errors.h"
#include "platform/core/Log.h"
#include "platform/objects/SceneObject.h"
#include "platform/objects/Transform.h"

namespace varnel {

void SetRelationsState::OnActorEnter() {
    MonoStateComponent::OnActorEnter();
    IActor* actor = Actor();
    if (!actor) return;
    IRelationObject* other = nullptr;
    // A stack definition takes precedence, and _mainBehaviour is then not looked at.
    if (const RelationStackDefinition* stack = _stackDefinition.Get()) {
        other = &stack->GetRelation();
    } else {
        // An unset main, or one that is not a relation object, gives null here and ends in the
        // error below.
        other = dynamic_cast<IRelationObject*>(_mainBehaviour.Get());
    }
    // Looked at before anything is removed, so a missing other side costs the actor nothing.
    if (!other) {
        platform::Log::Error("Relation Object is NULL!!!");
        return;
    }
    actor->RemoveAllRelations();
    // Empty key slots are skipped. With no usable key the actor ends up without relations, since
    // the old ones are already gone.
    for (const platform::Ref<RelationKey>& key : _relationKeys)
        if (const RelationKey* live = key.Get()) actor->TryAddRelation(*live, other);
}

void SetupRelationsState::OnActorEnter() {
    MonoStateComponent::OnActorEnter();
    if (!Actor()) return;
    for (Setup& setup : _setups) Apply(setup);
    FinishIfNot();
}

void SetupRelationsState::Apply(Setup& setup) {
    IActor& actor = *Actor();
    // Resolved for each setup as it is applied, so the field can come from the actor's blackboard.
    setup.PrefabOrInstance.Get(VariableBlackboard());
    platform::SceneObject* object = setup.PrefabOrInstance.Value().Get();
    if (!object) return;
    if (KGameObjectExtension::IsPrefab(*object)) {
        IGameObjectPoolKeeper* pool = GOPool();
        // The exception leaves OnActorEnter, so later setups are not applied and FinishIfNot is
        // not reached.
        if (!pool)
            throw platform::NullReferenceError("No scene-object pool to clone " + object->Name() + " from");
        // From here on the object is the pooled instance; the template itself is not moved or
        // related.
        object = pool->Retrieve(object);
        if (!object) return;
    }
    platform::Transform& own = actor.GetSceneObject()->GetTransform();
    platform::Transform* movement = actor.MovementTransform();
    // An actor without a movement transform uses its own, which makes both parenting choices the
    // same.
    if (!movement) movement = &own;
    platform::Transform& placed = object->GetTransform();
    // The pose is set in world space first, and parenting then keeps it, so the companion sits
    // exactly on the movement transform even when parented to the actor's own.
    placed.SetPositionAndRotation(movement->Position(), movement->Rotation());
    placed.SetParent(setup.IsMoveTransformParented ? movement : &own, true);

    auto* relations = object->GetComponent<IRelationObject>();
    auto* main = object->GetComponent<MainBehaviour>();
    if (!relations || !main)
        throw platform::NullReferenceError("The related object " + object->Name() +
                                           " needs a relation object and a main");
    // The companion takes over this state's update handler before it is initialised, so the
    // handler is already in place when initialisation runs.
    if (auto* stateMain = dynamic_cast<MainBehaviour*>(Main()))
        main->SetConfiguredUpdateHandler(stateMain->ConfiguredUpdateHandler());
    main->InitializeIfNot();
    for (const platform::Ref<GenericKey>& tag : _addedTags)
        if (const GenericKey* live = tag.Get()) main->Tags().insert(live->ID());
    // The companion gets its relations to the actor first, then the actor gets its own to the
    // companion. The two key lists are independent, and either may be empty.
    for (const platform::Ref<RelationKey>& key : setup.RelationFromOtherToThis)
        if (const RelationKey* live = key.Get()) relations->TryAddRelation(*live, &actor);
    for (const platform::Ref<RelationKey>& key : setup.RelationFromThisToOther)
        if (const RelationKey* live = key.Get()) actor.TryAddRelation(*live, relations);
}

}  // namespace varnel
