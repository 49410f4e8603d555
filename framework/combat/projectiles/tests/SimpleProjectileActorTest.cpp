/*
 * Tests a projectile's whole flight without a pool: launch, contacts, effects on the actors hit,
 * limits, and what is undone at the stop. The fixture gives the launcher and the projectile their
 * own sets of owned colliders under one shared key, and places the operator that runs effects in a
 * global blackboard. Tests raise detector events by hand through Touch instead of relying on
 * physics overlaps, then read hit counts, health and the launcher's set. One projectile is often
 * launched several times, so much of the checking concerns state that must not leak from one
 * flight into the next.
 */
#include <gtest/gtest.h>

#include <string>

#include "framework/blackboards/GlobalBlackboardKeeper.h"
#include "framework/combat/projectiles/SimpleProjectileActor.h"
#include "framework/detection/TagContainer.h"
#include "framework/detection/contacts/TriggerDetectorList.h"
#include "framework/detection/contacts/TriggerDetectors.h"
#include "framework/detection/tests/DetectionFixture.h"
#include "framework/fields/FieldKeys.h"
#include "framework/fields/operations/FloatVariableOperatorComponent.h"
#include "framework/fields/operations/GeneralFloatOperationEffect.h"
#include "framework/mains/TransformPointers.h"
#include "framework/mains/keys/MainKeys.h"
#include "framework/variables/BlackboardKey.h"
#include "framework/variables/EngineKeys.h"
#include "platform/objects/Objects.h"
#include "platform/testing/LogCapture.h"

