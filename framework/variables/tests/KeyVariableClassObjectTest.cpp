/*
 * Sends the scene object, transform, rigid body and collider keys through the shared CheckAll,
 * with a hash set of colliders among them, so single references and a collection meet there.
 */
#include <gtest/gtest.h>

#include "framework/variables/EngineKeys.h"
#include "framework/variables/tests/KeyVariableClassCheck.h"

namespace varnel::keycheck {
namespace {

// The scene object and physics keys.
using ObjectCatalogue = platform::TypeList<GameObjectCVK, TransformCVK, RigidbodyCVK, Rigidbody2DCVK,
                                           ColliderCVK, BoxColliderCVK, HashSetColliderCVK>;

TEST_F(KeyVariableClassTest, SceneObjectAndPhysicsKeysMakeTheVariableClassOfTheirValueType) {
    CheckAll(ObjectCatalogue{});
}

}  // namespace
}  // namespace varnel::keycheck
