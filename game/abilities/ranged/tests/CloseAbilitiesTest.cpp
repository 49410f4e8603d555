/*
 * Checks the explosion and the tentacle strike, both cast by the staged shooter. The explosion
 * tests look at the hit info of the explosion made by the enter, then step across the 0.1 s delay
 * after which an occupied host asks for the exhale; one of them lets a real forced kill ability
 * answer that event. The tentacle tests step through a 0.2 s strike and compare the two heads with
 * their rest points. Frame counts are chosen to fall just before or after these times, so changing
 * a delay means changing the steps too.
 */
#include <gtest/gtest.h>

#include <vector>

#include "framework/foundation/devtools/VDebug.h"
#include "game/abilities/ranged/CloseAbilities.h"
#include "game/abilities/ranged/tests/RangedScene.h"
#include "game/agents/QVPlayerDataSet.h"
#include "game/possession/host/LeavingHostStates.h"
#include "platform/objects/Objects.h"
#include "platform/testing/WorldFixture.h"

namespace qv {
namespace {

using platform::SceneObject;
using platform::Vector3;

using testing::kFrame;

class ExplodeAbilityTest : public platform::testing::WorldFixture {
  protected:
    ExplodeAbilityTest() {
        scene.Stage();
        platform::Template* made = platform::Template::Create("Explosion");
        SceneObject* root = made->Root();
        root->AddComponent<varnel::GOPoolMember>();
        // The explosion has a main of its own, apart from the ability main, because the tests read
        // hit info and an attribute from its data sets.
        auto* main = root->AddComponent<testing::PooledAbilityMain>();
        main->_blackboard = root->AddComponent<varnel::ConfigurableBlackboard>();
        main->_useDataSets = true;
        root->AddComponent<ExplosionManifest>();
        exhale = platform::DataAsset::Create<varnel::EventSignalContainer>("ForceExhale");
        // Counts the requests. The second explosion test also hands this event to the forced kill
        // ability.
        exhale->Register(varnel::EventAction::FromLambda(&scene.token, 7, [this] { ++exhales; }));
        explode = scene.Ability<ExplodeAbilityState, ExplodeAbilityManifest>(
            [&](ExplodeAbilityManifest& m, ExplodeAbilityState& s) {
                m._data.SetExplosionMainPrefab(made);
                s._explosionPivot.Key = scene.pointKey;
                s._forceExhaleEvent = exhale;
            });
    }

