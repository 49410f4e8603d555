/*
 * Drives the inhale, switch and throw abilities frame by frame against a small scene and checks
 * where the creature or its blob stands after each step. A test makes its targets, then calls
 * Ability, which aims the player and builds a fresh ability main, then CheckoutEnter, which starts
 * the flight within the same frame, and Step for the frames after it. The helpers Data and the
 * finished flag refer to the main built last, so a test that runs several abilities deals with
 * them one after another.
 */
#include <gtest/gtest.h>

#include <string>

#include "framework/blackboards/ConfigurableBlackboard.h"
#include "framework/foundation/pools/GOPoolMember.h"
#include "framework/mains/MainBehaviour.h"
#include "game/abilities/possession/InhaleAbilities.h"
#include "game/abilities/tests/AbilityScene.h"
#include "game/agents/AgentData.h"
#include "game/common/QVMainGroups.h"
#include "game/content/TwoAgentsScene.h"
#include "game/possession/PlayerCharacterManifest.h"
#include "platform/core/Boxed.h"
#include "platform/objects/Objects.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/physics/Rigidbody.h"
#include "platform/testing/WorldFixture.h"

namespace qv {
namespace {

using platform::Vector3;

// Flights are counted in these frames: a loss of 0.2 of the distance per frame is a rate of 12 per
// second, and a loss of 9/60 is a rate of 9.
constexpr float kFrame = 1.0f / 60.0f;

// An ability main taken from the scene's keeper, so its effects and blobs come from a pool.
class PooledAbilityMain : public platform::Cloneable<PooledAbilityMain, varnel::RodiMain> {
  public:
    varnel::IScriptableObjectPool* SOPool() override { return nullptr; }
    varnel::IGameObjectPoolKeeper* GOPool() override { return pool; }
    // Borrowed from the scene. Ability sets it while the object is still inactive, before the main
    // is initialized.
    varnel::IGameObjectPoolKeeper* pool = nullptr;
};

// The player creature with its particle body at (0, 0.5, 0) and agents whose middle spine is their
// own position; frames at 60 per second.
class InhaleAbilitiesTest : public platform::testing::WorldFixture {
  protected:
    InhaleAbilitiesTest() {
        spineKey = SceneKey<varnel::TransformCVK>("MiddleSpine");
        auto* groups = Made<QVMainGroups>("Groups");
        groups->_playerGroup = SceneKey("Players");
        player = scene.Agent("Player", {0, 0.5f, 0}, "Player", [this](AgentManifest& m) {
            platform::SceneObject* object = m.GetSceneObject();
            auto* body = object->AddComponent<platform::Rigidbody>();
            // Gravity starts off, so finding it on at the end of the inhale test shows a change
            // made by the run.
            body->SetUseGravity(false);
            m._movementData._rigidbody = body;
            m._agentReferenceData.Collider = object->GetComponent<platform::BoxCollider>();
            blob = platform::SceneObject::Create("Blob", &object->GetTransform())
                       ->AddComponent<platform::ParticleSystem>();
            // A value other than 0 or 1, so that both the zeroing in flight and the later
            // restoring of the stored value can be told apart from a default.
            blob->SetGravityModifier(0.7f);
            object->AddComponent<PlayerCharacterManifest>()->_playerCharacterData.BlobParticle = blob;
        });
        // Switched on here so that the inhale test can see it go off.
        player->GetComponent<platform::BoxCollider>()->SetEnabled(true);
        // The list name matches the key given to _playerGroup above.
        varnel::MainBehaviour::GetOrCreateMainGroupList("Players").Add(*player);
        Step(1, kFrame);
    }
    PooledAgent* Target(const std::string& name, Vector3 at, bool living = true) {
        PooledAgent* target = scene.Agent(name, at, "Enemy", [](AgentManifest& m) {
            m.GetSceneObject()->AddComponent<MindControllableAIManifest>();
        });
        // With its collider off, a target cannot push the arriving creature away or stop it.
        target->GetComponent<platform::BoxCollider>()->SetEnabled(false);
        // The spine is the agent's own transform, so Distance to the target is also the distance
        // to the spine.
        target->GetComponent<varnel::ConfigurableBlackboard>()->SetValueOrCreateNewAndSet(
            *spineKey, platform::Boxed(platform::Ref<platform::Transform>(target->GetTransform())));
        // This flag decides how a throw ends: a living target becomes a follower, any other is
        // occupied.
        target->ModifyFlagTag("Living", living);
        return target;
    }
    // An ability main of the state, its user the player aiming at `target`.
    template <class TState>
    TState* Ability(varnel::IMainBehaviour* target, platform::Template* blobTemplate = nullptr) {
        // The target goes into the player's targeting data, not into the ability, and has to be
        // there before CheckoutEnter. Null stands for no target.
        player->GetDataSet<AgentTargetingDataSet>().SetCurrentTarget(target);
        platform::SceneObject* object = platform::SceneObject::Create("Ability");
        // Kept inactive until the pool, blackboard, manifest and spine key are filled in, so that
        // activation finds them in place.
        object->SetActive(false);
        abilityMain = object->AddComponent<PooledAbilityMain>();
        abilityMain->pool = scene.keeper;
        abilityMain->_blackboard = object->AddComponent<varnel::ConfigurableBlackboard>();
        abilityMain->_useDataSets = true;
        auto* manifest = object->AddComponent<InhaleAbilityDataManifest>();
        manifest->_generalData._abilityPrefab = blobTemplate;
        manifest->_inhaleData._inhaleFX = Effect("InhaleFX");
        auto* state = object->AddComponent<TState>();
        state->_middleSpineTargetCVK = spineKey;
        object->SetActive(true);
        abilityMain->InitializeIfNot();
        // Data reads a data set that the manifest installs, so the user and the callback can be
        // set only after the main is initialized.
        Data().SetAbilityUser(player);
        Data().onAbilityFinished().Add(&token, 2, [&](varnel::IMainBehaviour*) { finished = true; });
        return state;
    }
    static platform::Template* Effect(const std::string& name) {
        // The root carries a pool member so that copies taken from the keeper can go back to it.
        platform::Template* made = platform::Template::Create(name);
        made->Root()->AddComponent<varnel::GOPoolMember>();
        return made;
    }
    varnel::RodiGeneralAbilityDataSet& Data() {
        return abilityMain->GetDataSet<varnel::RodiGeneralAbilityDataSet>();
    }
    QVPlayerDataSet& Player() { return player->GetDataSet<QVPlayerDataSet>(); }
    float Distance(PooledAgent* target) {
        return Vector3::Distance(player->GetTransform()->Position(), target->GetTransform()->Position());
    }
    platform::Rigidbody& Body() { return *player->GetDataSet<varnel::RodiMovementDataSet>().Rigidbody(); }
    bool BlobShown() { return blob->GetSceneObject()->ActiveSelf(); }

