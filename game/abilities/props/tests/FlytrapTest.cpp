/*
 * Drives the growing, occupied and wilting phases of one plant through a state machine, with the
 * flytrap's states and with the cactus's, and then runs the attack state by itself. A test sets
 * the occupied flag, calls Evaluate so that the machine can change state, steps frames so that
 * animations and blends run, and reads the outcome from scene objects and the plant's data sets.
 * That order matters: the machine takes up the flag at an Evaluate, and a clip ends only over
 * stepped frames. The attack tests do without the machine, aim the plant at characters placed
 * around it and collect the hits reported through an event.
 */
#include <gtest/gtest.h>

#include <vector>

#include "framework/blackboards/ConfigurableBlackboard.h"
#include "framework/events/NamedEventSignals.h"
#include "game/abilities/props/Flytrap.h"
#include "game/abilities/props/tests/PropsWorld.h"
#include "platform/animation/Animator.h"

namespace qv {
namespace {

using platform::Vector3;

class FlytrapTest : public testing::PropsWorld {
  protected:
    FlytrapTest() {
        auto* clip =
            platform::DataAsset::Create<platform::AnimationClip>("Grow", [](auto& c) { c.SetLength(0.5f); });
        grow = platform::DataAsset::Create<platform::ClipTransition>("Grow", [&](auto& t) {
            // Growing and wilting wrap the same 0.5 s clip, so the tests can wait out either one
            // with the same Step(40).
            t._clip = clip;
            t._fadeDuration = 0.0f;
        });
        wilt = platform::DataAsset::Create<platform::ClipTransition>("Wilt", [&](auto& t) {
            t._clip = clip;
            t._fadeDuration = 0.0f;
        });
        top = Shown("Top");
        // The model starts hidden, so finding it active later proves that growing showed it.
        model = Shown("Model", false);
        tip = Shown("Tip");
        rest = Shown("Rest");
        // The rest point is moved off the place where it was made while the tip is not, so the tip
        // matches it only if a state puts it there.
        rest->GetTransform().SetPosition({0, 1, 0});
        tail = Shown("Tail")->AddComponent<platform::TailChain>();
        // Disabled and with no blend at the start: an enabled tail with a blend near 1 can then
        // only come from the growing state.
        tail->SetEnabled(false);
        tail->SetIKBlend(0.0f);
        deck = model->AddComponent<platform::AnimationDeck>();
        plant = Prop<FlytrapManifest>("Flytrap", [&](FlytrapManifest& m) {
            FlytrapDataSet& data = m._flytrapData;
            data._clipdeck = deck;
            data._growAnimation = grow;
            data._wiltingAnimation = wilt;
            data._plantTopObject = top;
            data._flyTrapModel = model;
            data._tentacleTarget = &tip->GetTransform();
            data.TentFirstPos = &rest->GetTransform();
            data.TailAnimator = tail;
            data._attackRange = 3.0f;
        });
    }
    // Builds a running machine around the two states under test; the resting state is an empty
    // one. The slots are filled before Initialize, and entering with the plant comes last. All
    // machines made here work on the same plant, so what an earlier one left in its data is still
    // there for the next.
    FlytrapStateMachine* Machine(varnel::MonoStateComponent* growing, varnel::MonoStateComponent* occupied) {
        auto* machine = State<FlytrapStateMachine>("Machine");
        // With the manual update on, the tests decide through Evaluate when a transition may
        // happen, and can check the state between steps.
        machine->_isManualUpdate = true;
        machine->_notOccupied.MonoState = State<varnel::EmptyState>("NotOccupied");
        machine->_growing.MonoState = growing;
        machine->_occupied.MonoState = occupied;
        machine->Initialize(nullptr);
        machine->CheckoutEnter(plant);
        return machine;
    }
    void SetOccupied(bool value) { plant->GetDataSet<AgentConditionData>().SetOccupied(value); }
    FlytrapDataSet& Data() { return plant->GetDataSet<FlytrapDataSet>(); }

