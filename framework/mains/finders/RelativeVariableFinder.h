#pragma once

#include <vector>

#include "framework/blackboards/VariableFinder.h"
#include "framework/mains/finders/FinderKeyList.h"
#include "framework/mains/finders/HolderFinder.h"
#include "framework/mains/relations/RelationStackDefinition.h"
#include "platform/core/Ref.h"
#include "platform/objects/Cloneable.h"

namespace varnel {

// A related entity the relative finder looks in, for its routed keys or for any key.
struct RelativeSetup : FinderKeyList {
    bool ShowMergeLists() const { return !CheckForAnything && FromCVKList; }

    // Authored.
    platform::Ref<RelationStackDefinition> RelationStack;
    bool CheckForAnything = false;
};

// A finder that answers from the blackboards of related entities, resolved anew at every look-up.
// A routed target is asked with its finders; catch-all targets only for what they hold themselves.
class RelativeVariableFinder
    : public platform::Cloneable<RelativeVariableFinder, HolderFinder<VariableFinder>> {
  public:
    // Authored.
    std::vector<RelativeSetup> _relativeSetups;

    RoutedKeys<platform::Ref<RelationStackDefinition>> _relationStackDictionary;
    std::vector<platform::Ref<RelationStackDefinition>> _checkForAnythingList;

  protected:
    void OnInitialize() override;
    IVariableBlackboard* HolderOf(IVariableBlackboard& asking, const IVariableKeyProvider<>& key) override;
};

}  // namespace varnel
