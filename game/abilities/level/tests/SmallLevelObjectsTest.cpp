/*
 * Exercises small interactive pieces of a level: a collectable that flies to its collector, an
 * interactable, an enemy gate, a spawner and two bomber behaviours that ask for an explosion.
 * Collector and collectable are linked by a blackboard key, under which the collector stores its
 * pivot and the collectable finds where to fly. Triggers and state entries are called by hand, and
 * time passes in frames of 0.02 s, so delays can be read as frame counts. The bomber tests add a
 * scene with two possible targets and watch the ability-use flag in the bomber's data.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/character/RodiLivingDataSet.h"
#include "framework/foundation/pools/GOPoolMember.h"
#include "game/abilities/level/SmallLevelObjects.h"
#include "game/abilities/level/tests/LevelObjectsFixture.h"
#include "game/agents/AbilityUsageDataSet.h"
#include "game/content/TwoAgentsScene.h"
#include "platform/animation/Animator.h"
#include "platform/core/Boxed.h"
#include "platform/math/Quaternion.h"
#include "platform/physics/Collider.h"

namespace qv {
namespace {

using platform::Vector3;

// Collector bodies, the wall and the collectable's raycast mask share this layer, so the wall is
// something the ray can hit.
constexpr int kSeen = kBodyLayer;

class SmallLevelObjectsTest : public testing::LevelObjectsFixture {
  protected:
    // A collector at `at` with a body on the seen layer and a pivot named in its blackboard.
    QVMain* Collector(Vector3 at, const std::string& engineTag, const std::string& mainTag) {
        // Every call overwrites collectorBody and pivot, so a test that makes several collectors
        // works with the latest one.
        QVMain* main = PlainMain("Collector", at);
        platform::SceneObject* object = main->GetSceneObject();
        object->SetTag(engineTag);
        object->SetLayer(kSeen);
        // An empty tag leaves the main untagged, which the "no main tag" case relies on.
        if (!mainTag.empty()) main->AddTag(mainTag);
        collectorBody = object->AddComponent<platform::BoxCollider>();
        pivot = &platform::SceneObject::Create("Pivot", &object->GetTransform())->GetTransform();
        pivot->SetPosition(at);
        main->_blackboard->SetValueOrCreateNewAndSet(
            *pivotKey, platform::Boxed(platform::Ref<platform::Transform>(pivot)));
        return main;
    }
    // Acceptance needs two separate tags, the engine tag on the collider's object and the tag on
    // its main. The game mode start is called by hand before the coin is used.
    QVCollectable* Collectable(Vector3 at) {
        auto* coin = platform::SceneObject::Create("Coin")->AddComponent<QVCollectable>();
        coin->GetTransform()->SetPosition(at);
        coin->_checkTransformTags = {"Player"};
        coin->_checkMainTags = {Key("Player")};
        coin->_raycastMask = platform::LayerMask(1 << kSeen);
        coin->_moveTargetPivotCVK.Key = pivotKey;
        coin->_moveSpeed = 10;
        coin->_collectEvent = collected;
        coin->OnGameModeStart(false);
        return coin;
    }

    varnel::TransformCVK* pivotKey = Key<varnel::TransformCVK>("Pivot");
    varnel::GameObjectEventSignalContainer* collected =
        Event<varnel::GameObjectEventSignalContainer>("Collected");
    platform::BoxCollider* collectorBody = nullptr;
    platform::Transform* pivot = nullptr;
};

// Each rejected case has one of the two tags wrong and the other right, so neither check can stand
// in for the other.
TEST_F(SmallLevelObjectsTest, OnlyAnAcceptedColliderWithAnAcceptedMainBecomesTheTarget) {
    struct Case {
        const char* name;
        std::string engineTag;
        std::string mainTag;
        bool targeted;
    };
    for (const Case& c :
         {Case{"wrong engine tag", "Enemy", "Player", false}, Case{"no main tag", "Player", "", false},
          Case{"accepted", "Player", "Player", true}}) {
        SCOPED_TRACE(c.name);
        Collector({0, 1, 5}, c.engineTag, c.mainTag);
        QVCollectable* coin = Collectable({0, 1, 0});
        coin->OnTriggerEnter(*collectorBody);
        EXPECT_EQ(c.targeted, coin->Target() != nullptr);
    }
    // The engine tag is accepted here, which leaves the absent main as the reason for refusing.
    auto* stray = platform::SceneObject::Create("Stray");
    stray->SetTag("Player");
    auto* strayBody = stray->AddComponent<platform::BoxCollider>();
    QVCollectable* coin = Collectable({0, 1, 0});
    coin->OnTriggerEnter(*strayBody);
    EXPECT_EQ(nullptr, coin->Target()) << "a collider without a main";
}

TEST_F(SmallLevelObjectsTest, ACollectableFliesPastAWallAndIsCollectedWithinPointSevenOfThePivot) {
    Collector({0, 1, 5}, "Player", "Player");
    // The wall crosses the straight path from z = 0 to the pivot at z = 5, on the masked layer.
    // Neither the trigger nor the flight may be stopped by it.
    TwoAgentsScene::Box("Wall", {0, 1, 2.5f}, {4, 4, 0.2f}, kSeen, "Wall");
    QVCollectable* coin = Collectable({0, 1, 0});
    std::vector<platform::SceneObject*> raised;
    collected->Register(varnel::GameObjectEventSignalContainer::Action::FromLambda(
        nullptr, 1, [&](platform::SceneObject* object) { raised.push_back(object); }));
    coin->OnTriggerEnter(*collectorBody);
    // Each frame covers a fifth of the way left: 5 x 0.8^8 > 0.7 >= 5 x 0.8^9.
    Frames(8);
    EXPECT_FALSE(coin->Collected());
    EXPECT_GT(Vector3::Distance(coin->GetTransform()->Position(), pivot->Position()), 0.7f);
    // The distance left is about 0.84 after eight frames and 0.67 after nine, so this single frame
    // crosses the 0.7 limit.
    Frames(1);
    EXPECT_TRUE(coin->Collected());
    EXPECT_FALSE(coin->GetSceneObject()->ActiveSelf());
    // Comparing the whole list also proves that the event was raised once and carried the coin's
    // own object.
    EXPECT_EQ((std::vector<platform::SceneObject*>{coin->GetSceneObject()}), raised);
}

TEST_F(SmallLevelObjectsTest, TheInteractablesTestLine) {
    auto* lever = platform::SceneObject::Create("Lever")->AddComponent<QVInteractable>();
    int fired = 0;
    lever->_onInteract.AddListener(
        platform::EngineEvent<>::DelegateType::FromLambda(nullptr, 1, [&] { ++fired; }));
    lever->Testing();
    EXPECT_TRUE(log.Contains("interact testing"));
    lever->Interact();
    EXPECT_TRUE(lever->Interacted());
    // The count covers both calls above, so Testing and Interact together raise a single event.
    EXPECT_EQ(1, fired);
}

TEST_F(SmallLevelObjectsTest, TheGateOpensOnTheOccupyTagOnly) {
    QVMain* enemy = PlainMain("Guard");
    platform::Animator* animator = nullptr;
    // The animator is added inside the author callback because the manifest must be complete
    // before ObjectMain wakes the gate. The pointer is kept outside for the expectations.
    QVMain* gate = ObjectMain<SpecialEnemyGateManifest>("Gate", {}, [&](SpecialEnemyGateManifest& m) {
        animator = m.GetSceneObject()->AddComponent<platform::Animator>();
        m._enemyWaitingGateData._animator = animator;
        m._enemyWaitingGateData._enemyMains = {enemy};
    });
    auto* condition =
        platform::SceneObject::Create("Condition")->AddComponent<EnemyOccupyGateConditionState>();
    condition->_occupyTag = Key("Occupied");
    condition->CheckoutEnter(gate);
    // A tag other than the occupy tag must leave the trigger alone, although it lands on a listed
    // enemy.
    enemy->AddTag("Burning");
    EXPECT_FALSE(animator->IsTriggerSet("OpenDoor"));
    enemy->AddTag("Occupied");
    EXPECT_TRUE(animator->IsTriggerSet("OpenDoor"));
    condition->CheckoutExit();
    // The trigger from the first opening is cleared, and the tag is taken off and put back, so
    // that a trigger seen at the end could only come from a listener that survived the exit.
    animator->ConsumeTrigger("OpenDoor");
    enemy->RemoveTag("Occupied");
    enemy->AddTag("Occupied");
    EXPECT_FALSE(animator->IsTriggerSet("OpenDoor")) << "no longer listening";
}

TEST_F(SmallLevelObjectsTest, TheSpawnEffectTakesTheSpawnPointsRotation) {
    auto* spawner = platform::SceneObject::Create("Spawner")->AddComponent<QVSpawner>();
    platform::Transform* point = &platform::SceneObject::Create("Point")->GetTransform();
    point->SetPosition({2, 0, 3});
    point->SetRotation(platform::Quaternion::Euler(0, 90, 0));
    spawner->SpawnPoint = point;
    // The delay equals five frames: nothing may exist after the first, and after eleven (0.22 s)
    // the effect must be there.
    spawner->SpawnDelay = 0.1f;
    spawner->SpawnFX = platform::Template::Create("Smoke");
    spawner->Spawn();
    Frames(1);
    EXPECT_EQ(0, spawner->GetTransform()->ChildCount()) << "after the delay";
    Frames(10);
    ASSERT_EQ(1, spawner->GetTransform()->ChildCount());
    const platform::Transform* smoke = spawner->GetTransform()->GetChild(0);
    EXPECT_EQ(Vector3(2, 0, 3), smoke->Position());
    // For unit quaternions a dot product near 1 means the same rotation, so small rounding
    // differences are tolerated.
    EXPECT_GT(platform::Quaternion::Dot(point->Rotation(), smoke->Rotation()), 1.0f - 1e-5f);
}

// The three agents stand on one line, at z = 0, 10 and 40, so both targets begin outside the
// trigger distance of 5 used below.
class BomberTest : public SmallLevelObjectsTest {
  protected:
    BomberTest() {
        bomber = scene.Agent("Bomber", {0, 1, 0}, "Enemy");
        near = scene.Agent("Near", {0, 1, 10}, "Player");
        far = scene.Agent("Far", {0, 1, 40}, "Player");
    }
    AbilityUsageDataSet& Explosion() { return bomber->GetDataSet<AbilityUsageDataSet>("BaseBody"); }

    TwoAgentsScene scene;
    PooledAgent* bomber = nullptr;
    PooledAgent* near = nullptr;
    PooledAgent* far = nullptr;
};

TEST_F(BomberTest, TheBomberMeasuresToTheTargetItHadOnEntry) {
    auto& targeting = bomber->GetDataSet<AgentTargetingDataSet>();
    targeting.SetCurrentTarget(far);
    auto* check =
        platform::SceneObject::Create("Check")->AddComponent<QVSuicideBomberExplosionTriggerCheck>();
    check->_triggerDistance = 5;
    // Entering is the moment the target is fixed, so far has to be the current target before this
    // call.
    check->CheckoutEnter(bomber);
    targeting.SetCurrentTarget(near);
    // Now 2 units away, near would set off the check if the current target were read again every
    // frame.
    near->GetTransform()->SetPosition({0, 1, 2});
    Frames(2);
    EXPECT_FALSE(Explosion().IsDesireUseAbility()) << "the new target is ignored";
    // A distance of 4.9 is just under the limit of 5.
    far->GetTransform()->SetPosition({0, 1, 4.9f});
    Frames(1);
    EXPECT_TRUE(Explosion().IsDesireUseAbility());
    // The flag is cleared while far is still in range, so a check that kept running would set it
    // again.
    Explosion().SetIsDesireUseAbility(false);
    Frames(2);
    EXPECT_FALSE(Explosion().IsDesireUseAbility()) << "once per state";
}

TEST_F(BomberTest, TheInflatedSkinAsksForTheExplosionWhileAlive) {
    // The dead pass comes first and expects no request. Flag, life state, parts and skin are set
    // anew in each pass, so nothing from the first decides the second.
    for (bool dead : {true, false}) {
        SCOPED_TRACE(dead);
        Explosion().SetIsDesireUseAbility(false);
        bomber->GetDataSet<varnel::RodiLivingDataSet>().SetIsDead(dead);
        std::vector<platform::Transform*> parts;
        for (const char* name : {"Belly", "Head"}) {
            parts.push_back(&platform::SceneObject::Create(name, bomber->GetTransform())->GetTransform());
            parts.back()->SetLocalScale({1, 1, 1});
        }
        auto* skin = platform::SceneObject::Create("Skin")->AddComponent<QVSuicideBomberInflatingSkin>();
        int asks = 0;
        Explosion().onIsDesireUseAbilityChanged().Add(skin, "count",
                                                      [&](varnel::IMainBehaviour*, bool, bool now) {
                                                          if (now) ++asks;
                                                      });
        skin->_inflateBodyParts = {parts[0], parts[1]};
        // Ten frames long: five frames are half way, and fifteen in all are well past the end.
        skin->_duration = 0.2f;
        skin->_scaleMultiply = 2;
        skin->_explodeOnComplete = true;
        skin->CheckoutEnter(bomber);
        Frames(5);
        EXPECT_FALSE(Explosion().IsDesireUseAbility()) << "still inflating";
        Frames(10);
        EXPECT_EQ(Vector3(2, 2, 2), parts[1]->LocalScale());
        EXPECT_EQ(!dead, Explosion().IsDesireUseAbility());
        EXPECT_EQ(dead ? 0 : 1, asks) << "the second part finds the desire already set";
        // The handler refers to asks, a local of this pass, while the bomber lives on; left in
        // place, it would write to a dead variable in the next pass.
        Explosion().onIsDesireUseAbilityChanged().Remove(skin, "count");
    }
}

}  // namespace
}  // namespace qv