    platform::ClipTransition* grow;
    platform::ClipTransition* wilt;
    platform::SceneObject *top, *model, *tip, *rest;
    platform::TailChain* tail;
    platform::AnimationDeck* deck;
    QVMain* plant;
};

TEST_F(FlytrapTest, TheFlytrapGrowsBlendsItsTailInAndCurlsItAtRest) {
    auto* growing = State<FlytrapGrowingState>("Growing");
    auto* occupied = State<FlytrapOccupiedState>("Occupied");
    FlytrapStateMachine* machine = Machine(growing, occupied);
    SetOccupied(true);
    machine->Evaluate();
    ASSERT_EQ(machine->StateMachine().CurrentState(), growing);
    EXPECT_TRUE(model->ActiveSelf());
    Step(40);
    EXPECT_TRUE(tail->Enabled()) << "the grow animation has ended";
    // The end of the clip only enables the tail. The blend then climbs over further frames, so
    // completion is checked after this second, longer wait.
    Step(120);
    EXPECT_TRUE(Data().GrowingCompleted);
    EXPECT_GE(tail->IKBlend(), 0.99f);
    EXPECT_NEAR(tail->TailMotionAmount(), 0.75f, 0.01f);
    machine->Evaluate();
    ASSERT_EQ(machine->StateMachine().CurrentState(), occupied);
    EXPECT_TRUE(plant->Tags().contains("Player"));
    Step();
    EXPECT_FLOAT_EQ(tail->Curling(), 0.75f);
    // A small push on the stick is enough to loosen the curl from 0.75 to 0.3 within one frame.
    plant->GetDataSet<AgentPlayerInputData>().SetMoveInput({0.1f, 0, 0});
    Step();
    EXPECT_FLOAT_EQ(tail->Curling(), 0.3f);

    SetOccupied(false);
    machine->Evaluate();
    EXPECT_FALSE(tail->Enabled());
    EXPECT_TRUE(top->ActiveSelf());
    EXPECT_TRUE(plant->Tags().contains("Player")) << "the tag stays after leaving";
    // The tail goes off as soon as the state changes, but the model has to stay visible for the
    // 0.5 s of wilting, hence the wait before the next check.
    Step(40);
    EXPECT_FALSE(model->ActiveSelf()) << "hidden at the end of the wilting";

    SetOccupied(true);
    // No frame is stepped between these two calls. The first occupation needed 160 frames to get
    // from growing to occupied; this one needs none, because the plant has already grown.
    machine->Evaluate();
    machine->Evaluate();
    EXPECT_EQ(machine->StateMachine().CurrentState(), occupied) << "a grown plant passes growing at once";
}

TEST_F(FlytrapTest, TheCactusGrowsWithoutATailAndHidesTheJoystickWhileOccupied) {
    auto* growing = State<CactusGrowingState>("Growing");
    auto* occupied = State<CactusOccupiedState>("Occupied");
    FlytrapStateMachine* machine = Machine(growing, occupied);
    SetOccupied(true);
    machine->Evaluate();
    // The flag is dropped while the plant is still growing: the machine must stay in growing
    // instead of returning to the resting state.
    SetOccupied(false);
    machine->Evaluate();
    EXPECT_EQ(machine->StateMachine().CurrentState(), growing) << "no way back from growing";
    SetOccupied(true);
    // One wait is enough here, since the cactus has no tail to blend in after the clip, and its
    // growth is complete when the clip ends.
    Step(40);
    EXPECT_TRUE(Data().GrowingCompleted);
    EXPECT_FALSE(tail->Enabled());
    machine->Evaluate();
    ASSERT_EQ(machine->StateMachine().CurrentState(), occupied);
    EXPECT_FALSE(JoystickShown());
    SetOccupied(false);
    machine->Evaluate();
    EXPECT_TRUE(JoystickShown());
}

TEST_F(FlytrapTest, EveryOccupationGrowsAndEveryLeaveWiltsAsTheFirstDid) {
    struct Case {
        const char* plant;
        varnel::MonoStateComponent* growing;
        varnel::MonoStateComponent* occupied;
    };
    const Case cases[] = {
        {"flytrap", State<FlytrapGrowingState>("Growing"), State<FlytrapOccupiedState>("Occupied")},
        {"cactus", State<CactusGrowingState>("Growing"), State<CactusOccupiedState>("Occupied")},
    };
    // An end heard takes its listener off the animation's state.
    auto heard = [this](const char* key) { return deck->FindState(key)->Events().OnEnd().IsEmpty(); };
    // Each lookup through heard is dereferenced unchecked, so it comes only after the animation in
    // question has been started.
    for (const Case& c : cases) {
        FlytrapStateMachine* machine = Machine(c.growing, c.occupied);
        // Rounds 2 and 3 start from a plant that has already grown. They show that the grow and
        // wilt listeners are attached anew each time, not just for the first play.
        for (int round = 1; round <= 3; ++round) {
            SCOPED_TRACE(::testing::Message() << c.plant << " occupation " << round);
            SetOccupied(true);
            machine->Evaluate();
            EXPECT_TRUE(model->ActiveSelf());
            EXPECT_FALSE(heard("Grow")) << "growing";
            Step(40);
            EXPECT_TRUE(heard("Grow")) << "the grow has ended";
            Step(120);
            machine->Evaluate();
            ASSERT_EQ(machine->StateMachine().CurrentState(), c.occupied);
            SetOccupied(false);
            machine->Evaluate();
            EXPECT_TRUE(model->ActiveSelf()) << "wilting";
            Step(40);
            EXPECT_TRUE(heard("Wilt"));
            EXPECT_FALSE(model->ActiveSelf()) << "hidden at the end of the wilting";
        }
        // The next case enters its own machine on the same plant, so this one leaves first.
        machine->CheckoutExit();
    }
}

// Runs the attack state directly on the plant, without growing it first, and records whom the hit
// event names as target.
class FlytrapAttackTest : public FlytrapTest {
  protected:
    FlytrapAttackTest() {
        hit = Event<varnel::MainToMainEventSignalContainer>("Hit");
        hit->Register(varnel::MainToMainEventSignalContainer::Action::FromLambda(
            this, 1,
            [this](const varnel::MainToMainInteractionArgs& args) { struck.push_back(args.Target.Get()); }));
        pivot = Key<varnel::TransformCVK>("Chest");
        attack = State<FlytrapAttackState>("Attack");
        attack->_physicalHitEvent = hit;
        attack->_targetedTransformCVK = pivot;
        // Short times for the strike and for the return to idle let a whole attack fit into a few
        // dozen frames.
        attack->Duration = 0.1f;
        attack->DurationToIdle = 0.1f;
    }
    // Makes a character that can be struck: it has a blackboard entry under the pivot key, leading
    // to its own transform, and a "Health" attribute. Passing 0 as health gives a dead target.
    QVMain* Target(const std::string& name, Vector3 at, float health) {
        QVMain* target = Character(name);
        auto* board = target->GetSceneObject()->AddComponent<varnel::ConfigurableBlackboard>();
        target->_blackboard = board;
        board->InsertVariable(
            *pivot, pivot->CreateVariable(platform::Ref<platform::Transform>(target->GetTransform())));
        target->GetTransform()->SetPosition(at);
        auto& attribute = Keep<varnel::RodiNumericAttributeDataSet>();
        varnel::MBDataSetManifest::InstallDictionaryDataElement(*target, "Health", attribute);
        attribute.SetCurrentMax(100.0f);
        attribute.SetCurrent(health);
        return target;
    }
    void Aim(QVMain* target) { plant->GetDataSet<AgentTargetingDataSet>().SetCurrentTarget(target); }

