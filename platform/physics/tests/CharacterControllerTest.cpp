/*
 * Runs one Move per table row on a new object and compares the logged errors and the final
 * position with the row. Rows cover a plain move, a disabled controller, and motions or results
 * that are not finite.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "platform/objects/Objects.h"
#include "platform/objects/SceneObject.h"
#include "platform/objects/Transform.h"
#include "platform/physics/CharacterController.h"
#include "platform/testing/LogCapture.h"
#include "platform/testing/WorldFixture.h"

namespace platform {
namespace {

using CharacterControllerTest = testing::WorldFixture;

struct MoveCase {
    const char* name;
    Vector3 start;
    Vector3 motion;
    bool enabled;
    Vector3 end;
    std::vector<std::string> errors;
};

TEST_F(CharacterControllerTest, AMoveSlidesByAFiniteMotionAndRefusesAnyOther) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    // The largest float plus itself overflows to infinity, so the last row has a finite motion but
    // no finite end position.
    const float big = std::numeric_limits<float>::max();
    const MoveCase cases[] = {
        {"finite", {1, 2, 3}, {0.5f, 0, -1}, true, {1.5f, 2, 2}, {}},
        {"disabled", {1, 2, 3}, {0.5f, 0, -1}, false, {1, 2, 3}, {}},
        {"NaN", {1, 2, 3}, {0, nan, 0}, true, {1, 2, 3}, {"CharacterController motion must be finite"}},
        {"infinite", {1, 2, 3}, {-inf, 0, 0}, true, {1, 2, 3}, {"CharacterController motion must be finite"}},
        {"infinite while disabled",
         {1, 2, 3},
         {inf, 0, 0},
         false,
         {1, 2, 3},
         {"CharacterController motion must be finite"}},
        {"out of range",
         {big, 2, 3},
         {big, 0, 0},
         true,
         {big, 2, 3},
         {"CharacterController position must be finite"}},
    };
    for (const MoveCase& c : cases) {
        SceneObject* object = SceneObject::Create("Mover");
        object->GetTransform().SetPosition(c.start);
        CharacterController* controller = object->AddComponent<CharacterController>();
        controller->SetEnabled(c.enabled);
        // Capturing starts after the setup, so the list holds what Move logs; an empty expected
        // list also proves silence. The infinite motion on a disabled controller shows that the
        // motion is checked even then.
        testing::LogCapture log;
        controller->Move(c.motion);
        EXPECT_EQ(c.errors, log.Errors()) << c.name;
        EXPECT_TRUE(object->GetTransform().Position().ExactlyEquals(c.end))
            << c.name << ": " << object->GetTransform().Position();
        DestroyImmediate(object);
    }
}

}  // namespace
}  // namespace platform
