/*
 * Drives an agent's living machine through alive, dying, dead and revive, and runs single dying
 * states on an agent of the same kind. The fixture builds the machine around the agent and enters
 * it. Tests of the machine then change the health or the living data and call Evaluate wherever a
 * transition is wanted. Tests of one style or sender enter that state on the agent themselves and
 * read its effect from the model, the physics body or an event count. Whatever a state looks up,
 * such as a character instance or a blackboard transform, is put on the agent before that state is
 * entered.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/character/RodiLivingFSM.h"
#include "framework/foundation/pools/GOPoolMember.h"
#include "framework/foundation/pools/GeneralScriptableObjectPool.h"
#include "framework/states/StateComponents.h"
#include "game/agents/QVAnimPlayPivotOffsetKeeper.h"
#include "game/agents/QVHumanoidCharacter.h"
#include "game/content/TwoAgentsScene.h"
#include "game/possession/living/DyingStates.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/objects/Objects.h"
#include "platform/physics/Rigidbody.h"
#include "platform/testing/WorldFixture.h"

namespace qv {
namespace {

// An agent of 10 health whose living machine runs the agent's death check, dying, dead and revive.
class DyingTest : public platform::testing::WorldFixture {
  protected:
    // One health key is shared by the check, the dead state and the revive state, so all three act
    // on the same attribute. The machine is entered last, when its states are assigned and the
    // agent already carries its check.
    DyingTest() {
        agent = scene.Agent("Agent", {0, 0.5f, 0}, "Enemy", [&](AgentManifest& m) {
            // The current value and the maximum differ, so a revive to the maximum (40) can be
            // told from a return to the starting health (10).
            m._healthData._current = 10;
            m._healthData._currentMax = 40;
            check = Made<AgentDefaultShouldDieCheck>("Check");
            check->_healthAttributeKey = health;
            m._livingData._dyingCheck = check;
        });
        machine = Made<varnel::RodiLivingFSM>("Life");
        // Transitions wait for a test's own Evaluate, which lets a test look at the machine
        // between a trigger and the change of state it causes.
        machine->_isManualUpdate = true;
        machine->_initialState.MonoState = Made<varnel::EmptyState>("Initial");
        machine->_alive.MonoState = Made<LivingDyingCheckState>("Alive");
        dying = Made<DyingStyleSelectionState>("Dying");
        // This style finishes as soon as it is entered, so dying takes no frames unless a test
        // sets another style.
        dying->_defaultDyingState = Made<NothingDyingState>("Nothing");
        machine->_dying.MonoState = dying;
        auto* dead = Made<AgentDeadState>("Dead");
        dead->_healthGK = health;
        machine->_dead.MonoState = dead;
        auto* revive = Made<AgentReviveState>("Revive");
        revive->_healthAttributeKey = health;
        machine->_revive.MonoState = revive;
        machine->Initialize(Made<varnel::GeneralScriptableObjectPool>("Pools"));
        machine->CheckoutEnter(agent);
    }
    varnel::RodiNumericAttributeDataSet& Health() {
        return agent->GetDataSet<varnel::RodiNumericAttributeDataSet>("Health");
    }
    varnel::RodiLivingDataSet& Living() { return agent->GetDataSet<varnel::RodiLivingDataSet>(); }
    varnel::IActorState* Current() { return machine->StateMachine().CurrentState(); }

    TwoAgentsScene scene;
    varnel::GenericKey* health = SceneKey("Health");
    AgentDefaultShouldDieCheck* check = nullptr;
    PooledAgent* agent = nullptr;
    varnel::RodiLivingFSM* machine = nullptr;
    DyingStyleSelectionState* dying = nullptr;
    platform::LifetimeToken token;
};

TEST_F(DyingTest, HealthAtItsMinimumSetsTheTriggerAndTheNextEvaluationDies) {
    int minimums = 0;
    Health().onMinimumReached().Add(&token, 1, [&](auto*, float, float) { ++minimums; });
    // 10 - 25 asks for -15 and the attribute stops at its minimum of 0. The overshoot still counts
    // as one arrival at the minimum.
    Health().SetCurrent(Health().Current() - 25);
    EXPECT_FLOAT_EQ(0, Health().Current());
    EXPECT_EQ(1, minimums);
    EXPECT_TRUE(Living().ShouldDieTrigger);
    // The check only sets the trigger; the machine stays in its alive state until it is evaluated.
    EXPECT_EQ(machine->_alive.MonoState.Get(), Current());
    int dyingFinished = 0;
    // Subscribed before Evaluate, because the style finishes inside the call that enters dying and
    // a later listener would miss it.
    dying->onStateFinish().Add(&token, 3, [&](varnel::IActorState*) { ++dyingFinished; });
    machine->Evaluate();
    EXPECT_EQ(1, dyingFinished) << "dying was entered and its nothing style finished at once";
    // The first call went from alive to dying; a finished dying state is left for the dead state
    // only by this second one.
    machine->Evaluate();
    EXPECT_EQ(machine->_dead.MonoState.Get(), Current());
    EXPECT_TRUE(Living().IsDead());
    EXPECT_FLOAT_EQ(0, Health().Current());

    Health().SetCurrentMax(40);
    Living().ShouldReviveTrigger = true;
    // One evaluation is enough for the revive: health goes from 0 to 40 and the dead flag is
    // cleared by the time it returns.
    machine->Evaluate();
    EXPECT_FLOAT_EQ(40, Health().Current()) << "revived to the maximum";
    EXPECT_FALSE(Living().IsDead());
}

TEST_F(DyingTest, AReplacedDeathCheckIsExitedAndTheNewOneWatched) {
    auto* other = Made<varnel::EmptyState>("Other");
    // Replaced while the alive state is running, so the exchange has to happen inside the setter:
    // no Evaluate follows before the two checks are compared.
    Living().SetDyingCheck(other);
    EXPECT_FALSE(check->IsRunning());
    EXPECT_TRUE(other->IsRunning());
    // The same loss set the trigger through the old check in the test above; here it must pass
    // unheard.
    Health().SetCurrent(0);
    EXPECT_FALSE(Living().ShouldDieTrigger) << "the old check no longer listens";
    other->FinishIfNot();
    EXPECT_TRUE(machine->_alive.MonoState->IsFinished()) << "the new check's finish is heard";
}

TEST_F(DyingTest, ARunTimeStyleReplacesTheDefaultAndGoesBackToItsPoolOnLeaving) {
    platform::Template* shatter = platform::Template::Create("Shatter");
    shatter->Root()->AddComponent<varnel::GOPoolMember>();
    shatter->Root()->AddComponent<ShatterDyingState>();
    platform::SceneObject* model = platform::SceneObject::Create("Model");
    model->AddComponent<QVAnimPlayPivotOffsetKeeper>();
    auto* humanoid = model->AddComponent<QVHumanoidCharacter>();
    humanoid->_clipdeckComponent = model->AddComponent<platform::AnimationDeck>();
    agent->GetDataSet<CharacterDataSet>().SetCharacterInstance(model);
    // Set while the agent is still alive, so the style is there when the first Evaluate enters
    // dying.
    Living().SetDyingStylePrefab(shatter->Root());
    Health().SetCurrent(0);
    machine->Evaluate();
    EXPECT_FALSE(model->ActiveSelf()) << "the shatter style hid the model";
    EXPECT_TRUE(dying->IsFinished());
    // Leaving dying for dead is what gives the copy back, hence a second Evaluate before the pool
    // is asked. The pool is found by the template's root, the same object that was set as the
    // style.
    machine->Evaluate();
    EXPECT_TRUE(scene.keeper->ContainsPoolAndHasAvailableObject(shatter->Root()))
        << "the style copy is back in its pool";
}

TEST_F(DyingTest, TheRagdollThrowsTheSpineAwayFromTheLastHit) {
    platform::SceneObject* spine = platform::SceneObject::Create("Spine");
    spine->GetTransform().SetPosition({0, 1, 0});
    auto* spineBody = spine->AddComponent<platform::Rigidbody>();
    // Without gravity the step adds nothing downwards, so the velocity can be compared exactly.
    spineBody->SetUseGravity(false);
    // Starts kinematic to show that the ragdoll frees the body; a kinematic body would not respond
    // to the force.
    spineBody->SetIsKinematic(true);
    platform::SceneObject* model = platform::SceneObject::Create("Model");
    model->AddComponent<QVAnimPlayPivotOffsetKeeper>();
    auto* humanoid = model->AddComponent<QVHumanoidCharacter>();
    humanoid->_rigidbodies = {spineBody};
    agent->GetDataSet<CharacterDataSet>().SetCharacterInstance(model);
    auto* spineKey = SceneKey<varnel::TransformCVK>("MiddleSpine");
    agent->VariableBlackboard().SetValueOrCreateNewAndSet(
        *spineKey, platform::Boxed(platform::Ref<platform::Transform>(&spine->GetTransform())));
    // From the hit at (-3, 1, 0) to the spine at (0, 1, 0) is (3, 0, 0), or (1, 0, 0) at unit
    // length. Times the force of 5 this gives the expected (5, 0, 0).
    agent->GetDataSet<HittableDataSet>().SetLastHitSourcePosition({-3, 1, 0});
    auto* ragdoll = Made<RagdollDyingState>("Ragdoll");
    ragdoll->_middleSpine.Key = spineKey;
    ragdoll->_appliedForce = 5;
    ragdoll->CheckoutEnter(agent);
    EXPECT_TRUE(ragdoll->IsFinished());
    EXPECT_FALSE(spineBody->IsKinematic());
    Step(1, 0.02f);
    EXPECT_EQ(platform::Vector3(5, 0, 0), spineBody->Velocity()) << "pushed to the right";
}

TEST_F(DyingTest, TheMinimumEventFollowsChangesEndingOnTheMinimumOnly) {
    auto* sender = Made<MinHealthEventSenderState>("Sender");
    sender->_healthKey = health;
    sender->_dieEvent = platform::DataAsset::Create<varnel::EventSignalContainer>("Die");
    int raised = 0;
    sender->_dieEvent->Register(varnel::EventAction::FromLambda(&token, 2, [&] { ++raised; }));
    sender->CheckoutEnter(agent);
    struct Case {
        float assigned;
        int raised;
    };
    // The count is a running total. 5 is above the minimum, the first 0 reaches it, the second 0
    // changes nothing, 8 leaves it, and -4 is cut to 0 and so arrives there again.
    const Case cases[] = {{5, 0}, {0, 1}, {0, 1}, {8, 1}, {-4, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.assigned);
        Health().SetCurrent(c.assigned);
        EXPECT_EQ(c.raised, raised);
    }
}

TEST_F(DyingTest, GoldBurstsAtTheSpineWithItsSoundHidesTheModelAndFinishesAFrameLater) {
    platform::SceneObject* model = platform::SceneObject::Create("Model");
    model->AddComponent<QVAnimPlayPivotOffsetKeeper>();
    auto* humanoid = model->AddComponent<QVHumanoidCharacter>();
    humanoid->_clipdeckComponent = model->AddComponent<platform::AnimationDeck>();
    agent->GetDataSet<CharacterDataSet>().SetCharacterInstance(model);
    platform::SceneObject* spine = platform::SceneObject::Create("Spine");
    spine->GetTransform().SetPosition({1, 2, 3});
    auto* spineKey = SceneKey<varnel::TransformCVK>("SpinePivot");
    // The state knows the pivot only by its key, so the transform must be on the blackboard before
    // the state is entered.
    agent->VariableBlackboard().SetValueOrCreateNewAndSet(
        *spineKey, platform::Boxed(platform::Ref<platform::Transform>(&spine->GetTransform())));
    platform::Template* burst = platform::Template::Create("GoldBurst");
    burst->Root()->AddComponent<varnel::GOPoolMember>();
    auto* speaker = Made<platform::AudioSource>("Speaker");
    auto* clip = platform::DataAsset::Create<platform::AudioClip>("Chime");
    auto* gold = Made<GoldShatterDyingState>("Gold");
    gold->_spinePivot = spineKey;
    gold->GoldExplosion = burst;
    gold->GoldExplosionSound = clip;
    gold->_audioSource = varnel::VarField<varnel::AudioSourceCVK, platform::Ref<platform::AudioSource>>(
        platform::Ref<platform::AudioSource>(speaker));
    gold->CheckoutEnter(agent);

    std::vector<varnel::GOPoolMember*> bursts;
    for (varnel::GOPoolMember* member : platform::FindObjectsOfType<varnel::GOPoolMember>())
        if (member->GetSceneObject()->Name().starts_with("GoldBurst")) bursts.push_back(member);
    // An assertion that ends the test, since the lines below read the first element.
    ASSERT_EQ(1u, bursts.size());
    EXPECT_EQ(platform::Vector3(1, 2, 3), bursts[0]->GetTransform()->Position());
    EXPECT_EQ(platform::Quaternion::identity, bursts[0]->GetTransform()->Rotation());
    EXPECT_EQ(1, speaker->OneShotCount());
    EXPECT_EQ(clip, speaker->LastOneShot());
    EXPECT_FALSE(model->ActiveSelf());
    EXPECT_FALSE(gold->IsFinished()) << "a frame later";
    Step();
    EXPECT_TRUE(gold->IsFinished());
    // Counted again after the extra frame: waiting to finish must not play the sound a second
    // time.
    EXPECT_EQ(1, speaker->OneShotCount());
}

}  // namespace
}  // namespace qv
