/*
 * Applies the shared CheckAll to keys whose values are lists of engine objects, apart from the
 * value lists, which have their own test in the same KeyVariableClassTest suite.
 */
#include <gtest/gtest.h>

#include "framework/variables/ListVariableKeys.h"
#include "framework/variables/tests/KeyVariableClassCheck.h"

namespace varnel::keycheck {
namespace {

// The component list keys.
using ObjectListCatalogue =
    platform::TypeList<ListColliderCVK, ListRigidbodyCVK, ListRendererCVK, ListSkinnedMeshRendererCVK,
                       ListTransformCVK, ListGameObjectCVK>;

TEST_F(KeyVariableClassTest, ComponentListKeysMakeTheVariableClassOfTheirValueType) {
    CheckAll(ObjectListCatalogue{});
}

}  // namespace
}  // namespace varnel::keycheck