    TwoAgentsScene scene;
    varnel::TransformCVK* spineKey = nullptr;
    PooledAgent* player = nullptr;
    platform::ParticleSystem* blob = nullptr;
    PooledAbilityMain* abilityMain = nullptr;
    bool finished = false;
    platform::LifetimeToken token;
};

// Each step leaves 0.8 of the distance: 2.4 becomes 1.92 in the start frame, about 0.403 after
// eight steps and 0.322 after nine. Hiding the blob, taking the host and finishing then fall in
// separate later frames, which is why the test steps in such small portions.
TEST_F(InhaleAbilitiesTest, AnInhaleFromFarTakesNineStepsThenHidesTheBlobAndTakesTheHostAFrameLater) {
    PooledAgent* target = Target("Target", {2.4f, 0.5f, 0});
    // A velocity other than zero, so that the stop at the start of the flight can be seen.
    Body().SetVelocity({1, 0, 0});
    auto* inhale = Ability<InhaleAbilityState>(target);
    inhale->CheckoutEnter(abilityMain);
    EXPECT_NEAR(2.4f * 0.8f, Distance(target), 1e-4f) << "the first step in the start frame";
    EXPECT_FALSE(Body().UseGravity());
    EXPECT_EQ(Vector3(), Body().Velocity());
    EXPECT_FALSE(player->GetComponent<platform::BoxCollider>()->Enabled());
    EXPECT_FLOAT_EQ(0.0f, blob->GravityModifier());
    EXPECT_EQ(nullptr, blob->GetTransform()->Parent()) << "flies on its own";
    EXPECT_FALSE(player->GetDataSet<varnel::RodiMovementDataSet>().CanMove());
    Step(7, kFrame);
    EXPECT_GT(Distance(target), 0.4f) << "2.4 x 0.8^8 is still above 0.4";
    EXPECT_TRUE(BlobShown());
    Step(1, kFrame);
    EXPECT_LT(Distance(target), 0.4f) << "the ninth step";
    EXPECT_TRUE(BlobShown());
    // The arrival is acted on one frame after the step that brought the creature within 0.4.
    Step(1, kFrame);
    EXPECT_FALSE(BlobShown());
    EXPECT_FALSE(Player().InsideHost());
    Step(1, kFrame);
    EXPECT_EQ(target, Player().HostMain());
    EXPECT_TRUE(target->GetDataSet<AgentConditionData>().Occupied());
    EXPECT_EQ(target->GetTransform(), player->GetTransform()->Parent());
    Step(2, kFrame);
    EXPECT_TRUE(finished);
    EXPECT_TRUE(Body().UseGravity());
    EXPECT_FLOAT_EQ(0.7f, blob->GravityModifier());
    EXPECT_EQ(player->GetTransform(), blob->GetTransform()->Parent());
    EXPECT_EQ(Vector3(), blob->GetTransform()->LocalPosition());
    EXPECT_FALSE(player->GetComponent<platform::BoxCollider>()->Enabled()) << "the inside mind sees to it";
}

// At 0.3 the creature is already within the 0.4 limit, so the distance stays as it was and the
// blob is hidden at once. The host still follows one frame later, as after a long flight.
TEST_F(InhaleAbilitiesTest, ATargetAlreadyCloseIsTakenWithoutAStep) {
    PooledAgent* target = Target("Target", {0.3f, 0.5f, 0});
    Ability<InhaleAbilityState>(target)->CheckoutEnter(abilityMain);
    EXPECT_NEAR(0.3f, Distance(target), 1e-5f);
    EXPECT_FALSE(BlobShown()) << "hidden in the start frame";
    Step(1, kFrame);
    EXPECT_EQ(target, Player().HostMain());
}

TEST_F(InhaleAbilitiesTest, WithoutATargetNothingIsFlownOrTaken) {
    for (bool throwOccupy : {false, true}) {
        SCOPED_TRACE(throwOccupy);
        // The flag outlives a pass, so without this reset the second ability would pass on the
        // first one's finish.
        finished = false;
        if (throwOccupy)
            Ability<ThrowOccupyAbilityState>(nullptr, Effect("Blob"))->CheckoutEnter(abilityMain);
        else
            Ability<InhaleAbilityState>(nullptr)->CheckoutEnter(abilityMain);
        Step(2, kFrame);
        EXPECT_TRUE(finished);
        // A flight would show in x or z. Height is not compared, since the end of an inhale can
        // leave the body's gravity on.
        const Vector3 at = player->GetTransform()->Position();
        EXPECT_EQ(0.0f, at.x);
        EXPECT_EQ(0.0f, at.z);
        EXPECT_FALSE(Player().InsideHost());
        EXPECT_TRUE(Player().MindControlledList().Elements().empty());
        // The next pass builds a new main, so the old one is removed and given a frame to go.
        platform::Destroy(abilityMain->GetSceneObject());
        Step(1, kFrame);
    }
}

TEST_F(InhaleAbilitiesTest, ASwitchKillsTheOldHostBeforeMovingAndTakesTheNewOneAfterArrival) {
    PooledAgent* old = Target("Old", {0, 0.5f, 0});
    PooledAgent* next = Target("Next", {2, 0.5f, 0});
    Player().SetHostMain(old);
    auto* killRequest = platform::DataAsset::Create<varnel::EventSignalContainer>("KillHost");
    // No distance is negative, so a kill request that never comes fails the check below.
    float distanceAtKill = -1.0f;
    // The handler notes the distance at the moment of the kill. A reading of the full 2.0 proves
    // that the request came before any movement.
    killRequest->Register(varnel::EventAction::FromLambda(&token, 3, [&] {
        distanceAtKill = Distance(next);
        Player().KillHostIfExists();
    }));
    auto* state = Ability<SwitchHostAbilityState>(next);
    // Only the switch has this event, so it is set here and not in Ability, but still before the
    // start.
    state->KillHostRequestEvent = killRequest;
    state->CheckoutEnter(abilityMain);
    EXPECT_FLOAT_EQ(2.0f, distanceAtKill) << "before the first step";
    // One step at rate 9 leaves 0.85 of the distance, so 2.0 becomes 1.7.
    EXPECT_NEAR(2.0f * (1.0f - 9.0f / 60.0f), Distance(next), 1e-4f);
    EXPECT_FALSE(Player().InsideHost());
    EXPECT_TRUE(old->GetDataSet<varnel::RodiLivingDataSet>().ShouldDieTrigger);
    int frames = 0;
    // At that rate the distance drops below 0.5 on the ninth step, from about 0.54 to 0.46. The
    // limit of 60 frames ends the loop if the creature never arrives, and the host check then
    // fails.
    while (!Player().InsideHost() && frames < 60) {
        Step(1, kFrame);
        ++frames;
    }
    EXPECT_EQ(next, Player().HostMain());
    EXPECT_LT(Distance(next), 0.5f);
    EXPECT_TRUE(next->GetDataSet<AgentConditionData>().Occupied());
}

TEST_F(InhaleAbilitiesTest, ThrowingIntoALivingEnemyTwiceMakesOneFollowerAndIntoAPropOccupiesIt) {
    platform::Template* blobTemplate = Effect("Blob");
    PooledAgent* enemy = Target("Enemy", {1, 0.5f, 0});
    PooledAgent* prop = Target("Prop", {-1, 0.5f, 0}, false);
    // The enemy comes twice to show that a second throw adds no second entry to the followers.
    for (PooledAgent* target : {enemy, enemy, prop}) {
        finished = false;
        Ability<ThrowOccupyAbilityState>(target, blobTemplate)->CheckoutEnter(abilityMain);
        // A flight of one unit at 12 units per second takes 5 frames, so 40 leave ample room for
        // the ending.
        Step(40, kFrame);
        EXPECT_TRUE(finished);
        platform::Destroy(abilityMain->GetSceneObject());
        Step(1, kFrame);
    }
    // Comparing the whole list checks both who is in it and that nobody is in it twice, and that
    // the prop stayed out.
    EXPECT_EQ(std::vector<varnel::IMainBehaviour*>{enemy}, Player().MindControlledList().Elements());
    EXPECT_TRUE(enemy->GetDataSet<MindControllableDataSet>().IsMindControlled());
    EXPECT_TRUE(enemy->ContainsTag("Player"));
    EXPECT_FALSE(enemy->ContainsTag("Occupied"));
    EXPECT_TRUE(prop->ContainsTag("Player"));
    EXPECT_TRUE(prop->ContainsTag("Occupied"));
    EXPECT_FALSE(prop->GetDataSet<MindControllableDataSet>().IsMindControlled());
    // The scene object's own tag is separate from the flag tags checked by ContainsTag, and
    // occupying changes both.
    EXPECT_EQ("Player", prop->GetSceneObject()->Tag());
}

TEST_F(InhaleAbilitiesTest, TheThrownBlobFliesAtTwelveUnitsASecondAndACancelReturnsIt) {
    PooledAgent* target = Target("Enemy", {2, 0.5f, 0});
    auto* state = Ability<ThrowOccupyAbilityState>(target, Effect("Blob"));
    // Makes 0.1 s the current frame time before the start. The move in the start frame is then 12
    // x 0.1 = 1.2, where a frame of 1/60 s would give 0.2.
    Step(1, 0.1f);
    state->CheckoutEnter(abilityMain);
    platform::SceneObject* thrown = state->Blob();
    ASSERT_NE(nullptr, thrown);
    EXPECT_NEAR(1.2f, thrown->GetTransform().Position().x, 1e-5f) << "the start frame's move";
    // Only 0.8 is left of the 2 units, less than a full move of 1.2, so the blob must stop at the
    // target.
    Step(1, 0.1f);
    EXPECT_NEAR(2.0f, thrown->GetTransform().Position().x, 1e-5f) << "the rest, no overshoot";

    // Six units take 0.5 s, so the cancel right after the start finds the blob still in the air.
    PooledAgent* far = Target("Far", {6, 0.5f, 0});
    auto* cancelled = Ability<ThrowOccupyAbilityState>(far, Effect("Blob2"));
    cancelled->CheckoutEnter(abilityMain);
    // Kept in a local because the state lets go of its blob on cancel.
    platform::SceneObject* flying = cancelled->Blob();
    ASSERT_NE(nullptr, flying);
    Data().RequestCancelAbility();
    EXPECT_EQ(nullptr, cancelled->Blob());
    EXPECT_FALSE(flying->ActiveSelf()) << "back in its pool";
    // One second is twice the full flight time, so a flight that went on in spite of the cancel
    // would have marked the target by now.
    Step(10, 0.1f);
    EXPECT_FALSE(far->ContainsTag("Player"));
}

}  // namespace
}  // namespace qv
