/*
 * Exercises the store states that build item displayers, choose the current page, switch pages by
 * tab and walk pages or actor groups. A test wires a state to keys on the tile's blackboard,
 * drives it by entering and leaving it with CheckoutEnter and CheckoutExit, then reads back
 * children, running flags and blackboard values. The fixtures build on StoreFixture, which
 * supplies the tile, its blackboard and the log. Much of the checking concerns re-entry: a hook
 * destroys an object or presses another tab while a state is in the middle of its work, and the
 * end result must still be consistent.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/mains/actors/MonoActor.h"
#include "framework/mains/relations/RelationObject.h"
#include "framework/ui/store/DisplayerBlackboards.h"
#include "framework/ui/store/StorePageStates.h"
#include "framework/ui/store/tests/StoreFixture.h"
#include "platform/core/Boxed.h"
#include "platform/objects/Objects.h"

namespace varnel {
namespace {

using platform::DataAsset;
using platform::SceneObject;
using testing::NewKey;
using Strings = std::vector<std::string>;

// Fixture for the states that turn an item list into displayers. Displayers end up as children of
// `parent` and members of `group`, so a test can check the two independently.
class PagesTest : public testing::StoreFixture {
  protected:
    // The list entry exists from the start but holds null, so a page can be entered before any
    // list is shown. The fields below are initialised before this body runs, which is why the key
    // and the template can be used here.
    PagesTest() {
        tileBoard->AddAndCreate<platform::Ref<ItemRepresentationList>>(*listKey, nullptr);
        MakeDisplayer<MonoActor>(displayerTemplate);
    }
    // The displayer template: an actor with a tile blackboard that holds the item's key and data.
    template <class A>
    A* MakeDisplayer(SceneObject* made) {
        // The object is switched off before it is given components and is not switched on again
        // here, so the template itself stays inactive.
        made->SetActive(false);
        auto* board = made->AddComponent<StoreItemDisplayerBlackboard>();
        // These are the same keys that Builder hands to the state. They must match, because what
        // the state writes for an item is read back through them in Built and in the hooks.
        board->_itemBlackboardCVK = itemBoard;
        board->_itemKeyCVK = itemKey;
        board->_isActivatedCVK = activated;
        auto* displayer = made->AddComponent<A>();
        displayer->_varnelVariableBlackboard = board;
        auto* relations = made->AddComponent<RelationObject>();
        // The actor and its relation object have to point at each other. Built asks the actor for
        // its relation to the tile, and without this link there would be nowhere to look it up.
        relations->_mainObject = displayer;
        displayer->_relationObject = relations;
        return displayer;
    }
    // Makes one pair per key, in the order given. The prefab travels in each item's own data, so
    // passing `made` changes the template for the whole list, while null falls back to
    // `displayerTemplate`.
    ItemRepresentationList* List(const Strings& keys, SceneObject* made = nullptr) {
        std::vector<ItemKPToSVBPair> pairs;
        for (const std::string& key : keys) {
            // The data is named after its key, so item "x" gets "x data". The first test uses that
            // name to prove that a displayer received the right item's data.
            ScriptableVariableBlackboard* data = ItemData(key + " data", 1);
            data->SetValueOrCreateNewAndSet(
                *prefabKey, platform::Boxed(platform::Ref<SceneObject>(made ? made : displayerTemplate)));
            pairs.push_back({Item(key), data});
        }
        auto* list = DataAsset::Create<ItemRepresentationList>("List");
        list->SetPairs(std::move(pairs));
        return list;
    }
    template <class T>
    T* Builder() {
        // Both building states have the same set of fields, so one template wires either. Since
        // they also share `parent` and `group`, a state made here can replace what another one
        // built.
        auto* state = State<T>("Builder");
        state->_storeDisplayerParent = &parent->GetTransform();
        state->_representationList.Key = listKey;
        state->_addedRelationToDisplayer = pageRelation;
        state->_storeDisplayerPrefabCVK = prefabKey;
        state->_itemBlackboardCVK = itemBoard;
        state->_itemKeyCVK = itemKey;
        state->_displayerGroup = group;
        return state;
    }
    // Only swaps the list on the blackboard. InitializeStorePanelPage does not react to that by
    // itself: the first test sets a list while the page is entered, and only the later entries add
    // displayers.
    void Show(ItemRepresentationList* list) { listKey->Get(*tileBoard)->SetValue(list); }
    // Gives one string per child, in sibling order. A bare key such as "a" means the displayer is
    // running and related to the tile; otherwise the failure shows in the text, as in "a stopped"
    // or "a unrelated". Comparing with plain keys therefore checks three things at once.
    Strings Built() {
        Strings keys;
        for (int i = 0; i < parent->GetTransform().ChildCount(); ++i) {
            // Each child must carry a MonoActor, as the pointer is used without a check. Only
            // displayers may be placed under `parent`.
            auto* actor = parent->GetTransform().GetChild(i)->GetSceneObject()->GetComponent<MonoActor>();
            IVariableBlackboard& board = actor->VariableBlackboard();
            keys.push_back(itemKey->Get(board)->Value() + (actor->IsRunning() ? "" : " stopped") +
                           (actor->GetRelation(*pageRelation) == &tile ? "" : " unrelated"));
        }
        return keys;
    }

    // In-class initialisers run in the order of declaration, after the base fixture is built and
    // before the constructor body. A field that needs another one must stay below it.
    ItemRepresentationListCVK* listKey = NewKey<ItemRepresentationListCVK>("List");
    GameObjectCVK* prefabKey = NewKey<GameObjectCVK>("Displayer");
    boolCVK* activated = NewKey<boolCVK>("Activated");
    RelationKey* pageRelation = DataAsset::Create<RelationKey>("Page");
    SceneObject* displayerTemplate = SceneObject::Create("Displayer");
    SceneObject* parent = SceneObject::Create("Content");
    ActorGroup* group = SceneObject::Create("Group")->AddComponent<ActorGroup>();
};

// Follows the number of displayers: two entries with two items give 4, a third entry with five
// items makes 9, and the rebuild brings it down to 3.
TEST_F(PagesTest, APageBuildsOneBegunDisplayerPerItemOnEveryEntryAndARebuildReplacesThem) {
    auto* build = Builder<InitializeStorePanelPage>();
    build->CheckoutEnter(&tile);
    EXPECT_EQ(Built(), Strings{}) << "no list, nothing built";
    Show(List({"a", "b"}));
    // The state is left before it is entered again, so each pass is a full entry. The list was set
    // during the first entry, which had already run with null and built nothing.
    build->CheckoutExit();
    build->CheckoutEnter(&tile);
    build->CheckoutExit();
    build->CheckoutEnter(&tile);
    EXPECT_EQ(Built(), (Strings{"a", "b", "a", "b"})) << "every entry builds again";
    Show(List({"a", "b", "c", "d", "e"}));
    build->CheckoutExit();
    build->CheckoutEnter(&tile);
    // 4 displayers from the two earlier entries plus 5 from this one. Leaving the state removes
    // none of them.
    EXPECT_EQ(group->Actors().size(), 9u);

    // The first builder stays entered. The rebuild must therefore clear displayers that another
    // state made, which it can only find through the shared parent and group.
    auto* rebuild = Builder<StoreReconstructorState>();
    rebuild->_reconstructEvent = DataAsset::Create<EventSignalContainer>("Rebuild");
    rebuild->CheckoutEnter(&tile);
    // The new list goes in before the event is raised, so the rebuild finds x, y and z rather than
    // the five old items.
    Show(List({"x", "y", "z"}));
    rebuild->_reconstructEvent->Raise();
    // Children and group are read after a step, not straight after the event, so the test makes no
    // demand that the old displayers vanish within Raise itself.
    Step();
    EXPECT_EQ(Built(), (Strings{"x", "y", "z"}));
    EXPECT_EQ(group->Actors().size(), 3u) << "destroyed displayers leave the group";
    // Looks past the key to the data: the displayer's own blackboard must hold the item's
    // blackboard, not just its name.
    IVariableBlackboard& first =
        parent->GetTransform().GetChild(0)->GetSceneObject()->GetComponent<MonoActor>()->VariableBlackboard();
    EXPECT_EQ(itemBoard->Get(first)->Value().Get()->Name(), "x data");

    rebuild->CheckoutExit();
    rebuild->_reconstructEvent->Raise();
    Step();
    EXPECT_EQ(Built().size(), 3u) << "a state that has left does not rebuild";
}

// A displayer that calls its hook after its own initialisation and after its own begin.
class HookedDisplayer : public platform::Cloneable<HookedDisplayer, MonoActor> {
  public:
    using Hook = std::function<void(HookedDisplayer&, const std::string& step)>;
    // The base goes first, so the hook meets an initialised displayer. The hook must stay the last
    // action, since it may destroy this very object and no member may be touched afterwards. It
    // runs on each call, even if the base had nothing left to do.
    void InitializeIfNot() override {
        MonoActor::InitializeIfNot();
        (*hook)(*this, "initialise");
    }
    // The same order holds here: begin first, hook last. If the hook destroys the displayer, the
    // function being run lives on, because the template holds the same shared pointer.
    void Begin() override {
        MonoActor::Begin();
        (*hook)(*this, "begin");
    }
    // Shared by the template and its copies.
    std::shared_ptr<Hook> hook = std::make_shared<Hook>([](HookedDisplayer&, const std::string&) {});
};

// A displayer that its own initialisation or begin destroys is not begun and joins no group; the
// page goes on with the next item.
TEST_F(PagesTest, ADisplayerDestroyedByItsOwnInitialisationOrBeginJoinsNoGroup) {
    // One round destroys the displayer in its initialisation, the other in its begin. These are
    // separate points at which the builder has to notice that the object is gone.
    for (const std::string step : {"initialise", "begin"}) {
        SCOPED_TRACE(step);
        // Each round has a fresh template, so a hook set for "initialise" cannot fire in the
        // "begin" round.
        auto* made = SceneObject::Create("Hooked");
        *MakeDisplayer<HookedDisplayer>(made)->hook = [this, step](HookedDisplayer& displayer,
                                                                   const std::string& now) {
            // The step is compared first, so the key is read only at the step under test. In the
            // "initialise" round this works only if the page writes the item key before it
            // initialises the displayer; otherwise "b" would not be recognised and would survive.
            if (now == step && itemKey->Get(displayer.VariableBlackboard())->Value() == "b")
                platform::DestroyImmediate(displayer.GetSceneObject());
        };
        Show(List({"a", "b", "c"}, made));
        auto* build = Builder<InitializeStorePanelPage>();
        build->CheckoutEnter(&tile);
        // Plain "a" and "c" mean that both are running and related to the tile, so the loss of "b"
        // did not cut short the work on its neighbours.
        EXPECT_EQ(Built(), (Strings{"a", "c"}));
        ASSERT_EQ(group->Actors().size(), 2u);
        for (IActor* displayer : group->Actors()) EXPECT_TRUE(displayer->IsRunning());
        EXPECT_EQ(log.Errors(), Strings{});
        // Clears the stage for the next round. The group must be empty again too, or the second
        // round would count more than 2 members.
        build->CheckoutExit();
        platform::DestroyChildren(parent->GetTransform());
        Step();
    }
}

// Fixture with three pages under one parent and the page list, index and current page on the
// tile's blackboard. The states under test work only through those entries, and the helpers read
// the outcome from them and from the pages.
class PageChoiceTest : public testing::StoreFixture {
  protected:
    PageChoiceTest() {
        auto pageList = std::make_shared<std::vector<platform::Ref<Actor>>>();
        for (const char* name : {"Page0", "Page1", "Page2"}) {
            auto* object = SceneObject::Create(name);
            // Sharing a parent gives the pages a sibling order, which DrawnLast depends on.
            object->GetTransform().SetParent(&pagesParent->GetTransform());
            auto* page = object->AddComponent<MonoActor>();
            page->_varnelVariableBlackboard = object->AddComponent<ConfigurableBlackboard>();
            pages.push_back(page);
            pageList->emplace_back(page);
        }
        tileBoard->AddAndCreate<ListActorCVK::TList>(*pagesKey, pageList);
        tileBoard->AddAndCreate<int>(*indexKey, 0);
        // No page is current at first, although the index already reads 0. A test that needs a
        // current page has to set one.
        tileBoard->AddAndCreate<platform::Ref<Actor>>(*currentKey, nullptr);
    }
    int Index() { return indexKey->Get(*tileBoard)->Value(); }
    Actor* Current() { return currentKey->Get(*tileBoard)->Value().Get(); }
    // Writes one digit per page in list order: "010" means that page 1 runs and the other two do
    // not. One comparison thus also shows that no second page was left running.
    std::string Running() {
        std::string running;
        for (MonoActor* page : pages) running += page->IsRunning() ? "1" : "0";
        return running;
    }
    // The last sibling has the index ChildCount - 1, which is 2 with the three pages here.
    bool DrawnLast(Actor* page) {
        return page->GetTransform()->GetSiblingIndex() == pagesParent->GetTransform().ChildCount() - 1;
    }

    ListActorCVK* pagesKey = NewKey<ListActorCVK>("Pages");
    intCVK* indexKey = NewKey<intCVK>("Index");
    ActorCVK* currentKey = NewKey<ActorCVK>("Current");
    // Only the key is made here. A test or derived fixture that uses tabs must add the button list
    // to the blackboard itself before entering the page changer.
    ListButtonCVK* buttonsKey = NewKey<ListButtonCVK>("Buttons");
    SceneObject* pagesParent = SceneObject::Create("Pages");
    std::vector<MonoActor*> pages;
};

TEST_F(PageChoiceTest, StartingFromTheBeginningStopsTheCurrentPageAndBeginsTheFirst) {
    auto* choose = State<SetActiveStorePageState>();
    choose->_startFromBeginning = true;
    choose->_pageList.Key = pagesKey;
    choose->_currentPageIndex.Key = indexKey;
    choose->_currentPage.Key = currentKey;
    // Sets up a store left on page 2, with index, current page and running page in agreement. Page
    // 2 is also the last sibling, so the chooser has to change all four to reach page 0.
    indexKey->Get(*tileBoard)->SetValue(2);
    currentKey->Get(*tileBoard)->SetValue(pages[2]);
    pages[2]->Begin();
    choose->CheckoutEnter(&tile);
    EXPECT_EQ(Running(), "100");
    EXPECT_EQ(Index(), 0);
    EXPECT_EQ(Current(), pages[0]);
    EXPECT_TRUE(DrawnLast(pages[0]));

    choose->CheckoutExit();
    choose->_startFromBeginning = false;
    // The list has entries 0 to 2, so 5 is outside it. With the flag off, the chooser takes the
    // index from the blackboard instead of starting at 0.
    indexKey->Get(*tileBoard)->SetValue(5);
    choose->CheckoutEnter(&tile);
    EXPECT_EQ(Running(), "000") << "outside the list: the old page is stopped and none begun";
    // The current page entry is not cleared in this case: it still names page 0, although that
    // page no longer runs.
    EXPECT_EQ(Current(), pages[0]);
}

TEST_F(PageChoiceTest, ATabMakesItsPageCurrentAndOnlyTheCurrentPagesDisplayersAreActivated) {
    auto* activated = NewKey<boolCVK>("Activated");
    std::vector<ConfigurableBlackboard*> displayerBoards;
    auto buttons = std::make_shared<std::vector<platform::Ref<platform::Button>>>();
    // Gives each page its own group with a single displayer and its own running state, so a flag
    // set for one page cannot be mistaken for another's.
    for (int i = 0; i < 3; ++i) {
        auto* displayers = SceneObject::Create("Displayers")->AddComponent<ActorGroup>();
        auto* displayer = SceneObject::Create("Displayer")->AddComponent<MonoActor>();
        auto* board = displayer->GetSceneObject()->AddComponent<ConfigurableBlackboard>();
        // Starts at false, so a flag that reads true later must have been written by the page's
        // state.
        board->AddAndCreate<bool>(*activated, false);
        displayer->_varnelVariableBlackboard = board;
        displayers->AddActor(*displayer);
        displayerBoards.push_back(board);
        auto* active = State<ActiveStorePanelPage>("Active");
        active->_displayerGroup = displayers;
        active->_activatedCVK = activated;
        active->_tabAnimator = SceneObject::Create("Tab")->AddComponent<platform::Animator>();
        active->_tabActiveTrigger = "On";
        active->_tabInactiveTrigger = "Off";
        StateField running;
        running.MonoState = active;
        // Placed among the page's running states, the state is entered and left along with the
        // page. The test never enters it directly.
        pages[static_cast<size_t>(i)]->_runningStates.push_back(running);
        // Only the first two pages get a tab, so the changer also has to cope with a button list
        // shorter than the page list.
        if (i < 2) {
            auto* tab = SceneObject::Create("Tab button");
            tab->AddComponent<ButtonOnClickSender>();
            buttons->emplace_back(tab->AddComponent<platform::Button>());
        }
    }
    tileBoard->AddAndCreate<std::shared_ptr<std::vector<platform::Ref<platform::Button>>>>(*buttonsKey,
                                                                                           buttons);
    auto* tabs = State<PageChangerState>();
    tabs->_pageList.Key = pagesKey;
    tabs->_buttonList.Key = buttonsKey;
    tabs->_pageIndex.Key = indexKey;
    tabs->_currentPage.Key = currentKey;
    tabs->CheckoutEnter(&tile);
    // Nothing here calls Begin on page 0. Setting the current page is enough, because the entered
    // changer follows that entry; the order of these two lines therefore matters.
    currentKey->Get(*tileBoard)->SetValue(pages[0]);
    EXPECT_EQ(Running(), "100");

    (*buttons)[1]->onClick().Raise();
    EXPECT_EQ(Running(), "010");
    EXPECT_EQ(Index(), 1);
    EXPECT_TRUE(DrawnLast(pages[1]));
    EXPECT_FALSE(activated->Get(*displayerBoards[0])->Value());
    EXPECT_TRUE(activated->Get(*displayerBoards[1])->Value());

    // Puts the wrong page on top by hand. Page 1 is already current, so the press has only the
    // drawing order to restore.
    pages[0]->GetTransform()->SetAsLastSibling();
    (*buttons)[1]->onClick().Raise();
    EXPECT_EQ(Running(), "010") << "the current page's tab changes nothing but the order";
    EXPECT_TRUE(DrawnLast(pages[1]));

    tabs->CheckoutExit();
    (*buttons)[0]->onClick().Raise();
    EXPECT_EQ(Current(), pages[1]) << "a state that has left hears no tab";
}

// The store's set-up initialises the pages listed as it is entered: a page that the first page's
// initialisation destroys at once is passed over, one it destroys at the frame's end or takes off
// the list still stands and is initialised, and the pages after them are initialised all the same.
TEST_F(PageChoiceTest,
       TheStoresSetUpInitialisesEveryListedPageThatStandsWhenAnEarlierOneDestroysOrDropsTheNext) {
    enum class Does { DestroysAtOnce, DestroysAtTheFrameEnd, TakesOffTheList };
    for (Does does : {Does::DestroysAtOnce, Does::DestroysAtTheFrameEnd, Does::TakesOffTheList}) {
        SCOPED_TRACE(static_cast<int>(does));
        // A copy of the vector, not of the pointer to it. The entry is replaced below, and this
        // copy puts the original pages back at the end of the round.
        const std::vector<platform::Ref<Actor>> listed = *pagesKey->Get(*tileBoard)->Value();
        std::vector<MonoActor*> round;
        // Fresh pages for each round, since a page that was initialised or destroyed in one round
        // would spoil the checks of the next.
        for (int i = 0; i < 3; ++i) {
            auto* object = SceneObject::Create("Set-up page");
            auto* page = object->AddComponent<MonoActor>();
            page->_varnelVariableBlackboard = object->AddComponent<ConfigurableBlackboard>();
            round.push_back(page);
        }
        auto list = std::make_shared<std::vector<platform::Ref<Actor>>>(round.begin(), round.end());
        pagesKey->Get(*tileBoard)->SetValue(list);
        // A Ref reads as false once its object is destroyed, whereas the raw pointer in `round`
        // would dangle. The checks on the second page go through this one.
        const platform::Ref<MonoActor> second = round[1];
        // The locals are captured by reference, which holds because the listener fires within this
        // same round, when the set-up state is entered.
        round[0]->onInitialized().Add(this, "hook", [&, does] {
            if (does == Does::DestroysAtOnce) platform::DestroyImmediate(round[1]->GetSceneObject());
            if (does == Does::DestroysAtTheFrameEnd) platform::Destroy(round[1]->GetSceneObject());
            // Edits the very vector that the blackboard shares, during the entry. The third page
            // slides from position 2 to 1, so a walk by index over the live list would miss it.
            if (does == Does::TakesOffTheList) list->erase(list->begin() + 1);
        });
        auto* setUp = State<InitializeStoreState>();
        setUp->_pageActors.Key = pagesKey;
        setUp->CheckoutEnter(&tile);
        EXPECT_TRUE(round[0]->IsInitialized());
        // Only immediate destruction empties the reference at this point. A page due to be
        // destroyed at the frame's end, or merely unlisted, is still there and must have been
        // initialised.
        EXPECT_EQ(static_cast<bool>(second), does != Does::DestroysAtOnce);
        EXPECT_TRUE(!second || second->IsInitialized());
        EXPECT_TRUE(round[2]->IsInitialized());
        EXPECT_EQ(log.Errors(), Strings{});
        setUp->CheckoutExit();
        // Lets the frame end, so a pending destruction is carried out before the next round
        // starts.
        Step();
        pagesKey->Get(*tileBoard)->SetValue(std::make_shared<std::vector<platform::Ref<Actor>>>(listed));
    }
}

// The store's walks over a group (initialising its members, activating a page's displayers) reach
// every member that stays in the group, when a member's hook destroys the next one on the way.
TEST_F(PageChoiceTest, TheStoresGroupWalksGoOnPastAMemberDestroyedOnTheWay) {
    struct Case {
        const char* hook;
        // Arms the hook on the first member, which destroys the second, then walks the group.
        std::function<void(ActorGroup&, std::vector<MonoActor*>&)> walk;
        // Whether a member was reached.
        std::function<bool(MonoActor&)> reached;
    };
    auto* activated = NewKey<boolCVK>("Activated");
    auto* groupKey = NewKey<ActorGroupCVK>("Displayers");
    tileBoard->AddAndCreate<platform::Ref<ActorGroup>>(*groupKey, nullptr);
    // Tells whether the activation walk reached a member. The flags start at false, so true can
    // only come from the walk.
    auto flagOf = [activated](MonoActor& member) {
        return activated->Get(member.VariableBlackboard())->Value();
    };
    const std::vector<Case> cases = {
        {"a member's initialise listener, initialised on entry",
         [this, groupKey](ActorGroup& group, std::vector<MonoActor*>& members) {
             // The vector is captured by reference and belongs to the loop round below, which
             // outlives the walk. The hook removes member B while the walk is still at A.
             members[0]->onInitialized().Add(
                 this, "hook", [&members] { platform::DestroyImmediate(members[1]->GetSceneObject()); });
             // The group has to be on the blackboard before the state is entered, as the members
             // are initialised during the entry.
             groupKey->Get(*tileBoard)->SetValue(&group);
             auto* initialize = State<InitializeActorsOnEnterState>();
             initialize->_actorGroupCVK = groupKey;
             initialize->CheckoutEnter(&tile);
         },
         [](MonoActor& member) { return member.IsInitialized(); }},
        {"a listener of a displayer's activated flag, as its page begins",
         [this, activated](ActorGroup& group, std::vector<MonoActor*>& members) {
             // Setting A's flag to true is itself the trigger: its listener destroys B before the
             // walk gets there.
             activated->Get(members[0]->VariableBlackboard())
                 ->onVariableValueChanged()
                 .Add(this, "hook",
                      [&members](bool) { platform::DestroyImmediate(members[1]->GetSceneObject()); });
             auto* active = State<ActiveStorePanelPage>("Active");
             active->_displayerGroup = &group;
             active->_activatedCVK = activated;
             active->CheckoutEnter(&tile);
         },
         flagOf},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hook);
        auto* group = SceneObject::Create("Displayers")->AddComponent<ActorGroup>();
        std::vector<MonoActor*> members;
        for (const char* name : {"A", "B", "C"}) {
            auto* member = SceneObject::Create(name)->AddComponent<MonoActor>();
            auto* board = member->GetSceneObject()->AddComponent<ConfigurableBlackboard>();
            board->AddAndCreate<bool>(*activated, false);
            member->_varnelVariableBlackboard = board;
            group->AddActor(*member);
            members.push_back(member);
        }
        c.walk(*group, members);
        // The destroyed member has left the group and the others keep their order: A, B, C becomes
        // A, C.
        EXPECT_EQ(group->Actors(), (std::vector<IActor*>{members[0], members[2]}));
        EXPECT_TRUE(c.reached(*members[0]));
        EXPECT_TRUE(c.reached(*members[2]));
        EXPECT_EQ(log.Errors(), Strings{});
    }
}

// Three pages with a tab each, page 0 current, a page changer entered; the tests press tab 1 and
// press another tab from a hook of that switch.
class TabSwitchTest : public PageChoiceTest {
  protected:
    // A running state that runs a hook when its page stops.
    class ExitHook : public platform::Cloneable<ExitHook, MonoStateComponent> {
      public:
        std::function<void()> onExit;

      protected:
        // An ExitHook without a hook does nothing, as an empty std::function must not be called.
        void OnActorExit() override {
            if (onExit) onExit();
        }
    };

    // Runs after the base constructor has put pages, index and current page on the blackboard, and
    // adds the tabs. The changer is wired but not entered, so a test can attach listeners ahead of
    // it.
    TabSwitchTest() {
        for (int i = 0; i < 3; ++i) {
            auto* tab = SceneObject::Create("Tab " + std::to_string(i));
            tab->AddComponent<ButtonOnClickSender>();
            buttons->emplace_back(tab->AddComponent<platform::Button>());
        }
        tileBoard->AddAndCreate<std::shared_ptr<std::vector<platform::Ref<platform::Button>>>>(*buttonsKey,
                                                                                               buttons);
        tabs->_pageList.Key = pagesKey;
        tabs->_buttonList.Key = buttonsKey;
        tabs->_pageIndex.Key = indexKey;
        tabs->_currentPage.Key = currentKey;
    }
    // The tab must be 0 to 2; the position is not checked.
    void Press(int tab) { (*buttons)[static_cast<size_t>(tab)]->onClick().Raise(); }
    // A hook that presses the tab once, the first time it is heard.
    std::function<void()> PressOnce(int tab) {
        // The flag is held by a shared pointer because a std::function is copied freely. With a
        // plain captured bool, each copy would have its own flag and could press once more.
        auto done = std::make_shared<bool>(false);
        return [this, done, tab] {
            if (*done) return;
            *done = true;
            // The flag is already set when the press happens. A press may start a switch that
            // reaches this same hook again, which would otherwise press without end.
            Press(tab);
        };
    }

    // A listener of the current page, heard before the changer, that presses the tab once the
    // page becomes current.
    void PressOnceCurrentIs(int page, int tab) {
        // Call it before the changer is entered: the place ahead of the changer comes from being
        // added first.
        currentKey->Get(*tileBoard)
            ->onValueChangedOldValue()
            .Add(this, "hook",
                 [this, page, press = PressOnce(tab)](const platform::Ref<Actor>&,
                                                      const platform::Ref<Actor>& now) {
                     if (now.Get() == pages[static_cast<size_t>(page)]) press();
                 });
    }

    std::shared_ptr<std::vector<platform::Ref<platform::Button>>> buttons =
        std::make_shared<std::vector<platform::Ref<platform::Button>>>();
    PageChangerState* tabs = State<PageChangerState>("Tabs");
};

// Whichever hook of the switch from page 0 to page 1 presses a tab, the page asked for last is
// current, drawn last and the only one running, and the index names it.
TEST_F(TabSwitchTest, ATabPressedWhileAnotherSwitchesPagesLeavesTheLastAskedPageAloneRunning) {
    // Each case arms one hook that fires at a different stage of the switch, and names the page
    // that must win.
    struct Case {
        const char* hook;
        std::function<void()> arm;
        int asked;  // the page pressed from the hook
    };
    const std::vector<Case> cases = {
        {"the old page's stop listener",
         [this] {
             pages[0]->onActorStopped().Add(this, "hook", [press = PressOnce(2)](IActor&) { press(); });
         },
         2},
        {"the old page's stop listener, asking for the old page again",
         [this] {
             // Page 0 is asked for while it is being stopped, so the switch has to turn round and
             // leave it running: the expected result is "100", not "010".
             pages[0]->onActorStopped().Add(this, "hook", [press = PressOnce(0)](IActor&) { press(); });
         },
         0},
        {"the old page's running state's exit",
         [this] {
             auto* running = State<ExitHook>("Running");
             running->onExit = PressOnce(2);
             StateField field;
             field.MonoState = running;
             // Added before page 0 begins, so the state is entered with the page and its exit
             // falls within the switch away from it.
             pages[0]->_runningStates.push_back(field);
             pages[0]->_overridePools = true;  // no pool: the state needs none
         },
         2},
        {"an earlier listener of the current page", [this] { PressOnceCurrentIs(1, 2); }, 2},
        {"a listener of the page index",
         [this] {
             indexKey->Get(*tileBoard)
                 ->onVariableValueChanged()
                 .Add(this, "hook", [this, press = PressOnce(2)](int index) {
                     // Reacts to the write made by the switch to page 1 and ignores the one that
                     // follows for page 2.
                     if (index == 1) press();
                 });
         },
         2},
        {"the new page's begin listener",
         [this] { pages[1]->onActorBegin().Add(this, "hook", [press = PressOnce(2)](IActor&) { press(); }); },
         2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hook);
        // Arming comes before entering, so the hook on the current page is heard ahead of the
        // changer's own.
        c.arm();
        tabs->CheckoutEnter(&tile);
        currentKey->Get(*tileBoard)->SetValue(pages[0]);
        ASSERT_EQ(Running(), "100");
        Press(1);
        // Builds the expected picture from the page asked for: page 2 gives "001", page 0 gives
        // "100".
        std::string alone = "000";
        alone[static_cast<size_t>(c.asked)] = '1';
        EXPECT_EQ(Running(), alone);
        EXPECT_EQ(Current(), pages[static_cast<size_t>(c.asked)]);
        EXPECT_EQ(Index(), c.asked);
        EXPECT_TRUE(DrawnLast(pages[static_cast<size_t>(c.asked)]));
        EXPECT_EQ(log.Errors(), Strings{});
        // Back to the start for the next hook.
        tabs->CheckoutExit();
        // The changer has left by now, so neither stopping pages nor resetting the entries can set
        // off another switch.
        for (MonoActor* page : pages) {
            page->StopIfNot();
            page->onActorStopped().Remove(this, "hook");
            page->onActorBegin().Remove(this, "hook");
            page->_runningStates.clear();
        }
        // Listeners come off before the values are reset, so a hook of this round does not hear
        // the reset or carry over to the next one.
        currentKey->Get(*tileBoard)->onValueChangedOldValue().Remove(this, "hook");
        indexKey->Get(*tileBoard)->onVariableValueChanged().Remove(this, "hook");
        currentKey->Get(*tileBoard)->SetValue(nullptr);
        indexKey->Get(*tileBoard)->SetValue(0);
    }
}

// The page chooser sets the current page while the changer is entered; a tab pressed from the
// chosen page's begin (or from the listener before the changer) wins, and the chooser begins and
// draws no stale page after it.
TEST_F(TabSwitchTest, ATabPressedWhileThePageChooserSetsThePageLeavesTheTabsPageAloneRunning) {
    // Both hooks press tab 2 while the chooser is still putting page 0 in place. The chooser has
    // to notice, once control returns to it, that page 0 is no longer wanted.
    struct Case {
        const char* hook;
        std::function<void()> arm;
    };
    const std::vector<Case> cases = {
        {"the chosen page's begin listener",
         [this] {
             pages[0]->onActorBegin().Add(this, "hook", [press = PressOnce(2)](IActor&) { press(); });
         }},
        {"an earlier listener of the current page", [this] { PressOnceCurrentIs(0, 2); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hook);
        c.arm();
        // The changer must be entered before the chooser, or nobody would hear the tab pressed
        // from the hook.
        tabs->CheckoutEnter(&tile);
        auto* choose = State<SetActiveStorePageState>("Choose");
        // Makes the chooser aim at page 0 whatever the index says. That is why the index, left at
        // 2 by the first round, needs no reset below.
        choose->_startFromBeginning = true;
        choose->_pageList.Key = pagesKey;
        choose->_currentPageIndex.Key = indexKey;
        choose->_currentPage.Key = currentKey;
        choose->CheckoutEnter(&tile);
        // Page 2 alone runs. A chooser that carried on with its own page would show up here as
        // "101", or as page 0 drawn last.
        EXPECT_EQ(Running(), "001");
        EXPECT_EQ(Current(), pages[2]);
        EXPECT_EQ(Index(), 2);
        EXPECT_TRUE(DrawnLast(pages[2]));
        EXPECT_EQ(log.Errors(), Strings{});
        tabs->CheckoutExit();
        for (MonoActor* page : pages) {
            page->StopIfNot();
            page->onActorBegin().Remove(this, "hook");
        }
        currentKey->Get(*tileBoard)->onValueChangedOldValue().Remove(this, "hook");
        currentKey->Get(*tileBoard)->SetValue(nullptr);
    }
}

}  // namespace
}  // namespace varnel
