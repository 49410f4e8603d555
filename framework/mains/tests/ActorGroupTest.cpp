/*
 * Exercises ActorGroup and MainBehaviourGroup against live scene objects: how members join and
 * leave, which events and logged errors that causes, and how the initialise, begin and stop walks
 * cope with a group that changes under them. Most tests build scene objects, drive a group
 * directly and compare its member list, its events and the fixture's error log. GroupWalkTest
 * instead runs one table of cases against both kinds of group, through function objects that hide
 * the group's type, and compares a shared journal of what each member did. GroupFillTest builds a
 * small tree of tagged actors and checks which of them a fill collects.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "framework/blackboards/ConfigurableBlackboard.h"
#include "framework/detection/TagContainer.h"
#include "framework/foundation/pools/GOPoolMember.h"
#include "framework/foundation/pools/GameObjectPool.h"
#include "framework/foundation/pools/PMDefaultHandledGameObjectPool.h"
#include "framework/mains/MainGroups.h"
#include "framework/mains/actors/Actor.h"
#include "framework/mains/actors/StrippedActor.h"
#include "framework/mains/tests/StillActor.h"
#include "framework/states/MonoStateComponent.h"
#include "platform/core/Errors.h"
#include "platform/objects/Cloneable.h"
#include "platform/objects/Objects.h"
#include "platform/objects/Template.h"
#include "platform/testing/WorldFixture.h"

namespace varnel {
namespace {

using platform::SceneObject;

using testing::StillActor;

// Adds nothing to the world fixture, whose error log the tests read through `log`; it gives the
// walk and fill fixtures below a common base.
class ActorGroupTest : public platform::testing::WorldFixture {};

// An actor component that is no Actor, so it never tells the group it is going.
class BareActor final : public platform::Cloneable<BareActor>, public virtual IActor {
  public:
    // The stubs answer null, false or nothing, so a group holding this actor gets no pool member
    // and no running state from it.
    GOPoolMember* PoolMember() const override { return nullptr; }
    platform::Transform* MovementTransform() const override { return nullptr; }
    void SetMovementTransform(platform::Transform*) override {}
    bool IsFinishing() const override { return false; }
    void Begin() override {}
    void Stop() override {}
    void Finish() override {}
    // The destroyed, stopped and begin accessors hand out one and the same event object, and
    // nothing in this class raises it. A group hooked to it hears nothing when the object is
    // destroyed and has to notice the loss by itself.
    ActorEvent& onActorDestroyed() override { return actorEvent; }
    ActorEvent& onActorStopped() override { return actorEvent; }
    ActorEvent& onActorBegin() override { return actorEvent; }
    bool OwnsBlackboard() const override { return false; }
    MainTypes MainType() const override { return MainTypes::Actor; }
    void InitializeIfNot() override {}
    void PreparePrefabData() override {}
    std::vector<DataSetInfo>& DataSetInfos() override { return infos; }
    MainEvent& requestRemoveData() override { return removeData; }
    // The return type is a reference, so there is no null to hand back; throwing is how the stub
    // says it has no board.
    IVariableBlackboard& VariableBlackboard() override { throw platform::NotSupportedError("none"); }
    void PrepareDataIfNot() override {}
    bool ContainsKey(const RelationKey&) const override { return false; }
    IRelationObject* GetRelation(const RelationKey&) const override { return nullptr; }
    IMainBehaviour* OwnerMain() const override { return nullptr; }
    IActor* OwnerActor() const override { return nullptr; }

    // These members exist because the accessors above return references, which need storage that
    // lives as long as the actor.
    std::vector<DataSetInfo> infos;
    MainEvent removeData;
    ActorEvent actorEvent;
};

TEST_F(ActorGroupTest, MembersJoinOnceAndLeaveWhenDestroyed) {
    auto* group = SceneObject::Create("Group")->AddComponent<ActorGroup>();
    auto* initial = SceneObject::Create("Initial")->AddComponent<StillActor>();
    auto* late = SceneObject::Create("Late")->AddComponent<StillActor>();
    // Writing the list directly stands for members set up before the group is first used; they
    // take a different way in than AddActor.
    group->_actorList = {initial};
    int added = 0;
    int counts = 0;
    group->onActorAdded().Add(&added, 1, [&](IActor&) { ++added; });
    group->onActorCountChanged().Add(&counts, 1, [&] { ++counts; });
    EXPECT_EQ(group->Count(), 0) << "the initial members come in on first use";
    // This first use pulls the initial member in ahead of the new one, which is why the list reads
    // initial, late although nothing was asked of `initial`.
    group->AddActor(*late);
    EXPECT_EQ(group->Actors(), (std::vector<IActor*>{initial, late}));
    EXPECT_EQ(added, 1) << "initial members raise nothing";
    // Of these three calls the middle one succeeds. The repeated add and the repeated remove each
    // log an error and leave the membership as it is.
    group->AddActor(*late);
    group->RemoveActor(*late);
    group->RemoveActor(*late);
    EXPECT_EQ(log.Errors(), (std::vector<std::string>{"Actor already exists!", "Actor doesn't exists!"}));
    // One change for the join of `late` and one for its first removal; the two refused calls and
    // the initial member's entry add nothing.
    EXPECT_EQ(counts, 2);
    // No RemoveActor is called for `initial`: its destruction alone has to bring the count from 1
    // to 0.
    platform::DestroyImmediate(initial->GetSceneObject());
    EXPECT_EQ(group->Count(), 0);
}

TEST_F(ActorGroupTest, MembersDestroyedBehindTheGroupsBackLeaveIt) {
    auto* group = SceneObject::Create("Group")->AddComponent<ActorGroup>();
    auto* bare = SceneObject::Create("Bare")->AddComponent<BareActor>();
    auto* still = SceneObject::Create("Still")->AddComponent<StillActor>();
    group->AddActor(*bare);
    group->AddActor(*still);
    platform::DestroyImmediate(bare->platform::Component::GetSceneObject());
    // Count is read before Actors, so it must leave out the dead member on its own and not rely on
    // an earlier read of the list to drop it.
    EXPECT_EQ(group->Count(), 1);
    EXPECT_EQ(group->Actors(), (std::vector<IActor*>{still}));
    platform::DestroyImmediate(group->GetSceneObject());  // unhooks live members only
    EXPECT_TRUE(log.Errors().empty());
}

// Members that leave and join again, many at a time, and one destroyed before it ever woke: the
// rest keep the order they joined in, and the count follows.
TEST_F(ActorGroupTest, ManyJoinsAndLeavesKeepTheJoinOrderAndTheCount) {
    auto* group = SceneObject::Create("Group")->AddComponent<ActorGroup>();
    std::vector<StillActor*> actors;
    for (int i = 0; i < 40; ++i)
        actors.push_back(SceneObject::Create(std::to_string(i))->AddComponent<StillActor>());
    for (StillActor* actor : actors) group->AddActor(*actor);
    // Twenty removals, 38 down to 0, leave the twenty odd-numbered actors. The index is signed
    // because the loop ends when it reaches -2; an unsigned one would wrap round and stay at or
    // above zero.
    for (int i = 38; i >= 0; i -= 2) group->RemoveActor(*actors[static_cast<size_t>(i)]);
    // Actor 4 rejoins before actor 2, so the expected tail 4, 2 tells the order of joining apart
    // from the order of the numbers and from the places they held before.
    group->AddActor(*actors[4]);
    group->AddActor(*actors[2]);
    std::vector<IActor*> expected;
    for (int i = 1; i < 40; i += 2) expected.push_back(actors[static_cast<size_t>(i)]);
    expected.push_back(actors[4]);
    expected.push_back(actors[2]);
    EXPECT_EQ(group->Actors(), expected);
    // Twenty odd actors that stayed plus the two that came back.
    EXPECT_EQ(group->Count(), 22);
    EXPECT_TRUE(group->ContainsActor(*actors[2]));
    EXPECT_FALSE(group->ContainsActor(*actors[6]));

    SceneObject* dormant = SceneObject::Create("Dormant");
    // Deactivating the object before the component is added keeps the actor asleep; in the other
    // order it would wake as soon as it was added.
    dormant->SetActive(false);
    auto* sleeper = dormant->AddComponent<StillActor>();
    group->AddActor(*sleeper);
    EXPECT_EQ(group->Count(), 23);
    platform::DestroyImmediate(dormant);
    EXPECT_EQ(group->Count(), 22) << "it never woke, so it went without a word";
    EXPECT_EQ(group->Actors(), expected);
    // A join after the sleeper vanished must still land at the very end, with no gap or shifted
    // place left behind by the dead entry.
    auto* next = SceneObject::Create("Next")->AddComponent<StillActor>();
    group->AddActor(*next);
    expected.push_back(next);
    EXPECT_EQ(group->Actors(), expected);
    EXPECT_TRUE(log.Errors().empty());
}

// Notes, for each actor it is checked out with, whether that actor was already running.
class BeginProbe : public platform::Cloneable<BeginProbe, MonoStateComponent> {
  public:
    std::vector<bool> runningAtEntry;

  protected:
    // Looks at the actor being entered and at no other, so each element tells whether that one
    // member had begun before its own entry.
    void OnActorEnter() override { runningAtEntry.push_back(Actor()->IsRunning()); }
};

TEST_F(ActorGroupTest, BeginActorsRunsTheStartUpStateOnEveryMemberBeforeAnyBegins) {
    auto* group = SceneObject::Create("Group")->AddComponent<ActorGroup>();
    // One board serves both actors; each is given it before the group begins them.
    auto* board = SceneObject::Create("Board")->AddComponent<ConfigurableBlackboard>();
    std::vector<StillActor*> actors;
    for (const char* name : {"A", "B"}) {
        actors.push_back(SceneObject::Create(name)->AddComponent<StillActor>());
        actors.back()->SetVariableBlackboard(board);
        group->_actorList.emplace_back(actors.back());
    }
    auto* probe = SceneObject::Create("Probe")->AddComponent<BeginProbe>();
    group->_beginOperation = probe;
    group->BeginActors();
    // Two elements mean one entry per member, and both false mean neither had begun by then. How
    // the entries of several members interleave with their begins is spelled out by the journal of
    // the walk cases further down.
    EXPECT_EQ(probe->runningAtEntry, (std::vector<bool>{false, false}));
    EXPECT_FALSE(probe->IsRunning()) << "checked out instantly";
    for (StillActor* actor : actors) EXPECT_TRUE(actor->IsRunning());
    group->StopActors();
    for (StillActor* actor : actors) EXPECT_FALSE(actor->IsRunning());
}

TEST_F(ActorGroupTest, ADestroyedMemberLeavesEveryGroupOnce) {
    auto* first = SceneObject::Create("First")->AddComponent<ActorGroup>();
    auto* second = SceneObject::Create("Second")->AddComponent<ActorGroup>();
    auto* actor = SceneObject::Create("A")->AddComponent<StillActor>();
    std::vector<std::string> events;
    for (ActorGroup* group : {first, second}) {
        group->AddActor(*actor);
        // The group pointer is captured by value because the loop variable changes with each pass,
        // so each handler reports the name of its own group. Removal and count handlers share an
        // owner and differ by key, 1 and 2.
        group->onActorRemoved().Add(
            group, 1, [&events, group](IActor&) { events.push_back(group->Name() + " removed"); });
        group->onActorCountChanged().Add(group, 2,
                                         [&events, group] { events.push_back(group->Name() + " count"); });
    }
    // Leaving `second` by hand first means the destruction that follows may reach `first` alone.
    // Were `second` still listening, its two lines would show up again after those of `first`.
    second->RemoveActor(*actor);
    platform::DestroyImmediate(actor->GetSceneObject());
    EXPECT_EQ(events,
              (std::vector<std::string>{"Second removed", "Second count", "First removed", "First count"}));
    EXPECT_EQ(first->Count(), 0);
    EXPECT_TRUE(log.Errors().empty());
}

TEST_F(ActorGroupTest, ARunTimeMemberReturnedToItsPoolLeavesWhenAsked) {
    auto* keeper = SceneObject::Create("Keeper")->AddComponent<PMDefaultHandledGameObjectPool>();
    // The factory is set before the first Retrieve, which needs a way to make copies.
    keeper->DefaultFactory = std::make_shared<DefaultGameObjectPoolFactory>();
    platform::Template* made = platform::Template::Create("Enemy");
    auto* member = made->Root()->AddComponent<GOPoolMember>();
    // The reference points at the template's own pool member, so copying has to redirect it to the
    // copy's. The assertion in the loop checks this, since returning a copy through the template's
    // member would prove nothing about the group.
    made->Root()->AddComponent<StillActor>()->_poolMember = member;
    // Runs the same steps with the flag off and on; a new group is made each time, while the
    // keeper and template are shared.
    for (bool removal : {false, true}) {
        auto* group = SceneObject::Create("Group")->AddComponent<ActorGroup>();
        group->_returnToPoolMeansRemoval = removal;
        auto* pooled = keeper->Retrieve(made->Root())->GetComponent<StillActor>();
        auto* initial = keeper->Retrieve(made->Root())->GetComponent<StillActor>();
        // Each copy's pool member is its own, not the template's.
        ASSERT_EQ(pooled->PoolMember(), pooled->GetComponent<GOPoolMember>());
        // One copy comes in through the initial list and the other through AddActor, because the
        // flag treats the two differently.
        group->_actorList = {initial};
        group->AddActor(*pooled);
        pooled->PoolMember()->ReturnPool();
        initial->PoolMember()->ReturnPool();
        // Both copies go back to the pool, yet at most one leaves: with the flag on, the run-time
        // member goes and the initial one stays; with it off, both stay.
        const std::vector<IActor*> expected =
            removal ? std::vector<IActor*>{initial} : std::vector<IActor*>{initial, pooled};
        EXPECT_EQ(group->Actors(), expected) << removal;
    }
    EXPECT_TRUE(log.Errors().empty());
}

TEST_F(ActorGroupTest, AMainGroupRaisesOnlyForRunTimeChangesAndDropsADestroyedMain) {
    auto* group = SceneObject::Create("Mains")->AddComponent<MainBehaviourGroup>();
    auto* initial = SceneObject::Create("Initial")->AddComponent<StillActor>();
    auto* late = SceneObject::Create("Late")->AddComponent<StillActor>();
    group->_actorList = {initial};
    std::vector<std::string> events;
    group->onMainAdded().Add(this, "added",
                             [&](IMainBehaviour& m) { events.push_back("added " + m.Name()); });
    group->onMainRemoved().Add(this, "removed",
                               [&](IMainBehaviour& m) { events.push_back("removed " + m.Name()); });
    group->onMainCountChanged().Add(this, "count", [&] { events.push_back("count"); });
    // Reading the count does not bring the initial member in, so it is 0 here; the first AddMain
    // does that.
    EXPECT_EQ(group->Count(), 0);
    group->AddMain(*late);
    group->AddMain(*late);
    EXPECT_EQ(group->Mains(), (std::vector<IMainBehaviour*>{initial, late}));
    EXPECT_TRUE(group->ContainsMain(*initial));
    // The initial main raised no "added" when it came in, but its loss is a run-time change, so it
    // does raise "removed" and "count".
    platform::DestroyImmediate(initial->GetSceneObject());
    group->RemoveMain(*late);
    group->RemoveMain(*late);
    // Three changes, each a named event followed by a count: late joins, initial is destroyed,
    // late leaves. The second add and the second remove show up in the error log instead.
    EXPECT_EQ(events, (std::vector<std::string>{"added Late", "count", "removed Initial", "count",
                                                "removed Late", "count"}));
    EXPECT_EQ(log.Errors(), (std::vector<std::string>{"Actor already exists!", "Actor doesn't exists!"}));
    EXPECT_EQ(group->Count(), 0);
}

// Members A, B and C of an actor group or a main group, D and E outside it; every member tells a
// journal when it is initialised, begins and stops.
class GroupWalkTest : public ActorGroupTest {
  protected:
    // Names which of the group's three walks a case runs; each Kind maps it to its own method.
    enum class Walk { Initialize, Begin, Stop };

    // One of the two kinds of groups of mains, seen through what their walks share.
    struct Kind {
        // Every function takes the group as a plain Component, so Scene and Run need not know
        // which class they drive. The functions cast back to the class that `make` created, so a
        // group must go to the Kind that made it.
        const char* name;
        std::function<platform::Component*(SceneObject*)> make;
        std::function<void(platform::Component*, StrippedActor&)> join;
        std::function<void(platform::Component*, StrippedActor&)> leave;
        std::function<std::vector<std::string>(platform::Component*)> members;
        std::function<void(platform::Component*, Walk)> walk;
        std::function<void(platform::Component*, MonoStateComponent*)> setStartUp;
    };

    // A start-up state that tells the journal of each entry and runs a hook on it.
    class StartUpHook : public platform::Cloneable<StartUpHook, MonoStateComponent> {
      public:
        // May be empty, in which case an entry does nothing. Run fills it with a journal line, and
        // a case may put its own function in place of that.
        std::function<void(IMainBehaviour&)> onEnter;

      protected:
        void OnActorEnter() override {
            if (onEnter) onEnter(*Main());
        }
    };

    struct Scene {
        // Hooks reach the journal through this, and use its address as the owner when they
        // register.
        GroupWalkTest& test;
        const Kind& kind;
        platform::Component* group;
        std::vector<StrippedActor*> actors;  // A, B, C, D, E
        // Maps 'A' to index 0 and 'E' to 4, so the actors must be stored in that order and the
        // name must lie in that range.
        StrippedActor& operator[](char name) { return *actors[static_cast<size_t>(name - 'A')]; }
        void Join(char name) { kind.join(group, (*this)[name]); }
        void Leave(char name) { kind.leave(group, (*this)[name]); }
        // The names are thrown away; the point is to have the group build its member list in the
        // middle of a walk.
        void ReadMembers() { kind.members(group); }
        void Destroy(char name) { platform::DestroyImmediate((*this)[name].GetSceneObject()); }
        void DestroyGroup() { platform::DestroyImmediate(group->GetSceneObject()); }
    };

    struct Case {
        // Describes the case in the trace of a failing check.
        const char* hook;
        Walk walk;
        bool startUp;  // the begin walk runs a start-up state first
        // Called anew for each run, after the members have joined. Hooks that act once must be
        // made inside it, because a case is run for both kinds of group and would otherwise find
        // its flag already spent.
        std::function<void(Scene&, StartUpHook&)> arm;
        std::vector<std::string> expected;
        // The names left after the walk, in join order. It is also empty when the case destroys
        // the group, which Run tells apart from a living group without members.
        std::vector<std::string> members;
    };

    // A hook that acts once, the first time it is heard.
    static std::function<void()> Once(std::function<void()> act) {
        // The flag is shared because std::function copies its target; with a flag of its own, each
        // copy could act once more.
        auto done = std::make_shared<bool>(false);
        return [done, act = std::move(act)] {
            // The flag is set before acting, so an action that sets off the same event again
            // returns here instead of recursing.
            if (*done) return;
            *done = true;
            act();
        };
    }

    // Builds a fresh scene, arms the case's hook, runs one walk and compares the journal and the
    // members, then destroys what it made. The hooks hold the scene by reference, which holds good
    // because the objects they hang on are destroyed before this returns.
    void Run(const Kind& kind, const Case& c) {
        SCOPED_TRACE(std::string(kind.name) + ": " + c.hook);
        auto* board = SceneObject::Create("Board")->AddComponent<ConfigurableBlackboard>();
        Scene scene{*this, kind, kind.make(SceneObject::Create("Group")), {}};
        // A case may destroy the group during the walk; this reference then tests false, whereas
        // the raw pointer in the scene would not show it.
        const platform::Ref<platform::Component> group(scene.group);
        // Kept beside the raw pointers for the same reason: the clean-up must pass over actors a
        // case has already destroyed.
        std::vector<platform::Ref<StrippedActor>> live;
        for (const char* name : {"A", "B", "C", "D", "E"}) {
            auto* actor = SceneObject::Create(name)->AddComponent<StrippedActor>();
            actor->SetVariableBlackboard(board);
            const std::string label = name;
            // The journal listeners are registered before the case adds its hook, under keys that
            // differ from "hook", so both hang on the same event side by side.
            actor->onInitialized().Add(this, label + " init",
                                       [this, label] { journal.push_back(label + " initialised"); });
            actor->onActorBegin().Add(this, label + " begin",
                                      [this, label](IActor&) { journal.push_back(label + " begins"); });
            actor->onActorStopped().Add(this, label + " stop",
                                        [this, label](IActor&) { journal.push_back(label + " stops"); });
            // The order of creation gives each actor the index that Scene's lookup expects; D and
            // E get listeners too, though they join only if a case brings them in.
            scene.actors.push_back(actor);
            live.emplace_back(actor);
        }
        for (char name : {'A', 'B', 'C'}) scene.Join(name);
        auto* startUp = SceneObject::Create("StartUp")->AddComponent<StartUpHook>();
        // Set before arming, so that a case can replace it.
        startUp->onEnter = [this](IMainBehaviour& main) { journal.push_back(main.Name() + " starts up"); };
        if (c.startUp) kind.setStartUp(scene.group, startUp);
        // A stop walk needs running members, so these begin first, ahead of the hooks.
        if (c.walk == Walk::Stop)
            for (char name : {'A', 'B', 'C'}) scene[name].BeginIfNot();
        c.arm(scene, *startUp);
        // Drops what the preparations wrote, such as "A begins" before a stop walk, and anything
        // left from an earlier run, so the journal holds the walk alone.
        journal.clear();
        kind.walk(scene.group, c.walk);
        EXPECT_EQ(journal, c.expected);
        if (group) {
            EXPECT_EQ(kind.members(scene.group), c.members);
        } else {
            EXPECT_TRUE(c.members.empty()) << "the group is gone";
        }
        // The message is evaluated on failure only, so front() is not called on an empty list.
        EXPECT_TRUE(log.Errors().empty()) << log.Errors().front();
        // All runs of a test share one world, so each clears away its objects: the group first,
        // then the surviving actors, then the state and the board they used.
        if (group) platform::DestroyImmediate(group->GetSceneObject());
        for (const platform::Ref<StrippedActor>& actor : live)
            if (actor) platform::DestroyImmediate(actor->GetSceneObject());
        platform::DestroyImmediate(startUp->GetSceneObject());
        platform::DestroyImmediate(board->GetSceneObject());
    }

    // A template because the two groups return lists of different interface pointers, both of
    // which have Name().
    template <class Member>
    static std::vector<std::string> NamesOf(const std::vector<Member*>& members) {
        std::vector<std::string> names;
        for (Member* member : members) names.push_back(member->Name());
        return names;
    }

  public:
    // Public because the hooks reach it through a GroupWalkTest reference from inside a test class
    // derived from it, where protected access would not compile.
    std::vector<std::string> journal;

  protected:
    // Filled by position, so the functions must follow the order of Kind's fields: make, join,
    // leave, members, walk, setStartUp.
    const Kind actorGroup{
        "actor group",
        [](SceneObject* object) { return object->AddComponent<ActorGroup>(); },
        [](platform::Component* g, StrippedActor& a) { static_cast<ActorGroup*>(g)->AddActor(a); },
        [](platform::Component* g, StrippedActor& a) { static_cast<ActorGroup*>(g)->RemoveActor(a); },
        [](platform::Component* g) { return NamesOf(static_cast<ActorGroup*>(g)->Actors()); },
        [](platform::Component* g, Walk walk) {
            auto* group = static_cast<ActorGroup*>(g);
            if (walk == Walk::Initialize) group->InitializeActors();
            if (walk == Walk::Begin) group->BeginActors();
            if (walk == Walk::Stop) group->StopActors();
        },
        [](platform::Component* g, MonoStateComponent* s) {
            static_cast<ActorGroup*>(g)->_beginOperation = s;
        }};
    // The same seven entries for the other class; keep the two in step when a field is added to
    // Kind.
    const Kind mainGroup{
        "main group",
        [](SceneObject* object) { return object->AddComponent<MainBehaviourGroup>(); },
        [](platform::Component* g, StrippedActor& a) { static_cast<MainBehaviourGroup*>(g)->AddMain(a); },
        [](platform::Component* g, StrippedActor& a) { static_cast<MainBehaviourGroup*>(g)->RemoveMain(a); },
        [](platform::Component* g) { return NamesOf(static_cast<MainBehaviourGroup*>(g)->Mains()); },
        [](platform::Component* g, Walk walk) {
            auto* group = static_cast<MainBehaviourGroup*>(g);
            if (walk == Walk::Initialize) group->InitializeMains();
            if (walk == Walk::Begin) group->BeginMains();
            if (walk == Walk::Stop) group->StopMains();
        },
        [](platform::Component* g, MonoStateComponent* s) {
            static_cast<MainBehaviourGroup*>(g)->_beginOperation = s;
        }};
};

// A listener of a member, or the start-up state on a member, changes the group while the group
// walks it: every member that stays is reached once, one that left before its turn is not.
TEST_F(GroupWalkTest, AWalkReachesEveryMemberThatStaysOnceWhateverAMemberChangesOnTheWay) {
    using S = Scene;
    const std::vector<Case> cases = {
        {"a stop listener that leaves the group and reads the members",
         Walk::Stop,
         false,
         [](S& s, StartUpHook&) {
             // Once A has left, B moves up to its place. A walk that simply counted on through the
             // changed list would go from A straight to C, and "B stops" would be missing.
             s['A'].onActorStopped().Add(&s.test, "hook", [&s, act = Once([&s] {
                                                                   s.Leave('A');
                                                                   s.ReadMembers();
                                                               })](IActor&) { act(); });
         },
         {"A stops", "B stops", "C stops"},
         {"B", "C"}},
        {"a stop listener that makes its member leave and join again, at the end",
         Walk::Stop,
         false,
         [](S& s, StartUpHook&) {
             // A now stands behind C, where the walk has yet to come; the single "A stops" shows
             // that it is not visited a second time.
             s['A'].onActorStopped().Add(&s.test, "hook", [act = Once([&s] {
                                                               s.Leave('A');
                                                               s.Join('A');
                                                           })](IActor&) { act(); });
         },
         {"A stops", "B stops", "C stops"},
         {"B", "C", "A"}},
        {"stop listeners that make every member leave as it stops",
         Walk::Stop,
         false,
         [](S& s, StartUpHook&) {
             // Each member goes during its own turn, so the list shrinks under every step and ends
             // empty while the group still lives.
             for (char name : {'A', 'B', 'C'})
                 s[name].onActorStopped().Add(
                     &s.test, "hook", [act = Once([&s, name] { s.Leave(name); })](IActor&) { act(); });
         },
         {"A stops", "B stops", "C stops"},
         {}},
        {"a stop listener that destroys the next member",
         Walk::Stop,
         false,
         [](S& s, StartUpHook&) {
             // B is still running when it is destroyed, yet no "B stops" is expected, either from
             // the walk or from the destruction.
             s['A'].onActorStopped().Add(&s.test, "hook",
                                         [&s, act = Once([&s] { s.Destroy('B'); })](IActor&) { act(); });
         },
         {"A stops", "C stops"},
         {"A", "C"}},
        {"a stop listener that destroys the group",
         Walk::Stop,
         false,
         [](S& s, StartUpHook&) {
             // The walk has to end after A without touching the group again; B and C outlive it
             // and are left for Run's clean-up.
             s['A'].onActorStopped().Add(&s.test, "hook",
                                         [&s, act = Once([&s] { s.DestroyGroup(); })](IActor&) { act(); });
         },
         {"A stops"},
         {}},
        {"a stop listener that brings in a running member",
         Walk::Stop,
         false,
         [](S& s, StartUpHook&) {
             // D begins outside the group so that there is something to stop; its "D begins" is
             // wiped before the walk. Having joined behind C, it is reached by the walk already
             // under way.
             s['D'].BeginIfNot();
             s['A'].onActorStopped().Add(&s.test, "hook",
                                         [&s, act = Once([&s] { s.Join('D'); })](IActor&) { act(); });
         },
         {"A stops", "B stops", "C stops", "D stops"},
         {"A", "B", "C", "D"}},
        {"an initialise listener that adds members and reads the members",
         Walk::Initialize,
         false,
         [](S& s, StartUpHook&) {
             // Two joins in one step lengthen the list from three to five, and both newcomers are
             // initialised in the same walk.
             s['A'].onInitialized().Add(&s.test, "hook", Once([&s] {
                 s.Join('D');
                 s.Join('E');
                 s.ReadMembers();
             }));
         },
         {"A initialised", "B initialised", "C initialised", "D initialised", "E initialised"},
         {"A", "B", "C", "D", "E"}},
        {"an initialise listener that takes the next member out",
         Walk::Initialize,
         false,
         [](S& s, StartUpHook&) {
             // B leaves before its turn and so stays uninitialised, even though it is alive and
             // the walk began with it as a member.
             s['A'].onInitialized().Add(&s.test, "hook", Once([&s] {
                 s.Leave('B');
                 s.ReadMembers();
             }));
         },
         {"A initialised", "C initialised"},
         {"A", "C"}},
        {"a begin listener that takes the next member out",
         Walk::Begin,
         false,
         [](S& s, StartUpHook&) {
             // B leaves but lives on, so a walk that merely checked for destroyed members would
             // still begin it.
             s['A'].onActorBegin().Add(&s.test, "hook",
                                       [&s, act = Once([&s] { s.Leave('B'); })](IActor&) { act(); });
         },
         {"A begins", "C begins"},
         {"A", "C"}},
        {"a begin listener that destroys the next member",
         Walk::Begin,
         false,
         [](S& s, StartUpHook&) {
             s['A'].onActorBegin().Add(&s.test, "hook",
                                       [&s, act = Once([&s] { s.Destroy('B'); })](IActor&) { act(); });
         },
         {"A begins", "C begins"},
         {"A", "C"}},
        {"a begin listener that brings in a member after the start-up state ran",
         Walk::Begin,
         true,
         [](S& s, StartUpHook&) {
             // D arrives when A, B and C have all had their start-up entries, so the walk owes it
             // one of its own: "D starts up" must come before "D begins".
             s['A'].onActorBegin().Add(&s.test, "hook",
                                       [&s, act = Once([&s] { s.Join('D'); })](IActor&) { act(); });
         },
         {"A starts up", "B starts up", "C starts up", "A begins", "B begins", "C begins", "D starts up",
          "D begins"},
         {"A", "B", "C", "D"}},
        {"the start-up state's entry that destroys a later member",
         Walk::Begin,
         true,
         [](S& s, StartUpHook& startUp) {
             // Made outside the function below so that every entry shares one flag; made inside,
             // it would be new each time and act on each entry.
             auto act = Once([&s] { s.Destroy('B'); });
             // Replaces the function Run installed, so it writes the journal line itself, before B
             // is destroyed. B then has neither a start-up nor a begin line.
             startUp.onEnter = [&s, act](IMainBehaviour& main) {
                 s.test.journal.push_back(main.Name() + " starts up");
                 act();
             };
         },
         {"A starts up", "C starts up", "A begins", "C begins"},
         {"A", "C"}},
    };
    // Takes the kinds by pointer, which avoids copying them into the list. Twelve cases on two
    // kinds make 24 runs.
    for (const Kind* kind : {&actorGroup, &mainGroup})
        for (const Case& c : cases) Run(*kind, c);
}

// Parent: Tagged (container), Defined (definer) > Nested (container, inactive), Plain, MainOnly (the tag
// on the main only).
class GroupFillTest : public ActorGroupTest {
  protected:
    // Children are made in the order in which the fields below call this, and the expected lists
    // follow that order.
    StillActor* Child(const std::string& name, SceneObject* parent) {
        SceneObject* object = SceneObject::Create(name);
        object->GetTransform().SetParent(&parent->GetTransform());
        return object->AddComponent<StillActor>();
    }
    // The initial list holds references to actors, not interface pointers, so it needs its own
    // helper.
    static std::vector<std::string> Names(const std::vector<platform::Ref<Actor>>& actors) {
        std::vector<std::string> names;
        for (const auto& actor : actors) names.push_back(actor->Name());
        return names;
    }
    // These initialisers run in order of declaration, before SetUp: `parent` must come before its
    // children and `defined` before `nested`, which hangs below it.
    SceneObject* parent = SceneObject::Create("Parent");
    StillActor* tagged = Child("Tagged", parent);
    StillActor* defined = Child("Defined", parent);
    StillActor* nested = Child("Nested", defined->GetSceneObject());
    StillActor* plain = Child("Plain", parent);
    StillActor* mainOnly = Child("MainOnly", parent);

    void SetUp() override {
        tagged->GetSceneObject()->AddComponent<TagContainer>()->_tagList = {"Crew"};
        defined->GetSceneObject()->AddComponent<TagDefiner>()->SetTag("Crew");
        nested->GetSceneObject()->AddComponent<TagContainer>()->_tagList = {"Crew"};
        nested->GetSceneObject()->SetActive(false);
        // The tag goes on the actor itself, with no tag component on its object; the expected
        // lists leave this actor out.
        mainOnly->AddTag("Crew");
    }
};

TEST_F(GroupFillTest, FillingAppendsTheTaggedActorsBelowTheParentInactiveOnesIncluded) {
    auto* group = SceneObject::Create("Group")->AddComponent<ActorGroup>();
    group->_actorList = {plain};
    // With false as the last argument the entry already in the list stays, so Plain keeps first
    // place although it has no tag.
    group->FillListByChildren(&parent->GetTransform(), "Crew", false);
    EXPECT_EQ(Names(group->_actorList), (std::vector<std::string>{"Plain", "Tagged", "Defined", "Nested"}));
    // The overload without arguments takes its parent, tag and clearing from these fields. The
    // search includes the parent itself, hence Defined as well as Nested, and clearing first drops
    // the four earlier entries.
    group->_fillParent = defined->GetTransform();
    group->_mustIncludeTag = "Crew";
    group->_clearFirstFill = true;
    group->FillListByChildren();
    EXPECT_EQ(Names(group->_actorList), (std::vector<std::string>{"Defined", "Nested"}));
    EXPECT_EQ(group->Count(), 0) << "filling changes the initial list only";
}

TEST_F(GroupFillTest, AMainGroupFillsWhenItsObjectIsCreatedWhenAsked) {
    for (bool fillAtAwake : {false, true}) {
        SceneObject* holder = SceneObject::Create("Mains");
        // The object is inactive while the group is added and set up, so the group wakes at
        // SetActive(true) with its fields in place. Added to an active object, it would wake
        // before `_fillAtAwake` was set.
        holder->SetActive(false);
        auto* group = holder->AddComponent<MainBehaviourGroup>();
        group->_fillAtAwake = fillAtAwake;
        group->_fillParent = &parent->GetTransform();
        group->_mustIncludeTag = "Crew";
        holder->SetActive(true);
        // The same three actors as in the fill test, Nested among them though its object is
        // inactive; with the flag off, waking leaves the group empty.
        const std::vector<IMainBehaviour*> expected =
            fillAtAwake ? std::vector<IMainBehaviour*>{tagged, defined, nested}
                        : std::vector<IMainBehaviour*>{};
        EXPECT_EQ(group->Mains(), expected) << fillAtAwake;
    }
}

}  // namespace
}  // namespace varnel