    testing::RangedScene scene;
    varnel::EventSignalContainer* exhale = nullptr;
    ExplodeAbilityState* explode = nullptr;
    int exhales = 0;
};

TEST_F(ExplodeAbilityTest, AnEnemyIsNotSparedByItsExplosionAnOccupiedHostIsAndAsksForTheExhale) {
    // The order matters: the tag added in the second pass is never removed, so the untagged case
    // has to run first.
    for (bool occupied : {false, true}) {
        SCOPED_TRACE(occupied);
        exhales = 0;
        log.Clear();
        if (occupied) scene.shooter.main->AddTag("Occupied");
        explode->CheckoutEnter(scene.abilityMain);
        testing::PooledAbilityMain* made = nullptr;
        // The explosion is recognised as the pooled main that is not the ability main. That works
        // only while a single explosion exists, which is why each pass destroys its own at the
        // end.
        for (auto* main : platform::FindObjectsOfType<testing::PooledAbilityMain>())
            if (main != scene.abilityMain) made = main;
        ASSERT_NE(made, nullptr);
        auto& info = made->GetDataSet<PhysicalHitInfoDataSet>();
        EXPECT_EQ(info.SourceMain(), scene.shooter.main);
        EXPECT_EQ(info.ApplierMain(), scene.shooter.main);
        // The source is the shooter in both passes; only the occupied one is left out of its own
        // blast.
        EXPECT_EQ(info.IgnoreSourceMain(), occupied);
        EXPECT_TRUE(made->IsRunning());
        EXPECT_EQ(made->GetTransform()->Position(), scene.shooter.point->Position());
        EXPECT_EQ(made->GetDataSet<varnel::RodiNumericAttributeDataSet>("AimingSpeedMultiplier").CurrentMax(),
                  1.0f);
        // Four frames stay short of 0.1 s and two more pass it, so the two checks enclose the
        // delay from both sides.
        Step(4, kFrame);
        EXPECT_EQ(exhales, 0) << "not before 0.1 s";
        Step(2, kFrame);
        EXPECT_EQ(exhales, occupied ? 1 : 0);
        // The line can be looked for only when debug logs are on. It is expected in both passes,
        // even in the one that raises no exhale, and the log is cleared for each.
        if (varnel::VDebug::LogsEnabled()) {
            EXPECT_TRUE(log.Contains("killhostraisedya"));
        }
        Step(2, kFrame);
        // The counter is not reset between passes, so it reads 1 and then 2.
        EXPECT_EQ(scene.finished, occupied ? 2 : 1);
        explode->CheckoutExit();
        platform::DestroyImmediate(made->GetSceneObject());
    }
}

// The player's records on its own object.
class PlayerRecords : public platform::Cloneable<PlayerRecords> {
  public:
    QVPlayerDataSet player;
};

TEST_F(ExplodeAbilityTest, APlayerInsideAnExplodingHostIsLetOutByItsForcedHostKill) {
    SceneObject* object = SceneObject::Create("Player");
    QVPlayerDataSet& player = object->AddComponent<PlayerRecords>()->player;
    auto* main = object->AddComponent<testing::AbilityUser>();
    main->InitializeIfNot();
    varnel::MBDataSetManifest::InstallData(*main, player);
    auto* forced = SceneObject::Create("Forced")->AddComponent<PlayerForcedKillHostAbility>();
    // The event is the only link between the two abilities: the explosion raises it and the forced
    // kill listens to it.
    forced->_killHostRequest = exhale;
    // Entered before the explosion so that it is already listening when the request comes.
    forced->CheckoutEnter(main);
    // Being inside a host is recorded twice, as a tag on the host and as the host main in the
    // player's data. The end of the test expects both to be cleared.
    scene.shooter.main->AddTag("Occupied");
    player.SetHostMain(scene.shooter.main);
    explode->CheckoutEnter(scene.abilityMain);
    Step(4, kFrame);
    EXPECT_EQ(player.HostMain(), scene.shooter.main);
    Step(2, kFrame);
    EXPECT_FALSE(player.InsideHost()) << "exhaled 0.1 s after the blast";
    EXPECT_FALSE(scene.shooter.main->Tags().contains("Occupied"));
}

// The shooter's rig: two heads one unit to each side of it, their rest points on them.
class TentacleAbilityTest : public platform::testing::WorldFixture {
  protected:
    TentacleAbilityTest() {
        scene.Stage({0, 0, 3});
        TentacleAbilityUserDataSet& rig = scene.shooter.records->tentacles;
        auto part = [&](const char* name, Vector3 at) {
            SceneObject* object = SceneObject::Create(name);
            object->GetTransform().SetPosition(at);
            return &object->GetTransform();
        };
        rig.LeftHeadTarget = part("LeftHead", {-1, 1, 0});
        rig.RightHeadTarget = part("RightHead", {1, 1, 0});
        // The rest points are objects of their own at the heads' starting places, so they stay put
        // while a strike moves a head.
        rig.LeftTentacleFirstPos = part("LeftRest", {-1, 1, 0});
        rig.RightTentacleFirstPos = part("RightRest", {1, 1, 0});
        rig.TentacleLeftAnimator = SceneObject::Create("LeftTail")->AddComponent<platform::TailChain>();
        rig.TentacleRightAnimator = SceneObject::Create("RightTail")->AddComponent<platform::TailChain>();
        tentacle = scene.Ability<TentacleAbilityState, TentacleAbilityDataManifest>(
            [&](TentacleAbilityDataManifest&, TentacleAbilityState& s) {
                s._targetedTransformCVK = scene.pointKey;
                // Short enough for a strike to land its hit and return within the twelve frames
                // the first test steps.
                s.Duration = 0.2f;
            });
    }
    TentacleAbilityUserDataSet& Rig() { return scene.shooter.records->tentacles; }

