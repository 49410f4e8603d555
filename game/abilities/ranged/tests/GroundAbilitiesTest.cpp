/*
 * Runs the spike and grenade abilities against a target at (6, 0, 0) and checks what they spawn,
 * where and when. For spikes the ability takes a line from the pool and the line lays the
 * fissures, so both templates must exist before the ability is authored. The grenade test checks
 * instead what the thrower hands to the spawned object. The abilities share one RangedScene, whose
 * finished counter shows when a cast has ended.
 */
#include <gtest/gtest.h>

#include <vector>

#include "game/abilities/Grenade.h"
#include "game/abilities/projectiles/SpikeBehaviour.h"
#include "game/abilities/ranged/GroundAbilities.h"
#include "game/abilities/ranged/tests/RangedScene.h"
#include "platform/audio/AudioSource.h"
#include "platform/objects/Objects.h"
#include "platform/testing/WorldFixture.h"

namespace qv {
namespace {

using platform::Vector3;

using testing::kFrame;

// The shooter at the origin, its target off to the side at (6, 0, 0): a line toward the target runs
// along x, one along the world forward along z.
class GroundAbilitiesTest : public platform::testing::WorldFixture {
  protected:
    GroundAbilitiesTest() { scene.Stage({6, 0, 0}); }

    // A spike line laying three fissures one unit apart, all at once or one per 0.1 s.
    platform::Template* SpikeLine(bool timed) {
        platform::Template* fissure = scene.Pooled<SpikeFissure>("Fissure");
        platform::Template* line =
            scene.Pooled<SpikeBehaviour>("Spikes", [&](platform::SceneObject& root, SpikeBehaviour& spikes) {
                spikes._member = root.GetComponent<varnel::GOPoolMember>();
                // One more than the fissures laid: 4 here gives the 3 that both spike tests count.
                spikes.Number = 4;
                spikes.Frequency = 1.0f;
                spikes.UseObjectForward = true;
                spikes.FXSpawn = fissure;
                spikes.TimeSpawn = timed ? 0.1f : 0.0f;
            });
        // One copy waits in the pool with its pool configured, as the game mode leaves it.
        platform::SceneObject* warm = scene.keeper->Retrieve(line->Root());
        // Set on the retrieved copy and not on the template, and before the copy goes back, since
        // nothing configures it again when the ability takes it out.
        warm->GetComponent<SpikeBehaviour>()->GOPool = scene.keeper;
        warm->GetComponent<varnel::GOPoolMember>()->ReturnPool();
        return line;
    }
    SpikeAbilityState* Spiker(platform::Template* line) {
        return scene.Ability<SpikeAbilityState, SpikeAbilityDataManifest>(
            [&](SpikeAbilityDataManifest& m, SpikeAbilityState& s) {
                m._data._spikePrefab = line;
                s._userRightHand.Key = scene.pointKey;
            });
    }
    // Positions of the fissures out of their pool.
    static std::vector<Vector3> Fissures() {
        std::vector<Vector3> at;
        for (SpikeFissure* fissure : platform::FindObjectsOfType<SpikeFissure>())
            at.push_back(fissure->GetSceneObject()->GetTransform().Position());
        return at;
    }