    varnel::MainToMainEventSignalContainer* hit;
    varnel::TransformCVK* pivot;
    FlytrapAttackState* attack;
    // Targets in the order their hits arrived; a target struck twice would appear twice.
    std::vector<varnel::IMainBehaviour*> struck;
};

TEST_F(FlytrapAttackTest, OnlyANearLivingTargetIsStruckAndOneAtATime) {
    attack->CheckoutEnter(plant);
    QVMain* far = Target("Far", {5, 0, 0}, 50);
    QVMain* dead = Target("Dead", {1, 0, 0}, 0);
    QVMain* near = Target("Near", {2, 0, 0}, 50);
    // Each of these fails one condition: the first is alive but 5 units away against a range of 3,
    // the second is only 1 unit away but has no health.
    for (QVMain* target : {far, dead}) {
        Aim(target);
        Step(20);
        EXPECT_FALSE(attack->TentacleBusy());
    }
    EXPECT_TRUE(struck.empty());
    EXPECT_EQ(tip->GetTransform().Position(), rest->GetTransform().Position()) << "the tip rests";
    Aim(near);
    Step();
    EXPECT_TRUE(attack->TentacleBusy());
    EXPECT_FALSE(plant->GetDataSet<varnel::RodiMovementDataSet>().CanMove());
    // The aim moves to another valid target in the middle of the strike. The running strike must
    // still end on the first one, and the new one has to wait its turn.
    Aim(Target("Second", {1, 0, 0}, 50));
    Step(12);
    EXPECT_EQ(struck, (std::vector<varnel::IMainBehaviour*>{near})) << "the second waits for the strike";
    Step(20);
    EXPECT_EQ(struck.size(), 2u) << "the second is struck once the first strike is over";
    attack->CheckoutExit();
}

TEST_F(FlytrapAttackTest, LeavingDuringAStrikeResetsTheTentacleAndTheHitStillLands) {
    // Empties the log first, so that the check at the end sees only errors from this test.
    log.Clear();
    attack->CheckoutEnter(plant);
    Aim(Target("Near", {2, 0, 0}, 50));
    Step(2);
    ASSERT_TRUE(attack->TentacleBusy());
    // Leaves two frames into the strike. The tentacle must be back at rest at once, as no frame is
    // stepped before the checks.
    attack->CheckoutExit();
    EXPECT_FALSE(attack->TentacleBusy());
    EXPECT_EQ(tip->GetTransform().Position(), rest->GetTransform().Position());
    EXPECT_FLOAT_EQ(tail->TailMotionAmount(), 0.75f);
    // The hit arrives although the state has been left, so its delivery must not depend on the
    // state still being entered.
    Step(12);
    EXPECT_EQ(struck.size(), 1u);
    EXPECT_TRUE(log.Errors().empty()) << (log.Errors().empty() ? "" : log.Errors()[0]);
}

}  // namespace
}  // namespace qv