    testing::RangedScene scene;
    TentacleAbilityState* tentacle = nullptr;
};

TEST_F(TentacleAbilityTest, TheNearerTentacleStrikesAndAnEqualDistanceGoesLeft) {
    struct Case {
        float targetX;
        // The heads are at x -1 and 1 and level in y and z, so x alone decides. A target at 0.5 is
        // 1.5 across from the left head and 0.5 from the right, so the right one strikes; at 0
        // both are 1 away and the left one does.
        bool right;
    } cases[] = {{0.0f, false}, {0.5f, true}, {-0.5f, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.targetX);
        scene.hits.clear();
        scene.target.Object()->GetTransform().SetPosition({c.targetX, 0, 3});
        tentacle->CheckoutEnter(scene.abilityMain);
        Step(2, kFrame);
        EXPECT_EQ(tentacle->RightBusy(), c.right);
        EXPECT_EQ(tentacle->LeftBusy(), !c.right);
        platform::TailChain* striking =
            (c.right ? Rig().TentacleRightAnimator : Rig().TentacleLeftAnimator).Get();
        // The striking tail's own motion is turned down during the strike and must be back at 0.75
        // once the head has returned.
        EXPECT_EQ(striking->TailMotionAmount(), 0.1f);
        Step(10, kFrame);
        ASSERT_EQ(scene.hits.size(), 1u);
        EXPECT_EQ(striking->TailMotionAmount(), 0.75f);
        EXPECT_EQ(Rig().RightHeadTarget->Position(), Vector3(1, 1, 0)) << "back at rest";
        EXPECT_EQ(Rig().LeftHeadTarget->Position(), Vector3(-1, 1, 0));
        Step(25, kFrame);
        EXPECT_GE(scene.finished, 1);
        tentacle->CheckoutExit();
        // Cleared because the passes share the counter; a finish left from one pass would satisfy
        // the check in the next.
        scene.finished = 0;
    }
}

TEST_F(TentacleAbilityTest, TheHitGoesToTheLockedTargetWhileTheHeadFollowsTheCurrentOne) {
    testing::RangedActor other = scene.Actor("Other", {4, 0, 0}, "Enemy");
    tentacle->CheckoutEnter(scene.abilityMain);
    // Changed after the enter but before any frame, when the cast has already locked its target.
    scene.shooter.records->targeting.SetCurrentTarget(other.main);
    Step(5, kFrame);
    ASSERT_TRUE(scene.hits.empty());
    // The other actor is at z 0 and the locked target at z 3, so movement along z can come only
    // from a strike aimed at the locked one. The left head moves because the target is equally far
    // from both.
    EXPECT_GT(Rig().LeftHeadTarget->Position().z, 0.1f) << "the strike was aimed before the change";
    Step(8, kFrame);
    ASSERT_EQ(scene.hits.size(), 1u);
    EXPECT_EQ(scene.hits[0], scene.target.main);
}

TEST_F(TentacleAbilityTest, ACancelledStrikeLeavesBothHeadsAtRest) {
    tentacle->CheckoutEnter(scene.abilityMain);
    Step(4, kFrame);
    // Shows that the head has really left its rest point; otherwise the checks after the cancel
    // would prove nothing.
    ASSERT_NE(Rig().LeftHeadTarget->Position(), Vector3(-1, 1, 0));
    scene.General().RequestCancelAbility();
    // No frame runs between the cancel and these two checks, so the cancel itself must free the
    // tentacle and restore the tail's motion.
    EXPECT_FALSE(tentacle->LeftBusy());
    EXPECT_EQ(Rig().TentacleLeftAnimator->TailMotionAmount(), 0.75f);
    // Longer than the whole 0.2 s strike, so a movement or a hit still pending would have shown
    // itself by now.
    Step(20, kFrame);
    EXPECT_EQ(Rig().LeftHeadTarget->Position(), Vector3(-1, 1, 0)) << "no tween pulls it away again";
    EXPECT_EQ(Rig().RightHeadTarget->Position(), Vector3(1, 1, 0));
    EXPECT_TRUE(scene.hits.empty());
}

TEST_F(TentacleAbilityTest, ACastWithoutATargetEndsAtOnceWithoutStriking) {
    // Removed before the enter, so the cast has nothing to lock and must finish by itself without
    // claiming either tentacle.
    scene.shooter.records->targeting.SetCurrentTarget(nullptr);
    tentacle->CheckoutEnter(scene.abilityMain);
    Step(2, kFrame);
    EXPECT_EQ(scene.finished, 1);
    EXPECT_FALSE(tentacle->LeftBusy());
    EXPECT_FALSE(tentacle->RightBusy());
    EXPECT_TRUE(scene.hits.empty());
}

}  // namespace
}  // namespace qv
