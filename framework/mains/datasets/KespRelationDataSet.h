#pragma once

#include <unordered_map>
#include <vector>

#include "framework/mains/IMainBehaviour.h"
#include "framework/mains/datasets/MBDataSet.h"
#include "framework/mains/relations/IRelationObject.h"
#include "platform/core/InterfaceRef.h"

namespace varnel {

// The relatives of a main per relation key, in the order they were added.
class KespRelationDataSet : public MBDataSet<KespRelationDataSet> {
  public:
    using RelativeList = std::vector<platform::InterfaceRef<IMainBehaviour>>;

    // A relative already listed under the key is not added again.
    void TryAddRelation(const RelationKey& key, IMainBehaviour& relative);
    void TryRemoveRelation(const RelationKey& key, IMainBehaviour& relative);
    // Whether the key was ever used; it stays after its relatives are removed.
    bool ContainsRelation(const RelationKey& key) const { return _relativeDictList.contains(&key); }
    bool ContainsRelativeInRelation(const RelationKey& key, const IMainBehaviour& relative) const;
    // A key never used is a KeyNotFoundError.
    const RelativeList& GetRelationRelativeList(const RelationKey& key) const;

    // The deepest relative reached along the stack, following the first relative of each key;
    // none for an empty stack or when the first key has no relative. Every relative stepped
    // through must carry its own relation data set (GetDataSet fails otherwise).
    IMainBehaviour* GetRelativeAtAddress(const RelationStack& stack) const;

  private:
    IMainBehaviour* Walk(const RelationStack& stack, size_t index) const;

    std::unordered_map<const RelationKey*, RelativeList> _relativeDictList;
};

}  // namespace varnel
