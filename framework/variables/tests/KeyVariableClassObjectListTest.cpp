#include <gtest/gtest.h>

#include "framework/variables/ListVariableKeys.h"
#include "framework/variables/tests/KeyVariableClassCheck.h"

namespace varnel::keycheck {
namespace {

// The component list keys.
using Catalogue = platform::TypeList<ListColliderCVK, ListRigidbodyCVK, ListRendererCVK,
                                     ListSkinnedMeshRendererCVK, ListTransformCVK, ListGameObjectCVK>;

TEST_F(KeyVariableClassTest, ComponentListKeysMakeTheVariableClassOfTheirValueType) { CheckAll(Catalogue{}); }

}  // namespace
}  // namespace varnel::keycheck
