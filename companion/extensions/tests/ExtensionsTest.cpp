/*
 * Checks which components the random scaling touches and that a component lookup by base class
 * finds a derived component. The scaling test seeds the shared generator, calls the helper, then
 * seeds it again with the same number and repeats the draws by hand, so helper and test must take
 * them in the same order.
 */
#include <gtest/gtest.h>

#include <optional>

#include "companion/extensions/GameObjectExtensions.h"
#include "companion/extensions/Vector3Extensions.h"
#include "platform/math/Random.h"
#include "platform/objects/SceneObject.h"
#include "platform/rendering/Renderer.h"
#include "platform/testing/WorldFixture.h"

namespace tavik {
namespace {

using platform::Vector3;

class ExtensionsTest : public platform::testing::WorldFixture {};

TEST_F(ExtensionsTest, WithRandomScalesTheGivenComponentsInAxisOrder) {
    using Flag = std::optional<bool>;
    struct Case {
        const char* name;
        Flag xyz, x, y, z;
        bool scaled[3];
    };
    // A flag counts by being given, not by its value, so "only x false" still scales x.
    const Case cases[] = {
        {"xyz true", true, {}, {}, {}, {true, true, true}},
        {"xyz false", false, {}, {}, {}, {true, true, true}},
        {"only x false", {}, false, {}, {}, {true, false, false}},
        {"y and z", {}, {}, true, true, {false, true, true}},
        {"no flag", {}, {}, {}, {}, {false, false, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        platform::Random::InitState(7);
        const Vector3 result = Vector3Extensions::WithRandom({1, 2, 3}, 2.0f, 3.0f, c.xyz, c.x, c.y, c.z);
        platform::Random::InitState(7);
        const float original[3] = {1, 2, 3};
        const float got[3] = {result.x, result.y, result.z};
        for (int i = 0; i < 3; ++i) {
            // Range runs only for scaled components: for "y and z", y must match the first draw
            // and z the second.
            const float expected =
                c.scaled[i] ? original[i] * platform::Random::Range(2.0f, 3.0f) : original[i];
            EXPECT_FLOAT_EQ(got[i], expected) << i;
        }
        // The loop above drew nothing here either, so the next value must still be the first one
        // after the seed.
        if (!c.scaled[0] && !c.scaled[1] && !c.scaled[2]) {
            const float next = platform::Random::Value();
            platform::Random::InitState(7);
            EXPECT_FLOAT_EQ(next, platform::Random::Value()) << "no draw was taken";
        }
    }
}

TEST_F(ExtensionsTest, HasComponentFindsClassesAndBases) {
    platform::SceneObject* object = platform::SceneObject::Create("Wall");
    EXPECT_FALSE(GameObjectExtensions::HasComponent<platform::Renderer>(*object));
    object->AddComponent<platform::MeshRenderer>();
    EXPECT_TRUE(GameObjectExtensions::HasComponent<platform::Renderer>(*object));
}

}  // namespace
}  // namespace tavik
