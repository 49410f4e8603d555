/*
 * Resolves a key to the blackboard of a related entity, trying the routed stack first and the
 * catch-all stacks after it in authored order. OnInitialize sorts the set-ups into the two tables
 * that HolderOf reads. No resolved blackboard is kept between look-ups.
 */
#include "framework/mains/finders/RelativeVariableFinder.h"

namespace varnel {

void RelativeVariableFinder::OnInitialize() {
    // Locals first: AddAll throws on a duplicate key, and the members must then keep their old
    // content.
    RoutedKeys<platform::Ref<RelationStackDefinition>> routed;
    std::vector<platform::Ref<RelationStackDefinition>> anything;
    for (const RelativeSetup& setup : _relativeSetups) {
        if (setup.CheckForAnything) {
            anything.push_back(setup.RelationStack);
        } else {
            routed.AddAll(setup, setup.RelationStack);
        }
    }
    _relationStackDictionary = std::move(routed);
    _checkForAnythingList = std::move(anything);
}

IVariableBlackboard* RelativeVariableFinder::HolderOf(IVariableBlackboard& asking,
                                                      const IVariableKeyProvider<>& key) {
    // A routed target that lacks the key does not end the search.
    if (const auto* routed = _relationStackDictionary.Find(key); routed && routed->Get()) {
        IVariableBlackboard& target = routed->Get()->GetBlackboard();
        if (&target != &asking && target.HasKey(key, true)) return &target;
    }
    for (const platform::Ref<RelationStackDefinition>& stack : _checkForAnythingList) {
        if (!stack.Get()) continue;
        IVariableBlackboard& target = stack.Get()->GetBlackboard();
        // False leaves out the target's own finders, so a catch-all does not pass an unknown key
        // on from entity to entity.
        if (&target != &asking && target.HasKey(key, false)) return &target;
    }
    return nullptr;
}

}  // namespace varnel
