#include <gtest/gtest.h>

#include "framework/detection/DetectionKeys.h"
#include "framework/variables/tests/KeyVariableClassCheck.h"

namespace varnel::keycheck {
namespace {

// The detection keys.
using Catalogue = platform::TypeList<EnterExitDetectedActorInfoCVK, DetectedActorDictionaryCVK,
                                     ActorDetectorCVK, BaseTriggerDetectorCVK, ColliderHandlerCVK,
                                     CollisionDetectorCVK, EnterExitDetectorStateCVK>;

TEST_F(KeyVariableClassTest, DetectionKeysMakeTheVariableClassOfTheirValueType) { CheckAll(Catalogue{}); }

}  // namespace
}  // namespace varnel::keycheck
