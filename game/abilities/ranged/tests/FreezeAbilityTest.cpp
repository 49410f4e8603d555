/*
 * Checks that a freeze cast puts its disable prefab on the target at once, keeps it there while an
 * ice bullet flies, and clears it when the bullet arrives and the hit is raised. The fixture
 * creates the templates before the ability, because the authoring callback runs inside the Ability
 * call and stores their pointers right then. Each test enters the state, steps frames and reads
 * the outcome from the target's disable receiver, the recorded hits and the bullet still in the
 * world.
 */
#include <gtest/gtest.h>

#include "game/abilities/ranged/ShootingAbilities.h"
#include "game/abilities/ranged/tests/RangedScene.h"
#include "platform/audio/AudioSource.h"
#include "platform/objects/Objects.h"
#include "platform/testing/WorldFixture.h"

namespace qv {
namespace {

using testing::kFrame;

// The shooter freezes the target six units ahead; its ice bullet covers half the rest per frame.
class FreezeAbilityTest : public platform::testing::WorldFixture {
  protected:
    FreezeAbilityTest() {
        scene.Stage();
        frozen = platform::Template::Create("Frozen");
        frozen->Root()->AddComponent<varnel::RodiCharacterDisableObject>();
        other = platform::Template::Create("Stunned");
        other->Root()->AddComponent<varnel::RodiCharacterDisableObject>();
        ice = scene.Pooled<platform::AudioSource>("Ice");
        freeze = scene.Ability<FreezeAbilityState, FreezeAbilityDataManifest>(
            [&](FreezeAbilityDataManifest& m, FreezeAbilityState& s) {
                m._data._bulletPrefab = ice;
                s._frozenDisablePrefab = frozen;
                s._targetedTransformCVK = scene.pointKey;
            });
    }
    varnel::RodiDisableReceiverDataSet& Receiver() { return scene.target.records->disables; }
    // Looks the bullet up by its AudioSource, which nothing else in this fixture is given. Null
    // means that no bullet is out, so a pooled copy counts as gone.
    platform::SceneObject* IceBullet() {
        auto* found = platform::FindObjectOfType<platform::AudioSource>();
        return found ? found->GetSceneObject() : nullptr;
    }

    testing::RangedScene scene;
    platform::Template* frozen = nullptr;
    platform::Template* other = nullptr;
    platform::Template* ice = nullptr;
    FreezeAbilityState* freeze = nullptr;
};

TEST_F(FreezeAbilityTest, TheTargetStaysFrozenUntilTheIceArrivesThenTheHitFollows) {
    freeze->CheckoutEnter(scene.abilityMain);
    EXPECT_EQ(Receiver().ActiveDisablePrefab(), frozen);
    Step(25, kFrame);
    EXPECT_EQ(Receiver().ActiveDisablePrefab(), frozen) << "frozen while the ice flies";
    EXPECT_TRUE(scene.hits.empty());
    // Halving the gap shrinks six units to about 0.05 in seven frames (6 / 128), so a short window
    // is enough for the ice to arrive.
    Step(10, kFrame);
    EXPECT_EQ(Receiver().ActiveDisablePrefab(), nullptr);
    ASSERT_EQ(scene.hits.size(), 1u);
    EXPECT_EQ(scene.hits[0], scene.target.main);
    EXPECT_EQ(IceBullet(), nullptr) << "the bullet is back in its pool";
    Step(10, kFrame);
    EXPECT_EQ(scene.finished, 1);
}

TEST_F(FreezeAbilityTest, AnotherFreezersFreezeIsLeftAloneAndAnotherDisableIsReplaced) {
    struct Case {
        bool alreadyFrozen;
    };
    for (const Case c : {Case{true}, Case{false}}) {
        SCOPED_TRACE(c.alreadyFrozen);
        // The scene outlives both passes, so without this the second cast would be counted on top
        // of the first.
        scene.hits.clear();
        platform::Template* before = c.alreadyFrozen ? frozen : other;
        Receiver().SetActiveDisablePrefab(before);
        freeze->CheckoutEnter(scene.abilityMain);
        EXPECT_EQ(Receiver().ActiveDisablePrefab(), frozen);
        Step(50, kFrame);
        EXPECT_EQ(scene.hits.size(), 1u);
        EXPECT_EQ(Receiver().ActiveDisablePrefab(), c.alreadyFrozen ? frozen : nullptr)
            << "only the freezer that froze it breaks the ice";
        // The already frozen case ends with the freeze still set, so it is removed by hand before
        // the state is exited and reused.
        Receiver().SetActiveDisablePrefab(nullptr);
        freeze->CheckoutExit();
    }
}

TEST_F(FreezeAbilityTest, ACastCancelledBeforeItsIceArrivesEndsItsOwnFreezeAndTakesItsBulletBack) {
    struct Case {
        int frames;
        bool bulletOut;
    };
    // Ten frames end before the bullet is launched and 28 while it is in flight, so one cancel has
    // nothing to take back and the other has.
    for (const Case c : {Case{10, false}, Case{28, true}}) {
        SCOPED_TRACE(c.frames);
        freeze->CheckoutEnter(scene.abilityMain);
        Step(c.frames, kFrame);
        EXPECT_EQ(IceBullet() != nullptr, c.bulletOut);
        scene.General().RequestCancelAbility();
        // No frame is stepped after the cancel, so the thaw and the bullet's return must both
        // happen inside the request itself.
        EXPECT_EQ(Receiver().ActiveDisablePrefab(), nullptr);
        EXPECT_EQ(IceBullet(), nullptr);
        // This brings the casts to 40 and 58 frames, past the 35 by which an uncancelled cast has
        // hit, so an empty list means the hit was dropped and is not merely pending.
        Step(30, kFrame);
        EXPECT_TRUE(scene.hits.empty());
        freeze->CheckoutExit();
    }
}

}  // namespace
}  // namespace qv
