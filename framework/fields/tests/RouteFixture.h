/*
 * Builds the small world that the field tests look variables up in: actors with blackboards, a
 * local and a global blackboard, and relation links between the actors. Keys are created first,
 * then actors and their relation objects, then the links, and last the definers that walk them.
 * Beside the working routes it holds deliberately broken ones, so a test can swap a single key or
 * definer and see one step fail. Link gives a field the working set and leaves its flags to the
 * test.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/blackboards/GlobalBlackboardKeeper.h"
#include "framework/fields/tests/FieldBlackboard.h"
#include "framework/mains/keys/MainKeys.h"
#include "framework/mains/relations/RelationObject.h"
#include "framework/mains/relations/RelationStackDefinition.h"
#include "framework/mains/tests/MainStub.h"
#include "framework/mains/tests/StillActor.h"
#include "framework/variables/FloatCVK.h"
#include "platform/objects/DataAsset.h"
#include "platform/objects/SceneObject.h"
#include "platform/testing/WorldFixture.h"

namespace varnel::testing {

// Five actors in a ring, each one's relation object linking the next under `next`; actor i's
// blackboard holds Health = i + 1, the local blackboard 10 and the global one 20. The local
// blackboard holds actor 0 under `actor` and actor 1 under `main`, the global one actor 4 under
// `actor`; the definer walks two links from actor 2's relation object. So every route ends in a
// blackboard of its own.
class RouteFixture : public platform::testing::WorldFixture {
  public:
    static constexpr int kActors = 5;

    RouteFixture() {
        // These two have no initializer of their own, unlike the other keys, so they must be made
        // before the loop below dereferences health.
        health = Key<intCVK>("Health");
        armor = Key<intCVK>("Armor");
        for (int i = 0; i < kActors; ++i) {
            auto* object = platform::SceneObject::Create("A" + std::to_string(i));
            actors.push_back(object->AddComponent<StillActor>());
            // The actor is given the address of a fixture member; the array never moves, so the
            // pointer stays good for the whole test.
            actors.back()->SetVariableBlackboard(&boards[i]);
            relations.push_back(object->AddComponent<RelationObject>());
            // The way back from a relation object to its actor. A chain that ends on a relation
            // object without it throws, as ownerlessDefiner shows.
            relations.back()->_mainObject = actors.back();
            Hold(boards[i], *health, i + 1);
        }
        // A second loop, because a link needs its target to exist: relations[0] points to
        // relations[1], and relations[4] wraps round to relations[0].
        for (int i = 0; i < kActors; ++i)
            relations[i]->_relationSetupList.push_back({next, relations[(i + 1) % kActors]});
        Hold(local, *health, 10);
        Hold(global, *health, 20);
        HoldActor(local, *actorKey, actors[0]);
        HoldActor(global, *actorKey, actors[4]);
        HoldMain(local, *mainKey, actors[1]);
        HoldMain(bare, *mainKey, actors[1]);
        // The key is held but its reference is null, which differs from a key that is not held at
        // all: the lookup succeeds and the chain breaks at the next step.
        HoldActor(local, *emptyActorKey, nullptr);
        HoldActor(global, *emptyActorKey, nullptr);
        HoldMain(local, *emptyMainKey, nullptr);
        HoldMain(local, *stubMainKey, &stubMain);
        // This actor is never given a blackboard, so a route finds the actor and then fails on
        // what it should own.
        HoldActor(global, *lonelyActorKey,
                  platform::SceneObject::Create("Lonely")->AddComponent<StillActor>());
        // Global lookups find this blackboard through gameKey. unregisteredKey is never added, so
        // looking it up raises KeyNotFoundError.
        GlobalBlackboardKeeper::Add(*gameKey, global);

        definer = Definer(relations[2], {next, next});
        // The first link leads from relations[2] to relations[3], whose list has no entry for
        // `other`, so the walk fails halfway. The next definer has an empty stack and so ends
        // where it starts, on a relation object without an owner.
        brokenDefiner = Definer(relations[2], {next, other});
        ownerlessDefiner =
            Definer(platform::SceneObject::Create("Loose")->AddComponent<RelationObject>(), {});
    }

    template <class K>
    static K* Key(const std::string& id) {
        return platform::DataAsset::Create<K>(id, [&](K& k) { k._id = id; });
    }
    static std::shared_ptr<IVariable<int>> Hold(FieldBlackboard& board, const intCVK& key, int value) {
        // The variable goes to the board and back to the caller as one shared object, so a change
        // through either is seen by both.
        std::shared_ptr<IVariable<int>> variable = key.CreateVariable(value);
        board.Put(key, variable);
        return variable;
    }
    static void HoldActor(FieldBlackboard& board, const ActorCVK& key, Actor* actor) {
        board.Put(key, key.CreateVariable(platform::Ref<Actor>(actor)));
    }
    static void HoldMain(FieldBlackboard& board, const IMainBehaviourCVK& key, IMainBehaviour* main) {
        board.Put(key, key.CreateVariable(platform::InterfaceRef<IMainBehaviour>(main)));
    }
    static RelationStackDefinition* Definer(RelationObject* start, RelationStack stack) {
        auto* definition = platform::SceneObject::Create("Stack")->AddComponent<RelationStackDefinition>();
        definition->_relationObject = start;
        definition->_relationStack = std::move(stack);
        return definition;
    }
    // The authored links of a field of any form.
    template <class Field>
    void Link(Field& field) {
        field.Key = health;
        field.BlackboardKey = gameKey;
        field.ActorCVK = actorKey;
        field._relationStackDefiner = definer;
        // Not all field forms have a MainCVK; the check happens at compile time, so forms without
        // it still build.
        if constexpr (requires { field.MainCVK; }) field.MainCVK = mainKey;
    }

    intCVK* health;
    intCVK* armor;
    BlackboardKey* gameKey = platform::DataAsset::Create<BlackboardKey>(
        "Game", [](BlackboardKey& k) { k._blackboardId = "Game"; });
    BlackboardKey* unregisteredKey = platform::DataAsset::Create<BlackboardKey>(
        "Elsewhere", [](BlackboardKey& k) { k._blackboardId = "Else"; });
    ActorCVK* actorKey = Key<ActorCVK>("Actor");
    ActorCVK* emptyActorKey = Key<ActorCVK>("NoActor");
    // The fixture puts this key in no blackboard, so it stands for an actor key that is not found,
    // unlike emptyActorKey, which is found and holds null.
    ActorCVK* unheldActorKey = Key<ActorCVK>("Unheld");
    ActorCVK* lonelyActorKey = Key<ActorCVK>("Lonely");
    IMainBehaviourCVK* mainKey = Key<IMainBehaviourCVK>("Main");
    IMainBehaviourCVK* emptyMainKey = Key<IMainBehaviourCVK>("NoMain");
    IMainBehaviourCVK* stubMainKey = Key<IMainBehaviourCVK>("Stub");
    RelationKey* next = platform::DataAsset::Create<RelationKey>("Next");
    RelationKey* other = platform::DataAsset::Create<RelationKey>("Other");

    FieldBlackboard boards[kActors];
    FieldBlackboard local{"Local"};
    FieldBlackboard global{"Global"};
    FieldBlackboard bare{"Bare"};
    // A main that is neither a relation object nor a blackboard owner.
    MainStub<IMainBehaviour, MainTypes::Custom> stubMain;
    std::vector<StillActor*> actors;
    std::vector<RelationObject*> relations;
    RelationStackDefinition* definer;
    RelationStackDefinition* brokenDefiner;
    RelationStackDefinition* ownerlessDefiner;
};

}  // namespace varnel::testing
