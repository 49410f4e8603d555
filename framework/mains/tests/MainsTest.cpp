/*
 * Exercises mains and actors, their data sets, actor pointers, configured update slots and
 * application behaviours in a simulated world. The fixture supplies one blackboard for the actors
 * it makes; a test then installs data sets, steps the world or destroys scene objects and compares
 * what was recorded. Counters show how often a hook ran, while journals and call lists also show
 * in which order. Data sets are locals of the tests, so their mains are destroyed inside the test,
 * while the data sets still exist.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "framework/blackboards/ConfigurableBlackboard.h"
#include "framework/blackboards/GlobalBlackboardKeeper.h"
#include "framework/mains/ConfiguredUpdateHandler.h"
#include "framework/mains/actors/Actor.h"
#include "framework/mains/actors/ActorPointer.h"
#include "framework/mains/application/VizizozApplicationBehaviour.h"
#include "framework/mains/datasets/KespMainUsedMainDataSet.h"
#include "framework/mains/datasets/MBDataSet.h"
#include "framework/mains/datasets/MBDataSetManifest.h"
#include "framework/mains/tests/OwnerRelation.h"
#include "platform/core/Errors.h"
#include "platform/objects/DataAsset.h"
#include "platform/objects/Objects.h"
#include "platform/objects/Template.h"
#include "platform/testing/LogCapture.h"
#include "platform/testing/WorldFixture.h"

namespace varnel {
namespace {

// The smallest concrete actor: Begin and Stop enter and leave through the checkout steps.
class TestActor : public platform::Cloneable<TestActor, Actor> {
  public:
    void Begin() override {
        Actor::Begin();
        CheckoutBegin();
    }
    // Counts before handing on to the base, so a call is seen even when the actor was not running.
    void Stop() override {
        ++stops;
        Actor::Stop();
        CheckoutStop();
    }
    // Samples the flag while the hook runs. The expected samples are false, so the actor counts as
    // initialised only after this hook has returned.
    void InitializeAction() override { initializedWhileFlagged.push_back(IsInitialized()); }
    IScriptableObjectPool* SOPool() override { return nullptr; }
    IGameObjectPoolKeeper* GOPool() override { return nullptr; }
    std::vector<bool> initializedWhileFlagged;
    int stops = 0;
};

using testing::OwnerRelation;

// Counts how often each hook ran, so a test can tell a missed call from a repeated one.
class Health : public MBDataSet<Health> {
  public:
    // Calls back into InitializeData from within the hook. If that call were not ignored, the hook
    // would enter itself again and the count would pass 1.
    void OnInitializeData(IMainBehaviour* main) override {
        ++initialized;
        InitializeData(main);  // re-entrant: ignored
    }
    void OnRemoveData(IMainBehaviour*) override { ++removed; }
    int initialized = 0;
    int removed = 0;
};

// Derives from the base without naming itself as the argument, the form that the virtual install
// operations refuse with a log line.
class Plain : public MBDataSet<> {};

class MainsTest : public platform::testing::WorldFixture {
  protected:
    // Gives the actor its blackboard before the test calls anything on it. Actors made here share
    // the one board, so a change to the board reaches all of them.
    TestActor* MakeActor(const std::string& name) {
        auto* object = platform::SceneObject::Create(name);
        auto* actor = object->AddComponent<TestActor>();
        actor->SetVariableBlackboard(&board);
        return actor;
    }
    // Static, so it needs no finished fixture: the initialiser of board below calls it while the
    // fixture is still being constructed.
    static ConfigurableBlackboard& NewBoard(const std::string& name) {
        return *platform::SceneObject::Create(name)->AddComponent<ConfigurableBlackboard>();
    }
    ConfigurableBlackboard& board = NewBoard("Board");
};

// One data set is added to two mains. Both find it, but it is initialised once and Main() stays
// with the first. Removal is counted for each main: removed is 1 after the first is destroyed and
// 2 after the second.
TEST_F(MainsTest, DirectDataSetIsFoundUntilItsMainIsDestroyed) {
    TestActor* actor = MakeActor("A");
    TestActor* other = MakeActor("B");
    Health health;
    MBDataSetRegistry<Health>::AddData(*actor, health);
    MBDataSetRegistry<Health>::AddData(*other, health);  // keeps its first owner
    EXPECT_EQ(&actor->GetDataSet<Health>(), &health);
    EXPECT_EQ(health.Main(), actor);
    EXPECT_EQ(health.initialized, 1);
    ASSERT_EQ(actor->DataSetInfos().size(), 1u);
    EXPECT_TRUE(actor->DataSetInfos()[0].IsDirect);

    platform::DestroyImmediate(actor->GetSceneObject());
    EXPECT_EQ(health.removed, 1);
    EXPECT_EQ(&other->GetDataSet<Health>(), &health);
    // For a type that was never added, the Try form answers null and the plain form throws.
    EXPECT_EQ(other->TryGetDataSet<Plain>(), nullptr);
    EXPECT_THROW(other->GetDataSet<Plain>(), platform::KeyNotFoundError);
    platform::DestroyImmediate(other->GetSceneObject());
    EXPECT_EQ(health.removed, 2);
}

// Keyed and indexed sets share one info list in install order. A key is listed as given and an
// index as its text, which gives Power, Health, 0, 1, 2.
TEST_F(MainsTest, KeyedAndIndexedDataSetsListTheirInfosAndLeaveTogether) {
    TestActor* actor = MakeActor("A");
    Health power, life, first, second, third;
    power.DictionaryInstallToMain(*actor, "Power");
    life.DictionaryInstallToMain(*actor, "Health");
    // The refused duplicate must leave nothing behind: life still has a single info below and is
    // removed exactly once.
    EXPECT_THROW(life.DictionaryInstallToMain(*actor, "Health"), platform::DuplicateKeyError);
    for (Health* element : {&first, &second, &third}) element->ArrayInstallToMain(*actor);
    EXPECT_EQ(&actor->GetDataSet<Health>("Power"), &power);
    EXPECT_EQ(actor->TryGetDataSet<Health>("None"), nullptr);
    EXPECT_EQ(&actor->GetDataSet<Health>(2), &third);
    // Three sets take the indexes 0 to 2, so 3 is the first one past the end.
    EXPECT_THROW(actor->GetDataSet<Health>(3), platform::ArgumentOutOfRangeError);
    std::vector<std::string> ids;
    // An info without an ID would show as a dash and fail the comparison, instead of being read
    // while empty.
    for (const DataSetInfo& info : actor->DataSetInfos()) ids.push_back(info.ID.value_or("-"));
    EXPECT_EQ(ids, (std::vector<std::string>{"Power", "Health", "0", "1", "2"}));

    platform::DestroyImmediate(actor->GetSceneObject());
    for (Health* data : {&power, &life, &first, &second, &third}) EXPECT_EQ(data->removed, 1);
}

// A second type that adds nothing of its own, so that only the type can keep its entries apart
// from those of Health.
class Armor : public MBDataSet<Armor> {};

// Installs a direct, a keyed and an indexed set of each type on one main, with the same key and
// the same index. Lookups must separate them by type alone.
TEST_F(MainsTest, EachDataSetTypeKeepsItsOwnEntriesOnAMainAndGlobally) {
    TestActor* actor = MakeActor("A");
    Health health, keyedHealth, indexedHealth;
    Armor armor, keyedArmor, indexedArmor;
    health.InstallToMain(*actor);
    armor.InstallToMain(*actor);
    keyedHealth.DictionaryInstallToMain(*actor, "Shared");
    keyedArmor.DictionaryInstallToMain(*actor, "Shared");
    indexedHealth.ArrayInstallToMain(*actor);
    indexedArmor.ArrayInstallToMain(*actor);
    EXPECT_EQ(&actor->GetDataSet<Health>(), &health);
    EXPECT_EQ(&actor->GetDataSet<Armor>(), &armor);
    EXPECT_EQ(&actor->GetDataSet<Health>("Shared"), &keyedHealth);
    EXPECT_EQ(&actor->GetDataSet<Armor>("Shared"), &keyedArmor);
    EXPECT_EQ(&actor->GetDataSet<Health>(0), &indexedHealth);
    EXPECT_EQ(&actor->GetDataSet<Armor>(0), &indexedArmor);
    // Index 1 would exist if the two types shared one list; as it is, each list holds a single set
    // at 0.
    EXPECT_THROW(actor->GetDataSet<Armor>(1), platform::ArgumentOutOfRangeError);

    // A view under another type is its own entry, refused where that type already has one.
    MBDataSetRegistry<IMBDataSet>::BindTo(*actor, armor);
    EXPECT_EQ(&actor->GetDataSet<IMBDataSet>(), &armor);
    EXPECT_THROW(MBDataSetRegistry<IMBDataSet>::BindTo(*actor, health), platform::DuplicateKeyError);
    // The refused binding concerned the other view only, so the entry under the set's own type is
    // untouched.
    EXPECT_EQ(&actor->GetDataSet<Health>(), &health);

    // Global entries are also kept by type, and direct ones apart from keyed ones. Health has only
    // a direct entry and Armor only a keyed one, so both crossed lookups miss: the direct getter
    // answers null, the keyed one throws.
    GlobalDataSets::SetDataSet<Health>(&health);
    EXPECT_EQ(GlobalDataSets::GetDataSet<Armor>(), nullptr);
    GlobalDataSets::SetDataSet<Armor>("Shared", armor);
    EXPECT_EQ(&GlobalDataSets::GetDataSet<Armor>("Shared"), &armor);
    EXPECT_THROW(GlobalDataSets::GetDataSet<Health>("Shared"), platform::KeyNotFoundError);

    platform::DestroyImmediate(actor->GetSceneObject());
    for (Health* data : {&health, &keyedHealth, &indexedHealth}) EXPECT_EQ(data->removed, 1);
    // The global entry does not belong to the main, so it is still there after the main's own
    // entries have gone.
    EXPECT_EQ(GlobalDataSets::GetDataSet<Health>(), &health);
}

// Notes its removal in a shared journal under its name.
class Journaled : public MBDataSet<Journaled> {
  public:
    Journaled(std::string name, std::vector<std::string>& journal)
        : _name(std::move(name)), _journal(journal) {}
    void OnRemoveData(IMainBehaviour*) override { _journal.push_back(_name); }

  private:
    std::string _name;
    // Held by reference, so the journal must outlive the data set; the test declares it before
    // them.
    std::vector<std::string>& _journal;
};

// Follows a whole teardown through one journal: the actor's event, the main's event, the removal
// of data, and last the request to remove events. Listeners and data sets write to the same list,
// so their relative order can be checked.
TEST_F(MainsTest, DestroyingAMainRemovesEachOfItsDataSetsOnceAfterItsOwnTeardown) {
    TestActor* actor = MakeActor("A");
    TestActor* other = MakeActor("B");
    std::vector<std::string> journal;
    Journaled health("Health", journal), power("Power", journal);
    Journaled first("0", journal), second("1", journal), third("2", journal);
    Journaled kept("kept", journal);
    health.DictionaryInstallToMain(*actor, "Health");
    power.DictionaryInstallToMain(*actor, "Power");
    for (Journaled* element : {&first, &second, &third}) element->ArrayInstallToMain(*actor);
    kept.DictionaryInstallToMain(*other, "Health");
    actor->onActorDestroyed().Add(this, "own", [&](IActor&) { journal.push_back("own"); });
    actor->onDestroyMain().Add(this, "main", [&](IMainBehaviour&) { journal.push_back("onDestroyMain"); });
    actor->requestRemoveData().Add(this, "data",
                                   [&](IMainBehaviour&) { journal.push_back("requestRemoveData"); });
    // Starts at a value the listener would not produce here, so a listener that never ran fails
    // the check for 0 below.
    size_t infosLeft = 99;
    actor->requestRemoveEvents().Add(this, "events", [&](IMainBehaviour& main) {
        journal.push_back("requestRemoveEvents");
        infosLeft = main.DataSetInfos().size();
    });

    platform::DestroyImmediate(actor->GetSceneObject());
    // Stops the test here on a short journal, because the lines below index it and cut entries
    // from both ends.
    ASSERT_GE(journal.size(), 4u);
    EXPECT_EQ(journal.front(), "own");
    EXPECT_EQ(journal[1], "onDestroyMain");
    EXPECT_EQ(journal.back(), "requestRemoveEvents");
    // Cuts off the first two entries and the last, whose places are checked above. What remains
    // belongs to the data stage: five data sets and the test's own listener.
    std::vector<std::string> removed(journal.begin() + 2, journal.end() - 1);
    // The registries listen after the test's own listener; indexed sets leave in index order.
    const std::vector<std::string> indexed = {"0", "1", "2"};
    // Must come before the sort, which would put the indexes in order anyway. They have to stand
    // next to each other, but their place relative to the keyed sets is left open.
    EXPECT_NE(std::search(removed.begin(), removed.end(), indexed.begin(), indexed.end()), removed.end());
    std::sort(removed.begin(), removed.end());
    EXPECT_EQ(removed, (std::vector<std::string>{"0", "1", "2", "Health", "Power", "requestRemoveData"}));
    // The info list is already empty when the request to remove events is raised.
    EXPECT_EQ(infosLeft, 0u);
    // This set has the same type and the same key, but another main, so the teardown must not
    // reach it.
    EXPECT_EQ(&other->GetDataSet<Journaled>("Health"), &kept);
    EXPECT_EQ(other->DataSetInfos().size(), 1u);
    platform::DestroyImmediate(other->GetSceneObject());
    EXPECT_EQ(journal.back(), "kept");
}

// The refusal is a log line and not an exception, so the test needs the lookup as well as the log
// to show that nothing was installed.
TEST_F(MainsTest, APlainDataSetCannotBeInstalledThroughTheVirtualOperations) {
    platform::testing::LogCapture log;
    TestActor* actor = MakeActor("A");
    Plain plain;
    plain.InstallToMain(*actor);
    EXPECT_EQ(actor->TryGetDataSet<Plain>(), nullptr);
    EXPECT_TRUE(
        log.Contains("Plain not supported to be installed this way, make sure you are inheriting from "
                     "MBDataSet<TDataSet> and not MBDataSet"));
}

// Holds two data set fields and lists them itself, each with its declaring type, its name and its
// address. The reflective lookup works from that list.
class MarkedManifest : public platform::Cloneable<MarkedManifest, MBDataSetManifest> {
  public:
    // Installs only one of the two fields. The other can be reached through the listed fields
    // alone, which is what the lookup test relies on.
    void OnInstallManifestData(IMainBehaviour& main) override { InstallData(main, used); }
    void ReflectDataSetFields(std::vector<ManifestDataSetField>& fields) const override {
        // This method is const, while the entries carry mutable pointers, hence the casts. The
        // manifest in the test is created as a non-const object, so writing through them is
        // allowed.
        fields.push_back(
            {platform::TypeOf<MarkedManifest>(), "used", const_cast<KespMainUsedMainDataSet*>(&used)});
        fields.push_back({platform::TypeOf<MarkedManifest>(), "health", const_cast<Health*>(&health)});
    }
    KespMainUsedMainDataSet used;
    Health health;
};

// The marker gives the field health the ID Life, so the lookup has to go by the marker: Life finds
// the set although no field has that name.
TEST_F(MainsTest, ReflectiveLookupMatchesTheEditorMarkerOfAField) {
    platform::Attributes::AddToField(
        {platform::TypeOf<MarkedManifest>(), "health", platform::TypeOf<Health>()},
        [] { return std::make_unique<EditorDataSetAttribute>("Life"); });
    auto* object = platform::SceneObject::Create("Manifest");
    auto* manifest = object->AddComponent<MarkedManifest>();
    Health* found = nullptr;
    EXPECT_TRUE(manifest->TryGetDataSetReflective<Health>("Life", found));
    EXPECT_EQ(found, &manifest->health);
    // A miss also clears the output. found still holds the pointer from the previous call and must
    // come back as null.
    EXPECT_FALSE(manifest->TryGetDataSetReflective<Health>("Other", found));
    EXPECT_EQ(found, nullptr);
    MBDataSetManifest* owner = nullptr;
    // The static form starts from a scene object and also reports which manifest holds the field.
    EXPECT_EQ(MainBehaviour::GetDataSetReflective<Health>(*object, "Life", owner), &manifest->health);
    EXPECT_EQ(owner, manifest);
}

// Two calls in a row initialise once. Finish clears the flag, so the third call initialises again
// and the count goes from 1 to 2.
TEST_F(MainsTest, ActorInitialisesOnceAndAgainAfterFinish) {
    TestActor* actor = MakeActor("A");
    int initialized = 0;
    actor->onInitialized().Add(this, "count", [&] { ++initialized; });
    actor->InitializeIfNot();
    actor->InitializeIfNot();
    EXPECT_EQ(initialized, 1);
    // No movement transform was given, so the actor falls back on its own.
    EXPECT_EQ(actor->MovementTransform(), actor->GetTransform());
    actor->Finish();  // not running: Stop is still called
    EXPECT_EQ(actor->stops, 1);
    EXPECT_FALSE(actor->IsInitialized());
    actor->InitializeIfNot();
    EXPECT_EQ(initialized, 2);
    EXPECT_EQ(actor->initializedWhileFlagged, (std::vector<bool>{false, false}));
}

TEST_F(MainsTest, PreparingTheActorsDataInitialisesItsBlackboardOncePerStep) {
    // Unregistered and reading after initialising, the blackboard logs each initialisation.
    auto* key = platform::DataAsset::Create<BlackboardKey>(
        "Hero", [](BlackboardKey& k) { k._blackboardId = "Hero"; });
    board._blackboardKey = key;
    board._handleReadAfterInitialize = true;
    TestActor* actor = MakeActor("A");
    const std::vector<std::string> once{"Hero not contained, ignoring read..."};
    actor->PrepareDataIfNot();
    actor->PrepareDataIfNot();
    // The third call in this stage, after preparing twice. Together they leave a single message,
    // so the blackboard was initialised by the first alone.
    actor->InitializeIfNot();
    EXPECT_EQ(log.Messages(), once);
    // Clears the log so that the next stage is counted by itself: preparing the prefab data
    // initialises the blackboard once more, and its repeat is silent again.
    log.Clear();
    actor->PreparePrefabData();
    actor->PreparePrefabData();
    EXPECT_EQ(log.Messages(), once);
}

// The actor is never initialised, yet the full sequence is raised. The listener for destroy is
// added last and heard second, so the result shows the order of the events and not that of the
// subscriptions.
TEST_F(MainsTest, DestroyingAnUninitialisedActorRaisesTheDisposalEventsInOrder) {
    TestActor* actor = MakeActor("A");
    std::vector<std::string> order;
    actor->onActorDestroyed().Add(this, "a", [&](IActor&) { order.push_back("destroyed"); });
    actor->onDestroyMain().Add(this, "b", [&](IMainBehaviour&) { order.push_back("destroyMain"); });
    actor->requestRemoveData().Add(this, "c", [&](IMainBehaviour&) { order.push_back("removeData"); });
    actor->requestRemoveEvents().Add(this, "d", [&](IMainBehaviour&) { order.push_back("removeEvents"); });
    actor->onAnyDispose().Add(this, "e", [&](IGameObjectBeing&) { order.push_back("dispose"); });
    actor->onDestroy().Add(this, "f", [&](IGameObjectBeing&) { order.push_back("destroy"); });
    platform::DestroyImmediate(actor->GetSceneObject());
    EXPECT_EQ(order, (std::vector<std::string>{"destroyed", "destroy", "destroyMain", "removeData",
                                               "removeEvents", "dispose"}));
}

TEST_F(MainsTest, ActorPointerEndsAtTheLastOwnerAndCatchesALoop) {
    TestActor* launcher = MakeActor("Launcher");
    TestActor* projectile = MakeActor("Projectile");
    // The relation sits on the projectile's own scene object, which is where the walk picks up the
    // next owner.
    projectile->GetSceneObject()->AddComponent<OwnerRelation>()->owner = launcher;
    auto* self = launcher->GetSceneObject()->AddComponent<OwnerRelation>();
    self->owner = launcher;  // owns itself: ends the walk
    auto* pointer = platform::SceneObject::Create("Collider")->AddComponent<ActorPointer>();
    // With no actor set there is nothing to walk from, and the answer is null.
    EXPECT_EQ(pointer->GetFinal(), nullptr);
    pointer->_safeData.Actor = projectile;
    // Projectile leads to launcher and launcher to itself, so launcher is the last owner.
    EXPECT_EQ(pointer->GetFinal(), launcher);

    self->owner = projectile;  // launcher and projectile own each other
    platform::testing::LogCapture log;
    // There is no last owner now. The walk answers null and logs the actor at which it met itself
    // again, here the one it started from.
    EXPECT_EQ(pointer->GetFinal(), nullptr);
    EXPECT_TRUE(log.Contains("Pointer chain loops back on itself at Projectile"));
}

// Order comes from the configuration and not from registration: Second is registered before First
// and still runs after it.
TEST_F(MainsTest, ConfiguredSlotsRunInOrderAndRemovalsWaitForTheNextPass) {
    auto key = [](const std::string& id) {
        return platform::DataAsset::Create<GenericKey>(id, [&](GenericKey& k) { k._id = id; });
    };
    auto* handler = platform::SceneObject::Create("Handler")->AddComponent<ConfiguredUpdateHandler>();
    GenericKey* first = key("First");
    GenericKey* second = key("Second");
    // Second is listed here and in the late list below, so one step calls First and Second in the
    // update and Second again in the late update.
    handler->_updateConfiguration = {first, second};
    handler->_lateUpdateConfiguration = {second};
    std::vector<std::string> calls;
    // Two objects without content, needed only because their addresses differ and can serve as
    // owners of the delegates.
    struct Owner {
    } a, b;
    auto callback = [&](Owner& owner, const char* name) {
        // The owner and the name identify the delegate. That is why an equal one built later can
        // be used to unregister, although its lambda is a new object.
        return platform::Delegate<void()>::FromLambda(&owner, name,
                                                      [&calls, name] { calls.push_back(name); });
    };
    handler->RegisterConfiguredUpdate("Second", "", callback(a, "late"));  // not initialised: dropped
    handler->InitializeIfNot();
    handler->RegisterConfiguredUpdate("Second", "", callback(a, "second"));
    handler->RegisterConfiguredUpdate("First", "", callback(b, "first"));
    // Neither list contains this ID, so the callback must not turn up in calls.
    handler->RegisterConfiguredUpdate("Nowhere", "", callback(b, "nowhere"));
    Step();
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "second", "second"}));
    calls.clear();
    // Matches the earlier registration by owner and name. Second stood in two lists, and the next
    // step must call it from neither.
    handler->UnregisterConfiguredUpdate("Second", callback(a, "second"));
    Step();
    EXPECT_EQ(calls, (std::vector<std::string>{"first"}));
}

// Writes each hook together with its argument into one list, so a single comparison covers order,
// count and flag.
class RecordingApplicationBehaviour
    : public platform::Cloneable<RecordingApplicationBehaviour, VizizozApplicationBehaviour> {
  public:
    void OnApplicationInjected(bool was) override {
        calls.push_back(was ? "injected(true)" : "injected(false)");
    }
    void OnApplicationPrepare(bool was) override {
        calls.push_back(was ? "prepared(true)" : "prepared(false)");
    }
    void OnApplicationFirstTimeRun() override { calls.push_back("first"); }
    std::vector<std::string> calls;
};

TEST_F(MainsTest, ApplicationBehaviourWithoutAControllerIsReportedAndStaysRegistered) {
    platform::testing::LogCapture log;
    auto* behaviour = platform::SceneObject::Create("B")->AddComponent<RecordingApplicationBehaviour>();
    VizizozApplicationBehaviourController::Register(*behaviour);
    EXPECT_TRUE(log.Contains("There is no VizizozApplicationBehaviourController in the scene!"));
    EXPECT_TRUE(VizizozApplicationBehaviourController::IsRegistered(*behaviour));
    VizizozApplicationBehaviourController::Unregister(*behaviour);
    // Repeated on purpose: removing a behaviour that is no longer registered changes nothing.
    VizizozApplicationBehaviourController::Unregister(*behaviour);
    EXPECT_FALSE(VizizozApplicationBehaviourController::IsRegistered(*behaviour));
}

// Both flags are already true on the blackboard before the behaviour exists, which is what makes
// it late. It still hears of the two states, with true as the argument, but not of a first run.
TEST_F(MainsTest, ALateApplicationBehaviourHearsInjectedAndPreparedButNotTheFirstRun) {
    auto* blackboardKey =
        platform::DataAsset::Create<BlackboardKey>("App", [](BlackboardKey& k) { k._blackboardId = "App"; });
    auto flagKey = [](const std::string& id) {
        return platform::DataAsset::Create<CustomVariableKey<bool>>(
            id, [&](CustomVariableKey<bool>& k) { k._id = id; });
    };
    CustomVariableKey<bool>* injected = flagKey("Injected");
    CustomVariableKey<bool>* prepared = flagKey("Prepared");
    ConfigurableBlackboard& app = NewBoard("App");
    app.InsertVariable(*injected, injected->CreateVariable(true));
    app.InsertVariable(*prepared, prepared->CreateVariable(true));
    // The controller is given only a key, so the board has to be registered under that key before
    // the controller is initialised.
    GlobalBlackboardKeeper::Add(*blackboardKey, app);

    auto* controller =
        platform::SceneObject::Create("Controller")->AddComponent<VizizozApplicationBehaviourController>();
    controller->_mainBBKey = blackboardKey;
    controller->_isApplicationInjectedCVK = injected;
    controller->_isApplicationPreparedCVK = prepared;
    auto* behaviour = platform::SceneObject::Create("B")->AddComponent<RecordingApplicationBehaviour>();
    Step();  // the behaviour starts, finds the controller and initialises it
    EXPECT_TRUE(controller->IsReady());
    // The hook for the first run would add an entry of its own, so an exact match also proves that
    // it was not called.
    EXPECT_EQ(behaviour->calls, (std::vector<std::string>{"injected(true)", "prepared(true)"}));
    // A second registration must not replay the hooks, so the list still has two entries.
    VizizozApplicationBehaviourController::Register(*behaviour);  // already registered
    EXPECT_EQ(behaviour->calls.size(), 2u);
    // The keeper is reached through static calls and not through this fixture, so the test takes
    // its entry out by hand.
    GlobalBlackboardKeeper::Remove(*blackboardKey);
}

TEST_F(MainsTest, AMainRunsAndStopsRoutinesOnItsOwnComponent) {
    // Held as the interface, so the routine calls below go through what any main offers.
    IMainBehaviour* main = MakeActor("A");
    int steps = 0;
    // A coroutine made from a lambda reads its captures through the lambda object. counting must
    // therefore stay alive as long as a routine it made can still run, and a temporary would not
    // do.
    auto counting = [&]() -> platform::Routine {
        for (;;) {
            ++steps;
            co_await platform::NextFrame();
        }
    };
    platform::RoutineHandle handle = main->StartCoroutine(counting());
    Step(2);
    // Starting runs the body up to its first wait, which counts 1; the two steps add one each,
    // which makes 3.
    EXPECT_EQ(steps, 3);
    main->StopCoroutine(handle);
    Step();
    EXPECT_EQ(steps, 3);
    main->StartCoroutine(counting());
    platform::DestroyImmediate(main->GetSceneObject());
    Step();
    // The second start counts at once, from 3 to 4. The main is gone before the next step, so that
    // step adds nothing.
    EXPECT_EQ(steps, 4) << "the routine ends with its main";
}

// A main initialised on an inactive object, as pooled mains are, or prepared on a template, as a
// pool prepares its template's main, gives back each data set once when it goes before it ever
// woke; a new main (in an optimised build often at its address) finds none of them and installs
// its own.
TEST_F(MainsTest, AMainThatGoesBeforeItWokeGivesBackItsDataSetsAndANewOneFindsNone) {
    // Pairs a way to make a main that does not wake with the matching way to destroy it, so that
    // the same rounds run for both kinds.
    struct Holder {
        const char* name;
        std::function<TestActor*()> make;
        std::function<void(TestActor&)> destroy;
    };
    // A template is destroyed through its Template, but destroy receives only the actor, so make
    // records the pair here. If a later actor gets a used address, the assignment replaces the old
    // entry.
    std::unordered_map<const TestActor*, platform::Template*> templates;
    const std::vector<Holder> holders{
        {"an inactive object",
         [this] {
             auto* object = platform::SceneObject::Create("Sleeper");
             // Must come before the component is added; on an active object the actor could wake
             // as soon as it is added.
             object->SetActive(false);
             auto* actor = object->AddComponent<TestActor>();
             actor->SetVariableBlackboard(&board);
             return actor;
         },
         [](TestActor& actor) { platform::DestroyImmediate(actor.GetSceneObject()); }},
        {"a template",
         [&] {
             auto* prefab = platform::Template::Create("Enemy");
             auto* actor = prefab->Root()->AddComponent<TestActor>();
             templates[actor] = prefab;
             actor->SetVariableBlackboard(&board);
             actor->PreparePrefabData();
             return actor;
         },
         [&](TestActor& actor) { platform::DestroyImmediate(templates.at(&actor)); }},
    };
    for (const Holder& holder : holders) {
        SCOPED_TRACE(holder.name);
        // Many rounds give a new actor many chances to land at the address of a destroyed one. An
        // entry left behind under that address would then be found.
        for (int round = 0; round < 20; ++round) {
            TestActor* gone = holder.make();
            Health direct, keyed, indexed;
            direct.InstallToMain(*gone);
            keyed.DictionaryInstallToMain(*gone, "Keyed");
            indexed.ArrayInstallToMain(*gone);
            holder.destroy(*gone);
            for (Health* data : {&direct, &keyed, &indexed}) EXPECT_EQ(data->removed, 1);
            TestActor* next = holder.make();
            EXPECT_EQ(next->TryGetDataSet<Health>(), nullptr);
            EXPECT_EQ(next->TryGetDataSet<Health>("Keyed"), nullptr);
            // With no indexed set of this type the lookup reports a missing key. The out-of-range
            // error is for a list that exists but is too short.
            EXPECT_THROW(next->GetDataSet<Health>(0), platform::KeyNotFoundError);
            Health own;
            // Uses the key of the destroyed main again, so a leftover entry would make this throw
            // as a duplicate.
            own.DictionaryInstallToMain(*next, "Keyed");
            EXPECT_EQ(&next->GetDataSet<Health>("Keyed"), &own);
            // own is a local of this round, so its main has to go first.
            holder.destroy(*next);
            EXPECT_EQ(own.removed, 1);
        }
    }
}

}  // namespace
}  // namespace varnel
