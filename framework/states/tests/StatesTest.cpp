/*
 * Checks the state classes from outside: asset states, states built in code, sub-machine states,
 * conditions, state references, saved interface states, pluggable options and the runnable
 * machine. Most tests drive a state by hand through its Checkout calls and then compare a journal,
 * a shared list of strings, with the exact order of hooks they expect. Probe states get the
 * fixture's journal, so several of them write into one sequence, while each HookAsset makes its
 * own. Refused calls are checked through the fixture's error log.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/blackboards/ConfigurableBlackboard.h"
#include "framework/blackboards/InheritedScriptableVariableBlackboard.h"
#include "framework/foundation/pools/GeneralScriptableObjectPool.h"
#include "framework/foundation/serialization/VSerialization.h"
#include "framework/foundation/timing/UpdateBehaviours.h"
#include "framework/mains/tests/MainStub.h"
#include "framework/mains/tests/StillActor.h"
#include "framework/states/ActorState.h"
#include "framework/states/PluggableOptions.h"
#include "framework/states/RunnableASM.h"
#include "framework/states/StateComponents.h"
#include "framework/states/StateReferences.h"
#include "framework/states/conditions/ConditionField.h"
#include "framework/states/library/VizizozStates.h"
#include "framework/states/tests/StateTestSupport.h"
#include "platform/core/Event.h"
#include "platform/objects/Behaviour.h"
#include "platform/objects/Objects.h"
#include "platform/objects/SceneObject.h"
#include "platform/testing/WorldFixture.h"

namespace varnel {
namespace {

using testing::Journal;
using testing::ProbeState;
using Strings = std::vector<std::string>;

// An asset state that writes which hooks ran.
class HookAsset : public platform::Cloneable<HookAsset, ActorState> {
  public:
    // Each asset makes its own list, so a test that creates a fresh asset starts from an empty
    // one.
    Journal journal = std::make_shared<Strings>();

  protected:
    void OnBlackboardOwnerEnter() override { journal->push_back("owner"); }
    void OnAnyEnter() override { journal->push_back("any"); }
    void OnSpecialEnter() override { journal->push_back("special"); }
    void OnUnitEnter() override { journal->push_back("unit"); }
    void OnActorEnter() override { journal->push_back("actor"); }
    // Only the "any" and "unit" exits are written. Leaving a special main or an actor adds no line
    // of its own, and the expected lists below depend on that.
    void OnAnyExit() override { journal->push_back("any exit"); }
    void OnUnitExit() override { journal->push_back("unit exit"); }
};

using UnitStub = varnel::testing::MainStub<IUnit, MainTypes::Unit>;
using CustomStub = varnel::testing::MainStub<IMainBehaviour, MainTypes::Custom>;

class StatesTest : public platform::testing::WorldFixture {
  protected:
    // The base fixture is constructed before this body runs, so the pool's scene object is created
    // with the test world already set up.
    StatesTest() {
        pool = platform::SceneObject::Create("Pools")->AddComponent<GeneralScriptableObjectPool>();
    }
    // Borrowed: the component belongs to its scene object, and the fixture does not delete it.
    GeneralScriptableObjectPool* pool;
    Journal journal = std::make_shared<Strings>();
};

TEST_F(StatesTest, AnAssetStateRunsTheHooksOfItsMainsKind) {
    UnitStub unit;
    CustomStub custom;
    struct Case {
        IMainBehaviour* main;
        Strings hooks;
    };
    // Without a main only the "any" hooks run. The hook of the main's kind comes before "any" on
    // entry and also on exit, so the exit order is not the entry order reversed. The custom main
    // shows one exit line because HookAsset writes no special exit.
    const Case cases[] = {
        {nullptr, {"any", "any exit"}},
        {&unit, {"unit", "any", "unit exit", "any exit"}},
        {&custom, {"special", "any", "any exit"}},
    };
    for (const Case& tc : cases) {
        // A new asset for each case keeps the journals apart; a reused one would still hold the
        // lines of the case before.
        auto* asset = platform::DataAsset::Create<HookAsset>("Hooks");
        asset->CheckoutInstant(tc.main);
        EXPECT_EQ(*asset->journal, tc.hooks);
        // The main is still answered after the exit; leaving a state does not clear it.
        EXPECT_EQ(asset->Main(), tc.main);
        EXPECT_FALSE(asset->IsRunning());
    }
}

// A unit that lives as a component, beside an actor on one object.
class UnitComponent : public platform::Cloneable<UnitComponent, platform::Behaviour>,
                      public varnel::testing::MainStub<IUnit, MainTypes::Unit> {};

TEST_F(StatesTest, AnAssetStateFindsTheViewsOnItsMainsObjectAndLetsThemGoWithIt) {
    auto* hero = platform::SceneObject::Create("Hero");
    auto* actor = hero->AddComponent<varnel::testing::StillActor>();
    auto* unit = hero->AddComponent<UnitComponent>();
    auto* asset = platform::DataAsset::Create<HookAsset>("Hooks");
    // The state is given only the unit, yet it must also find the actor that sits beside it on the
    // same object.
    asset->CheckoutEnter(unit);
    EXPECT_EQ(asset->Unit(), unit);
    EXPECT_EQ(asset->Actor(), actor) << "the actor on the unit's object";
    EXPECT_EQ(asset->VariableBlackboard(), nullptr) << "a unit owns no blackboard";

    // The object goes while the state is still running, so from here on the views must answer null
    // instead of pointing at destroyed components.
    platform::DestroyImmediate(hero);
    EXPECT_EQ(asset->Main(), nullptr);
    EXPECT_EQ(asset->Actor(), nullptr);
    EXPECT_EQ(asset->Unit(), nullptr);
    // HasMain remembers how the state was entered, while Main looks at what is still alive. Code
    // that needs the main must check Main itself, since HasMain can be true beside a null Main.
    EXPECT_TRUE(asset->HasMain()) << "it was entered with one";
    EXPECT_FALSE(asset->HasUnit());
    // Leaving must still work without the main: the "any" exit runs, and "unit exit" is left out
    // because the unit can no longer be found.
    asset->CheckoutExit();
    EXPECT_EQ(*asset->journal, (Strings{"unit", "any", "any exit"})) << "no kind is left to leave";
    EXPECT_FALSE(asset->IsRunning());
}

TEST_F(StatesTest, AnAssetStateRefusesToEnterTwiceOrToExitWhenNotRunning) {
    auto* asset = platform::DataAsset::Create<HookAsset>("Hooks");
    // A refused call logs an error and runs no hook. Of these three calls only the first entry is
    // accepted, so the journal ends with a single "any". A null main is a valid entry and still
    // makes the state run.
    asset->CheckoutExit();
    asset->CheckoutEnter(nullptr);
    asset->CheckoutEnter(nullptr);
    EXPECT_TRUE(asset->IsRunning());
    EXPECT_EQ(*asset->journal, (Strings{"any"}));
    // The exit message ends with the asset's name, joined without a space; the entry message
    // carries no name.
    EXPECT_EQ(log.Errors(), (Strings{"You cannot exit a state that you haven't entered.Hooks",
                                     "You cannot enter a state that you have already entered."}));
}

TEST_F(StatesTest, AnEmptyActorStateFinishesAtOnceOnlyForAnActor) {
    auto* hero = platform::SceneObject::Create("Hero");
    auto* actor = hero->AddComponent<varnel::testing::StillActor>();
    actor->SetVariableBlackboard(hero->AddComponent<ConfigurableBlackboard>());
    UnitStub unit;
    auto* asset = platform::DataAsset::Create<EmptyActorState>("Empty");
    asset->_immediateFinish = true;
    // The test works on a pooled clone, and the last check shows that the clone still leads back
    // to the asset it came from.
    auto* clone = pool->Retrieve(asset);
    int finishes = 0;
    clone->onStateFinish().Add(nullptr, 1, [&](IActorState* state) {
        EXPECT_EQ(state, clone);
        ++finishes;
    });
    // The same clone is entered with a unit first and an actor second. Only the second entry may
    // finish it, so the count ends at 1 and not 2. The exit between them is needed because a
    // running state refuses another entry.
    clone->CheckoutEnter(&unit);
    EXPECT_FALSE(clone->IsFinished());
    clone->CheckoutExit();
    clone->CheckoutEnter(actor);
    EXPECT_TRUE(clone->IsFinished());
    EXPECT_EQ(finishes, 1);
    EXPECT_EQ(clone->RealReference(), asset);
}

TEST_F(StatesTest, APluggableAssetInstanceIsACloneGivenBackOnce) {
    auto* asset = platform::DataAsset::Create<EmptyActorState>("Empty");
    auto* instance = dynamic_cast<ActorState*>(asset->GetPluggableInstance(pool, nullptr));
    ASSERT_NE(instance, nullptr);
    EXPECT_TRUE(instance->IsActive());
    // The second call must do nothing. If it gave the clone back again, the pool would list it
    // twice and could hand one instance to two users; the registry size of 1 rules that out.
    instance->HandleIfPluggableInstance();
    instance->HandleIfPluggableInstance();
    EXPECT_FALSE(instance->IsActive());
    EXPECT_EQ(pool->RegistryOf(asset).InActiveObjects.size(), 1u);
}

TEST_F(StatesTest, AVizizozEmptyStateThatFinishesItselfIsFinishedOnEntry) {
    VizizozEmptyState empty(true, "Gone");
    int finishes = 0;
    empty.onStateFinish().Add(nullptr, 1, [&](IActorState*) { ++finishes; });
    empty.CheckoutEnter(nullptr);
    EXPECT_TRUE(empty.IsFinished());
    EXPECT_EQ(finishes, 1);
    EXPECT_EQ(empty.EmptyName, "Gone");
    // Finishing is not leaving: the state has finished but is still entered, so another entry is
    // refused. For these code-built states the message ends with a type name in brackets.
    empty.CheckoutEnter(nullptr);
    EXPECT_EQ(log.Errors(),
              (Strings{"You cannot enter a state that you have already entered.(VizizozActorState)"}));
}

TEST_F(StatesTest, AVizizozCallbackStateRunsItsActionsAndKeepsTheMain) {
    CustomStub main;
    VizizozCallbackState state;
    state.onEnter =
        VizizozCallbackState::Action::FromLambda(nullptr, 1, [&] { journal->push_back("enter"); });
    state.onExit = VizizozCallbackState::Action::FromLambda(nullptr, 2, [&] { journal->push_back("exit"); });
    // One call enters and leaves, so both actions have run by the time the journal is compared.
    state.CheckoutInstant(&main);
    EXPECT_EQ(*journal, (Strings{"enter", "exit"}));
    EXPECT_EQ(state.Main(), &main);
    EXPECT_EQ(state.Name(), "VizizozCallbackState");
}

TEST_F(StatesTest, ASubMachineStateEvaluatesOnItsMainsUpdateWithOneSubscriptionAfterReentry) {
    testing::UpdatingMain main;
    ProbeState a{"A", journal};
    ProbeState b{"B", journal};
    ProbeState parallel{"P", journal};
    VizizozSubStateMachineState sub;
    bool go = false;
    sub.Initialize(pool, {}, {&parallel});
    // The condition reads `go` through a pointer at each evaluation, so the test can register the
    // transition now and let it fire later by raising the flag.
    sub.StateMachine().AddCallbackTransition(testing::Callback(&a, &b, &go, true, 1));
    sub.InitialState = &a;
    // Entering, leaving and entering again would leave two subscriptions on the main if the exit
    // did not remove its own; the count must be 1.
    sub.CheckoutEnter(&main);
    sub.CheckoutExit();
    sub.CheckoutEnter(&main);
    EXPECT_EQ(main.update.Count(), 1);
    go = true;
    // Raising the update by hand stands for one frame: the machine evaluates, finds `go` true and
    // moves from A to B.
    main.update.Raise();
    EXPECT_EQ(sub.StateMachine().CurrentState(), &b);
    // Leaving the outer state must take everything down with it: the update subscription, the
    // inner machine and the parallel state.
    sub.CheckoutExit();
    EXPECT_EQ(main.update.Count(), 0);
    EXPECT_FALSE(sub.StateMachine().IsRunning());
    EXPECT_FALSE(parallel.IsRunning());
}

TEST_F(StatesTest, ASubMachineStateDoesNotReachStatesThatWentAwayFirst) {
    testing::UpdatingMain main;
    // Held by unique pointers so that the test can destroy each state at a chosen moment while the
    // sub-machine still refers to it. Early goes before entry, Late goes while entered, and K
    // lives to the end.
    auto initial = std::make_unique<ProbeState>("A", journal);
    auto early = std::make_unique<ProbeState>("Early", journal);
    auto late = std::make_unique<ProbeState>("Late", journal);
    ProbeState kept{"K", journal};
    VizizozSubStateMachineState sub;
    sub.Initialize(pool, {}, {early.get(), late.get(), &kept});
    sub.InitialState = initial.get();
    early.reset();
    initial.reset();
    sub.CheckoutEnter(&main);
    EXPECT_EQ(sub.StateMachine().CurrentState(), nullptr) << "the initial state had gone";
    // Late has been entered by now, so both the update and the exit that follow have to pass over
    // a state that no longer exists.
    late.reset();
    main.update.Raise();
    sub.CheckoutExit();
    // Late has an entry but no exit, as it was gone by then. A and Early were destroyed before the
    // entry and never appear.
    EXPECT_EQ(*journal, (Strings{"enter Late", "enter K", "exit K"}));
}

// A condition that writes its hooks.
class HookCondition : public VizizozCondition {
  public:
    explicit HookCondition(Journal journal) : journal(std::move(journal)) {}
    Journal journal;

  protected:
    void BeginForAnyMain() override { journal->push_back("begin main"); }
    void BeginForUnit() override { journal->push_back("begin unit"); }
    void BeginForAny() override { journal->push_back("begin any"); }
    void EndForAnyMain() override { journal->push_back("end main"); }
    void EndForUnit() override { journal->push_back("end unit"); }
    void EndForAny() override { journal->push_back("end any"); }
};

// Without a main only the "any" pair runs. With a unit the order goes from general to particular
// and then "any", and End repeats that order instead of reversing it.
TEST_F(StatesTest, AVizizozConditionBeginsAndEndsByItsMainsKind) {
    UnitStub unit;
    HookCondition condition(journal);
    condition.Begin(nullptr);
    condition.End();
    condition.Begin(&unit);
    condition.End();
    EXPECT_EQ(*journal, (Strings{"begin any", "end any", "begin main", "begin unit", "begin any", "end main",
                                 "end unit", "end any"}));
    // HookCondition does not override the evaluation, so this is the default answer, given here
    // after End.
    EXPECT_TRUE(condition.Evaluate());
}

TEST_F(StatesTest, AConditionFieldWithoutAConditionIsTrue) {
    ConditionField field;
    field.Begin(nullptr);
    EXPECT_FALSE(field.HasCondition());
    EXPECT_TRUE(field.Evaluate());
    field.End();
    // In this mode the condition would come from a variable, and none is set, so the field must
    // still answer true.
    field.Mode = ConditionField::ConditionRetrieval::Variable;
    field.Begin(nullptr);
    EXPECT_TRUE(field.Evaluate());
}

TEST_F(StatesTest, StateReferencesAnswerTheirTargetOrOnePlaceholderSharedByCopies) {
    StateField field;
    field._isEmptyState = true;
    field._isImmediate = true;
    field._emptyName = "Nothing";
    // Both fields must give one placeholder although neither has made it yet. The copies therefore
    // have to share the place where it is kept; a pointer filled in by each field alone would give
    // two objects.
    StateField copy = field;  // taken before the first request
    IActorState* placeholder = field.State();
    EXPECT_EQ(copy.State(), placeholder);
    EXPECT_EQ(field.EmptyState()->EmptyName, "Nothing");
    placeholder->CheckoutEnter(nullptr);
    EXPECT_TRUE(placeholder->IsFinished());

    auto* asset = platform::DataAsset::Create<EmptyActorState>("Asset");
    StateField assetField;
    assetField._stateType = StateType::AssetState;
    assetField.SOState = asset;
    EXPECT_EQ(assetField.State(), asset);

    // The object carries no state component, so the field falls back to a placeholder, and asking
    // twice must not make a second one.
    StateField onObject;
    onObject._useTransform = true;
    onObject._stateTransform = &platform::SceneObject::Create("Bare")->GetTransform();
    EXPECT_EQ(onObject.State(), onObject.State()) << "an object without states answers one placeholder";
    EXPECT_NE(dynamic_cast<VizizozEmptyState*>(onObject.State()), nullptr);

    KespState kesp;
    // The kind says asset but no asset is set yet, so the placeholder answers. Setting the asset
    // afterwards takes effect at the next request, even though the placeholder was already given
    // out.
    kesp._stateType = StateType::AssetState;
    kesp._emptyStateType = EmptyStateType::FinishSelfImmediately;
    EXPECT_EQ(kesp.State(), kesp.EmptyState());
    kesp._assetState = asset;
    EXPECT_EQ(kesp.State(), asset);

    OptionalMonoStateField optional;
    optional._isEmptyState = true;
    EXPECT_EQ(optional.EmptyState()->EmptyName, "EMPTY");
    EXPECT_EQ(optional.State(), optional.EmptyState());
}

TEST_F(StatesTest, StateReferencesFindTheLastComponentWithTheirKey) {
    auto* object = platform::SceneObject::Create("States");
    // Adds one more state component with the given key to the same object. Repeated keys are
    // intended, because the test is about which of them wins.
    auto keyed = [&](const std::string& key) {
        auto* state = object->AddComponent<EmptyState>();
        state->_stateKey = key;
        return state;
    };
    EmptyState* stored = keyed("Idle");
    keyed("Run");
    EmptyState* later = keyed("Run");

    KespState kesp;
    kesp._monoStateFindMethod = MonoStateFindMethod::Key;
    kesp._stateKey = "Run";
    kesp._transform = &object->GetTransform();
    EXPECT_EQ(kesp.State(), later);
    // A third "Run" arrives after the first search. KespState keeps its earlier answer, unlike the
    // field below once _getAtRuntime is set.
    keyed("Run");
    EXPECT_EQ(kesp.State(), later) << "searched on the first request only";

    StateField field;
    field.MonoState = stored;
    field._retrieveByStateKey = true;
    field._retrievalKey = "Run";
    field._retrieveTransform = &object->GetTransform();
    EXPECT_EQ(field.State(), stored) << "without _getAtRuntime the stored component answers";
    field._getAtRuntime = true;
    EmptyState* newest = dynamic_cast<EmptyState*>(field.State());
    EXPECT_EQ(newest, object->GetComponents<EmptyState>().back());
    EmptyState* added = keyed("Run");
    EXPECT_EQ(field.State(), added) << "searched at every request";
    // A failed search keeps the component found last, which is `added`, and does not go back to
    // `stored`.
    field._retrievalKey = "Missing";
    EXPECT_EQ(field.State(), added) << "no match leaves the component";
}

// A plain state that the serialiser can write.
class SavedState : public VizizozActorState {
  public:
    // The default differs from the 3 that the test saves, so a state that was created but never
    // filled in would be noticed.
    int level = 0;
};
// The JSON library finds these two functions by argument-dependent lookup, so they must stay in
// the same namespace as SavedState. Reading uses `at`, which throws if "level" is absent.
void to_json(nlohmann::json& j, const SavedState& state) { j = nlohmann::json{{"level", state.level}}; }
void from_json(const nlohmann::json& j, SavedState& state) { j.at("level").get_to(state.level); }

TEST_F(StatesTest, AnInterfaceStateIsSavedAndLoadedAsAPlainStateOrAnEngineObject) {
    // Tells the serialiser about SavedState as a kind of IActorState, since the field holds it
    // only through that interface.
    VSerialization::RegisterDerived<SavedState, IActorState>();
    auto* component = platform::SceneObject::Create("Held")->AddComponent<EmptyState>();
    auto plain = std::make_shared<SavedState>();
    plain->level = 3;
    for (bool engineObject : {false, true}) {
        SCOPED_TRACE(engineObject ? "engine object" : "plain state");
        StateField saved;
        saved._stateType = StateType::AssetState;
        saved._useInterfaceSerialized = true;
        if (engineObject) {
            saved.InterfaceState.Set(component);
        } else {
            saved.InterfaceState.Set(plain);
        }
        saved.SerializeInterfaceState();

        StateField loaded;
        loaded._stateType = StateType::AssetState;
        loaded._useInterfaceSerialized = true;
        // Only the serialised object list and text are carried over, so whatever `loaded` answers
        // was rebuilt from them and not taken from the live state.
        loaded._interfaceState_SerializedObjects = saved._interfaceState_SerializedObjects;
        loaded._interfaceState_SerializedJSON = saved._interfaceState_SerializedJSON;
        loaded.DeserializeInterfaceState();
        if (engineObject) {
            EXPECT_EQ(loaded.State(), component);
        } else {
            auto* read = dynamic_cast<SavedState*>(loaded.State());
            ASSERT_NE(read, nullptr);
            // A plain state comes back as a new object with the same data, whereas the engine
            // object above comes back as the very same component.
            EXPECT_NE(read, plain.get());
            EXPECT_EQ(read->level, 3);
            StateField copy = loaded;
            EXPECT_EQ(copy.State(), read) << "copies share the state read back";
        }
        // With the text cleared, reading again must keep the current state. The check runs for
        // both kinds.
        loaded._interfaceState_SerializedJSON.clear();
        IActorState* before = loaded.State();
        loaded.DeserializeInterfaceState();
        EXPECT_EQ(loaded.State(), before) << "an empty text leaves the state";
    }
}

TEST_F(StatesTest, PluggableOptionsPrepareTheirSharedBlackboardOnRequest) {
    auto* options = platform::SceneObject::Create("Template")->AddComponent<PluggableOptions>();
    EXPECT_EQ(options->PrefabSharedData(), nullptr);
    EXPECT_FALSE(options->HasPrefabSharedData());
    // The request above already settled the answer as none, so an asset assigned now is not
    // noticed. The second half therefore needs new options.
    options->_prefabSharedData = platform::DataAsset::Create<ScriptableConfigurableBlackboard>("Shared");
    EXPECT_FALSE(options->HasPrefabSharedData()) << "worked out on the first request";

    auto* shared = platform::DataAsset::Create<ScriptableConfigurableBlackboard>("Shared");
    auto* fresh = platform::SceneObject::Create("Template")->AddComponent<PluggableOptions>();
    fresh->_pluggableType = PluggableType::Main;
    fresh->_prefabSharedData = shared;
    // Assigning the blackboard prepares nothing; the first PrefabSharedData call creates its
    // dictionary and applies its overrides.
    EXPECT_FALSE(shared->IsDictionaryCreated());
    EXPECT_EQ(fresh->PrefabSharedData(), shared);
    EXPECT_TRUE(shared->IsDictionaryCreated());
    EXPECT_TRUE(shared->IsOverridesApplied());
    EXPECT_TRUE(fresh->HasPrefabSharedData());
    EXPECT_EQ(fresh->Type(), PluggableType::Main);
}

TEST_F(StatesTest, ARunnableMachineShowsItsDataBeforeSortingTheBindings) {
    ProbeState a{"A", journal};
    ProbeState b{"B", journal};
    RunnableASM runnable;
    runnable.Data().InitialState = &a;
    // Initialize shows the data to this handler, which adds the only binding, from A to B. Had the
    // bindings been sorted before the handler ran, this one would be missed and the machine would
    // stay in A.
    runnable.onInitializeWithData().Add(nullptr, 1, [&](ActorStateMachineData& data) {
        ActorStateBinding binding;
        binding.FromState = &a;
        binding.ToState = &b;
        binding.Transition.Transition = platform::DataAsset::Create<EmptyActorStateTransition>("Go");
        data.Bindings.push_back(binding);
    });
    runnable.Initialize(pool);
    runnable.Begin(nullptr);
    // B is current straight after Begin, without an update in between, so the added transition is
    // already taken while beginning.
    EXPECT_EQ(runnable.StateMachine().CurrentState(), &b);
    runnable.Finish();
    EXPECT_FALSE(runnable.IsRunning());
}

TEST_F(StatesTest, BooleanStateFieldIsFalseBeforeItsVariableIsResolved) {
    BooleanStateField field;
    EXPECT_FALSE(field.ShouldBeInState());
}

}  // namespace
}  // namespace varnel
