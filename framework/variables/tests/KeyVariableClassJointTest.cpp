/*
 * Hands the joint and key-asset key types to the shared fixture's CheckAll as one compile-time
 * list, so covering another such key means adding its type to the alias.
 */
#include <gtest/gtest.h>

#include "framework/variables/EngineKeys.h"
#include "framework/variables/tests/KeyVariableClassCheck.h"

namespace varnel::keycheck {
namespace {

// The joint and key-asset keys.
using JointCatalogue = platform::TypeList<JointCVK, FixedJointCVK, HingeJointCVK, ConfigurableJointCVK,
                                          FixedJoint2DCVK, DistanceJoint2DCVK, GenericKeyCVK>;

TEST_F(KeyVariableClassTest, JointAndKeyAssetKeysMakeTheVariableClassOfTheirValueType) {
    CheckAll(JointCatalogue{});
}

}  // namespace
}  // namespace varnel::keycheck
