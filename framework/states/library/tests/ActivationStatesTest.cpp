/*
 * Checks the states that initialise, begin and stop other actors, mostly by comparing a journal of
 * what happened with the exact order expected. The fixture makes one actor, self, whose object
 * carries most of the states and whose blackboard holds the variables they read. Actors made by
 * Member share the fixture's journal, so entries from different actors fall into one sequence. A
 * test typically binds a group, relation or list, enters the state, compares the journal, clears
 * it, then exits and compares again. The table-driven tests add hooks that change the members
 * while the state is still walking through them.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "framework/mains/MainGroups.h"
#include "framework/mains/relations/RelationObject.h"
#include "framework/states/library/ActivationStates.h"
#include "framework/states/library/tests/LibraryFixture.h"
#include "platform/objects/Objects.h"
#include "platform/objects/Template.h"

namespace varnel {
namespace {

using Journal = std::vector<std::string>;

// An actor that writes its initialisation, begin and stop into a shared journal, and raises its
// begin and stop events.
class JournalActor : public platform::Cloneable<JournalActor, testing::StillActor> {
  public:
    // Starts as a private journal, so an actor not made by Member, such as the owner in the
    // relation hook test, can write without adding entries to the shared one.
    std::shared_ptr<Journal> journal = std::make_shared<Journal>();
    void Begin() override {
        // Written before the begin event is raised, so whatever a begin listener causes comes
        // later in the journal than this actor's own entry.
        journal->push_back("begin " + Name());
        StillActor::Begin();
        CheckoutBegin();
    }
    void Stop() override {
        // Written ahead of the stop event for the same reason: when A's stop listener destroys B,
        // the order reads stop A, then stop B.
        journal->push_back("stop " + Name());
        StillActor::Stop();
        CheckoutStop();
    }

  protected:
    void InitializeAction() override { journal->push_back("init " + Name()); }
};

class ActivationStatesTest : public testing::LibraryFixture {
  protected:
    // Made before a test body runs, because Board and AddState both go through self.
    ActivationStatesTest() { self = MakeActor("Self"); }
    IVariableBlackboard& Board() { return self->VariableBlackboard(); }
    JournalActor* Member(const std::string& name) {
        auto* actor = MakeActor<JournalActor>(name);
        // Replaces the actor's private journal with the fixture's. The tests clear that journal
        // and never swap it for another, so the pointer held here stays the one they compare.
        actor->journal = journal;
        return actor;
    }
    template <class S>
    S* AddState() {
        return self->GetSceneObject()->AddComponent<S>();
    }

    testing::TickingActor* self;
    std::shared_ptr<Journal> journal = std::make_shared<Journal>();
};

TEST_F(ActivationStatesTest, AnActorAndAGroupRunWhileTheStateRuns) {
    auto* held = AddState<ActorActivatorState>();
    held->_actorCVK = Bind<ActorCVK>(Board(), "held", platform::Ref<Actor>(Member("Held")));
    auto* group = platform::SceneObject::Create("Group")->AddComponent<ActorGroup>();
    group->AddActor(*Member("A"));
    group->AddActor(*Member("B"));
    auto* groupState = AddState<ActorGroupActivationState>();
    groupState->_actorGroupCVK = Bind<ActorGroupCVK>(Board(), "group", platform::Ref<ActorGroup>(group));

    held->CheckoutEnter(self);
    groupState->CheckoutEnter(self);
    // The group state initialises and begins A before it turns to B. Held gets a begin entry
    // without an init entry, since the actor state only begins it.
    EXPECT_EQ(*journal, (Journal{"begin Held", "init A", "begin A", "init B", "begin B"}));
    journal->clear();
    groupState->CheckoutExit();
    held->CheckoutExit();
    // The group state is left first, so its members stop before Held, and they stop in the order
    // they were added.
    EXPECT_EQ(*journal, (Journal{"stop A", "stop B", "stop Held"}));
    // Being left is not finishing: the flag stays down because nothing called for the state to
    // finish.
    EXPECT_FALSE(held->IsFinished());
}

// A member's hook that destroys, removes or adds members while the group state begins or stops
// them: every member that stays in the group is initialised, begun and stopped once, and no other.
TEST_F(ActivationStatesTest, TheGroupStateReachesEveryMemberThatStaysInTheGroupOnce) {
    // Handed to a case's arm function, which installs its hook on A. The hooks hold this struct by
    // reference, so it has to live until the state has been left.
    struct Members {
        ActorGroup* group;
        JournalActor* a;
        JournalActor* b;
        JournalActor* c;
    };
    struct Case {
        const char* hook;
        // Installs the hook once the group is filled and before the state is entered.
        std::function<void(Members&)> arm;
        Journal entered;
        Journal left;
    };
    const auto destroy = [](JournalActor* member) { platform::DestroyImmediate(member->GetSceneObject()); };
    // The entries when nobody is lost: each member is initialised and begun before the next is
    // touched. A hook on A therefore runs while B and C still have no entries, which is why a lost
    // B leaves no trace in withoutB.
    const Journal all = {"init A", "begin A", "init B", "begin B", "init C", "begin C"};
    const Journal withoutB = {"init A", "begin A", "init C", "begin C"};
    // A destroyed once initialised stops on its way out.
    const Journal withoutA = {"init A", "stop A", "init B", "begin B", "init C", "begin C"};
    const std::vector<Case> cases = {
        {"A's initialise listener destroys B",
         [&](Members& m) { m.a->onInitialized().Add(self, "hook", [&destroy, &m] { destroy(m.b); }); },
         withoutB,
         {"stop A", "stop C"}},
        {"A's begin listener destroys B",
         [&](Members& m) {
             m.a->onActorBegin().Add(self, "hook", [&destroy, &m](IActor&) { destroy(m.b); });
         },
         withoutB,
         {"stop A", "stop C"}},
        {"A's begin listener takes B out of the group",
         [this](Members& m) {
             // B is still alive here but no longer a member, so it must be neither initialised nor
             // begun, just as if it had been destroyed.
             m.a->onActorBegin().Add(self, "hook", [&m](IActor&) { m.group->RemoveActor(*m.b); });
         },
         withoutB,
         {"stop A", "stop C"}},
        {"A's begin listener adds D to the group",
         [this](Members& m) {
             // D joins while the state is still at A. It is expected after C, so the walk must
             // also reach members appended once it has started.
             m.a->onActorBegin().Add(self, "hook", [this, &m](IActor&) { m.group->AddActor(*Member("D")); });
         },
         {"init A", "begin A", "init B", "begin B", "init C", "begin C", "init D", "begin D"},
         {"stop A", "stop B", "stop C", "stop D"}},
        {"A's initialise listener destroys A",
         [&](Members& m) { m.a->onInitialized().Add(self, "hook", [&destroy, &m] { destroy(m.a); }); },
         withoutA,
         {"stop B", "stop C"}},
        {"A's initialise listener takes A out of the group",
         [this](Members& m) { m.a->onInitialized().Add(self, "hook", [&m] { m.group->RemoveActor(*m.a); }); },
         {"init A", "init B", "begin B", "init C", "begin C"},
         {"stop B", "stop C"}},
        {"A's stop listener destroys B",
         [&](Members& m) {
             m.a->onActorStopped().Add(self, "hook", [&destroy, &m](IActor&) { destroy(m.b); });
         },
         all,
         // B stops on its way out, and is not reached after.
         {"stop A", "stop B", "stop C"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hook);
        // The journal outlives each case, so the entries of the previous one are dropped before
        // new actors are made.
        journal->clear();
        Members m{platform::SceneObject::Create("Group")->AddComponent<ActorGroup>(), Member("A"),
                  Member("B"), Member("C")};
        for (JournalActor* member : {m.a, m.b, m.c}) m.group->AddActor(*member);
        auto* state = AddState<ActorGroupActivationState>();
        // All cases share self's blackboard, so the hook's text goes into the variable's name to
        // give each case a variable of its own.
        state->_actorGroupCVK =
            Bind<ActorGroupCVK>(Board(), std::string("group ") + c.hook, platform::Ref<ActorGroup>(m.group));
        c.arm(m);
        state->CheckoutEnter(self);
        EXPECT_EQ(*journal, c.entered);
        // Asks the group for its members as they stand now, so that members removed or destroyed
        // by the hook are left out and an added D is included.
        for (IActor* member : m.group->Actors()) EXPECT_TRUE(member->IsRunning()) << member->Name();
        journal->clear();
        state->CheckoutExit();
        EXPECT_EQ(*journal, c.left);
        EXPECT_EQ(log.Errors(), std::vector<std::string>{});
    }
}

// Each case starts with three members and a checked count of two, then removes members one at a
// time. The flag must change on the removal, not on entry, and must stay put after the exit.
TEST_F(ActivationStatesTest, TheGroupCountSetsTheBoolAtEachChangeOnly) {
    struct Case {
        ActorGroupThresholdSetBoolState::CompareMode mode;
        bool inverse;
        // The flag expected once the count has dropped from three to two. LessThanOrEqual gives 2
        // <= 2, so true, and the inverse turns that into false; LessThan gives 2 < 2, so false.
        bool atTwo;
    };
    using Mode = ActorGroupThresholdSetBoolState::CompareMode;
    const Case cases[] = {{Mode::LessThanOrEqual, false, true}, {Mode::LessThanOrEqual, true, false},
                          {Mode::LessThan, false, false},       {Mode::Equal, false, true},
                          {Mode::MoreThan, false, false},       {Mode::MoreThanOrEqual, false, true}};
    for (const Case& c : cases) {
        // Gives each case its own variable names on the shared blackboard. The inverse adds 0 or 1
        // to ten times the mode, so a mode of value 3 yields 30 or 31 and no two cases collide.
        const std::string id = std::to_string(static_cast<int>(c.mode) * 10 + c.inverse);
        SCOPED_TRACE(id);
        auto* group = platform::SceneObject::Create("Group")->AddComponent<ActorGroup>();
        std::vector<JournalActor*> members = {Member("A"), Member("B"), Member("C")};
        for (JournalActor* member : members) group->AddActor(*member);
        auto* state = AddState<ActorGroupThresholdSetBoolState>();
        state->_actorGroupCVK = Bind<ActorGroupCVK>(Board(), "group" + id, platform::Ref<ActorGroup>(group));
        // Starts at the opposite of the expected value, so that the write on the first removal can
        // be seen.
        state->_booleanCVK = Bind<boolCVK>(Board(), "flag" + id, !c.atTwo);
        state->_compareMode = c.mode;
        state->_checkedCount = 2;
        state->_inverse = c.inverse;
        state->CheckoutEnter(self);
        // With three members, LessThan would give false and MoreThanOrEqual true, both unlike the
        // starting value, so these two cases would show a write made on entry.
        EXPECT_EQ(state->_booleanCVK->Get(Board())->Value(), !c.atTwo) << "nothing is written on entry";
        log.Clear();
        group->RemoveActor(*members[2]);
        EXPECT_EQ(state->_booleanCVK->Get(Board())->Value(), c.atTwo);
        // One message holding the new count: the log was cleared just before the removal, so the
        // state reacted to it exactly once.
        EXPECT_EQ(log.Messages(), (std::vector<std::string>{"2"}));
        state->CheckoutExit();
        // The count falls to one, where LessThan, Equal and MoreThanOrEqual would each flip the
        // flag, so a state that still listened would be noticed.
        group->RemoveActor(*members[1]);
        EXPECT_EQ(state->_booleanCVK->Get(Board())->Value(), c.atTwo) << "no longer listening";
    }
}

// Two relatives tell two passes from one: initialising and beginning each in turn would put begin
// A ahead of init B.
TEST_F(ActivationStatesTest, RelativesAreAllInitialisedBeforeAnyIsBegunThenStopped) {
    auto* relations = self->GetSceneObject()->AddComponent<RelationObject>();
    relations->_mainObject = self;
    std::vector<platform::Ref<RelationKey>> keys;
    for (const char* name : {"A", "B"}) {
        auto* key = platform::DataAsset::Create<RelationKey>(name);
        auto* relative = Member(name);
        auto* their = relative->GetSceneObject()->AddComponent<RelationObject>();
        their->_mainObject = relative;
        // Each relative needs a relation object of its own that names it as the main object; the
        // key is how the states pick that relative out.
        relations->_relationSetupList.push_back({key, their});
        keys.emplace_back(key);
    }
    self->_relationObject = relations;
    auto* begin = AddState<BeginRelationsOnEnterState>();
    begin->_relationKeys = keys;
    begin->CheckoutEnter(self);
    EXPECT_EQ(*journal, (Journal{"init A", "init B", "begin A", "begin B"}));
    // The state finishes within its own entry, so no frame has to pass before this check.
    EXPECT_TRUE(begin->IsFinished());
    journal->clear();
    auto* stop = AddState<StopRelationsOnEnterState>();
    stop->_relationKeys = keys;
    stop->CheckoutEnter(self);
    EXPECT_EQ(*journal, (Journal{"stop A", "stop B"}));
    EXPECT_TRUE(stop->IsFinished());
}

TEST_F(ActivationStatesTest, SelectedRelativesRunWhileTheRelationStateRuns) {
    struct Relative {
        RelationKey* key;
        RelationObject* relation;
    };
    auto* relations = self->GetSceneObject()->AddComponent<RelationObject>();
    relations->_mainObject = self;
    self->_relationObject = relations;
    // Builds an actor with its relation object and key but leaves it unrelated to self, so the
    // test decides when the relation is added.
    auto relative = [&](const std::string& name) {
        auto* actor = Member(name);
        auto* their = actor->GetSceneObject()->AddComponent<RelationObject>();
        their->_mainObject = actor;
        return Relative{platform::DataAsset::Create<RelationKey>(name), their};
    };
    // A and C are related before the entry; K and D are held back to be added while the state
    // runs.
    Relative a = relative("A"), c = relative("C"), ignored = relative("K"), later = relative("D");
    relations->_relationSetupList.push_back({a.key, a.relation});
    relations->_relationSetupList.push_back({c.key, c.relation});

    auto* state = AddState<RelationActivationState>();
    state->_ignoredKeys = {ignored.key};
    state->CheckoutEnter(self);
    // An assertion rather than an expectation, because the lines below index into the journal.
    // Only the kind of entry is compared, which leaves the order between A and C open.
    ASSERT_EQ(journal->size(), 4u);
    EXPECT_EQ((*journal)[0].substr(0, 4), "init");
    EXPECT_EQ((*journal)[1].substr(0, 4), "init") << "all are initialised before any is begun";
    EXPECT_EQ((*journal)[2].substr(0, 5), "begin");
    journal->clear();

    relations->AddRelation(*ignored.key, ignored.relation);
    relations->RemoveRelation(*ignored.key);
    EXPECT_EQ(*journal, Journal{}) << "an ignored key is neither begun nor stopped";
    relations->AddRelation(*later.key, later.relation);
    EXPECT_EQ(*journal, (Journal{"init D", "begin D"}));
    relations->RemoveRelation(*later.key);
    EXPECT_EQ(*journal, (Journal{"init D", "begin D", "stop D"}));
    journal->clear();

    // Ignoring A now must change nothing: had the exit read the keys afresh, A would be passed
    // over and only one stop entry would appear.
    state->_ignoredKeys.push_back(a.key);
    state->CheckoutExit();
    EXPECT_EQ(journal->size(), 2u) << "A and C stop: the key sets were taken at the first entry";
    journal->clear();
    relations->AddRelation(*later.key, later.relation);
    EXPECT_EQ(*journal, Journal{}) << "left, it no longer follows the relations";
    // Takes D out again so that adding it below is a fresh change for the next state to see.
    relations->RemoveRelation(*later.key);

    // A and C are still related to self when this state is entered, so the empty journal below
    // covers the entry as well as the later addition of D.
    auto* only = AddState<RelationActivationState>();
    only->_onlyWithKeys = true;
    only->CheckoutEnter(self);
    relations->AddRelation(*later.key, later.relation);
    EXPECT_EQ(*journal, Journal{}) << "only-with-keys and no keys activates nothing";
}

// A relative's hook that changes the relations while the relation state begins them: what the
// state began is what it stops, and a relative whose relation went is not left running.
TEST_F(ActivationStatesTest, TheRelationStateStopsEveryRelativeItBeganWhenAHookChangesTheRelations) {
    struct Case {
        const char* hook;
        // Called once, from the first relative begun, with that relative's and the other's name.
        std::function<void(const std::string&, const std::string&)> act;
        // Who runs once the state is entered (the first relative begun, the other, the late one).
        bool firstRuns, otherRuns, lateRuns;
    };
    // These three are declared outside the loop because the case functions capture them by
    // reference; each round refills them, and the functions then act on that round's actors.
    std::map<std::string, JournalActor*> actors;
    std::map<std::string, RelationKey*> keys;
    RelationObject* relations = nullptr;
    const std::vector<Case> cases = {
        {"the first begun removes the other's relation",
         [&](const std::string&, const std::string& other) { relations->RemoveRelation(*keys[other]); }, true,
         false, false},
        {"the first begun removes its own relation",
         [&](const std::string& first, const std::string&) { relations->RemoveRelation(*keys[first]); },
         false, true, false},
        {"the first begun destroys the other",
         [&](const std::string&, const std::string& other) {
             platform::DestroyImmediate(actors[other]->GetSceneObject());
             // Forgets the destroyed actor, so neither the lookup in runs nor the last loop
             // touches a dangling pointer.
             actors.erase(other);
         },
         true, false, false},
        {"the first begun adds a relation",
         [&](const std::string&, const std::string&) {
             JournalActor* late = Member("Late");
             auto* theirs = late->GetSceneObject()->AddComponent<RelationObject>();
             theirs->_mainObject = late;
             actors["Late"] = late;
             relations->AddRelation(*platform::DataAsset::Create<RelationKey>("Late"), theirs);
         },
         true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hook);
        // A fresh owner for each case, so relations and states left from an earlier case play no
        // part in this one.
        JournalActor* owner = MakeActor<JournalActor>("Owner");
        relations = owner->GetSceneObject()->AddComponent<RelationObject>();
        relations->_mainObject = owner;
        owner->_relationObject = relations;
        actors.clear();
        keys.clear();
        // Which of A and B begins first is not assumed; the hook records it, and the expectations
        // are stated in terms of first and other.
        std::string first;
        for (const std::string name : {"A", "B"}) {
            JournalActor* actor = Member(name);
            auto* theirs = actor->GetSceneObject()->AddComponent<RelationObject>();
            theirs->_mainObject = actor;
            keys[name] = platform::DataAsset::Create<RelationKey>(name);
            relations->_relationSetupList.push_back({keys[name], theirs});
            actors[name] = actor;
            // The name is captured by copy because the loop variable is gone by the time the state
            // begins the actor; what is captured by reference lives until the round ends.
            actor->onActorBegin().Add(self, "hook", [&, name](IActor&) {
                if (!first.empty()) return;
                // Recorded before acting, so a begin set off by the action itself, or the other
                // actor's later begin, returns at the check above.
                first = name;
                c.act(name, name == "A" ? "B" : "A");
            });
        }
        auto* state = owner->GetSceneObject()->AddComponent<RelationActivationState>();
        state->CheckoutEnter(owner);
        ASSERT_FALSE(first.empty());
        const std::string other = first == "A" ? "B" : "A";
        auto runs = [&](const std::string& name) {
            // The contains check comes first because indexing a map inserts a null entry for a
            // missing name, as Late is in the cases that never add it.
            return actors.contains(name) && actors[name]->IsRunning();
        };
        EXPECT_EQ(runs(first), c.firstRuns);
        EXPECT_EQ(runs(other), c.otherRuns);
        EXPECT_EQ(runs("Late"), c.lateRuns);
        state->CheckoutExit();
        // Covers every actor still alive, including one whose relation was removed and one that
        // was added during the entry.
        for (const auto& [name, actor] : actors) EXPECT_FALSE(actor->IsRunning()) << name << " left running";
        EXPECT_EQ(log.Errors(), std::vector<std::string>{});
    }
}

TEST_F(ActivationStatesTest, MainsNamedByVariablesAreInitialisedButNotBegunAndTemplatesAreSkipped) {
    JournalActor* single = Member("Single");
    JournalActor* listed = Member("Listed");
    platform::Template* made = platform::Template::Create("Enemy");
    auto* prototype = made->Root()->AddComponent<JournalActor>();
    // Shares the journal so that initialising the template's actor by mistake would show up as an
    // extra entry.
    prototype->journal = journal;

    auto* byVariable = AddState<InitializeMainsState>();
    byVariable->_gameObjectVariablesWithMain.resize(1);
    byVariable->_gameObjectVariablesWithMain[0].Key = Bind<GameObjectCVK>(
        Board(), "single", platform::Ref<platform::SceneObject>(single->GetSceneObject()));
    auto* byList = AddState<InitializeMainsOnListState>();
    auto list = std::make_shared<VectorList<platform::Ref<platform::SceneObject>>>();
    // The template's root stands ahead of the real object, so skipping it must not end the walk:
    // Listed still has to be reached.
    list->Add(made->Root());
    list->Add(listed->GetSceneObject());
    byList->_gameObjectsWithMain.Key =
        Bind<IListGameObjectCVK>(Board(), "objects", IListGameObjectCVK::TList(list));

    byVariable->CheckoutEnter(self);
    byList->CheckoutEnter(self);
    // No begin entries: these states initialise the mains and leave beginning them to others.
    EXPECT_EQ(*journal, (Journal{"init Single", "init Listed"}));
    EXPECT_TRUE(byVariable->IsFinished());
    EXPECT_TRUE(byList->IsFinished());
    EXPECT_FALSE(prototype->IsInitialized());
}

// The list's objects as they stand on entry are initialised: one that an earlier main's
// initialisation destroys at once is passed over; one it destroys at the frame's end or takes off
// the list still stands and is initialised; those after them are initialised all the same.
TEST_F(ActivationStatesTest, EveryListedMainThatStandsIsInitialisedWhenAnEarlierOneDestroysOrDropsTheNext) {
    enum class Does { DestroysAtOnce, DestroysAtTheFrameEnd, TakesOffTheList };
    struct Case {
        const char* name;
        Does does;
        Journal initialised;
    };
    for (const Case& c :
         {Case{"destroys the next at once", Does::DestroysAtOnce, {"init A", "init C"}},
          Case{"destroys the next at the frame's end",
               Does::DestroysAtTheFrameEnd,
               {"init A", "init B", "init C"}},
          Case{"takes the next off the list", Does::TakesOffTheList, {"init A", "init B", "init C"}}}) {
        SCOPED_TRACE(c.name);
        journal->clear();
        JournalActor* a = Member("A");
        JournalActor* b = Member("B");
        JournalActor* last = Member("C");
        auto list = std::make_shared<VectorList<platform::Ref<platform::SceneObject>>>();
        for (JournalActor* actor : {a, b, last}) list->Add(actor->GetSceneObject());
        // Runs inside A's initialisation, while the state is still walking the list, with B next
        // in line and C behind it to show that the walk goes on.
        a->onInitialized().Add(this, "hook", [&] {
            if (c.does == Does::DestroysAtOnce) platform::DestroyImmediate(b->GetSceneObject());
            if (c.does == Does::DestroysAtTheFrameEnd) platform::Destroy(b->GetSceneObject());
            if (c.does == Does::TakesOffTheList) list->Remove(b->GetSceneObject());
        });
        auto* byList = AddState<InitializeMainsOnListState>();
        byList->_gameObjectsWithMain.Key =
            Bind<IListGameObjectCVK>(Board(), c.name, IListGameObjectCVK::TList(list));
        byList->CheckoutEnter(self);
        EXPECT_EQ(*journal, c.initialised);
        EXPECT_TRUE(byList->IsFinished());
        byList->CheckoutExit();
        // Stepping before the log is read brings B's destruction at the frame's end into the case,
        // so an error it raised would be caught here.
        Step();
        EXPECT_EQ(log.Errors(), std::vector<std::string>{});
    }
}

}  // namespace
}  // namespace varnel
