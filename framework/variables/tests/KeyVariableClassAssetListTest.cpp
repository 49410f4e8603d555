/*
 * Runs the shared key check over the asset and signaling list keys.
 */
#include <gtest/gtest.h>

#include "framework/variables/ListVariableKeys.h"
#include "framework/variables/tests/KeyVariableClassCheck.h"

namespace varnel::keycheck {
namespace {

// The asset and signaling list keys.
using AssetListCatalogue = platform::TypeList<ListMaterialCVK, ListSpriteCVK, IListGameObjectCVK,
                                              SignalingListGameObjectCVK, SignalingListGenericKeyCVK>;

TEST_F(KeyVariableClassTest, AssetAndSignalingListKeysMakeTheVariableClassOfTheirValueType) {
    // Each key in the type list gets its own Check, so adding a key there is enough to cover it.
    CheckAll(AssetListCatalogue{});
}

}  // namespace
}  // namespace varnel::keycheck
