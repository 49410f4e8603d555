#include <gtest/gtest.h>

#include "framework/variables/EngineKeys.h"
#include "framework/variables/tests/KeyVariableClassCheck.h"

namespace varnel::keycheck {
namespace {

// The engine value keys.
using Catalogue = platform::TypeList<Vector2CVK, Vector3CVK, QuaternionCVK, LayerMaskCVK, AnimationCurveCVK,
                                     RaycastHitCVK, DateTimeCVK>;

TEST_F(KeyVariableClassTest, EngineValueKeysMakeTheVariableClassOfTheirValueType) { CheckAll(Catalogue{}); }

}  // namespace
}  // namespace varnel::keycheck
