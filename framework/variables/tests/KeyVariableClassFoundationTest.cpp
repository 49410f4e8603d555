/*
 * Runs the shared key check over the scalar and foundation keys.
 */
#include <gtest/gtest.h>

#include "framework/variables/FloatCVK.h"
#include "framework/variables/FoundationKeys.h"
#include "framework/variables/tests/KeyVariableClassCheck.h"

namespace varnel::keycheck {
namespace {

// The scalar and foundation keys.
using FoundationCatalogue =
    platform::TypeList<boolCVK, intCVK, floatCVK, stringCVK, AnimationEventWindowCVK, EngineEventCVK>;

TEST_F(KeyVariableClassTest, ScalarAndFoundationKeysMakeTheVariableClassOfTheirValueType) {
    // For example, a scalar key holding an int must make an IntVariable, and one holding a string
    // a ClassVariable.
    CheckAll(FoundationCatalogue{});
}

}  // namespace
}  // namespace varnel::keycheck
