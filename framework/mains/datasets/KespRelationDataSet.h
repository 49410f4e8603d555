#pragma once

#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "framework/mains/IMainBehaviour.h"
#include "framework/mains/datasets/MBDataSet.h"
#include "framework/mains/relations/IRelationObject.h"
#include "platform/core/Event.h"
#include "platform/core/InterfaceRef.h"
#include "platform/core/Ref.h"
#include "platform/objects/SceneObject.h"

namespace varnel {

// One relation made when the data set is installed: the main on Instance becomes a relative.
struct KespInitialRelationSetup {
    platform::Ref<RelationKey> Key;
    platform::Ref<platform::SceneObject> Instance;
};

// What the relation events carry.
struct KespRelationEventArgs {
    // The main that owns the data set.
    IMainBehaviour* EventSender = nullptr;
    IMainBehaviour* Relative = nullptr;
    const varnel::RelationKey* RelationKey = nullptr;
};

struct KespRelationDataSetAuthored {
    std::vector<KespInitialRelationSetup> _initialRelations;
};

// The relatives of a main per relation key, in the order they were added.
class KespRelationDataSet : public MBDataSet<KespRelationDataSet>, public KespRelationDataSetAuthored {
  public:
    using RelativeList = std::vector<platform::InterfaceRef<IMainBehaviour>>;
    using RelationEvent = platform::Event<const KespRelationEventArgs&>;

    KespRelationDataSet() = default;
    // A copy carries the initial relations, none of the relations made since.
    KespRelationDataSet(const KespRelationDataSet& o)
        : MBDataSet<KespRelationDataSet>(o), KespRelationDataSetAuthored(o) {}

    const std::vector<KespInitialRelationSetup>& InitialRelations() const { return _initialRelations; }

    // A relative already listed under the key is not added again and raises nothing.
    void TryAddRelation(const RelationKey& key, IMainBehaviour& relative);
    // Nothing, and no event, when the relative is not listed under the key.
    void TryRemoveRelation(const RelationKey& key, IMainBehaviour& relative);
    // The relative leaves every key it is listed under, one event per key in the order recorded.
    void TryRemoveRelative(IMainBehaviour& relative);
    // Whether the key was ever used; it stays after its relatives are removed.
    bool ContainsRelation(const RelationKey& key) const { return _relativeDictList.contains(&key); }
    bool ContainsRelativeInRelation(const RelationKey& key, const IMainBehaviour& relative) const;
    // A key never used is a KeyNotFoundError.
    const RelativeList& GetRelationRelativeList(const RelationKey& key) const;

    // The deepest relative reached along the stack, following the first relative of each key;
    // none for an empty stack or when the first key has no relative. Every relative stepped
    // through must carry its own relation data set (GetDataSet fails otherwise).
    IMainBehaviour* GetRelativeAtAddress(const RelationStack& stack) const;

    RelationEvent& onAddedRelation() { return _onAddedRelation; }
    RelationEvent& onRemoveRelation() { return _onRemoveRelation; }

  protected:
    // Makes the initial relations, in order.
    void OnInitializeData(IMainBehaviour* main) override;

  private:
    // Mains are known by their handle identity, which a later main at the same address never shares.
    using Identity = const void*;
    static Identity IdentityOf(const IMainBehaviour& main);
    IMainBehaviour* Walk(const RelationStack& stack, size_t index) const;

    std::unordered_map<const RelationKey*, std::unordered_set<Identity>> _relativeDictSet;
    std::unordered_map<const RelationKey*, RelativeList> _relativeDictList;
    std::unordered_map<Identity, std::vector<const RelationKey*>> _mainToRelations;
    RelationEvent _onAddedRelation;
    RelationEvent _onRemoveRelation;
};

}  // namespace varnel
