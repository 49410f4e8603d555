#include "framework/mains/datasets/KespRelationDataSet.h"

#include <algorithm>

#include "platform/core/Errors.h"

namespace varnel {

void KespRelationDataSet::TryAddRelation(const RelationKey& key, IMainBehaviour& relative) {
    if (ContainsRelativeInRelation(key, relative)) return;
    _relativeDictList[&key].emplace_back(&relative);
}

void KespRelationDataSet::TryRemoveRelation(const RelationKey& key, IMainBehaviour& relative) {
    auto found = _relativeDictList.find(&key);
    if (found == _relativeDictList.end()) return;
    std::erase_if(found->second, [&](const auto& listed) { return listed.Get() == &relative; });
}

bool KespRelationDataSet::ContainsRelativeInRelation(const RelationKey& key,
                                                     const IMainBehaviour& relative) const {
    auto found = _relativeDictList.find(&key);
    if (found == _relativeDictList.end()) return false;
    return std::any_of(found->second.begin(), found->second.end(),
                       [&](const auto& listed) { return listed.Get() == &relative; });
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

IMainBehaviour* KespRelationDataSet::Walk(const RelationStack& stack, size_t index) const {
    if (index >= stack.size()) return nullptr;
    const RelationKey* key = stack[index].Get();
    auto found = key ? _relativeDictList.find(key) : _relativeDictList.end();
    if (found == _relativeDictList.end()) return nullptr;
    IMainBehaviour* relative = nullptr;
    for (const auto& listed : found->second) {
        if ((relative = listed.Get())) break;
    }
    if (!relative) return nullptr;
    // The relative's own data set is fetched also after the last key.
    IMainBehaviour* deeper = relative->GetDataSet<KespRelationDataSet>().Walk(stack, index + 1);
    return deeper ? deeper : relative;
}

}  // namespace varnel
