/*
 * Checks states that choose what to run from a boolean variable on the actor's blackboard.
 * BranchStates runs one of two branches and switches when the variable changes, while
 * BooleanStateActivatorState runs a whole list or nothing. The tests steer both through SetFlag(),
 * whose listeners react before it returns, so the outcome can be checked on the next line. Asset
 * branches run as pooled copies and need Initialize(pool) before entry; component branches run as
 * themselves. The longest test asks for further changes from inside a switch and compares the
 * exact order of exits and entries.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "framework/foundation/pools/GeneralScriptableObjectPool.h"
#include "framework/states/composites/BranchStates.h"
#include "framework/states/library/EmptyState.h"
#include "framework/states/library/tests/LibraryFixture.h"
#include "framework/states/tests/StateTestSupport.h"
#include "platform/objects/Objects.h"

namespace varnel {
namespace {

using testing::ProbeAsset;

// Gives each test one actor with a flag that starts false, a BranchStates reading that flag, and
// one asset and one component to use as branches. The branch fields are left for the test to fill.
class BranchStatesTest : public testing::LibraryFixture {
  protected:
    BranchStatesTest() {
        pool = platform::SceneObject::Create("Pools")->AddComponent<GeneralScriptableObjectPool>();
        actor = MakeActor("Hero");
        flag = Bind<boolCVK>(actor->VariableBlackboard(), "flag", false);
        branch = actor->GetSceneObject()->AddComponent<BranchStates>();
        branch->booleanCVK = flag;
        asset = platform::DataAsset::Create<ProbeAsset>("Asset");
        component = actor->GetSceneObject()->AddComponent<EmptyState>();
    }
    // Both members are needed: the type selects the asset reference, and a field left at its
    // default type is used by these tests for a component in MonoState.
    static void SetAsset(StateField& field, ActorState* state) {
        field._stateType = StateType::AssetState;
        field.SOState = state;
    }
    // Writes the variable that the actor's own blackboard holds for the key, which is the one the
    // states under test listen to.
    void SetFlag(bool value) { flag->Get(actor->VariableBlackboard())->SetValue(value); }

    GeneralScriptableObjectPool* pool;
    testing::TickingActor* actor;
    boolCVK* flag;
    BranchStates* branch;
    ProbeAsset* asset;
    EmptyState* component;
};

TEST_F(BranchStatesTest, APoolableBranchRunsAsACopyThatGoesBackWhenTheOtherBranchIsTaken) {
    for (bool assetOnTrue : {true, false}) {
        SCOPED_TRACE(assetOnTrue ? "asset on true" : "asset on false");
        if (assetOnTrue) {
            SetAsset(branch->_trueState, asset);
            branch->_falseState = StateField{};
            branch->_falseState.MonoState = component;
        } else {
            SetAsset(branch->_falseState, asset);
            // The second pass reuses the same branch, and this field still refers to the asset
            // from the first pass. Resetting it restores the default type, so that MonoState
            // counts.
            branch->_trueState = StateField{};
            branch->_trueState.MonoState = component;
        }
        // Set before the entry so that the branch holding the asset is the one entered first in
        // both passes.
        SetFlag(assetOnTrue);
        branch->Initialize(pool);
        EXPECT_TRUE(branch->IsInitialized());
        branch->CheckoutEnter(actor);
        auto* copy = dynamic_cast<ProbeAsset*>(branch->CurrentState());
        ASSERT_NE(copy, nullptr);
        EXPECT_TRUE(copy->IsClone()) << "the asset itself is never entered";
        EXPECT_TRUE(copy->IsRunning());
        EXPECT_FALSE(asset->IsRunning());

        // The switch happens inside this call: the copy is left and returned, then the component
        // is entered.
        SetFlag(!assetOnTrue);
        EXPECT_FALSE(copy->IsActive()) << "the copy went back to its pool";
        EXPECT_TRUE(component->IsRunning());
        EXPECT_EQ(branch->CurrentState(), component);
        branch->CheckoutExit();
        EXPECT_FALSE(component->IsRunning());
        EXPECT_EQ(branch->CurrentState(), nullptr);
    }
}

TEST_F(BranchStatesTest, CommittedOnEntryTheBranchIgnoresLaterChanges) {
    auto* other = actor->GetSceneObject()->AddComponent<EmptyState>();
    branch->_trueState.MonoState = component;
    branch->_falseState.MonoState = other;
    branch->_commitOnEnter = true;
    // The flag is still false, so the false branch is entered. Initialize() is not called, as both
    // branches are components and no copy is drawn from a pool.
    branch->CheckoutEnter(actor);
    EXPECT_TRUE(other->IsRunning());
    SetFlag(true);
    EXPECT_TRUE(other->IsRunning());
    EXPECT_FALSE(component->IsRunning());
}

TEST_F(BranchStatesTest, ABranchFinishingOnEntryFinishesTheBranchStatesAtOnceAndALaterChangeStillSwitches) {
    auto* finishing = actor->GetSceneObject()->AddComponent<EmptyState>();
    finishing->_finishOnEnter = true;
    branch->_falseState.MonoState = finishing;
    branch->_trueState.MonoState = component;
    branch->CheckoutEnter(actor);
    EXPECT_TRUE(branch->IsFinished());
    EXPECT_EQ(finishing->onStateFinish().Count(), 0) << "a finished branch is not listened to";
    // Having finished does not stop the branch states from following the variable; only the
    // finished child's event is left alone.
    SetFlag(true);
    EXPECT_FALSE(finishing->IsRunning());
    EXPECT_TRUE(component->IsRunning());
    // The branch states already finished during its entry, so this is a second child finishing
    // under it, and that must not log an error.
    component->FinishIfNot();
    EXPECT_TRUE(log.Errors().empty());
}

TEST_F(BranchStatesTest, AFinishingBranchFinishesTheBranchStatesButStaysEntered) {
    branch->_falseState.MonoState = component;
    branch->CheckoutEnter(actor);
    EXPECT_FALSE(branch->IsFinished());
    component->FinishIfNot();
    EXPECT_TRUE(branch->IsFinished());
    // Finishing is only a report. The child stays entered until the branch states is left or
    // switches.
    EXPECT_TRUE(component->IsRunning());
}

TEST_F(BranchStatesTest, TheActivatorRunsItsListOnlyWhileTheVariableIsTrue) {
    auto* activator = actor->GetSceneObject()->AddComponent<BooleanStateActivatorState>();
    auto* other = actor->GetSceneObject()->AddComponent<EmptyState>();
    activator->_boolean.Key = flag;
    activator->_monoStateComponents.Add(component);
    activator->_monoStateComponents.Add(other);
    activator->Initialize(pool);
    EXPECT_TRUE(activator->IsInitialized());

    // Entered with the variable false, the activator runs but leaves its list alone until the
    // variable turns true.
    activator->CheckoutEnter(actor);
    EXPECT_FALSE(component->IsRunning());
    SetFlag(true);
    EXPECT_TRUE(component->IsRunning());
    EXPECT_TRUE(other->IsRunning());
    SetFlag(false);
    EXPECT_FALSE(component->IsRunning());
    EXPECT_FALSE(other->IsRunning());
    activator->CheckoutExit();
    EXPECT_TRUE(log.Errors().empty()) << "exiting with the variable false exits nothing";
    SetFlag(true);
    EXPECT_FALSE(component->IsRunning()) << "no longer listening";
}

// An asset state whose copies share its journal and its entry and exit hooks.
class HookedAsset : public platform::Cloneable<HookedAsset, ActorState> {
  public:
    struct Hooks {
        testing::Hook enter, exit;
    };
    testing::Journal journal;
    // Held by pointer so that a hook set on the asset also reaches copies made earlier. The
    // switching test relies on this: it sets F's exit hook when F's copy is already running.
    std::shared_ptr<Hooks> hooks = std::make_shared<Hooks>();
    std::string label;  // the asset's name, which its copies keep

  protected:
    void OnAnyEnter() override {
        // The journal line comes before the hook, so whatever the hook sets off is listed after
        // the entry that caused it.
        journal->push_back("enter " + label);
        testing::Fire(hooks->enter);
    }
    void OnAnyExit() override {
        journal->push_back("exit " + label);
        testing::Fire(hooks->exit);
    }
};

TEST_F(BranchStatesTest, AChangeAskedWhileTheBranchSwitchesIsTakenOnceTheSwitchIsDone) {
    using Strings = std::vector<std::string>;
    // While the variable turns true and the branch switches from F to T, F's exit or T's entry
    // turns it back, leaves the branch, or leaves it and enters it again.
    enum class Ask { TurnBack, Leave, LeaveAndEnter };
    struct Case {
        bool fromExit;  // F's exit, else T's entry
        Ask ask;
        Strings journal;
        const char* running;  // the branch that runs afterwards, if any
    };
    // Example for turning back from F's exit: the flag is false again before T is entered, yet the
    // switch under way still enters T, and only then come "exit T" and "enter F". Leaving from F's
    // exit cancels the rest, so T is not entered. Leaving and entering again there finds the flag
    // true and enters T directly, once.
    const Case cases[] = {
        {true, Ask::TurnBack, {"exit F", "enter T", "exit T", "enter F"}, "F"},
        {true, Ask::Leave, {"exit F"}, nullptr},
        {true, Ask::LeaveAndEnter, {"exit F", "enter T"}, "T"},
        {false, Ask::TurnBack, {"exit F", "enter T", "exit T", "enter F"}, "F"},
        {false, Ask::Leave, {"exit F", "enter T", "exit T"}, nullptr},
        {false, Ask::LeaveAndEnter, {"exit F", "enter T", "exit T", "enter T"}, "T"},
    };
    for (bool assets : {false, true}) {
        for (const Case& tc : cases) {
            SCOPED_TRACE(std::string(assets ? "assets, " : "components, ") +
                         (tc.fromExit ? "F's exit " : "T's entry ") +
                         std::to_string(static_cast<int>(tc.ask)));
            // The log is shared by all runs of the loop, and each run expects it to be empty.
            log.Clear();
            auto journal = std::make_shared<Strings>();
            auto* local = actor->GetSceneObject()->AddComponent<BranchStates>();
            local->booleanCVK = flag;
            // Assets and components keep their hooks in different places; these pointers let one
            // assignment below serve both kinds.
            testing::Hook* exitOfF = nullptr;
            testing::Hook* entryOfT = nullptr;
            std::vector<HookedAsset*> made;
            std::vector<testing::HookComponent*> components;
            for (StateField* field : {&local->_falseState, &local->_trueState}) {
                const char* name = field == &local->_falseState ? "F" : "T";
                if (assets) {
                    auto* asset = platform::DataAsset::Create<HookedAsset>(name);
                    asset->journal = journal;
                    asset->label = name;
                    SetAsset(*field, asset);
                    made.push_back(asset);
                    (field == &local->_falseState ? exitOfF : entryOfT) =
                        field == &local->_falseState ? &asset->hooks->exit : &asset->hooks->enter;
                } else {
                    testing::HookComponent* state = testing::HookComponent::Make(name, journal);
                    field->MonoState = state;
                    components.push_back(state);
                    (field == &local->_falseState ? exitOfF : entryOfT) =
                        field == &local->_falseState ? &state->exitHook : &state->enterHook;
                }
            }
            local->Initialize(pool);
            // An earlier case may have left the flag true, and each case has to start in F.
            SetFlag(false);
            local->CheckoutEnter(actor);
            // Drops "enter F", since the expected lists start with the switch.
            journal->clear();
            (tc.fromExit ? *exitOfF : *entryOfT) = [this, local, ask = tc.ask] {
                if (ask == Ask::TurnBack) {
                    SetFlag(false);
                    return;
                }
                // Runs inside the branch's own switch, with SetFlag(true) still on the call stack,
                // so the rest of that switch has to notice that the branch was left in the
                // meantime.
                local->CheckoutExit();
                if (ask == Ask::LeaveAndEnter) local->CheckoutEnter(actor);
            };
            SetFlag(true);
            EXPECT_EQ(*journal, tc.journal);
            IActorState* current = local->CurrentState();
            // Only the first letter is compared, which is enough to tell F from T even if a copy's
            // name carries more than the asset's.
            EXPECT_EQ(current ? current->Name().substr(0, 1) : std::string("none"),
                      tc.running ? tc.running : "none");
            EXPECT_EQ(local->IsRunning(), tc.running != nullptr);
            if (current) {
                EXPECT_TRUE(current->IsRunning());
            }
            for (testing::HookComponent* state : components)
                EXPECT_EQ(state->IsRunning(), state == current) << state->Name();
            EXPECT_EQ(log.Errors(), Strings{});
            // Leaves whatever still runs, so that the pool check below can expect no active copies
            // in any case.
            if (local->IsRunning()) local->CheckoutExit();
            // Every copy went back to its pool once, and a branch left is no longer heard.
            for (HookedAsset* asset : made) {
                const auto& registry = pool->RegistryOf(asset);
                // A copy returned twice would be listed twice but kept once in the set: two
                // entries against one unique pointer.
                std::set<const void*> unique;
                for (const auto& copy : registry.InActiveObjects) unique.insert(copy.Get());
                EXPECT_EQ(unique.size(), registry.InActiveObjects.size())
                    << asset->Name() << " went back twice";
                EXPECT_TRUE(registry.ActiveObjects.empty()) << asset->Name();
            }
            // Runs each former branch on its own. If the branch states still listened to one, that
            // finish would mark it finished. In the asset runs this list is empty.
            for (testing::HookComponent* state : components) {
                state->CheckoutEnter(actor);
                state->FinishIfNot();
                state->CheckoutExit();
            }
            EXPECT_FALSE(local->IsFinished()) << "no branch left behind is listened to";
            // All twelve runs add their branch to the same actor, so each one is removed before
            // the next starts.
            platform::DestroyImmediate(local);
        }
    }
}

}  // namespace
}  // namespace varnel