namespace varnel {
namespace {

using platform::SceneObject;
using ColliderSet = SimpleProjectileActor::ColliderSet;

// Without pool providers, as the test world has none.
class SimpleProjectile : public platform::Cloneable<SimpleProjectile, SimpleProjectileActor> {
  public:
    IScriptableObjectPool* SOPool() override { return nullptr; }
    IGameObjectPoolKeeper* GOPool() override { return nullptr; }
};

// A launcher owning one collider, a projectile with a contact detector on its own collider and a
// detector list on a sensor child, an operator in a global blackboard and a draining effect.
class SimpleProjectileActorTest : public testing::DetectionFixture {
  protected:
    SimpleProjectileActorTest() {
        launcher = MakeActor("Launcher");
        launcherBox = launcher->GetSceneObject()->AddComponent<platform::BoxCollider>();
        // One key serves both actors, each with its own variable in its own blackboard: the
        // launcher's set starts with launcherBox and the projectile's with projectileBox.
        owned = MakeKey<HashSetColliderCVK>("Owned");
        launcher->VariableBlackboard().InsertVariable(
            *owned, owned->CreateVariable(ColliderSet{platform::Ref<platform::Collider>(launcherBox)}));

        projectile = MakeActor<SimpleProjectile>("Projectile");
        SceneObject* body = projectile->GetSceneObject();
        projectileBox = body->AddComponent<platform::BoxCollider>();
        projectileBox->SetIsTrigger(true);
        projectile->_anyTriggerDetector = body->AddComponent<TriggerDetector>();
        platform::BoxCollider* sensor = MakeBox("Sensor", {}, true, &body->GetTransform());
        listDetector = sensor->GetSceneObject()->AddComponent<TriggerDetector>();
        auto* list = sensor->GetSceneObject()->AddComponent<TriggerDetectorList>();
        // The list listens to the detector kept in listDetector, so raising an event there reaches
        // the projectile through its list, separately from the contact detector on its body.
        list->_triggerDetector = listDetector;
        projectile->_triggerDetectorList = list;
        projectile->_ownedCollidersCVK = owned;
        projectile->VariableBlackboard().InsertVariable(
            *owned, owned->CreateVariable(ColliderSet{platform::Ref<platform::Collider>(projectileBox)}));
        projectile->_launcherActorCVK =
            Bind<ActorCVK>(projectile->VariableBlackboard(), "Launcher", platform::Ref<Actor>(launcher));
        // High limits keep a flight going until a test stops it or lowers one of them.
        projectile->_maxDistanceTraveled = projectile->_maxTimeTraveled = 100.0f;
        projectile->_maxActorHitTraveled = projectile->_maxAnyHitTraveled = 100;

        floatOperator = launcher->GetSceneObject()->AddComponent<FloatVariableOperatorComponent>();
        // The operator is initialised and started here by hand, before any launch can hand it an
        // effect.
        floatOperator->InitializeIfNot();
        floatOperator->StartIfNot();
        auto* globalObject = SceneObject::Create("Globals");
        auto* globals = globalObject->AddComponent<ConfigurableBlackboard>();
        auto* globalKey = platform::DataAsset::Create<BlackboardKey>(
            "Operators", [](BlackboardKey& k) { k._blackboardId = "Operators"; });
        GlobalBlackboardKeeper::Add(*globalKey, *globals);
        // The projectile finds the operator in two stages: this key selects the global blackboard,
        // and the operator key then selects the variable inside it.
        projectile->_operatorBlackboardKey = globalKey;
        projectile->_floatOperatorCVK = Bind<FloatVariableOperatorComponentCVK>(
            *globals, "Operator", platform::Ref<FloatVariableOperatorComponent>(floatOperator));

        health = MakeKey<floatCVK>("Health");
        drain = platform::DataAsset::Create<GeneralFloatOperationEffect>(
            "Drain", [&](GeneralFloatOperationEffect& e) {
                // By default the effect runs over time, which lets a test ask whether an operation
                // is in progress. Tests that need an exact health value switch it to Instant,
                // where one application subtracts 1.
                e.Mode = FloatOperationMode::Duration;
                e.Type = FloatOperationType::Subtract;
                e.DefaultModifier = 1.0f;
                e.DefaultDuration = 10.0f;
                e.ModifiedCVK = health;
            });
        projectile->_floatEffects = {drain};
        projectile->_requiredTags = {"Enemy"};
    }
    testing::StillActor* Target(const std::string& name) {
        // Targets stand 50 away from the projectile, so contacts come from Touch and not from a
        // chance overlap in the world.
        testing::StillActor* target = MakeActor(name, {0, 0, 50});
        target->VariableBlackboard().InsertVariable(*health, health->CreateVariable(100.0f));
        // The tag matches the one required by the projectile, without which the target would not
        // qualify for the effects.
        target->GetSceneObject()->AddComponent<TagContainer>()->_tagList = {"Enemy"};
        target->GetSceneObject()->AddComponent<GameObjectEvents>();
        return target;
    }
    platform::BoxCollider* Part(Actor& owner, const std::string& name) {
        platform::Transform& root = owner.GetSceneObject()->GetTransform();
        platform::BoxCollider* part = MakeBox(name, {0, 0, 50}, false, &root);
        // The collider sits on a child object, and this pointer leads from it to the actor's root.
        // It is what lets two parts count as the same actor.
        part->GetSceneObject()->AddComponent<TransformPointer>()->_pointedTransform = &root;
        return part;
    }
    float Health(Actor& actor) { return health->Get(actor.VariableBlackboard())->Value(); }
    void Launch() {
        projectile->InitializeIfNot();
        projectile->BeginIfNot();
    }
    // Reports the contact as both detectors would.
    void Touch(platform::Collider& collider) {
        // The body's detector feeds the count of contacts and the list's detector the actors hit,
        // so a touch has to be raised on both.
        projectile->_anyTriggerDetector->onTriggerEnter().Raise(collider);
        listDetector->onTriggerEnter().Raise(collider);
    }
    ColliderSet LauncherOwned() { return owned->Get(launcher->VariableBlackboard())->Value(); }

