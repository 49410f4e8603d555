/*
 * Runs ability states and used-main states on actual mains and checks which steps and events
 * follow, and in what order. For abilities, Begin names the user, marks the beginning and starts
 * the main; the probe's routine and the listeners on the general data set then write to one shared
 * journal, so their relative order can be compared. Waits and delays move on through Step, where
 * 60 frames make one second. The second fixture gives a child main a record naming its user, and
 * its tests enter and leave the states by hand.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "framework/blackboards/ConfigurableBlackboard.h"
#include "framework/character/IRodiAnimPivotOffsetDataSet.h"
#include "framework/character/RodiBaseRoutineAbilityState.h"
#include "framework/character/RodiUsedMainStates.h"
#include "framework/character/tests/CharacterWorld.h"
#include "framework/foundation/devtools/VDebug.h"
#include "framework/mains/RodiMain.h"
#include "framework/mains/datasets/MBDataSetManifest.h"
#include "platform/io/Resources.h"

namespace varnel {
namespace {

using testing::CharacterWorld;
using testing::Journal;
using testing::Key;

// A user's pivots that only count the calls.
class PivotProbe : public MBDataSet<PivotProbe>, public IRodiAnimPivotOffsetDataSet {
  public:
    // Both lookups answer that there is no offset and leave the output argument as it was.
    bool TryGetAnimPlayOffset(const ClipdeckPlayData*, const TransformCVK*, PivotOffsetData&) override {
        return false;
    }
    bool TryGetAnimPlayOffsetDictionary(const ClipdeckPlayData*, const PivotOffsetTable*&) override {
        return false;
    }
    void HandleAnimPlayPivotOffsets(const ClipdeckPlayData*) override { ++moved; }
    // The tests expect one call after a finish or a cancel, and none after a stop from outside.
    void SetPreviousPivotOffsets() override { ++restored; }
    int moved = 0;
    int restored = 0;
};

// An ability that waits `wait` seconds (none below 0) and notes its steps.
class ProbeAbility : public platform::Cloneable<ProbeAbility, RodiBaseRoutineAbilityState> {
  public:
    float wait = -1.0f;
    Journal* journal = nullptr;

  protected:
    void OnFinishOrCancelAbility() override {
        // The base runs first, so "hook" is noted after the base's own work is over.
        RodiBaseRoutineAbilityState::OnFinishOrCancelAbility();
        journal->push_back("hook");
    }
    void BeforeStartAbilityRoutine() override { journal->push_back("before"); }
    platform::Routine AbilityDefinitionRoutine() override {
        journal->push_back("run");
        // With a negative wait the routine never suspends, so "done" is written before Begin
        // returns. A wait of 0 still goes through the co_await.
        if (wait >= 0.0f) co_await platform::Seconds(wait);
        journal->push_back("done");
    }
};

// The ability's own main; its pools stay out of the test.
class AbilityMain : public platform::Cloneable<AbilityMain, RodiMain> {
  public:
    IScriptableObjectPool* SOPool() override { return nullptr; }
    IGameObjectPoolKeeper* GOPool() override { return nullptr; }
};

// The user (the world's main, with movement data and pivots) and an ability main "Slash" running
// the probe; every ability event goes to the journal.
class RoutineAbilityTest : public CharacterWorld {
  protected:
    RoutineAbilityTest() {
        platform::Resources::Register(DebugSettings::kResourcePath,
                                      platform::DataAsset::Create<DebugSettings>());
        MBDataSetManifest::InstallData(*main, movement);
        MBDataSetManifest::InstallData(*main, pivots);
        // The probe is installed under its own type above; this also makes it reachable through
        // the interface, so a lookup by either finds the same counters.
        MBDataSetManifest::BindData<PivotProbe, IRodiAnimPivotOffsetDataSet>(*main, pivots);
        platform::SceneObject* object = platform::SceneObject::Create("Slash");
        ability = object->AddComponent<AbilityMain>();
        ability->_blackboard = object->AddComponent<ConfigurableBlackboard>();
        state = object->AddComponent<ProbeAbility>();
        state->journal = &journal;
        // The blackboard and the running state are both in place before InitializeIfNot.
        ability->_running = state;
        ability->InitializeIfNot();
        MBDataSetManifest::InstallData(*ability, general);
        general.onAbilityFinished().Add(&owner, 1,
                                        [this](IMainBehaviour*) { journal.push_back("finished"); });
        general.onAbilityCancelled().Add(&owner, 2,
                                         [this](IMainBehaviour*) { journal.push_back("cancelled"); });
        general.onAbilityCancelledOrFinished().Add(&owner, 3, [this](IMainBehaviour* m) {
            // The suffix makes the journal comparison fail if the event names a main other than
            // the ability's.
            journal.push_back(std::string("either") + (m == ability ? "" : " elsewhere"));
        });
    }
    // The user and the beginning must be set before the main starts, because an ability without a
    // wait runs to its finish inside BeginIfNot.
    void Begin() {
        general.SetAbilityUser(main);
        general.CheckoutAbilityBeginning();
        ability->BeginIfNot();
    }

    RodiMovementDataSet& movement = Keep<RodiMovementDataSet>();
    PivotProbe& pivots = Keep<PivotProbe>();
    RodiGeneralAbilityDataSet& general = Keep<RodiGeneralAbilityDataSet>();
    AbilityMain* ability = nullptr;
    ProbeAbility* state = nullptr;
};

// A finish is announced first and the hook runs last. Neither further frames nor the later stop
// may add to the six entries.
TEST_F(RoutineAbilityTest, AnAbilityWithoutAWaitFinishesOnceWithTheUsersPivotsRestored) {
    Begin();
    EXPECT_EQ(journal, (Journal{"before", "run", "done", "finished", "either", "hook"}));
    EXPECT_TRUE(general.IsAbilityFinished());
    EXPECT_EQ(pivots.restored, 1);
    EXPECT_EQ(state->CurrentAbilityUser(), main);
    EXPECT_TRUE(ability->IsRunning()) << "without auto stop the main keeps running";
    Step(3);
    EXPECT_EQ(journal.size(), 6u);
    ability->StopIfNot();
    EXPECT_EQ(journal.size(), 6u) << "the hook ran already for this run";
}

// The delay itself is left at its default. After the finish, 54 frames give 0.9 s and the main
// still runs; 8 more give about 1.03 s and it has stopped. The 120 frames between them count for
// nothing at time scale 0.
TEST_F(RoutineAbilityTest, AutoStopWaitsItsDelayInScaledTimeAfterTheFinish) {
    state->_autoStop = true;
    state->wait = 0.0f;
    Begin();
    // Two frames let the zero-second wait end, so that the delay starts from a finish that has
    // already happened.
    Step(2);
    ASSERT_TRUE(general.IsAbilityFinished());
    Step(54);  // 0.9 s
    EXPECT_TRUE(ability->IsRunning());
    world->SetTimeScale(0.0f);
    Step(120);
    EXPECT_TRUE(ability->IsRunning()) << "a frozen clock does not run the delay down";
    world->SetTimeScale(1.0f);
    Step(8);
    EXPECT_FALSE(ability->IsRunning());
    // The hook ran with the finish, so the automatic stop must not run it again.
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "hook"), 1);
}

TEST_F(RoutineAbilityTest, ACancelRequestStopsTheRunAndTheMainAndReportsTheCancel) {
    state->wait = 2.0f;
    Begin();
    Step(10);
    // Drops "before" and "run", leaving just what the cancel causes.
    journal.clear();
    general.RequestCancelAbility();
    // No Step lies between the request and this check, so the whole cancel has to happen within
    // the call. Here the hook comes before the events, the reverse of a finish.
    EXPECT_EQ(journal, (Journal{"hook", "cancelled", "either"}));
    EXPECT_FALSE(ability->IsRunning());
    EXPECT_FALSE(general.IsAbilityFinished());
    EXPECT_EQ(pivots.restored, 1);
    EXPECT_EQ(log.Messages(), (std::vector<std::string>{"OnRequestCancelAbility-" + ability->Name()}));
    // 180 frames are 3 s, well past the 2 s wait, so a routine that was still alive would have
    // added "done".
    Step(180);
    EXPECT_EQ(journal.size(), 3u) << "the ability's routine never resumes";
}

// A plain stop is neither a finish nor a cancel: the hook runs, but no ability event is raised and
// the user's pivots are not restored.
TEST_F(RoutineAbilityTest, AStopFromOutsideRunsTheHookOnceAndTellsTheUserNothing) {
    state->wait = 2.0f;
    Begin();
    Step(10);
    journal.clear();
    ability->StopIfNot();
    EXPECT_EQ(journal, (Journal{"hook"}));
    Step(180);
    EXPECT_EQ(journal, (Journal{"hook"}));
    EXPECT_EQ(pivots.restored, 0);
}

// The second run must yield the same six entries as a first one, so the finished mark and the
// hook's once-per-run guard have to start afresh.
TEST_F(RoutineAbilityTest, AReusedMainStartsEachRunFreshAndASecondFinishIsReportedAndRaisedAgain) {
    Begin();
    ability->StopIfNot();
    journal.clear();
    Begin();
    EXPECT_EQ(journal, (Journal{"before", "run", "done", "finished", "either", "hook"}));
    general.CheckoutAbilityFinished();
    EXPECT_EQ(log.Errors(),
              (std::vector<std::string>{"This ability already called as finished. There is logical error!"}));
    // The repeated finish logs an error yet still raises "finished" and "either", which makes 6 +
    // 2 = 8; the hook is not run again.
    EXPECT_EQ(journal.size(), 8u);
}

// A child main run for the world's main through its used-main record.
class UsedMainStatesTest : public CharacterWorld {
  protected:
    UsedMainStatesTest() {
        platform::SceneObject* object = platform::SceneObject::Create("Stun");
        child = object->AddComponent<AbilityMain>();
        child->_blackboard = object->AddComponent<ConfigurableBlackboard>();
        child->InitializeIfNot();
        MBDataSetRegistry<KespMainUsedMainDataSet>::AddData(*child, used);
        // The user is recorded before the child begins, and the states under test reach the
        // world's main through this record.
        used.SetUser(main);
        child->BeginIfNot();
    }

    KespMainUsedMainDataSet& used = Keep<KespMainUsedMainDataSet>();
    AbilityMain* child = nullptr;
};

// No note is kept of tags the user already had, so "Stunned" is removed although it was there
// before the state entered.
TEST_F(UsedMainStatesTest, TagsPutOnTheUserGoAtTheEndEvenOnesItHadBefore) {
    main->AddTag("Stunned");
    auto* tags = State<RodiApplyTagsToUserMainWhileRunning>();
    tags->_appliedTags = {Key("Stunned"), Key("Slow")};
    tags->CheckoutEnter(child);
    EXPECT_TRUE(main->Tags().contains("Slow"));
    // The reported end takes the tags off while the state is still entered; the exit that follows
    // has nothing to complain about.
    used.CheckoutMainFinished("Done");
    EXPECT_FALSE(main->Tags().contains("Stunned"));
    EXPECT_FALSE(main->Tags().contains("Slow"));
    tags->CheckoutExit();
    EXPECT_TRUE(log.Errors().empty());

    // The end reported in the first round does not carry over, so this second exit counts as one
    // without an end.
    tags->CheckoutEnter(child);
    tags->CheckoutExit();
    EXPECT_EQ(log.Errors(), (std::vector<std::string>{
                                "Something may go wrong with this, exited without cancel or finish event"}));
    EXPECT_TRUE(main->Tags().contains("Slow")) << "an exit without an end leaves the tags";
}

TEST_F(UsedMainStatesTest, AutoStopFollowsTheEndAfterItsDelayAndLeavingStopsTheMainAnyway) {
    auto* stopper = State<RodiAutoStopAfterFinish>();
    stopper->_autoStopDelay = 0.5f;
    stopper->CheckoutEnter(child);
    // A cancel counts as an end just as a finish does. With the delay of 0.5 s, 24 frames (0.4 s)
    // are too few, and 8 more bring it to about 0.53 s.
    used.CheckoutMainCancelled("Hit");
    Step(24);
    EXPECT_TRUE(child->IsRunning());
    Step(8);
    EXPECT_FALSE(child->IsRunning());

    stopper->CheckoutExit();
    // The child is started again and no end is reported this time, so the stop can only come from
    // leaving the state.
    child->BeginIfNot();
    stopper->CheckoutEnter(child);
    stopper->CheckoutExit();
    EXPECT_FALSE(child->IsRunning()) << "leaving stops the main even without an end";
}

}  // namespace
}  // namespace varnel