    testing::RangedScene scene;
};

TEST_F(GroundAbilitiesTest, ASpikeLineLaysItsFissuresTowardTheTargetInBothModes) {
    for (bool timed : {false, true}) {
        SCOPED_TRACE(timed);
        SpikeAbilityState* spiker = Spiker(SpikeLine(timed));
        // Building the ability replaced scene.abilityMain, so it has to be read after Spiker has
        // returned; a pointer kept from the first pass would belong to the other line's ability.
        spiker->CheckoutEnter(scene.abilityMain);
        Step(24, kFrame);
        EXPECT_TRUE(Fissures().empty()) << "nothing before the wind-up ends";
        Step(40, kFrame);
        const std::vector<Vector3> at = Fissures();
        ASSERT_EQ(at.size(), 3u);
        for (const Vector3& p : at) {
            EXPECT_NEAR(p.z, 0.0f, 0.05f) << p.ToString();
            // A line laid away from the target would also keep z near 0, so x is checked for its
            // direction.
            EXPECT_GE(p.x, -0.01f);
        }
        EXPECT_EQ(platform::FindObjectOfType<SpikeBehaviour>(), nullptr)
            << "back in its pool after the last fissure";
        spiker->CheckoutExit();
        // Fissures still out could be found by the timed pass and break its check that nothing
        // appears during the wind-up. They are destroyed immediately, so none waits for a later
        // frame.
        for (SpikeFissure* fissure : platform::FindObjectsOfType<SpikeFissure>())
            platform::DestroyImmediate(fissure->GetSceneObject());
    }
}

TEST_F(GroundAbilitiesTest, ASpikeUserWithoutAnAnimationStillWaitsTheWholeWindUp) {
    // Takes away the model that the scene gave the shooter, before the cast begins, so no
    // animation can time the wind-up.
    scene.shooter.records->character.SetCharacterInstance(nullptr);
    SpikeAbilityState* spiker = Spiker(SpikeLine(false));
    spiker->CheckoutEnter(scene.abilityMain);
    Step(24, kFrame);
    EXPECT_EQ(platform::FindObjectOfType<SpikeFissure>(), nullptr);
    // Frames 24 and 26 bracket the end of the wind-up: no fissure at the first, all three at the
    // second, because an untimed line lays them together.
    Step(2, kFrame);
    EXPECT_EQ(Fissures().size(), 3u);
    Step(30, kFrame);
    EXPECT_EQ(scene.finished, 1) << "a second in all";
}

TEST_F(GroundAbilitiesTest, AThrownGrenadeCarriesItsUserAbilityTargetAndDamage) {
    platform::Template* prefab = platform::Template::Create("Grenade");
    prefab->Root()->AddComponent<platform::Rigidbody>()->SetUseGravity(false);
    prefab->Root()->AddComponent<Grenade>();
    GrenadeAbilityState* thrower = scene.Ability<GrenadeAbilityState, GrenadeAbilityDataManifest>(
        [&](GrenadeAbilityDataManifest& m, GrenadeAbilityState& s) {
            m._data.SetGrenadePrefab(prefab);
            s._grenadePivot.Key = scene.pointKey;
        });
    thrower->CheckoutEnter(scene.abilityMain);
    // Looked up before any frame is stepped, so the grenade must be spawned within CheckoutEnter,
    // and its fields are checked before it can move.
    auto* grenade = platform::FindObjectOfType<Grenade>();
    ASSERT_NE(grenade, nullptr);
    // The target is the actor's own transform at (6, 0, 0), not its body point at (6, 1, 0), while
    // the throw starts from the shooter's point at (0, 1, 0).
    EXPECT_EQ(grenade->Target.Get(), &scene.target.Object()->GetTransform());
    EXPECT_EQ(grenade->targetPos, Vector3(6, 0, 0));
    EXPECT_EQ(grenade->Owner(), scene.shooter.main);
    EXPECT_EQ(grenade->Applier(), scene.abilityMain);
    // The damage comes from the skill that RangedScene::Actor gives the shooter.
    EXPECT_EQ(grenade->Damage, 10.0f);
    EXPECT_EQ(grenade->GetSceneObject()->GetTransform().Position(), scene.shooter.point->Position());
    Step(1, kFrame);
    EXPECT_TRUE(grenade->Launched());
    Step(12, kFrame);
    EXPECT_EQ(scene.finished, 0);
    // The end is bracketed between 13 and 21 frames after the throw.
    Step(8, kFrame);
    EXPECT_EQ(scene.finished, 1) << "0.3 s";
}

}  // namespace
}  // namespace qv
