/*
 * Runs the shared key check over the input keys and the main list keys.
 */
#include <gtest/gtest.h>

#include "framework/mains/keys/MainKeys.h"
#include "framework/mains/keys/MainListKeys.h"
#include "framework/variables/tests/KeyVariableClassCheck.h"

namespace varnel::keycheck {
namespace {

// The input keys and the main list keys.
using InputCatalogue =
    platform::TypeList<MobileJoystickCVK, SwipeInputCVK, ActionKeyListenerCVK, ListActorCVK,
                       ListHashSetIActorStateCVK, SignalingListIActorCVK, SignalingListIMainBehaviourCVK>;

TEST_F(KeyVariableClassTest, InputAndMainListKeysMakeTheVariableClassOfTheirValueType) {
    // A failed check prints the key's short type name, which tells the keys of this one test
    // apart.
    CheckAll(InputCatalogue{});
}

}  // namespace
}  // namespace varnel::keycheck
