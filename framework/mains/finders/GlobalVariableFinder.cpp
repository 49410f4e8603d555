/*
 * Sorts authored set-ups into routed keys and catch-alls, and resolves a key to the blackboard
 * that holds it. Build has to run before a look-up can find anything. FindHolder then picks the
 * usage, and Holder turns it into a blackboard, by way of an actor when the usage says so. Only
 * usages are stored, so the target is worked out again at each look-up.
 */
#include "framework/mains/finders/GlobalVariableFinder.h"

#include "framework/blackboards/GlobalBlackboardKeeper.h"
#include "framework/mains/actors/Actor.h"

namespace varnel {

void GlobalFinderTables::Build(const std::vector<GlobalVariableFindSetup>& setups) {
    // Filled as locals because AddAll throws on a duplicate key; the members change only in the
    // two moves at the end.
    RoutedKeys<Usage> routed;
    std::vector<Usage> anything;
    for (const GlobalVariableFindSetup& setup : setups) {
        const Usage usage{setup.BlackboardKey, setup.FromActor, setup.FromActorCVK};
        if (setup.CheckForAnything) {
            anything.push_back(usage);
        } else {
            routed.AddAll(setup, usage);
        }
    }
    _globalBlackboardDictionary = std::move(routed);
    _checkForAnythingDictionary = std::move(anything);
}

IVariableBlackboard* GlobalFinderTables::Holder(const Usage& usage, IVariableBlackboard& asking,
                                                const IVariableKeyProvider<>& key) {
    const varnel::BlackboardKey* blackboardKey = usage.Key.Get();
    if (!blackboardKey) return nullptr;
    IVariableBlackboard* target = &GlobalBlackboardKeeper::Get(*blackboardKey);
    if (target == &asking) return nullptr;
    if (usage.FromActor) {
        const ActorCVK* actorKey = usage.FromActorCVK.Get();
        IVariable<platform::Ref<Actor>>* held = actorKey ? target->Get(*actorKey, false) : nullptr;
        Actor* actor = held ? held->Value().Get() : nullptr;
        target = actor ? actor->_varnelVariableBlackboard.Get() : nullptr;
        // The asking blackboard is ruled out a second time, since the actor may own it even when
        // the global one is a different blackboard.
        if (!target || target == &asking) return nullptr;
    }
    return target->HasKey(key, true) ? target : nullptr;
}

IVariableBlackboard* GlobalFinderTables::FindHolder(IVariableBlackboard& asking,
                                                    const IVariableKeyProvider<>& key) const {
    // Returned even when it is nullptr, which is what makes a routed miss final.
    if (const Usage* routed = _globalBlackboardDictionary.Find(key)) return Holder(*routed, asking, key);
    for (const Usage& usage : _checkForAnythingDictionary) {
        if (IVariableBlackboard* holder = Holder(usage, asking, key)) return holder;
    }
    return nullptr;
}

}  // namespace varnel
