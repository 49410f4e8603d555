/*
 * Exercises the small states and components that sit beside panels by filling their fields
 * directly, entering them by hand and reading back what they changed. One fixture blackboard
 * carries the variables and is reached by two routes: through the actor passed to CheckoutEnter,
 * and through a global key that Global registers for the text displayers. Variables are put on the
 * board before the state that reads them is entered. The last test turns to states that walk a
 * group of actors, and destroys a member in the middle of the walk.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "framework/blackboards/ConfigurableBlackboard.h"
#include "framework/blackboards/GlobalBlackboardKeeper.h"
#include "framework/mains/MainGroups.h"
#include "framework/mains/actors/StrippedActor.h"
#include "framework/mains/keys/MainKeys.h"
#include "framework/mains/tests/MainStub.h"
#include "framework/ui/panels/PanelGroups.h"
#include "framework/ui/panels/PanelSideComponents.h"
#include "framework/ui/panels/PanelStates.h"
#include "framework/ui/panels/tests/PanelFixture.h"
#include "platform/animation/AnimationDeck.h"
#include "platform/graph/GraphOwner.h"
#include "platform/objects/Objects.h"

namespace varnel {
namespace {

using Strings = std::vector<std::string>;

// The one text serves both as the asset's name and as its _id. The canvas blackboard test depends
// on it: the texts passed here come back as the ids of the dictionary entries.
template <class K>
K* NewKey(const std::string& id) {
    return platform::DataAsset::Create<K>(id, [&](K& k) { k._id = id; });
}

// An actor that is only its identity, its blackboard and its movement transform.
class BareActor : public testing::ActorStub {
  public:
    void Begin() override {}
    // Dereferences the pointer unchecked, so board must be set before a state asks the actor for
    // its blackboard; the fixture's constructor does that.
    IVariableBlackboard& VariableBlackboard() override { return *board; }
    // Null unless a test assigns it. The canvas toggle test does, because that state is given no
    // canvas and has just the actor to find one from.
    platform::Transform* MovementTransform() const override { return transform; }
    IVariableBlackboard* board = nullptr;
    platform::Transform* transform = nullptr;
};

class PanelSideStatesTest : public testing::PanelFixture {
  protected:
    PanelSideStatesTest() {
        // The board lives on a scene object of its own and the actor borrows the pointer, so a
        // value set through the board in a test is the value a state sees through the actor.
        board = platform::SceneObject::Create("Board")->AddComponent<ConfigurableBlackboard>();
        actor.board = board;
    }
    // Puts the component on a fresh scene object at each call, so several states in one test, such
    // as the four displayers on one label, do not share an object.
    template <class T>
    T* State(const std::string& name = "State") {
        return platform::SceneObject::Create(name)->AddComponent<T>();
    }
    // Registers the fixture's board under a new key, so a displayer holding that key reads the
    // same variables the test writes. The config id is set before the key goes to the keeper, so
    // the key is complete when it is registered.
    BlackboardKey* Global(const std::string& id) {
        auto* key = platform::DataAsset::Create<BlackboardKey>(id);
        key->SetVariableConfigKeyID(id);
        GlobalBlackboardKeeper::Add(*key, *board);
        return key;
    }

    ConfigurableBlackboard* board = nullptr;
    BareActor actor;
};

// The label shows prefix, value plus addition, suffix. With an addition of 1, the value 0 gives
// "prefix1suffix" and 4 gives "prefix5suffix". After the exit the value 9 would give
// "prefix10suffix", so the unchanged text shows that leaving the state ended the updates.
TEST_F(PanelSideStatesTest, TheIndexDisplayerShowsTheValuePlusItsAdditionAndFollowsItUntilExit) {
    auto* index = NewKey<intCVK>("Index");
    board->AddAndCreate<int>(*index, 0);
    auto* text = platform::SceneObject::Create("Label")->AddComponent<platform::Text>();
    auto* displayer = State<IndexVariableTextDisplayer>();
    displayer->_blackboardKey = Global("Meta");
    displayer->_variableKey = index;
    displayer->_addition = 1;
    displayer->_prefixText = "prefix";
    displayer->_suffixText = "suffix";
    displayer->_text = text;
    displayer->CheckoutEnter(&actor);
    EXPECT_EQ(text->GetText(), "prefix1suffix");
    index->Get(*board)->SetValue(4);
    EXPECT_EQ(text->GetText(), "prefix5suffix");
    displayer->CheckoutExit();
    index->Get(*board)->SetValue(9);
    EXPECT_EQ(text->GetText(), "prefix5suffix");
}

TEST_F(PanelSideStatesTest, TheGlobalDisplayerShowsTheVariablesTextAndNothingForAnEmptyValue) {
    auto* name = NewKey<stringCVK>("Name");
    auto* count = NewKey<intCVK>("Count");
    auto* holder = NewKey<GameObjectCVK>("Holder");
    board->AddAndCreate<std::string>(*name, "Ann");
    board->AddAndCreate<int>(*count, 7);
    // A reference variable that exists but holds null. Its displayer must still write prefix and
    // suffix with nothing between them, "<>", rather than leave the previous case's "<7>" on the
    // shared label.
    board->AddAndCreate<platform::Ref<platform::SceneObject>>(*holder, nullptr);
    BlackboardKey* global = Global("Meta");
    auto* text = platform::SceneObject::Create("Label")->AddComponent<platform::Text>();
    struct Case {
        CustomVariableKey<>* key;
        std::string shown;
    };
    // One displayer type takes keys of three value types through the untyped key base. Each
    // displayer is exited before the next is entered, since they all write to the same label.
    for (const Case& c : {Case{name, "<Ann>"}, Case{count, "<7>"}, Case{holder, "<>"}}) {
        auto* displayer = State<GlobalBlackboardVariableTextDisplayer>();
        displayer->_blackboardKey = global;
        displayer->_variableKey = c.key;
        displayer->_prefixText = "<";
        displayer->_suffixText = ">";
        displayer->_text = text;
        displayer->CheckoutEnter(&actor);
        EXPECT_EQ(text->GetText(), c.shown);
        displayer->CheckoutExit();
    }
    // Prefix and suffix stay unset here, so the label carries the bare value. The earlier count
    // displayer has been exited, which leaves this one to turn the change from 7 to 8 into "8"
    // while it is still entered.
    auto* displayer = State<GlobalBlackboardVariableTextDisplayer>();
    displayer->_blackboardKey = global;
    displayer->_variableKey = count;
    displayer->_text = text;
    displayer->CheckoutEnter(&actor);
    count->Get(*board)->SetValue(8);
    EXPECT_EQ(text->GetText(), "8");
}

TEST_F(PanelSideStatesTest, CanvasAndInputStatesSwitchWhatTheyFind) {
    auto* canvasObject = platform::SceneObject::Create("Canvas");
    auto* canvas = canvasObject->AddComponent<platform::Canvas>();
    auto* raycaster = canvasObject->AddComponent<platform::GraphicRaycaster>();
    actor.transform = &canvasObject->GetTransform();
    // _isEnabled is left at its default for the first run, and the expectations below rely on that
    // default being false. The state gets no reference to the canvas or the raycaster; it finds
    // both from the actor's movement transform, and one flag drives the two together.
    auto* toggle = State<OnEnterPanelCanvasToggleState>();
    toggle->CheckoutInstant(&actor);
    EXPECT_FALSE(canvas->enabled);
    EXPECT_FALSE(raycaster->enabled);
    toggle->_isEnabled = true;
    toggle->CheckoutInstant(&actor);
    EXPECT_TRUE(canvas->enabled);
    EXPECT_TRUE(raycaster->enabled);

    auto* groupKey = NewKey<CanvasGroupCVK>("Group");
    auto* group = canvasObject->AddComponent<platform::CanvasGroup>();
    // A new canvas group blocks raycasts by default, so it is switched off first; otherwise the
    // check after the entry would hold even if the state did nothing.
    group->blocksRaycasts = false;
    board->AddAndCreate<platform::Ref<platform::CanvasGroup>>(*groupKey, group);
    auto* activation = State<ActivationCanvasGroupState>();
    activation->_canvasGroupCVK = groupKey;
    activation->CheckoutEnter(&actor);
    EXPECT_TRUE(group->blocksRaycasts);
    activation->CheckoutExit();
    EXPECT_FALSE(group->blocksRaycasts);
}

TEST_F(PanelSideStatesTest, TheRequestStateRaisesItsRequestOnEntryAndFinishes) {
    std::vector<PanelRequestArg> requests;
    // The listener sits on the same signal the state is given as _sentRequest, so it hears exactly
    // what the state sends. Each argument is kept by value, which allows both the number of
    // requests and their contents to be checked afterwards.
    keeper->_appearRequest->Register(PanelRequestSignalContainer::Action::FromLambda(
        this, "r", [&](PanelRequestArg arg) { requests.push_back(arg); }));
    auto* state = State<OnEnterSendPanelRequestState>();
    state->_sentRequest = keeper->_appearRequest;
    state->_sentArg.PanelKey = Key("K");
    state->_sentArg.WaitForOtherPanelDisappear = true;
    // The state is entered without an actor: the signal and the argument come from its own fields.
    // It is finished as soon as the entry returns, with no step in between, so a sequence holding
    // it is not held up.
    state->CheckoutEnter(nullptr);
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].PanelKey->Name(), "K");
    EXPECT_TRUE(requests[0].WaitForOtherPanelDisappear);
    EXPECT_TRUE(state->IsFinished());
}

TEST_F(PanelSideStatesTest, MockStatesJumpTheClipNearItsEndAndLowerTheTriggerOnExit) {
    auto* deckKey = NewKey<ClipdeckComponentCVK>("Deck");
    auto* clipKey = NewKey<AnimationClipCVK>("Clip");
    auto* triggerKey = NewKey<boolCVK>("Trigger");
    auto* deck = platform::SceneObject::Create("Animated")->AddComponent<platform::AnimationDeck>();
    auto* clip = platform::DataAsset::Create<platform::AnimationClip>("Open");
    // The played position is checked as a fraction of the length: with 2 seconds, 0.99 stands for
    // 1.98 seconds. The clip is therefore still playing, just short of its end, when the state
    // reports itself finished.
    clip->SetLength(2.0f);
    board->AddAndCreate<platform::Ref<platform::AnimationDeck>>(*deckKey, deck);
    board->AddAndCreate<platform::Ref<platform::AnimationClip>>(*clipKey, clip);
    board->AddAndCreate<bool>(*triggerKey, true);
    auto* mock = State<ImmediateBeginPanelMockState>();
    mock->_clipdeckCVK = deckKey;
    mock->_clip.Key = clipKey;
    mock->_immediateTriggerCVK = triggerKey;
    mock->CheckoutEnter(&actor);
    platform::AnimationState* played = deck->FindState("Open");
    ASSERT_NE(played, nullptr);
    EXPECT_TRUE(played->IsPlaying());
    EXPECT_FLOAT_EQ(played->NormalizedTime(), 0.99f);
    EXPECT_TRUE(mock->IsFinished());
    // The trigger has to stay raised for as long as the state is entered, even though it is
    // already finished, and is lowered by the exit. Lowering it on entry would fail here; not
    // lowering it at all would fail after CheckoutExit.
    EXPECT_TRUE(triggerKey->Get(*board)->Value());
    mock->CheckoutExit();
    EXPECT_FALSE(triggerKey->Get(*board)->Value());
}

TEST_F(PanelSideStatesTest, AToggleVisualStartsInTheStateOfItsValueAndTriggersOnChange) {
    auto* object = platform::SceneObject::Create("Switch");
    auto* toggle = object->AddComponent<platform::Toggle>();
    auto* animator = object->AddComponent<platform::Animator>();
    // The value is set silently and before the visual exists, so no change event can tell the
    // visual about it. The "ToggleActive" seen after the first step must come from the visual
    // reading the toggle as it starts.
    toggle->SetIsOnWithoutNotify(true);
    auto* visual = object->AddComponent<ToggleVisual>();
    visual->_toggle = toggle;
    visual->_toggleAnimator = animator;
    Step();
    EXPECT_EQ(animator->PlayedState(0), "ToggleActive");
    // From here on the visual reacts to the toggle's change events: instead of playing a state
    // directly, as at the start, it sets a trigger on the animator.
    toggle->SetIsOn(false);
    EXPECT_TRUE(animator->IsTriggerSet("DoInactive"));
    toggle->SetIsOn(true);
    EXPECT_TRUE(animator->IsTriggerSet("DoActive"));
}

TEST_F(PanelSideStatesTest, TheCanvasBlackboardHoldsItsGroupsItsMainFlowAndTwoEmptyPoolsInOrder) {
    // Collects the ids in the order the dictionary yields them, so the comparison below checks the
    // order of creation as well as the set of variables.
    auto ids = [](UICanvasBlackboard& canvas) {
        Strings made;
        for (const auto& [id, variable] : canvas.StringKeyDictionary()) made.push_back(id);
        return made;
    };
    // The fields are filled before the dictionary is first read. No controls group is assigned,
    // yet "Controls" is expected among the ids: the key decides whether a variable exists, not the
    // value behind it. The two pools likewise get variables that hold null.
    auto* canvas = platform::SceneObject::Create("Canvas")->AddComponent<UICanvasBlackboard>();
    auto* panels = canvas->GetSceneObject()->AddComponent<MainBehaviourGroup>();
    auto* flow = canvas->GetSceneObject()->AddComponent<platform::GraphOwner>();
    canvas->AllPanelsCVK = NewKey<MainBehaviourGroupCVK>("AllPanels");
    canvas->AllPanels = panels;
    canvas->PanelGroupControlsCVK = NewKey<ActorGroupCVK>("Controls");
    canvas->MainFlowCVK = NewKey<FlowsheetControllerCVK>("MainFlow");
    canvas->MainFlow = flow;
    canvas->ScriptableObjectPoolCVK = NewKey<IScriptableObjectPoolCVK>("SOPool");
    canvas->GameObjectPoolCVK = NewKey<IGameObjectPoolKeeperCVK>("GOPool");
    EXPECT_EQ(ids(*canvas), (Strings{"AllPanels", "Controls", "MainFlow", "SOPool", "GOPool"}));
    EXPECT_EQ(canvas->AllPanelsCVK->Get(*canvas)->Value().Get(), panels);
    EXPECT_EQ(canvas->MainFlowCVK->Get(*canvas)->Value().Get(), flow);
    EXPECT_FALSE(canvas->ScriptableObjectPoolCVK->Get(*canvas)->Value());
    EXPECT_FALSE(canvas->GameObjectPoolCVK->Get(*canvas)->Value());

    // Only the keys that are set give variables; a main flow key without its graph holds none.
    auto* flowOnly = platform::SceneObject::Create("Bare")->AddComponent<UICanvasBlackboard>();
    // The same key asset is used on a second canvas. Values belong to the blackboard, not to the
    // key, so this canvas gives null for it while the first still gives its own graph.
    flowOnly->MainFlowCVK = canvas->MainFlowCVK;
    EXPECT_EQ(ids(*flowOnly), (Strings{"MainFlow"}));
    EXPECT_EQ(flowOnly->MainFlowCVK->Get(*flowOnly)->Value().Get(), nullptr);
}

// The canvas start and the group link walk their groups past a member that a hook of the first
// member destroys on the way: the members that stay are reached, and no freed member is read.
TEST_F(PanelSideStatesTest, TheCanvasStartAndTheGroupLinkGoOnPastAMemberDestroyedOnTheWay) {
    using Members = std::vector<StrippedActor*>;
    struct Case {
        const char* hook;
        // Arms the first member's hook, which destroys the second, and enters the state.
        std::function<void(Members&)> run;
        // Asked of the first and the last member once the run is over; the second has been
        // destroyed by then and must not be passed in.
        std::function<bool(StrippedActor&)> reached;
    };
    auto* panelsKey = NewKey<MainBehaviourGroupCVK>("Panels");
    auto* controlsKey = NewKey<ActorGroupCVK>("Controls");
    auto* targetKey = NewKey<MainBehaviourGroupCVK>("Target");
    // The variables are created empty once; each case puts its own group into the one it uses just
    // before entering its state.
    board->AddAndCreate<platform::Ref<MainBehaviourGroup>>(*panelsKey, nullptr);
    board->AddAndCreate<platform::Ref<ActorGroup>>(*controlsKey, nullptr);
    auto* target = platform::SceneObject::Create("Target")->AddComponent<MainBehaviourGroup>();
    board->AddAndCreate<platform::Ref<MainBehaviourGroup>>(*targetKey, target);
    // The hook holds the vector by reference and looks up the second member when it fires, so the
    // vector must outlive the run. The entry is not removed, which leaves members[1] dangling
    // afterwards.
    const auto destroyNext = [](Members& members) {
        return [&members] { platform::DestroyImmediate(members[1]->GetSceneObject()); };
    };
    const auto initialised = [](StrippedActor& member) { return member.IsInitialized(); };
    const std::vector<Case> cases = {
        {"a panel's initialise listener, as the canvas starts",
         [&](Members& members) {
             auto* panels = platform::SceneObject::Create("Panels")->AddComponent<MainBehaviourGroup>();
             for (StrippedActor* member : members) panels->AddMain(*member);
             panelsKey->Get(*board)->SetValue(panels);
             members[0]->onInitialized().Add(this, "hook", destroyNext(members));
             auto* start = State<BeginUIState>();
             start->_allPanelsGroupCVK = panelsKey;
             start->CheckoutEnter(&actor);
         },
         initialised},
        {"a control's begin listener, as the canvas starts",
         [&](Members& members) {
             auto* controls = platform::SceneObject::Create("Controls")->AddComponent<ActorGroup>();
             for (StrippedActor* member : members) controls->AddActor(*member);
             controlsKey->Get(*board)->SetValue(controls);
             // Begin listeners receive the actor, unlike the initialise listeners of the other
             // cases, so the hook is wrapped in a lambda that drops the argument.
             members[0]->onActorBegin().Add(this, "hook", [next = destroyNext(members)](IActor&) { next(); });
             auto* start = State<BeginUILinkState>();
             start->_panelControlsCVK = controlsKey;
             start->CheckoutEnter(&actor);
         },
         [](StrippedActor& member) { return member.IsRunning(); }},
        {"a panel's initialise listener, as a local group joins its target",
         [&](Members& members) {
             auto* local = platform::SceneObject::Create("Local")->AddComponent<MainBehaviourGroup>();
             for (StrippedActor* member : members) local->AddMain(*member);
             panelsKey->Get(*board)->SetValue(local);
             members[0]->onInitialized().Add(this, "hook", destroyNext(members));
             auto* link = State<PanelGroupLinkingState>();
             link->_localPanelGroup.Key = panelsKey;
             link->_targetPanelGroup.Key = targetKey;
             link->CheckoutEnter(&actor);
         },
         [target](StrippedActor& member) { return member.IsInitialized() && target->ContainsMain(member); }},
    };
    // Three members are the fewest that show the walk going on: A carries the hook, B disappears
    // while A is being handled, and C is reached only if the walk survives the loss of B.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hook);
        Members members;
        for (const char* name : {"A", "B", "C"})
            members.push_back(platform::SceneObject::Create(name)->AddComponent<StrippedActor>());
        StrippedActor* first = members[0];
        StrippedActor* last = members[2];
        c.run(members);
        EXPECT_TRUE(c.reached(*first));
        EXPECT_TRUE(c.reached(*last));
        EXPECT_EQ(log.Errors(), Strings{});
    }
}

}  // namespace
}  // namespace varnel
