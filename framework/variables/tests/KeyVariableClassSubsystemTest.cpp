/*
 * Gathers key types from four subsystem headers into one list for the shared CheckAll; a key added
 * here needs its own subsystem's header included above, since these keys do not come from the
 * engine key header.
 */
#include <gtest/gtest.h>

#include "framework/blackboards/BlackboardKeys.h"
#include "framework/character/CharacterKeys.h"
#include "framework/events/EventKeys.h"
#include "framework/fields/FieldKeys.h"
#include "framework/variables/tests/KeyVariableClassCheck.h"

namespace varnel::keycheck {
namespace {

// The keys of the blackboards, character, events and fields.
using SubsystemCatalogue =
    platform::TypeList<IVariableBlackboardCVK, HumanoidBodyTransformCVK, ListCharacterBodyPartCVK,
                       ActorEventCVK, PanelEventSignalContainerCVK, FloatVariableOperatorComponentCVK>;

TEST_F(KeyVariableClassTest, BlackboardCharacterEventAndFieldKeysMakeTheVariableClassOfTheirValueType) {
    CheckAll(SubsystemCatalogue{});
}

}  // namespace
}  // namespace varnel::keycheck
