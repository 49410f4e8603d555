/*
 * Runs the shared key check over the detection list keys and the collision record key.
 */
#include <gtest/gtest.h>

#include "framework/detection/DetectionKeys.h"
#include "framework/detection/hits/HitDetectionKeys.h"
#include "framework/variables/tests/KeyVariableClassCheck.h"

namespace varnel::keycheck {
namespace {

// The detection list and collision keys.
using DetectionListCatalogue =
    platform::TypeList<CollisionEventArgsCVK, TriggerDetectorListCVK, ListBaseTriggerDetectorCVK,
                       ListColliderHandlerCVK, ListCollisionDetectorCVK, ListEnterExitDetectedActorInfoCVK,
                       ListHitDetectionStateCVK>;

TEST_F(KeyVariableClassTest, DetectionListKeysMakeTheVariableClassOfTheirValueType) {
    // A null variable ends the check of that key alone; the keys after it in the list are still
    // checked.
    CheckAll(DetectionListCatalogue{});
}

}  // namespace
}  // namespace varnel::keycheck
