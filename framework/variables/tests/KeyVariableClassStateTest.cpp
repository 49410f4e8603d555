/*
 * Passes the state, condition, state machine and signaling list key types to the shared CheckAll,
 * which receives them as template arguments of one list object.
 */
#include <gtest/gtest.h>

#include "framework/states/StateKeys.h"
#include "framework/variables/tests/KeyVariableClassCheck.h"

namespace varnel::keycheck {
namespace {

// The state keys.
using StateCatalogue = platform::TypeList<AudioPlayerStateCVK, IConditionCVK, StateMachineComponentCVK,
                                          SignalingListIEffectStateCVK>;

TEST_F(KeyVariableClassTest, StateKeysMakeTheVariableClassOfTheirValueType) { CheckAll(StateCatalogue{}); }

}  // namespace
}  // namespace varnel::keycheck
