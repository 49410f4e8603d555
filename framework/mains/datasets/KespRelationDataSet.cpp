/*
 * Keeps a main's relatives in three tables that must agree: a set per key that decides membership,
 * a list per key that keeps the order of adding, and a record per relative of the keys it is
 * under. Adding and removing update all three before raising their event, so a listener sees a
 * finished change. Address look-ups read only the lists and hop from one main's relation data set
 * to the next.
 */
#include "framework/mains/datasets/KespRelationDataSet.h"

#include <algorithm>

#include "platform/core/Errors.h"
#include "platform/core/Log.h"

namespace varnel {

// Main() is already set when this runs, so the added events raised from here carry the owner.
void KespRelationDataSet::OnInitializeData(IMainBehaviour* main) {
    (void)main;
    for (const KespInitialRelationSetup& setup : _initialRelations) {
        const RelationKey* key = setup.Key.Get();
        platform::SceneObject* instance = setup.Instance.Get();
        IMainBehaviour* relative = instance ? instance->GetComponent<IMainBehaviour>() : nullptr;
        // A faulty setup is logged and skipped; the setups after it are still added.
        if (!key || !relative) {
            platform::Log::Error("An initial relation needs a key and an instance with a main");
            continue;
        }
        TryAddRelation(*key, *relative);
    }
}

// Yields the same identity that a listed reference reports, which lets removal match list entries
// against the set and the record.
KespRelationDataSet::Identity KespRelationDataSet::IdentityOf(const IMainBehaviour& main) {
    return platform::InterfaceRef<IMainBehaviour>::IdentityOf(&main);
}

void KespRelationDataSet::TryAddRelation(const RelationKey& key, IMainBehaviour& relative) {
    const Identity identity = IdentityOf(relative);
    // The set insert doubles as the duplicate check: a second add under the same key ends here,
    // with no list entry and no event.
    if (!_relativeDictSet[&key].insert(identity).second) return;
    _relativeDictList[&key].emplace_back(&relative);
    _mainToRelations[identity].push_back(&key);
    _onAddedRelation(KespRelationEventArgs{Main(), &relative, &key});
}

void KespRelationDataSet::TryRemoveRelation(const RelationKey& key, IMainBehaviour& relative) {
    const Identity identity = IdentityOf(relative);
    auto members = _relativeDictSet.find(&key);
    auto record = _mainToRelations.find(identity);
    if (members == _relativeDictSet.end() || record == _mainToRelations.end()) return;
    // Only a real membership goes further, so removing a relative that is not under the key raises
    // no event.
    if (members->second.erase(identity) == 0) return;
    // The list itself stays when it becomes empty, so the key still counts as used and
    // GetRelationRelativeList returns an empty list instead of failing.
    std::erase_if(_relativeDictList[&key], [&](const auto& listed) { return listed.Identity() == identity; });
    // The record stays, possibly empty.
    std::vector<const RelationKey*>& keys = record->second;
    if (auto at = std::find(keys.begin(), keys.end(), &key); at != keys.end()) keys.erase(at);
    _onRemoveRelation(KespRelationEventArgs{Main(), &relative, &key});
}

// Takes the relative out from under each of its keys, with one remove event per key. With keys A
// and B recorded, the first pass removes A, the second removes B, and the third finds an empty
// record and returns.
void KespRelationDataSet::TryRemoveRelative(IMainBehaviour& relative) {
    const Identity identity = IdentityOf(relative);
    // Listeners may change the relations; the record is looked up again each time.
    while (true) {
        auto record = _mainToRelations.find(identity);
        if (record == _mainToRelations.end() || record->second.empty()) return;
        const RelationKey* first = record->second.front();
        TryRemoveRelation(*first, relative);
        // A key recorded without its membership is dropped, so the walk always ends.
        record = _mainToRelations.find(identity);
        if (record != _mainToRelations.end() && !record->second.empty() && record->second.front() == first)
            record->second.erase(record->second.begin());
    }
}

bool KespRelationDataSet::ContainsRelativeInRelation(const RelationKey& key,
                                                     const IMainBehaviour& relative) const {
    auto found = _relativeDictSet.find(&key);
    return found != _relativeDictSet.end() && found->second.contains(IdentityOf(relative));
}

const KespRelationDataSet::RelativeList& KespRelationDataSet::GetRelationRelativeList(
    const RelationKey& key) const {
    auto found = _relativeDictList.find(&key);
    if (found == _relativeDictList.end())
        throw platform::KeyNotFoundError("The given key was not present in the dictionary");
    return found->second;
}

IMainBehaviour* KespRelationDataSet::GetRelativeAtAddress(const RelationStack& stack) const {
    return Walk(stack, 0);
}

// Follows the stack from the given index and falls back to the last relative reached. For keys A,
// B, C where A leads to X, B leads from X to Y, and Y has nothing under C, the call on Y returns
// none, so the call on X returns Y, which becomes the result.
IMainBehaviour* KespRelationDataSet::Walk(const RelationStack& stack, size_t index) const {
    if (index >= stack.size()) return nullptr;
    const RelationKey* key = stack[index].Get();
    // An empty key ends the walk just as an unused one does.
    auto found = key ? _relativeDictList.find(key) : _relativeDictList.end();
    if (found == _relativeDictList.end()) return nullptr;
    IMainBehaviour* relative = nullptr;
    // References that no longer yield a main are passed over, so the first live relative counts.
    for (const auto& listed : found->second) {
        if ((relative = listed.Get())) break;
    }
    if (!relative) return nullptr;
    // The relative's own data set is fetched also after the last key.
    IMainBehaviour* deeper = relative->GetDataSet<KespRelationDataSet>().Walk(stack, index + 1);
    return deeper ? deeper : relative;
}

}  // namespace varnel