    testing::StillActor* launcher;
    platform::BoxCollider* launcherBox;
    SimpleProjectile* projectile;
    platform::BoxCollider* projectileBox;
    TriggerDetector* listDetector;
    HashSetColliderCVK* owned;
    FloatVariableOperatorComponent* floatOperator;
    floatCVK* health;
    GeneralFloatOperationEffect* drain;
};

TEST_F(SimpleProjectileActorTest, WithItsDefaultLimitsAProjectileStopsAtItsFirstFrame) {
    // Zero is a limit that is already reached, not a way to switch the limit off: the flight
    // begins, and the first step ends it.
    projectile->_maxDistanceTraveled = projectile->_maxTimeTraveled = 0.0f;
    projectile->_maxActorHitTraveled = projectile->_maxAnyHitTraveled = 0;
    Launch();
    EXPECT_TRUE(projectile->IsRunning());
    Step();
    EXPECT_FALSE(projectile->IsRunning());
}

TEST_F(SimpleProjectileActorTest, EachLimitStopsTheFlightOnceReached) {
    struct Case {
        const char* name;
        float distance, time;
        int actors, contacts;
        bool hitOnce;
    };
    // Each row lowers one limit and leaves the others at 100, so the stop can only come from the
    // named one. Both hit rows touch two parts of one target: that is one actor, enough for the
    // limit of 1, and two contacts, enough for the limit of 2.
    const Case cases[] = {
        {"time", 100, 0.05f, 100, 100, false},
        {"distance", 0.01f, 100, 100, 100, false},
        {"actor hits", 100, 100, 1, 100, true},
        {"contacts", 100, 100, 100, 2, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        projectile->_maxDistanceTraveled = c.distance;
        projectile->_maxTimeTraveled = c.time;
        projectile->_maxActorHitTraveled = c.actors;
        projectile->_maxAnyHitTraveled = c.contacts;
        // The same projectile is launched for each row, so time, distance and counts from the
        // previous row must start again from zero or the check after the first step would fail.
        Launch();
        Step();
        EXPECT_TRUE(projectile->IsRunning()) << "no limit is reached in the first frame";
        if (c.hitOnce) {
            testing::StillActor* target = Target(std::string("Target ") + c.name);
            Touch(*Part(*target, "a"));
            Touch(*Part(*target, "b"));
        } else {
            // A jump of 1 passes the distance limit of 0.01 but stays far below 100, so in the
            // time row it has no part in the stop.
            projectile->GetSceneObject()->GetTransform().SetPosition({0, 0, 1});
        }
        Step(3);
        EXPECT_FALSE(projectile->IsRunning());
        // Back at the origin, the next row starts from the same place as the first.
        projectile->GetSceneObject()->GetTransform().SetPosition({});
    }
}

TEST_F(SimpleProjectileActorTest, TwoCollidersOfOneActorCountTwoContactsButOneHit) {
    Launch();
    testing::StillActor* target = Target("Target");
    Touch(*Part(*target, "Arm"));
    Touch(*Part(*target, "Leg"));
    // The launcher's collider is in its owned set, so the contact is dropped before it is counted
    // and the total stays at 2.
    Touch(*launcherBox);
    EXPECT_EQ(2, projectile->CurrentAnyHitCount()) << "the launcher's own collider is not a contact";
    EXPECT_EQ(1, projectile->CurrentActorHitCount());
    // An operation is identified by the launcher's object, the effect and the target's object
    // together.
    EXPECT_TRUE(
        floatOperator->HasFloatOperation(launcher->GetSceneObject(), drain, target->GetSceneObject()));
}

TEST_F(SimpleProjectileActorTest, TheLauncherOwnsTheProjectileCollidersOnlyDuringTheFlight) {
    Launch();
    // Launching adds the projectile's own colliders to the launcher's set. The stop must take out
    // just those and leave launcherBox, which was there before.
    EXPECT_EQ((ColliderSet{launcherBox, projectileBox}), LauncherOwned());
    projectile->StopIfNot();
    EXPECT_EQ((ColliderSet{launcherBox}), LauncherOwned());
}

TEST_F(SimpleProjectileActorTest, AnActorHitInOneFlightCanBeHitInTheNext) {
    drain->Mode = FloatOperationMode::Instant;
    testing::StillActor* target = Target("Target");
    platform::BoxCollider* part = Part(*target, "Body");
    Launch();
    Touch(*part);
    // The exit makes the second touch a fresh entry for the list, so it is the memory of actors
    // already hit, not a collider still inside, that keeps the health at 99.
    listDetector->onTriggerExit().Raise(*part);
    Touch(*part);
    EXPECT_FLOAT_EQ(99.0f, Health(*target)) << "once per flight";
    projectile->StopIfNot();
    Launch();
    Touch(*part);
    // The new flight forgets the earlier hit, so the effect applies again and 99 becomes 98. The
    // hit count restarts as well and shows 1, not 2.
    EXPECT_FLOAT_EQ(98.0f, Health(*target));
    EXPECT_EQ(1, projectile->CurrentActorHitCount());
}

TEST_F(SimpleProjectileActorTest, AnActorDestroyedDuringTheFlightLeavesTheAppliedSet) {
    drain->Mode = FloatOperationMode::Instant;
    testing::StillActor* doomed = Target("Doomed");
    Launch();
    Touch(*Part(*doomed, "Body"));
    // Immediate destruction makes the actor disappear while the flight still has it among the
    // applied ones.
    platform::DestroyImmediate(doomed->GetSceneObject());
    testing::StillActor* next = Target("Next");
    Touch(*Part(*next, "Body"));
    // The destroyed actor still counts as a hit; only its place in the applied set is given up.
    EXPECT_EQ(2, projectile->CurrentActorHitCount());
    // The next flight forgets the applied actors; a destroyed one must no longer be among them.
    projectile->StopIfNot();
    Launch();
    Touch(*Part(*next, "Again"));
    // Next lost 1 in the first flight and 1 in the second, so 98 shows that the stop and relaunch
    // worked with the destroyed actor out of the set.
    EXPECT_FLOAT_EQ(98.0f, Health(*next));
}

TEST_F(SimpleProjectileActorTest, ARunningOperationOnOneActorLeavesASecondActorItsOwn) {
    Launch();
    testing::StillActor* first = Target("First");
    testing::StillActor* second = Target("Second");
    Touch(*Part(*first, "a"));
    Touch(*Part(*second, "b"));
    EXPECT_TRUE(
        floatOperator->HasFloatOperation(launcher->GetSceneObject(), drain, second->GetSceneObject()));
    Step();
    EXPECT_LT(Health(*second), 100.0f) << "the second actor runs its own operation";
    // Both operations began before the same step, so equal losses are expected. Applying the
    // effect to the first actor again when the second is touched would make their health differ.
    EXPECT_FLOAT_EQ(Health(*first), Health(*second)) << "the first actor's operation is not re-applied";
}

TEST_F(SimpleProjectileActorTest, TheSpeedMultiplierIsReadAtEveryPhysicsStepUnlessOnlyAtLaunch) {
    auto* body = projectile->GetSceneObject()->AddComponent<platform::Rigidbody>();
    body->SetUseGravity(false);
    projectile->_rigidbody = body;
    projectile->_resetModifierOnStop = true;
    auto* speed = MakeKey<floatCVK>("Speed");
    // The multiplier is 1 before the first launch initialises the projectile, and that is the
    // value the stop restores.
    projectile->VariableBlackboard().InsertVariable(*speed, speed->CreateVariable(1.0f));
    projectile->_speedModifierCVK = speed;
    IVariable<float>* multiplier = speed->Get(projectile->VariableBlackboard());
    for (bool onlyAtLaunch : {false, true}) {
        SCOPED_TRACE(onlyAtLaunch ? "only at launch" : "every step");
        projectile->_applyVelocityOnlyAtLaunch = onlyAtLaunch;
        Launch();
        // The launch speed is 5 with a multiplier of 1. After the change to 2, a projectile that
        // reads it at each physics step reaches 5 * 2 = 10, while one that reads it only at launch
        // keeps 5.
        EXPECT_FLOAT_EQ(5.0f, body->Velocity().z);
        multiplier->SetValue(2.0f);
        Step(2);
        EXPECT_FLOAT_EQ(onlyAtLaunch ? 5.0f : 10.0f, body->Velocity().z);
        projectile->StopIfNot();
        // The second pass depends on this reset: with the multiplier left at 2 it would launch at
        // 10 instead of 5.
        EXPECT_FLOAT_EQ(1.0f, multiplier->Value()) << "the multiplier returns to its value at initialisation";
    }
}

TEST_F(SimpleProjectileActorTest, AProjectileWithoutALauncherLogsOnceAndStops) {
    platform::testing::LogCapture log;
    // The key and its variable stay in place but the reference is empty, so the launch finds an
    // entry without an actor behind it.
    projectile->VariableBlackboard().ReplaceOrCreateAdd(
        *projectile->_launcherActorCVK,
        projectile->_launcherActorCVK->CreateVariable(platform::Ref<Actor>()));
    Launch();
    // No step is taken, so the stop has to happen within the launch itself.
    EXPECT_FALSE(projectile->IsRunning());
    EXPECT_EQ(1u, log.Errors().size());
    // The failed launch must leave no trace in the launcher's set, which still holds just its own
    // collider.
    EXPECT_EQ((ColliderSet{launcherBox}), LauncherOwned());
}

}  // namespace
}  // namespace varnel
