/*
 * Drives a custom main through preparation, initialisation, begin, stop and destruction and checks
 * which hooks and events occur, in which order and with which flags. JournalMain writes its hooks
 * to a journal, and Follow adds the main's events to the same journal, so one comparison covers
 * both. The journal is shared and not owned by the main alone, which lets a test read it after the
 * main is destroyed. The remaining tests cover stop actions, pooling, tags, the blackboard, the
 * movement transform and data sets on a template.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/blackboards/ConfigurableBlackboard.h"
#include "framework/foundation/pools/GOPoolMember.h"
#include "framework/foundation/pools/GameObjectPool.h"
#include "framework/foundation/pools/PMDefaultHandledGameObjectPool.h"
#include "framework/mains/CustomMainBehaviour.h"
#include "framework/mains/datasets/MBDataSet.h"
#include "framework/mains/datasets/MBDataSetManifest.h"
#include "framework/mains/datasets/UniqueMainListDataSet.h"
#include "framework/states/library/EmptyState.h"
#include "platform/core/Errors.h"
#include "platform/objects/Objects.h"
#include "platform/objects/SceneObject.h"
#include "platform/objects/Template.h"
#include "platform/testing/WorldFixture.h"

namespace varnel {
namespace {

using platform::SceneObject;
using Journal = std::vector<std::string>;

// A custom main that writes every hook, with the flags it sees, to a journal.
class JournalMain : public platform::Cloneable<JournalMain, CustomMainBehaviour>,
                    public IGameObjectPoolReturnedListener {
  public:
    // Counts returns so that the pool test can tell one return per stop from a repeated one.
    void OnReturnedToGameObjectPool() override { ++returns; }
    void SetStopActions(StopActions actions) { _stopActions = actions; }
    void SetPoolMember(GOPoolMember* member) { _poolMember = member; }
    void SetUseCustomMovementTransform(bool use) { _useCustomMovementTransform = use; }

    // Outlives the main, so a destroyed main's last lines can be read.
    std::shared_ptr<Journal> journal = std::make_shared<Journal>();
    int returns = 0;

  protected:
    void OnAwake() override { Write("awake"); }
    // The tag made here becomes visible to ContainsTag only once the main is initialised.
    std::unordered_set<std::string> OnCreateTagSet() override {
        Write("tags");
        return {"made"};
    }
    void OnInitialize() override { Write("initialize"); }
    void OnBegin() override {
        Write("begin");
        // Shows whether the object was switched on before this hook ran, which the main's own
        // flags do not tell.
        if (GetSceneObject()->ActiveSelf()) Write("active at begin");
    }
    void OnStop() override { Write("stop"); }
    void OnBeingDestroyed() override { Write("being destroyed"); }
    void OnDestroyWhileRunning() override {
        Write("destroyed running");
        // Passes on to the base class, so its handling of a running main still takes place in the
        // test.
        CustomMainBehaviour::OnDestroyWhileRunning();
    }
    void OnDestroyWhileNotRunning() override { Write("destroyed stopped"); }

  private:
    // The suffixes show when the flags change: "initialize" has none, so the main counts as
    // initialised only after that hook; "begin I R" is already running, and "stop I" no longer is.
    void Write(const std::string& hook) {
        journal->push_back(hook + (IsInitialized() ? " I" : "") + (IsRunning() ? " R" : ""));
    }
};

class Stamina : public MBDataSet<Stamina> {};

class StaminaManifest : public platform::Cloneable<StaminaManifest, MBDataSetManifest> {
  public:
    // Installs the manifest's own member, so the data set the main hands out is this object and
    // not a copy.
    void OnInstallManifestData(IMainBehaviour& main) override { InstallData(main, stamina); }
    Stamina stamina;
};

class CustomMainTest : public platform::testing::WorldFixture {
  protected:
    // The main wakes while the component is added, so "awake" is in the journal before the events
    // are followed.
    JournalMain& Make(const std::string& name = "Main") {
        main = SceneObject::Create(name)->AddComponent<JournalMain>();
        Follow(*main);
        return *main;
    }
    // Writes the main's events beside its hooks.
    void Follow(JournalMain& followed) {
        // Holds the journal by shared pointer and not the main, so events raised during
        // destruction still have somewhere to write. Event lines carry no flag suffix.
        auto note = [journal = followed.journal](const char* what) {
            return [journal, what](IMainBehaviour&) { journal->push_back(what); };
        };
        followed.onAllowAdditionalDataOnInitialize().Add(this, "more", note("more data"));
        followed.onMainDataReady().Add(this, "ready", note("data ready"));
        followed.onMainBegin().Add(this, "begun", note("onMainBegin"));
        followed.onMainStop().Add(this, "stopped", note("onMainStop"));
        followed.onDestroyMain().Add(this, "destroy", note("onDestroyMain"));
        followed.requestRemoveData().Add(this, "data", note("requestRemoveData"));
        followed.requestRemoveEvents().Add(this, "events", note("requestRemoveEvents"));
    }
    static UniqueMainListDataSet& Existing() { return MainBehaviour::GetOrCreateMainGroupList("Existing"); }

    JournalMain* main = nullptr;
};

TEST_F(CustomMainTest, TheLifecycleRunsItsHooksAndEventsInOrderAndEachStepOnce) {
    JournalMain& custom = Make();
    custom.InitializeIfNot();
    custom.InitializeIfNot();
    custom.BeginIfNot();
    custom.BeginIfNot();
    custom.StopIfNot();
    custom.StopIfNot();
    custom.BeginIfNot();
    // The repeated calls add no lines. The last begin runs its hooks again after a stop, but tags,
    // data and initialisation stay at one run.
    EXPECT_EQ(*custom.journal, (Journal{"awake", "tags", "more data", "data ready", "initialize", "begin I R",
                                        "active at begin I R", "onMainBegin", "stop I", "onMainStop",
                                        "begin I R", "active at begin I R", "onMainBegin"}));
    EXPECT_TRUE(custom.ContainsTag("made"));
}

TEST_F(CustomMainTest, AMainJoinsExistingWhenCreatedAndLeavesItWhenDestroyed) {
    // The list is reached through a static function, so the test compares with the count it finds
    // and does not assume an empty list.
    const int before = Existing().Count();
    JournalMain& custom = Make("Enemy");
    EXPECT_TRUE(Existing().Contains(custom));
    // The object is renamed on joining, with the count including itself: with none before, "Enemy"
    // becomes "Enemy1".
    EXPECT_EQ(custom.GetSceneObject()->Name(), "Enemy" + std::to_string(before + 1));
    platform::DestroyImmediate(custom.GetSceneObject());
    EXPECT_EQ(Existing().Count(), before);
}

TEST_F(CustomMainTest, DestroyingARunningMainNeitherStopsItNorRunsItsStopAction) {
    JournalMain& custom = Make();
    custom.SetStopActions(CustomMainBehaviour::StopActions::SetActiveFalse);
    custom.InitializeIfNot();
    custom.BeginIfNot();
    // Takes its own share of the journal, because the reference to the main is dead after the
    // destruction.
    std::shared_ptr<Journal> journal = custom.journal;
    journal->clear();
    platform::DestroyImmediate(custom.GetSceneObject());
    // No "stop" and no "onMainStop" appear. Data is asked to go before events, and both come after
    // onDestroyMain.
    EXPECT_EQ(*journal, (Journal{"being destroyed I R", "destroyed running I R", "onDestroyMain",
                                 "requestRemoveData", "requestRemoveEvents"}));
}

TEST_F(CustomMainTest, DestroyingAStoppedMainRunsItsNotRunningHook) {
    JournalMain& custom = Make();
    std::shared_ptr<Journal> journal = custom.journal;
    // Drops the "awake" line from creation. The main was never initialised, so the expected hooks
    // carry no flags.
    journal->clear();
    platform::DestroyImmediate(custom.GetSceneObject());
    EXPECT_EQ(*journal, (Journal{"being destroyed", "destroyed stopped", "onDestroyMain", "requestRemoveData",
                                 "requestRemoveEvents"}));
}

TEST_F(CustomMainTest, SetActiveFalseSwitchesTheObjectOffAtStopAndBackOnBeforeTheNextBegin) {
    JournalMain& custom = Make();
    custom.SetStopActions(CustomMainBehaviour::StopActions::SetActiveFalse);
    custom.InitializeIfNot();
    custom.BeginIfNot();
    custom.StopIfNot();
    EXPECT_FALSE(custom.GetSceneObject()->ActiveSelf());
    custom.journal->clear();
    custom.BeginIfNot();
    EXPECT_TRUE(custom.GetSceneObject()->ActiveSelf());
    // "active at begin" proves that the object is switched on before OnBegin and not after it.
    EXPECT_EQ(*custom.journal, (Journal{"begin I R", "active at begin I R", "onMainBegin"}));
}

TEST_F(CustomMainTest, AnInactiveObjectStaysOffAtBeginWithoutSetActiveFalse) {
    JournalMain& custom = Make();
    custom.InitializeIfNot();
    custom.GetSceneObject()->SetActive(false);
    // Begin still runs on the inactive object; only a main whose stop action is SetActiveFalse
    // switches its object on again.
    custom.BeginIfNot();
    EXPECT_FALSE(custom.GetSceneObject()->ActiveSelf());
    custom.StopIfNot();
    EXPECT_FALSE(custom.GetSceneObject()->ActiveSelf());
}

TEST_F(CustomMainTest, EveryStopWithReturnPoolGivesTheCopyBackToItsPoolOnce) {
    auto* keeper = SceneObject::Create("Keeper")->AddComponent<PMDefaultHandledGameObjectPool>();
    // The pool gets its factory before the first Retrieve.
    keeper->DefaultFactory = std::make_shared<DefaultGameObjectPoolFactory>();
    platform::Template* made = platform::Template::Create("Walker");
    auto* templateMain = made->Root()->AddComponent<JournalMain>();
    templateMain->SetStopActions(CustomMainBehaviour::StopActions::ReturnPool);
    templateMain->SetPoolMember(made->Root()->AddComponent<GOPoolMember>());

    auto* copy = keeper->Retrieve(made->Root())->GetComponent<JournalMain>();
    // The member sits on the template's root, so the copy must refer to its own; with the
    // template's, a stop would not return the copy.
    ASSERT_NE(copy->PoolMember(), templateMain->PoolMember()) << "the copy returns itself";
    EXPECT_TRUE(copy->IsInitialized()) << "the pool registered the copy";
    for (int round = 1; round <= 2; ++round) {
        if (round == 2) {
            // The second round must get the same copy back, which shows that the first stop really
            // returned it.
            ASSERT_EQ(keeper->Retrieve(made->Root())->GetComponent<JournalMain>(), copy);
        }
        copy->BeginIfNot();
        copy->StopIfNot();
        // The main is already stopped, so this must not return the copy again; the count has to
        // equal the round number.
        copy->StopIfNot();
        EXPECT_EQ(copy->returns, round);
        EXPECT_FALSE(copy->PoolMember()->PoolMembership().IsActive());
    }
}

TEST_F(CustomMainTest, ReturnPoolWithoutAPoolMemberFailsAfterTheStop) {
    JournalMain& custom = Make();
    custom.SetStopActions(CustomMainBehaviour::StopActions::ReturnPool);
    custom.InitializeIfNot();
    custom.BeginIfNot();
    // The stop action runs last, so the error leaves the main properly stopped: the running flag
    // is cleared and onMainStop has been raised.
    EXPECT_THROW(custom.StopIfNot(), platform::NullReferenceError);
    EXPECT_FALSE(custom.IsRunning());
    EXPECT_EQ(custom.journal->back(), "onMainStop");
}

TEST_F(CustomMainTest, TagsAndTheBlackboardAreUsageErrorsUntilTheyExist) {
    JournalMain& custom = Make();
    EXPECT_THROW(custom.AddTag("early"), platform::UsageError);
    EXPECT_FALSE(custom.ContainsTag("made"));
    EXPECT_THROW(custom.VariableBlackboard(), platform::NullReferenceError);
    // Preparing the data is enough for AddTag to work, but ContainsTag answers false until
    // initialisation, even for a tag that was added.
    custom.PrepareDataIfNot();
    custom.AddTag("late");
    EXPECT_FALSE(custom.ContainsTag("late")) << "not initialised yet";
    custom.InitializeIfNot();
    EXPECT_TRUE(custom.ContainsTag("late"));
    EXPECT_TRUE(custom.OwnsBlackboard()) << "also without a blackboard";
}

TEST_F(CustomMainTest, AStateEnteredWithTheMainSeesItsBlackboardOrNone) {
    JournalMain& custom = Make();
    auto* state = SceneObject::Create("State")->AddComponent<EmptyState>();
    state->CheckoutEnter(&custom);
    // Unlike the main's own accessor, which throws without a blackboard, the state reports null.
    EXPECT_EQ(state->VariableBlackboard(), nullptr);
    state->CheckoutExit();
    auto* board = SceneObject::Create("Board")->AddComponent<ConfigurableBlackboard>();
    custom._blackboard = board;
    // The second entry with the same main finds the board, so the null from the first entry is not
    // kept.
    state->CheckoutEnter(&custom);
    EXPECT_EQ(state->VariableBlackboard(), static_cast<IVariableBlackboard*>(board));
}

TEST_F(CustomMainTest, TheMovementTransformIsTheCustomOneOnlyWhileItIsInUse) {
    JournalMain& custom = Make();
    platform::Transform* other = &SceneObject::Create("Handle")->GetTransform();
    // The custom transform is stored while unused; setting the flag below makes it take effect
    // without setting it again.
    custom.SetMovementTransform(other);
    EXPECT_EQ(custom.MovementTransform(), custom.GetTransform());
    custom.SetUseCustomMovementTransform(true);
    EXPECT_EQ(custom.MovementTransform(), other);
}

TEST_F(CustomMainTest, ATemplatePreparesItsDataOnceEvenWhenAskedAgainWhilePreparing) {
    platform::Template* made = platform::Template::Create("Runner");
    made->Root()->AddComponent<StaminaManifest>();
    auto* templateMain = made->Root()->AddComponent<JournalMain>();
    templateMain->_useDataSets = true;
    Follow(*templateMain);
    Stamina* during = nullptr;
    // Asks for the data set from inside the preparation. A nested request that started over would
    // repeat the journal lines or never end.
    templateMain->onAllowAdditionalDataOnInitialize().Add(
        this, "again", [&](IMainBehaviour& asked) { during = &asked.GetDataSet<Stamina>(); });

    Stamina& stamina = templateMain->GetDataSet<Stamina>();
    // A repeated request adds no lines, so the preparation is not run a second time.
    templateMain->GetDataSet<Stamina>();
    EXPECT_EQ(&stamina, &made->Root()->GetComponent<StaminaManifest>()->stamina);
    EXPECT_EQ(during, &stamina);
    EXPECT_EQ(*templateMain->journal, (Journal{"tags", "more data"})) << "no data-ready event for a template";
    // The flag stays false on a template even after its data has been handed out, so it cannot be
    // used to tell whether a template is prepared.
    EXPECT_FALSE(templateMain->IsDataPrepared());
}

}  // namespace
}  // namespace varnel
