/*
 * Feeds the main, group and animator motion key types through the shared CheckAll in one test,
 * with the type list fixed at compile time and no state kept here.
 */
#include <gtest/gtest.h>

#include "framework/mains/keys/MainKeys.h"
#include "framework/variables/tests/KeyVariableClassCheck.h"

namespace varnel::keycheck {
namespace {

// The main and group keys.
using MainCatalogue = platform::TypeList<ActorCVK, IMainBehaviourCVK, MainBehaviourCVK, ActorGroupCVK,
                                         MainBehaviourGroupCVK, GameObjectGroupCVK, AnimatorMotionCVK>;

TEST_F(KeyVariableClassTest, MainAndGroupKeysMakeTheVariableClassOfTheirValueType) {
    CheckAll(MainCatalogue{});
}

}  // namespace
}  // namespace varnel::keycheck
