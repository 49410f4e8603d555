/*
 * Counts allocations while the colliders of two owners enter, leave and re-enter a trigger list
 * that begins and stops around each flight. The events are raised straight on the detector, with
 * no physics step in the counted stretch.
 */
#include <gtest/gtest.h>

#include "framework/detection/contacts/GameObjectEvents.h"
#include "framework/detection/contacts/TriggerDetectorList.h"
#include "framework/detection/contacts/TriggerDetectors.h"
#include "framework/detection/tests/DetectionFixture.h"
#include "framework/mains/TransformPointers.h"
#include "platform/testing/AllocationCount.h"

namespace varnel {
namespace {

using platform::SceneObject;

class TriggerDetectorListAllocationTest : public testing::DetectionFixture {};

// Pooled copies fly through a zone again and again: their entries come and go with every contact,
// and the list stops and begins between flights.
TEST_F(TriggerDetectorListAllocationTest, ObjectsThatComeAndGoAllocateNothingOnceWarm) {
    platform::BoxCollider* zone = MakeBox("Zone", {}, true);
    auto* detector = zone->GetSceneObject()->AddComponent<TriggerDetector>();
    auto* list = zone->GetSceneObject()->AddComponent<TriggerDetectorList>();
    SceneObject* owners[2];
    platform::Collider* parts[2];
    for (int i = 0; i < 2; ++i) {
        owners[i] = SceneObject::Create("Owner");
        owners[i]->AddComponent<GameObjectEvents>();
        parts[i] = MakeBox("Part", {50, 0, 0}, false, &owners[i]->GetTransform());
        parts[i]->GetSceneObject()->AddComponent<TransformPointer>()->_pointedTransform =
            &owners[i]->GetTransform();
    }
    list->InitializeIfNot();
    // Both parts enter, part 0 leaves and returns, and the stop comes with both still listed, so
    // removal by an exit and clearing by a stop are both exercised.
    auto flight = [&] {
        list->BeginIfNot();
        for (platform::Collider* part : parts) detector->onTriggerEnter().Raise(*part);
        detector->onTriggerExit().Raise(*parts[0]);
        detector->onTriggerEnter().Raise(*parts[0]);
        list->StopIfNot();
    };
    // The first flight may allocate while storage grows. The count is taken after it, and three
    // more flights must leave it unchanged.
    flight();
    const size_t before = platform::testing::AllocationCount();
    for (int round = 0; round < 3; ++round) flight();
    EXPECT_EQ(platform::testing::AllocationCount(), before);
    EXPECT_TRUE(list->DetectedObjects().empty());
}

}  // namespace
}  // namespace varnel
