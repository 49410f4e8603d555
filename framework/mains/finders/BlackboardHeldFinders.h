#pragma once

#include <vector>

#include "framework/blackboards/BlackboardKeys.h"
#include "framework/blackboards/VariableFinder.h"
#include "framework/mains/finders/FinderKeyList.h"
#include "framework/mains/finders/HolderFinder.h"
#include "framework/mains/keys/MainKeys.h"
#include "platform/core/Ref.h"
#include "platform/objects/Cloneable.h"

namespace varnel {

// Routes keys to the blackboard of the actor held in an actor variable of the asking blackboard.
struct ActorCVKRelativeSetup : FinderKeyList {
    // Authored.
    platform::Ref<varnel::ActorCVK> ActorCVK;
};

// Routes keys, or any key, to a blackboard held in a variable of the asking blackboard.
struct IVariableBlackboardCVKRelativeSetup : FinderKeyList {
    // Authored.
    platform::Ref<IVariableBlackboardCVK> BlackboardCVK;
    bool CheckForAnything = false;
};

// A finder that answers routed keys from the blackboard of an actor the asking blackboard holds.
class ActorCVKVariableFinder
    : public platform::Cloneable<ActorCVKVariableFinder, HolderFinder<VariableFinder>> {
  public:
    // Authored.
    std::vector<ActorCVKRelativeSetup> _actorCVKRelativeSetups;

    RoutedKeys<platform::Ref<ActorCVK>> _relationActorDictionary;

  protected:
    void OnInitialize() override;
    IVariableBlackboard* HolderOf(IVariableBlackboard& asking, const IVariableKeyProvider<>& key) override;
};

// A finder that answers from blackboards the asking blackboard holds in its variables: a routed
// key from its entry, else the catch-all entries, where the last that holds the key wins.
class IVariableBlackboardCVKVariableFinder
    : public platform::Cloneable<IVariableBlackboardCVKVariableFinder, HolderFinder<VariableFinder>> {
  public:
    // Authored.
    std::vector<IVariableBlackboardCVKRelativeSetup> _blackboardCVKSetup;

    RoutedKeys<platform::Ref<IVariableBlackboardCVK>> _relationActorDictionary;
    std::vector<platform::Ref<IVariableBlackboardCVK>> _checkAnythingList;

  protected:
    void OnInitialize() override;
    IVariableBlackboard* HolderOf(IVariableBlackboard& asking, const IVariableKeyProvider<>& key) override;
};

}  // namespace varnel
