/*
 * Tests the states that act when an event window of a playing animation opens or closes. Play
 * builds play data with windows under one shared key, binds it to the blackboard and starts it on
 * the deck; WindowState then makes a state whose setups point at that key and play data. A test
 * enters the state, steps frames of an eighth of a second across the window and checks the effect,
 * then often exits to see what is restored or released. Play therefore has to come before
 * WindowState, and frames stepped between the two decide whether the window is already open at
 * entry.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/animation/AnimationWindowStates.h"
#include "framework/animation/tests/AnimationFixture.h"
#include "framework/events/EventSignal.h"
#include "framework/foundation/pools/GOPoolMember.h"
#include "framework/foundation/pools/PMDefaultHandledGameObjectPool.h"
#include "platform/particles/ParticleSystem.h"

namespace varnel {
namespace {

using platform::SceneObject;

// A child state that notes its entries and exits.
class CountingState : public platform::Cloneable<CountingState, MonoStateComponent> {
  public:
    int entered = 0;
    int exited = 0;

  protected:
    void OnActorEnter() override { ++entered; }
    void OnActorExit() override { ++exited; }
};

// An actor that counts its begins.
class Minion : public platform::Cloneable<Minion, testing::UpdatingActor> {
  public:
    void InitializeIfNot() override {}
    void Begin() override {
        // Static, because the pool makes the instances and the test holds no pointer to each one.
        // The count outlives a test, so a user has to reset it first.
        ++begun;
        testing::UpdatingActor::Begin();
    }
    static inline int begun = 0;
};

// Frames of 0.125 s over a one-second clip: the play's normalised time moves in exact eighths.
class AnimationWindowStatesTest : public testing::AnimationFixture {
  protected:
    AnimationWindowStatesTest() { swing = Key("Swing"); }
    // A new play data of the hero, with its windows as (start, end) under the swing key.
    ClipdeckPlayData& Play(std::vector<std::pair<float, float>> windows,
                           std::vector<ClipdeckPlayData::EventSetup> authored = {}) {
        // The counter gives each call its own transition, setup and key names, such as Attack1 and
        // Attack2, so one test can call Play repeatedly.
        const std::string name = "Attack" + std::to_string(++plays);
        setup = Setup(Transition(name));
        playKey = Key<ClipdeckPlayDataCVK>(name);
        // Authored windows come first and the plain pairs after them. Both must be in the setup
        // before the instance is created from it below.
        setup->PlayData()._eventSetups = std::move(authored);
        for (auto [start, end] : windows) setup->PlayData()._eventSetups.push_back(Window(swing, start, end));
        playData = setup->CreateSharedPlayDataInstance();
        board->InsertVariable(*playKey, playKey->CreateVariable(playData));
        playData->PlayOnClipdeck(*deck);
        return *playData;
    }
    // Fills in the shared key and the current play data key for the caller, so setups passed in
    // need just their own fields. Without an earlier Play the play data key would be null.
    template <class TState, class TSetup>
    TState* WindowState(std::vector<TSetup> setups) {
        auto* object = SceneObject::Create("Window");
        // Kept inactive until the setups are stored, so nothing that runs on activation sees an
        // empty list.
        object->SetActive(false);
        auto* state = object->AddComponent<TState>();
        for (TSetup& s : setups) {
            s.GenericKey = swing;
            s.PlayData.Key = playKey;
        }
        state->_setups = std::move(setups);
        object->SetActive(true);
        return state;
    }
    void Eighths(int count) { Frames(count, 0.125f); }

    int plays = 0;
    GenericKey* swing;
    ClipdeckPlayDataSetup* setup = nullptr;
    ClipdeckPlayDataCVK* playKey = nullptr;
    std::shared_ptr<ClipdeckPlayData> playData;
};

TEST_F(AnimationWindowStatesTest, SetBoolWritesAtTheWindowAndGivesBackTheEntryValue) {
    struct EntryCase {
        int framesBeforeEntry;
        bool duringWindow;
    };
    // The first case enters at 0, before the window, and the flag is still false. The second
    // enters at 3 * 0.125 = 0.375, inside 0.25 to 0.5, and the start value is written during
    // entry.
    for (EntryCase c : {EntryCase{0, false}, EntryCase{3, true}}) {
        auto* flag = Bind<boolCVK>("flag" + std::to_string(c.framesBeforeEntry), false);
        Play({{0.25f, 0.5f}});
        Eighths(c.framesBeforeEntry);
        SetBoolSetup s;
        s.BoolField.Key = flag;
        s.StartValue = true;
        s.EndValue = true;
        s.ReturnDefaultOnExit = true;
        auto* state = WindowState<AnimationWindowEventSetBoolState>(std::vector<SetBoolSetup>{s});
        state->CheckoutEnter(hero);
        EXPECT_EQ(flag->Get(*board)->Value(), c.duringWindow) << "an open window starts at entry";
        // Brings the cases to 0.5 and 0.875, where the window has closed. The end value is also
        // true, so the false read after the exit can come from the restore alone.
        Eighths(4);
        EXPECT_TRUE(flag->Get(*board)->Value());
        state->CheckoutExit();
        EXPECT_FALSE(flag->Get(*board)->Value()) << "the value at entry";
    }
}

TEST_F(AnimationWindowStatesTest, SlowMotionRestoresTheMultiplierOfTheEntry) {
    ClipdeckPlayData& data = Play({{0.25f, 0.5f}});
    data.SetSpeedMultiplier(0.5f, false);
    SlowMoSetup s;
    s.SpeedMultiplier.Key = Bind<floatCVK>("slow", 0.25f);
    auto* state = WindowState<AnimationWindowEventSlowMoState>(std::vector<SlowMoSetup>{s});
    // Steps are counted by normalised time because the multiplier slows the play. At 0.5 a frame
    // moves it by 0.0625, and inside the window at 0.125 by just 0.015625, so a fixed number of
    // frames would be hard to read.
    state->CheckoutEnter(hero);
    while (data.PrimeState()->NormalizedTime() < 0.25f) Eighths(1);
    // The window's multiplier scales the one found at entry instead of replacing it: 0.5 * 0.25 =
    // 0.125.
    EXPECT_FLOAT_EQ(data.LatestMultiplier(), 0.125f);
    EXPECT_FLOAT_EQ(data.PrimeState()->Speed(), 0.125f);
    while (data.PrimeState()->NormalizedTime() < 0.5f) Eighths(1);
    EXPECT_FLOAT_EQ(data.LatestMultiplier(), 0.5f) << "the window's end";
    // Changed after the window has closed, so that the 0.5 read next must have been put back by
    // the exit itself.
    data.SetSpeedMultiplier(0.125f, false);
    state->CheckoutExit();
    EXPECT_FLOAT_EQ(data.LatestMultiplier(), 0.5f) << "the exit";
}

TEST_F(AnimationWindowStatesTest, IKWeightFollowsThePlayThroughTheWindow) {
    auto* ik = heroObject->AddComponent<platform::IKComponent>();
    ik->GetIKSolver().SetIKPositionWeight(0.75f);
    // The end at 0.7 falls between two frames, at 0.625 and 0.75, so the play steps over it and
    // the fraction has to be clamped.
    Play({{0.25f, 0.7f}});
    IKWeightSetup s;
    s.IK.Key = Bind<IKCVK>("ik", platform::Ref<platform::IKComponent>(ik));
    s.UsedMode = IKWeightSetup::Mode::StartEnd;
    s.EndPositionWeight = 1.0f;
    s.Curve = platform::AnimationCurve::Linear(0, 0, 1, 1);
    auto* state = WindowState<AnimationWindowEventIKWeightState>(std::vector<IKWeightSetup>{s});
    state->CheckoutEnter(hero);
    std::vector<float> weights;
    for (int i = 0; i < 7; ++i) {
        Eighths(1);
        weights.push_back(ik->GetIKSolver().GetIKPositionWeight());
    }
    // Opened at 0.25; 0.375 is a quarter... of 0.45; past the end the fraction passes 1 and stays at 1.
    const float eighth = 0.125f / 0.45f;
    // One value per frame. At 0.125 the weight is untouched, and at 0.25 the window opens with the
    // curve's 0. Then 0.375, 0.5 and 0.625 give 0.125, 0.25 and 0.375 over the length 0.45, about
    // 0.28, 0.56 and 0.83. At 0.75 the fraction would be 1.11 and is held at 1, where it stays.
    const std::vector<float> expected = {0.75f, 0.0f, eighth, 2 * eighth, 3 * eighth, 1.0f, 1.0f};
    for (size_t i = 0; i < expected.size(); ++i) EXPECT_NEAR(weights[i], expected[i], 1e-5f) << i;
    state->CheckoutExit();
    EXPECT_FLOAT_EQ(ik->GetIKSolver().GetIKPositionWeight(), 0.75f) << "the weight at entry";
}

TEST_F(AnimationWindowStatesTest, IKWeightInAWindowWithoutLengthUsesTheWholeWeight) {
    auto* ik = heroObject->AddComponent<platform::IKComponent>();
    ik->GetIKSolver().SetIKPositionWeight(0.5f);
    ClipdeckPlayData& data = Play({{0.0f, 0.0f}});
    IKWeightSetup s;
    s.IK.Key = Bind<IKCVK>("ik", platform::Ref<platform::IKComponent>(ik));
    s.SetToDefaultOnExit = false;
    auto* state = WindowState<AnimationWindowEventIKWeightState>(std::vector<IKWeightSetup>{s});
    state->CheckoutEnter(hero);
    data.GetEventWindow(swing)->NotifyEventStart();  // a window of no length opens and closes at once
    EXPECT_FLOAT_EQ(ik->GetIKSolver().GetIKPositionWeight(), 0.5f) << "weight(0): the default";
    // Zeroed by hand so that the 1 read after the next frame must come from the state. A window of
    // length 0 offers no fraction to divide by, and the expected result is the full weight.
    ik->GetIKSolver().SetIKPositionWeight(0.0f);
    Eighths(1);
    EXPECT_FLOAT_EQ(ik->GetIKSolver().GetIKPositionWeight(), 1.0f);
    state->CheckoutExit();
    EXPECT_FLOAT_EQ(ik->GetIKSolver().GetIKPositionWeight(), 1.0f) << "left as it is";
}

TEST_F(AnimationWindowStatesTest, TwoSetupsOfOneKeyActOnceEachPerWindow) {
    auto* count = Bind<intCVK>("count", 0);
    Play({{0.25f, 0.5f}});
    // Puts the play at 0.375, inside the window, before the state is entered.
    Eighths(3);
    AddToIntSetup s;
    s.Modified.Key = count;
    // Start and end add amounts of different size, so the total tells them apart. Two setups give
    // 2 * 1 = 2 at entry and 2 + 2 * 10 = 22 after the end; starting once per setup for the shared
    // key would give 4 at entry.
    s.StartAddedAmount = 1;
    s.EndAddedAmount = 10;
    auto* state = WindowState<AnimationWindowEventAddToIntState>(std::vector<AddToIntSetup>{s, s});
    state->CheckoutEnter(hero);
    EXPECT_EQ(count->Get(*board)->Value(), 2) << "the open window starts the key once";
    Eighths(2);
    EXPECT_EQ(count->Get(*board)->Value(), 22);
    state->CheckoutExit();
    // Runs the play through the whole window again, from 0 to 0.5. Handlers still attached after
    // the exit would push the count past 22.
    playData->PrimeState()->SetNormalizedTime(0.0f);
    Eighths(4);
    EXPECT_EQ(count->Get(*board)->Value(), 22) << "released at exit";
}

TEST_F(AnimationWindowStatesTest, SpawnMainSpawnsEachSetupOnceAtEachStart) {
    auto* poolKeeper = SceneObject::Create("Pools")->AddComponent<PMDefaultHandledGameObjectPool>();
    // The actor hands out this pointer from GOPool, and it is null until set here.
    hero->pool = poolKeeper;
    auto* prefab = SceneObject::Create("Minion");
    prefab->AddComponent<Minion>();
    prefab->AddComponent<GOPoolMember>();
    // Clears what earlier tests may have left in the static counter.
    Minion::begun = 0;
    prefab->SetActive(false);
    poolKeeper->TryAddPool(poolKeeper->GetTransform(), prefab, {}, 2);
    auto* point = SceneObject::Create("Point");
    point->GetTransform().SetPosition({1, 0, 0});
    Play({{0.25f, 0.5f}});
    SpawnMainSetup s;
    s.SpawnPoint.Key =
        Bind<TransformCVK>("point", platform::Ref<platform::Transform>(&point->GetTransform()));
    s.LocalSpawnOffset.Key = Bind<Vector3CVK>("offset", platform::Vector3(0, 2, 0));
    s.StartSpawn.Key = Bind<GameObjectCVK>("prefab", platform::Ref<SceneObject>(prefab));
    auto* state = WindowState<AnimationWindowEventSpawnMainState>(std::vector<SpawnMainSetup>{s, s});
    state->_spawnedMain.Key = Bind<IMainBehaviourCVK>("spawned", platform::InterfaceRef<IMainBehaviour>());
    state->CheckoutEnter(hero);
    Eighths(3);
    auto* main = state->_spawnedMain.Key->Get(*board)->Value().Get();
    ASSERT_NE(main, nullptr);
    // The point at 1, 0, 0 is not rotated, so the local offset 0, 2, 0 simply adds up to 1, 2, 0.
    EXPECT_EQ(dynamic_cast<Minion*>(main)->GetTransform()->Position(), platform::Vector3(1, 2, 0));
    EXPECT_TRUE(main->IsRunning());
    EXPECT_EQ(Minion::begun, 2) << "one registration for the key, both setups spawn";
}

TEST_F(AnimationWindowStatesTest, EventSignalsSkipAWindowOpenAtEntry) {
    auto* start = platform::DataAsset::Create<EventSignalContainer>("Start");
    auto signal = std::make_shared<EventSignal>();
    start->SetEventSignal(signal);
    int raised = 0;
    start->Register(EventAction::FromLambda(start, "count", [&] { ++raised; }));
    Play({{0.25f, 0.5f}});
    // The window is already open at 0.375. Unlike the bool and int states, this one does not make
    // up for the missed start, so nothing is raised at entry.
    Eighths(3);
    EventSignalSetup s;
    s.StartEvent = start;
    auto* state = WindowState<AnimationWindowEventEventSignalState>(std::vector<EventSignalSetup>{s});
    state->CheckoutEnter(hero);
    EXPECT_EQ(raised, 0);
    // Plays again from 0, so the window's start at 0.25 is crossed while the state is entered and
    // raises the signal once.
    playData->PlayOnClipdeck(*deck);
    playData->PrimeState()->SetNormalizedTime(0.0f);
    Eighths(3);
    EXPECT_EQ(raised, 1);
}

TEST_F(AnimationWindowStatesTest, StateActivationEntersItsChildForTheWindow) {
    auto* child = SceneObject::Create("Child")->AddComponent<CountingState>();
    Play({{0.25f, 0.5f}});
    StateActivationSetup s;
    s.MonoStateComponent = child;
    auto* state = WindowState<AnimationWindowEventStateActivationState>(std::vector<StateActivationSetup>{s});
    state->CheckoutEnter(hero);
    // Two frames reach 0.25, where the child is entered, and two more reach 0.5, where it is left.
    Eighths(2);
    EXPECT_TRUE(child->IsRunning());
    Eighths(2);
    EXPECT_FALSE(child->IsRunning());
    Eighths(1);
    playData->PrimeState()->SetNormalizedTime(0.0f);
    // After the rewind this stops at 0.375 with the child running for the second time, so the
    // second exit counted below has to come from leaving the parent state.
    Eighths(3);
    state->CheckoutExit();
    EXPECT_EQ(child->entered, 2);
    EXPECT_EQ(child->exited, 2) << "the exit leaves a running child";
}

TEST_F(AnimationWindowStatesTest, ParticleWindowsPlayTheSystemTheirIndexNames) {
    ClipdeckPlayData::EventSetup second = Window(swing, 0.25f, 0.5f);
    second.EventWindow.SetAssignedIndex(1);
    // Two systems are added below, so index 2 names neither of them. Such a window must pass
    // without effect, while index 1 plays the second system.
    ClipdeckPlayData::EventSetup outside = Window(swing, 0.25f, 0.5f);
    outside.EventWindow.SetAssignedIndex(2);
    Play({}, {second, outside});
    auto* state = SceneObject::Create("Particles")->AddComponent<ParticleAnimationWindowState>();
    for (const char* name : {"A", "B"}) {
        auto* object = SceneObject::Create(name);
        // Inactive while the component is added, so that play on awake is switched off before the
        // system can wake and start by itself.
        object->SetActive(false);
        auto* particles = object->AddComponent<platform::ParticleSystem>();
        particles->SetPlayOnAwake(false);
        object->SetActive(true);
        state->_particles.push_back(particles);
    }
    state->_playData.Key = playKey;
    state->_attackKey = swing;
    // Both windows share one key, so the state has to go by the assigned index to tell them apart.
    ASSERT_EQ(playData->FindEventWindows(swing)->size(), 2u);
    EXPECT_EQ(playData->FindEventWindows(swing)->at(0)->AssignedIndex(), 1);
    state->CheckoutEnter(hero);
    Eighths(2);
    EXPECT_FALSE(state->_particles[0]->IsPlaying());
    EXPECT_TRUE(state->_particles[1]->IsPlaying());
    Eighths(2);
    EXPECT_FALSE(state->_particles[1]->IsPlaying());
}

TEST_F(AnimationWindowStatesTest, AddForcePushesByMagnitudeAndUpwardsAndSaysSo) {
    auto* body = heroObject->AddComponent<platform::Rigidbody>();
    body->SetUseGravity(false);
    Play({{0.25f, 0.5f}});
    AddForceSetup s;
    s.Rigidbody.Key = Bind<RigidbodyCVK>("body", platform::Ref<platform::Rigidbody>(body));
    s.ForceDirection.Key = Bind<Vector3CVK>("direction", platform::Vector3(2, 0, 0));
    // Changes the velocity directly, whatever the body's mass, so the result can be compared
    // exactly.
    s.Mode = platform::ForceMode::VelocityChange;
    s.ForceMagnitude = 1.0f;
    // Equal ends make the random part a fixed 0.5.
    s.AdditiveForceMagnitudeRange = {0.5f, 0.5f};
    s.UpwardsForceMagnitude = 3.0f;
    auto* state = WindowState<AnimationWindowEventAddForceState>(std::vector<AddForceSetup>{s});
    state->CheckoutEnter(hero);
    Eighths(2);
    EXPECT_EQ(log.Messages(), std::vector<std::string>{"Applying Force! Hero"});
    // The push shows in the velocity once a physics step has run. The direction keeps its length
    // of 2: 2 * (1 + 0.5) = 3 along x, and the upwards magnitude adds 3 along y.
    Frames(1, 0.02f);
    EXPECT_EQ(body->Velocity(), platform::Vector3(3, 3, 0));
}

}  // namespace
}  // namespace varnel
