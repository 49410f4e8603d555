/*
 * Covers the states an actor passes through on dying, being flagged as in the afterlife and
 * starting again, plus the finalizer that stops a whole group. The states communicate through
 * variables in the actor's blackboard, so tests bind keys, enter a state and read the flags back.
 * Some effects happen within the entering call, such as hiding renderers and pulsing the busy
 * flag; others need frames, such as the afterlife delay and the completion of a delegation.
 * Leaving a state matters too, since it cancels a pending afterlife flag but does not bring hidden
 * parts back.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "framework/combat/DeathStates.h"
#include "framework/detection/contacts/ColliderHandler.h"
#include "framework/detection/tests/DetectionFixture.h"
#include "framework/events/EventDelegationContainer.h"
#include "framework/mains/MainGroups.h"
#include "platform/physics/Rigidbody.h"
#include "platform/rendering/Renderer.h"

namespace varnel {
namespace {

// An actor with dead, afterlife and should-die flags in its blackboard.
class DeathStatesTest : public testing::DetectionFixture {
  protected:
    // The dead and afterlife flags start false and the should-die flag true, so that a state which
    // sets or clears them makes a visible change.
    DeathStatesTest() {
        dead = Bind<boolCVK>(actor->VariableBlackboard(), "Dead", false);
        afterlife = Bind<boolCVK>(actor->VariableBlackboard(), "Afterlife", false);
        shouldDie = Bind<boolCVK>(actor->VariableBlackboard(), "ShouldDie", true);
    }
    bool Flag(boolCVK* key) { return key->Get(actor->VariableBlackboard())->Value(); }
    // Returns the state with its keys set but not entered, because the one-second delay counts
    // from the entry.
    GeneralDeadState* DeadState() {
        auto* state = actor->GetSceneObject()->AddComponent<GeneralDeadState>();
        state->_isDead.Key = dead;
        state->_isAfterlife.Key = afterlife;
        return state;
    }

    testing::StillActor* actor = MakeActor("Hero");
    boolCVK* dead;
    boolCVK* afterlife;
    boolCVK* shouldDie;
};

TEST_F(DeathStatesTest, DeadAtOnceAndInTheAfterlifeOneSecondLater) {
    GeneralDeadState* state = DeadState();
    state->CheckoutEnter(actor);
    EXPECT_TRUE(Flag(dead));
    // Fifty default frames stay under one second and sixty-five go past it, so the flag has to
    // change between the two checks.
    Step(50);
    EXPECT_FALSE(Flag(afterlife));
    Step(15);
    EXPECT_TRUE(Flag(afterlife));
}

TEST_F(DeathStatesTest, AnActorRevivedBeforeTheAfterlifeIsNeverFlagged) {
    GeneralDeadState* state = DeadState();
    state->CheckoutEnter(actor);
    Step(30);
    state->CheckoutExit();
    // With the thirty frames before, this is well beyond one second since the entry, so a delay
    // still running after the exit would have set the flag.
    Step(90);
    EXPECT_FALSE(Flag(afterlife));
}

TEST_F(DeathStatesTest, LeavingTheAfterlifeClearsTheFlagsAndPicksThePhysicsMode) {
    auto* body = actor->GetSceneObject()->AddComponent<platform::Rigidbody>();
    auto* bodyKey =
        Bind<RigidbodyCVK>(actor->VariableBlackboard(), "Body", platform::Ref<platform::Rigidbody>(body));
    // Both variants derive from the same base and take the same keys, so what differs between them
    // is the physics mode they choose.
    auto configure = [&](GeneralLivingStartFromAfterlife& state) {
        state._isAfterlife.Key = afterlife;
        state._shouldDie.Key = shouldDie;
        state._rigidbody.Key = bodyKey;
    };
    auto* alive = actor->GetSceneObject()->AddComponent<GeneralLivingStartFromAfterlifeAlive>();
    auto* deadAgain = actor->GetSceneObject()->AddComponent<GeneralLivingStartFromAfterlifeDead>();
    configure(*alive);
    configure(*deadAgain);
    struct Case {
        MonoStateComponent* state;
        bool startKinematic, kinematic;
    };
    for (const Case& c : {Case{alive, true, false}, Case{deadAgain, false, true}}) {
        // The body starts in the opposite mode to the expected one, so a state that leaves it
        // alone fails. The flags are raised again too, since the pass before cleared them.
        body->SetIsKinematic(c.startKinematic);
        afterlife->Get(actor->VariableBlackboard())->SetValue(true);
        shouldDie->Get(actor->VariableBlackboard())->SetValue(true);
        c.state->CheckoutEnter(actor);
        EXPECT_EQ(c.kinematic, body->IsKinematic());
        EXPECT_FALSE(Flag(afterlife));
        EXPECT_FALSE(Flag(shouldDie));
        c.state->CheckoutExit();
    }
}

TEST_F(DeathStatesTest, TheAfterlifeStartStopsTheActorAndTheStoppingStateFinishes) {
    // The actor has to be running first, or the check that it was stopped would hold without the
    // state doing anything.
    actor->BeginIfNot();
    actor->GetSceneObject()->AddComponent<GeneralLivingStartAfterlife>()->CheckoutEnter(actor);
    EXPECT_FALSE(actor->IsRunning());
    auto* stopping = actor->GetSceneObject()->AddComponent<CharacterStoppingState>();
    stopping->CheckoutEnter(actor);
    EXPECT_TRUE(stopping->IsFinished());
}

// An actor that dies with two renderers and two colliders, one of which heads a collider group.
class InstantDyingTest : public DeathStatesTest {
  protected:
    using Renderers = std::vector<platform::Ref<platform::Renderer>>;
    using Colliders = std::vector<platform::Ref<platform::Collider>>;
    platform::Renderer* MakeRenderer(const std::string& name) {
        return platform::SceneObject::Create(name)->AddComponent<platform::MeshRenderer>();
    }
    // The renderer and collider keys are created without a variable behind them. A test inserts
    // values into the blackboard of the actor that should have them, which lets the same key hold
    // a value for one actor and none for another.
    InstantDyingType1* Dying() {
        auto* state = actor->GetSceneObject()->AddComponent<InstantDyingType1>();
        state->_renderersOptCVK = MakeKey<ListRendererCVK>("Renderers");
        state->_allCollidersOptCVK = MakeKey<ListColliderCVK>("Colliders");
        state->_characterColliderCVK = MakeKey<ColliderCVK>("MainCollider");
        state->_rendererCVK = MakeKey<RendererCVK>("MainRenderer");
        state->_isBusyDyingCVK = busy;
        return state;
    }
    // The initializer may use the actor and its blackboard because the base fixture is fully built
    // before this member.
    boolCVK* busy = Bind<boolCVK>(actor->VariableBlackboard(), "BusyDying", false);
};

TEST_F(InstantDyingTest, HidesTheActorAndTheActorsItUsesAndPulsesTheBusyFlag) {
    IVariableBlackboard& board = actor->VariableBlackboard();
    InstantDyingType1* state = Dying();
    platform::Renderer* shown = MakeRenderer("Body");
    platform::BoxCollider* grouped = MakeBox("Hand", {});
    // This box is a child of the grouped one, just as the untouched box below is a child of the
    // single one. What tells them apart is the handler's list, so being a child alone must not
    // switch a collider off.
    platform::BoxCollider* groupMate = MakeBox("Arm", {}, false, &grouped->GetSceneObject()->GetTransform());
    auto* handler = grouped->GetSceneObject()->AddComponent<ColliderHandler>();
    handler->_colliders = {grouped, groupMate};
    platform::BoxCollider* single = MakeBox("Foot", {});
    platform::BoxCollider* untouched = MakeBox("Other", {}, false, &single->GetSceneObject()->GetTransform());
    board.InsertVariable(*state->_renderersOptCVK, state->_renderersOptCVK->CreateVariable(
                                                       std::make_shared<Renderers>(Renderers{shown})));
    board.InsertVariable(
        *state->_allCollidersOptCVK,
        state->_allCollidersOptCVK->CreateVariable(std::make_shared<Colliders>(Colliders{grouped, single})));
    // The used actor holds only a main renderer and an empty collider list: the rest is skipped.
    auto* rider = MakeActor("Rider");
    platform::Renderer* riderRenderer = MakeRenderer("RiderBody");
    rider->VariableBlackboard().InsertVariable(
        *state->_rendererCVK,
        state->_rendererCVK->CreateVariable(platform::Ref<platform::Renderer>(riderRenderer)));
    // The used actor is reached through a key in the dying actor's blackboard, while its renderer
    // is looked up in its own blackboard with the state's main renderer key.
    auto* riderKey = Bind<ActorCVK>(board, "Rider", platform::Ref<Actor>(rider));
    state->_usedActors = {riderKey};
    std::vector<bool> pulses;
    // The listener is added before the entry because the flag goes up and down again within that
    // one call; reading it afterwards would show just false.
    busy->Get(board)->onVariableValueChanged().Add(this, "busy",
                                                   [&](const bool& value) { pulses.push_back(value); });

    state->CheckoutEnter(actor);
    EXPECT_FALSE(shown->Enabled());
    EXPECT_FALSE(grouped->Enabled());
    EXPECT_FALSE(groupMate->Enabled()) << "a handler switches off its whole group";
    EXPECT_FALSE(single->Enabled());
    EXPECT_TRUE(untouched->Enabled());
    EXPECT_FALSE(riderRenderer->Enabled());
    EXPECT_TRUE(state->RenderersUseVar());
    EXPECT_TRUE(state->AllCollidersUseVar());
    EXPECT_EQ((std::vector<bool>{true, false}), pulses);
    state->CheckoutExit();
    EXPECT_FALSE(shown->Enabled()) << "nothing comes back on exit";
}

TEST_F(InstantDyingTest, WithNothingToHideItOnlyPulsesTheBusyFlag) {
    InstantDyingType1* state = Dying();
    // Null keys leave the state without any lists, and the main renderer and collider keys have no
    // variable on this actor. The busy flag must still change twice, to true and back to false.
    state->_renderersOptCVK = nullptr;
    state->_allCollidersOptCVK = nullptr;
    int changes = 0;
    busy->Get(actor->VariableBlackboard())->onVariableValueChanged().Add(this, "busy", [&](const bool&) {
        ++changes;
    });
    state->CheckoutEnter(actor);
    EXPECT_EQ(2, changes);
    EXPECT_FALSE(state->RenderersUseVar());
    EXPECT_FALSE(state->AllCollidersUseVar());
}

TEST_F(DeathStatesTest, FinalizingAGroupStopsItsActorsAndReportsDoneOneFrameLater) {
    // The second pass runs with an empty group, which must report completion in the same way and
    // just as late.
    for (bool withMembers : {true, false}) {
        SCOPED_TRACE(withMembers);
        auto* group = platform::SceneObject::Create("Group")->AddComponent<ActorGroup>();
        auto* member = MakeActor("Member");
        // In the second pass the member stays outside the group but runs all the same, so it must
        // still be running after the finalizer has acted.
        if (withMembers) group->AddActor(*member);
        member->BeginIfNot();
        auto* delegation = platform::DataAsset::Create<EventDelegationContainer>("Finalize");
        auto* finalizer =
            platform::SceneObject::Create("Finalizer")->AddComponent<FinalizeActorsInActorGroup>();
        finalizer->_actorGroup = group;
        finalizer->_delegation = delegation;
        // The finalizer gets a frame with its fields set before the delegation starts, so that it
        // is there to take the work.
        Step();
        int completions = 0;
        delegation->EventDelegation()->AddOnComplete(
            EventAction::FromLambda(this, "done", [&] { ++completions; }));
        // The actors are stopped within this call, but the delegation stays open until the next
        // frame. A caller can therefore not take a successful start as completion.
        ASSERT_TRUE(delegation->Start());
        EXPECT_EQ(withMembers, !member->IsRunning());
        EXPECT_TRUE(delegation->IsDelegating());
        Step();
        EXPECT_FALSE(delegation->IsDelegating());
        EXPECT_EQ(1, completions);
    }
}

}  // namespace
}  // namespace varnel
