/*
 * Sends the keys of plain engine values, such as vectors, a rotation, a curve, a raycast hit and a
 * date, through the fixture's shared CheckAll.
 */
#include <gtest/gtest.h>

#include "framework/variables/EngineKeys.h"
#include "framework/variables/tests/KeyVariableClassCheck.h"

namespace varnel::keycheck {
namespace {

// The engine value keys.
using CoreCatalogue = platform::TypeList<Vector2CVK, Vector3CVK, QuaternionCVK, LayerMaskCVK,
                                         AnimationCurveCVK, RaycastHitCVK, DateTimeCVK>;

TEST_F(KeyVariableClassTest, EngineValueKeysMakeTheVariableClassOfTheirValueType) {
    CheckAll(CoreCatalogue{});
}

}  // namespace
}  // namespace varnel::keycheck
