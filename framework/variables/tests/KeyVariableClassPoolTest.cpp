/*
 * Puts the pool, pool member, pool keeper and event registry key types through the shared
 * CheckAll, using a type list that is default-constructed just to carry the types.
 */
#include <gtest/gtest.h>

#include "framework/variables/FoundationKeys.h"
#include "framework/variables/tests/KeyVariableClassCheck.h"

namespace varnel::keycheck {
namespace {

// The pool and registry keys.
using PoolCatalogue =
    platform::TypeList<EngineObjectPoolCVK, GameObjectPoolMemberBehaviourCVK, IScriptableObjectPoolCVK,
                       PositionalEventRegistryCVK, IGameObjectPoolKeeperCVK>;

TEST_F(KeyVariableClassTest, PoolAndRegistryKeysMakeTheVariableClassOfTheirValueType) {
    CheckAll(PoolCatalogue{});
}

}  // namespace
}  // namespace varnel::keycheck
