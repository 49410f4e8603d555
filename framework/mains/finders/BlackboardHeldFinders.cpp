/*
 * Turns authored setups into lookup tables at initialisation, then answers each key by following a
 * variable of the asking blackboard to another blackboard. HolderOf depends on OnInitialize having
 * filled those tables. A result is never the asking blackboard itself, and it must report having
 * the key; otherwise the answer is nullptr.
 */
#include "framework/mains/finders/BlackboardHeldFinders.h"

#include "framework/mains/actors/Actor.h"

namespace varnel {

namespace {
// The blackboard held in the asking blackboard's `entry`, or nullptr when it holds none or holds
// the asking blackboard itself.
IVariableBlackboard* HeldBlackboard(IVariableBlackboard& asking, const IVariableBlackboardCVK& entry) {
    if (!asking.HasKey(entry, true)) return nullptr;
    auto* held = asking.Get(entry, false);
    IVariableBlackboard* blackboard = held ? held->Value().Get() : nullptr;
    return blackboard == &asking ? nullptr : blackboard;
}
}  // namespace

void ActorCVKVariableFinder::OnInitialize() {
    // Built locally and moved in, so initialising again replaces the old routes instead of adding
    // to them.
    RoutedKeys<platform::Ref<ActorCVK>> routed;
    for (const ActorCVKRelativeSetup& setup : _actorCVKRelativeSetups) routed.AddAll(setup, setup.ActorCVK);
    _relationActorDictionary = std::move(routed);
}

IVariableBlackboard* ActorCVKVariableFinder::HolderOf(IVariableBlackboard& asking,
                                                      const IVariableKeyProvider<>& key) {
    const platform::Ref<ActorCVK>* routed = _relationActorDictionary.Find(key);
    // A key without a route, or with an empty route reference, has no holder here.
    if (!routed || !routed->Get()) return nullptr;
    IVariable<platform::Ref<Actor>>* held = asking.Get(*routed->Get(), false);
    Actor* actor = held ? held->Value().Get() : nullptr;
    IVariableBlackboard* target = actor ? actor->_varnelVariableBlackboard.Get() : nullptr;
    if (!target || target == &asking) return nullptr;
    return target->HasKey(key, true) ? target : nullptr;
}

void IVariableBlackboardCVKVariableFinder::OnInitialize() {
    RoutedKeys<platform::Ref<IVariableBlackboardCVK>> routed;
    std::vector<platform::Ref<IVariableBlackboardCVK>> anything;
    for (const IVariableBlackboardCVKRelativeSetup& setup : _blackboardCVKSetup) {
        // A catch-all setup contributes only its entry; its own key list is not added to the
        // routes.
        if (setup.CheckForAnything) {
            anything.push_back(setup.BlackboardCVK);
        } else {
            routed.AddAll(setup, setup.BlackboardCVK);
        }
    }
    _relationActorDictionary = std::move(routed);
    _checkAnythingList = std::move(anything);
}

IVariableBlackboard* IVariableBlackboardCVKVariableFinder::HolderOf(IVariableBlackboard& asking,
                                                                    const IVariableKeyProvider<>& key) {
    if (const auto* routed = _relationActorDictionary.Find(key)) {
        const IVariableBlackboardCVK* entry = routed->Get();
        // A routed entry the asking blackboard lacks ends the search.
        if (!entry || !asking.HasKey(*entry, true)) return nullptr;
        // When the entry exists but its blackboard is absent, is the asking one or lacks the key,
        // the search falls through to the catch-all entries.
        if (IVariableBlackboard* held = HeldBlackboard(asking, *entry); held && held->HasKey(key, true))
            return held;
    }
    // Every entry is visited; the last that holds the key wins.
    IVariableBlackboard* last = nullptr;
    // Authored order decides between several holders: with entries A, B and C where A and B have
    // the key, last becomes A, then B, and C leaves it at B.
    for (const platform::Ref<IVariableBlackboardCVK>& entry : _checkAnythingList) {
        if (!entry.Get()) continue;
        if (IVariableBlackboard* held = HeldBlackboard(asking, *entry.Get());
            held && held->HasKey(key, true)) {
            last = held;
        }
    }
    return last;
}

}  // namespace varnel
