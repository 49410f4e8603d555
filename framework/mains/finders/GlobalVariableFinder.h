#pragma once

#include <vector>

#include "framework/blackboards/VariableFinder.h"
#include "framework/mains/finders/FinderKeyList.h"
#include "framework/mains/finders/HolderFinder.h"
#include "framework/mains/keys/MainKeys.h"
#include "framework/variables/BlackboardKey.h"
#include "platform/core/Ref.h"
#include "platform/objects/Cloneable.h"

namespace varnel {

// One global blackboard a global finder looks in, for its routed keys or for any key.
struct GlobalVariableFindSetup : FinderKeyList {
    bool ShowMergeLists() const { return !CheckForAnything && FromCVKList; }

    // Authored.
    platform::Ref<varnel::BlackboardKey> BlackboardKey;
    bool CheckForAnything = false;
    bool FromActor = false;
    platform::Ref<ActorCVK> FromActorCVK;
};

// The tables and look-ups both global finders share: routed keys go to the usage that names them
// and never fall through to the catch-all usages, which are asked in order.
class GlobalFinderTables {
  public:
    // Where to look: a global blackboard, or the own blackboard of an actor held in it.
    struct Usage {
        platform::Ref<varnel::BlackboardKey> Key;
        bool FromActor = false;
        platform::Ref<ActorCVK> FromActorCVK;
    };

    // Both tables anew; on a duplicate key they stay as they were.
    void Build(const std::vector<GlobalVariableFindSetup>& setups);
    // The blackboard that holds the key: a routed key's usage only, else the first catch-all.
    IVariableBlackboard* FindHolder(IVariableBlackboard& asking, const IVariableKeyProvider<>& key) const;

    RoutedKeys<Usage> _globalBlackboardDictionary;
    std::vector<Usage> _checkForAnythingDictionary;

  private:
    // The blackboard that holds the key for the usage, or nullptr when the usage reaches the asking
    // blackboard, no blackboard, or one without the key.
    static IVariableBlackboard* Holder(const Usage& usage, IVariableBlackboard& asking,
                                       const IVariableKeyProvider<>& key);
};

// Both global finders: the finder kind with the shared tables.
template <class FinderBase>
class BasicGlobalVariableFinder : public HolderFinder<FinderBase>, public GlobalFinderTables {
  public:
    using Usage = GlobalFinderTables::Usage;

    // Authored.
    std::vector<GlobalVariableFindSetup> _globalVariableFindSetups;

  protected:
    void OnInitialize() override { Build(_globalVariableFindSetups); }
    IVariableBlackboard* HolderOf(IVariableBlackboard& asking, const IVariableKeyProvider<>& key) override {
        return FindHolder(asking, key);
    }
};

// A finder component that answers from registered global blackboards.
class GlobalVariableFinder
    : public platform::Cloneable<GlobalVariableFinder, BasicGlobalVariableFinder<VariableFinder>> {};
// The data-asset form, listed by asset blackboards; shared by all of them.
class SOGlobalVariableFinder
    : public platform::Cloneable<SOGlobalVariableFinder, BasicGlobalVariableFinder<SOVariableFinder>> {};

}  // namespace varnel
