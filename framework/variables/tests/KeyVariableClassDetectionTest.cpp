/*
 * Runs the shared key check over the single-value and dictionary detection keys.
 */
#include <gtest/gtest.h>

#include "framework/detection/DetectionKeys.h"
#include "framework/variables/tests/KeyVariableClassCheck.h"

namespace varnel::keycheck {
namespace {

// The detection keys.
using DetectionCatalogue = platform::TypeList<EnterExitDetectedActorInfoCVK, DetectedActorDictionaryCVK,
                                              ActorDetectorCVK, BaseTriggerDetectorCVK, ColliderHandlerCVK,
                                              CollisionDetectorCVK, EnterExitDetectorStateCVK>;

TEST_F(KeyVariableClassTest, DetectionKeysMakeTheVariableClassOfTheirValueType) {
    // Check picks its branch from each key's base classes at compile time, so unlike kinds can
    // share one list.
    CheckAll(DetectionCatalogue{});
}

}  // namespace
}  // namespace varnel::keycheck
