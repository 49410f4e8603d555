/*
 * Checks two ways of turning collider contacts into actors coming and going: a component that
 * reads a trigger list and asks filters, and a state that follows the colliders of its actors and
 * keeps one actor in focus. Contacts are raised by hand on a trigger detector, traced from the
 * collider to its owning object and so to an actor, and what is announced goes to a journal in
 * order. Comparing the journal with the record left behind shows whether the two agree, above all
 * when a listener destroys an actor or the state in the middle of an announcement.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "framework/detection/ActorDetector.h"
#include "framework/detection/ActorDetectorState.h"
#include "framework/detection/contacts/GameObjectEvents.h"
#include "framework/detection/contacts/TriggerDetectorList.h"
#include "framework/detection/contacts/TriggerDetectors.h"
#include "framework/detection/tests/DetectionFixture.h"
#include "framework/mains/TransformPointers.h"
#include "framework/mains/actors/ActorPointer.h"
#include "platform/core/Log.h"
#include "platform/objects/Objects.h"

namespace varnel {
namespace {

using platform::Collider;
using platform::SceneObject;
using testing::Journal;
using testing::StillActor;

std::string NameOf(IActor* actor) {
    // The interface gives no name here, so it is reached by a cast to the platform object; a null
    // actor, as announced when the focus is lost, reads as "none".
    return actor ? dynamic_cast<platform::Object*>(actor)->Name() : std::string("none");
}

// A filter whose verdicts the test sets; it notes what it was asked.
class Gate : public platform::Cloneable<Gate, ActorEnterExitEvaluator> {
  public:
    void PrepareBlackboardUsage(IVariableBlackboard* board) override { prepared = board; }
    bool EvaluateEnter(const EnterExitDetectedActorInfo& info) override {
        // Names the detection object, not the collider: for part "a" of owner A the note reads
        // "enter A via A".
        asked.push_back("enter " + NameOf(info.Actor()) + " via " + info.DetectionObject->Name());
        return enter;
    }
    bool EvaluateExit(const EnterExitDetectedActorInfo& info) override {
        asked.push_back("exit " + NameOf(info.Actor()));
        return exit;
    }

    bool enter = true;
    bool exit = true;
    IVariableBlackboard* prepared = nullptr;
    Journal asked;
};

// Actors on owning objects with vanishing-object events; their colliders are child objects whose
// transform pointers name the owning object. Contacts are raised as the detector would.
class ActorDetectionTest : public testing::DetectionFixture {
  protected:
    StillActor* MakeOwner(const std::string& name) {
        StillActor* actor = MakeActor(name);
        actor->GetSceneObject()->AddComponent<GameObjectEvents>();
        return actor;
    }
    Collider* MakePart(SceneObject& owner, const std::string& name, const std::string& tag = "Enemy") {
        // Parts stand at x 50, away from the zone at the origin, so the contacts a test raises are
        // not mixed with physical ones. The part is a child of its owner, so destroying the owner
        // takes it along.
        platform::BoxCollider* part = MakeBox(name, {50, 0, 0}, false, &owner.GetTransform());
        part->GetSceneObject()->AddComponent<TransformPointer>()->_pointedTransform = &owner.GetTransform();
        part->GetSceneObject()->SetTag(tag);
        return part;
    }
    Collider* MakePart(StillActor& owner, const std::string& name) {
        return MakePart(*owner.GetSceneObject(), name);
    }

    Journal journal;
};

class ActorDetectorTest : public ActorDetectionTest {
  protected:
    ActorDetectorTest() {
        zone = MakeBox("Zone", {}, true);
        trigger = zone->GetSceneObject()->AddComponent<TriggerDetector>();
        list = zone->GetSceneObject()->AddComponent<TriggerDetectorList>();
        // Begun before the detector exists, so contacts raised ahead of Enable are already listed
        // when the detector looks.
        list->InitializeIfNot();
        list->BeginIfNot();
        self = MakeActor("Self");
        SceneObject* holder = SceneObject::Create("Detector");
        // The holder stays inactive while the fields and listeners are set, so nothing is detected
        // until Enable wakes the detector with its actor, list and filter in place.
        holder->SetActive(false);
        gate = holder->AddComponent<Gate>();
        detector = holder->AddComponent<ActorDetector>();
        detector->_actor = self;
        detector->_triggerDetector = list;
        detector->_filters = {gate};
        detector->onActorEnter().Add(nullptr, 1,
                                     [this](IActor& a) { journal.push_back("enter " + NameOf(&a)); });
        detector->onActorExit().Add(nullptr, 2,
                                    [this](IActor& a) { journal.push_back("exit " + NameOf(&a)); });
    }
    void Enable() { detector->GetSceneObject()->SetActive(true); }

    platform::BoxCollider* zone;
    TriggerDetector* trigger;
    TriggerDetectorList* list;
    StillActor* self;
    Gate* gate;
    ActorDetector* detector;
};

TEST_F(ActorDetectorTest, EnablingReportsTheActorsAlreadyInTheListInListOrderFirst) {
    StillActor* a = MakeOwner("A");
    StillActor* b = MakeOwner("B");
    trigger->onTriggerEnter().Raise(*MakePart(*a, "a"));
    trigger->onTriggerEnter().Raise(*MakePart(*b, "b"));
    Enable();
    EXPECT_EQ(gate->prepared, &self->VariableBlackboard());
    EXPECT_EQ(journal, (Journal{"enter A", "enter B"}));
    EXPECT_EQ(gate->asked, (Journal{"enter A via A", "enter B via B"}));
    EXPECT_EQ(detector->DetectedActors().at(a).Get(), a->GetSceneObject());

    StillActor* c = MakeOwner("C");
    trigger->onTriggerEnter().Raise(*MakePart(*c, "c"));
    EXPECT_EQ(journal, (Journal{"enter A", "enter B", "enter C"}));
}

TEST_F(ActorDetectorTest, ARejectedEntryKeepsTheActorOutAndItsLeavingSilent) {
    Enable();
    StillActor* a = MakeOwner("A");
    Collider* part = MakePart(*a, "a");
    gate->enter = false;
    trigger->onTriggerEnter().Raise(*part);
    trigger->onTriggerExit().Raise(*part);
    EXPECT_TRUE(journal.empty());
    EXPECT_TRUE(detector->DetectedActors().empty());
    // The exit was not put to the filter: an actor turned away at the entry was never recorded, so
    // there is nothing to leave.
    EXPECT_EQ(gate->asked, (Journal{"enter A via A"}));
}

// Leaving is judged by the filters' exit test; a rejected exit keeps the actor recorded.
TEST_F(ActorDetectorTest, LeavingAsksTheFiltersExitTest) {
    Enable();
    StillActor* a = MakeOwner("A");
    Collider* part = MakePart(*a, "a");
    trigger->onTriggerEnter().Raise(*part);
    gate->exit = false;
    trigger->onTriggerExit().Raise(*part);
    EXPECT_EQ(journal, (Journal{"enter A"}));
    EXPECT_EQ(gate->asked, (Journal{"enter A via A", "exit A"}));
    EXPECT_TRUE(detector->DetectedActors().contains(a));

    gate->exit = true;
    // A is still recorded from the refused exit, so coming back in announces no second enter; with
    // the filter now willing, the next exit goes through.
    trigger->onTriggerEnter().Raise(*part);
    trigger->onTriggerExit().Raise(*part);
    EXPECT_EQ(journal, (Journal{"enter A", "exit A"}));
    EXPECT_TRUE(detector->DetectedActors().empty());
}

TEST_F(ActorDetectorTest, AStoppingListOrADisableForgetsEveryActorWithoutExits) {
    Enable();
    for (const char* name : {"A", "B"}) trigger->onTriggerEnter().Raise(*MakePart(*MakeOwner(name), name));
    list->StopIfNot();
    EXPECT_TRUE(detector->DetectedActors().empty());
    // Begun again, the list feeds the detector as before, with no new Enable, so C is announced.
    list->BeginIfNot();
    trigger->onTriggerEnter().Raise(*MakePart(*MakeOwner("C"), "c"));
    detector->SetEnabled(false);
    EXPECT_TRUE(detector->DetectedActors().empty());
    // D is raised after the disable and must not show in the journal; nor did forgetting A, B and
    // C write any exit.
    trigger->onTriggerEnter().Raise(*MakePart(*MakeOwner("D"), "d"));
    EXPECT_EQ(journal, (Journal{"enter A", "enter B", "enter C"}));
}

TEST_F(ActorDetectorTest, ACloneCarriesTheAuthoredFieldsAndNoDetectedActors) {
    Enable();
    trigger->onTriggerEnter().Raise(*MakePart(*MakeOwner("A"), "a"));
    ASSERT_EQ(detector->DetectedActors().size(), 1u);
    // The clone refers to the same actor, list and filter, including the very Gate the original
    // uses; what was detected so far is runtime state and stays behind.
    auto clone = detector->Clone();
    auto* copy = dynamic_cast<ActorDetector*>(clone.get());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->_actor.Get(), self);
    EXPECT_EQ(copy->_triggerDetector.Get(), list);
    ASSERT_EQ(copy->_filters.size(), 1u);
    EXPECT_EQ(copy->_filters[0].Get(), gate);
    EXPECT_TRUE(copy->DetectedActors().empty());
}

class ActorDetectorStateTest : public ActorDetectionTest {
  protected:
    ActorDetectorStateTest() {
        zone = MakeBox("Zone", {}, true);
        trigger = zone->GetSceneObject()->AddComponent<TriggerDetector>();
        self = MakeActor("Self");
        // The state is handed no trigger detector; it shares the zone's object and hears the one
        // there, whose events Enter and Exit raise.
        state = zone->GetSceneObject()->AddComponent<ActorDetectorState>();
        Journalise(*state);
    }
    // Enemies may enter; what the state announces goes to the journal.
    void Journalise(ActorDetectorState& s) {
        s._allowedTagList = {"Enemy"};
        // These listeners are added before a test adds its own with Once, so an event is written
        // down before that listener's action takes effect and the journal reads in the order
        // things were announced.
        s.onFirstEnter().Add(nullptr, 1, [this] { journal.push_back("first enter"); });
        s.onLastExit().Add(nullptr, 2, [this] { journal.push_back("last exit"); });
        s.onUniqueEnter().Add(nullptr, 3,
                              [this](IActor& a) { journal.push_back("unique enter " + NameOf(&a)); });
        s.onUniqueExit().Add(nullptr, 4,
                             [this](IActor& a) { journal.push_back("unique exit " + NameOf(&a)); });
        s.onFocusedActorChanged().Add(nullptr, 5, [this](IActor* a, bool none) {
            journal.push_back("focus " + NameOf(a) + (none ? " (none)" : ""));
        });
    }
    void Enter(Collider& c) { trigger->onTriggerEnter().Raise(c); }
    void Exit(Collider& c) { trigger->onTriggerExit().Raise(c); }
    std::vector<std::string> Actors() const {
        // Copies the names out in the record's own order, which the tests compare as well: A
        // before B when A entered first.
        std::vector<std::string> names;
        for (const auto& a : state->DetectedActors()) names.push_back(NameOf(a.Get()));
        return names;
    }

    platform::BoxCollider* zone;
    TriggerDetector* trigger;
    StillActor* self;
    ActorDetectorState* state;
};

// A has two colliders inside, so a1 leaving changes nothing. When a2 goes, the focus moves to B
// before A's unique exit; when B goes, the focus is lost, then the unique exit and the last exit
// follow. B's enter brings no first enter, since two actors are then inside.
TEST_F(ActorDetectorStateTest, ActorsComeAndGoWithTheirFirstAndLastColliderAndTheFocusMoves) {
    state->CheckoutEnter(self);
    StillActor* a = MakeOwner("A");
    StillActor* b = MakeOwner("B");
    Collider* a1 = MakePart(*a, "a1");
    Collider* a2 = MakePart(*a, "a2");
    Collider* b1 = MakePart(*b, "b1");
    Enter(*a1);
    Enter(*a2);
    Enter(*b1);
    EXPECT_EQ(Actors(), (std::vector<std::string>{"A", "B"}));
    Exit(*a1);
    EXPECT_EQ(state->FocusedActor(), a);
    Exit(*a2);
    Exit(*b1);
    // Every collider entering while one actor is inside announces the first enter.
    EXPECT_EQ(journal,
              (Journal{"focus A", "unique enter A", "first enter", "first enter", "unique enter B", "focus B",
                       "unique exit A", "focus none (none)", "unique exit B", "last exit"}));
    EXPECT_FALSE(state->HasFocusedActor());
}

// Three ways to be turned away: a tag that is not allowed, an owning object without events, and
// one with events but no actor. The middle one alone is logged.
TEST_F(ActorDetectorStateTest, OnlyAllowedTagsOfRootsWithEventsAndActorsEnter) {
    platform::testing::LogCapture log;
    state->CheckoutEnter(self);
    StillActor* a = MakeOwner("A");
    Enter(*MakePart(*a->GetSceneObject(), "untagged", "Untagged"));
    SceneObject* bare = SceneObject::Create("Bare");
    Enter(*MakePart(*bare, "bare"));
    SceneObject* noActor = SceneObject::Create("NoActor");
    noActor->AddComponent<GameObjectEvents>();
    Enter(*MakePart(*noActor, "noActor"));
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(log.Messages(),
              (std::vector<std::string>{"Tag check passed but object doesn't have gameobject events"}));
}

// An empty list allows nothing rather than everything, so even an Enemy part is passed over.
TEST_F(ActorDetectorStateTest, AnEmptyAllowedTagListDetectsNothing) {
    state->_allowedTagList.clear();
    state->CheckoutEnter(self);
    Enter(*MakePart(*MakeOwner("A"), "a"));
    EXPECT_TRUE(journal.empty());
}

TEST_F(ActorDetectorStateTest, ADestroyedActorLeavesOnceWhateverItsCollidersInside) {
    state->CheckoutEnter(self);
    StillActor* a = MakeOwner("A");
    StillActor* b = MakeOwner("B");
    Enter(*MakePart(*a, "a1"));
    Enter(*MakePart(*a, "a2"));
    Enter(*MakePart(*b, "b1"));
    journal.clear();
    b->GetSceneObject()->SetActive(false);
    EXPECT_TRUE(journal.empty()) << "a disabled actor stays";
    platform::DestroyImmediate(a->GetSceneObject());
    EXPECT_EQ(journal, (Journal{"focus B", "unique exit A"}));
    journal.clear();
    platform::DestroyImmediate(b->GetSceneObject());
    // When the actor's object is destroyed, the last exit comes before the unique exit; when its
    // last collider leaves, the order is the other way round. A listener that hears both cannot
    // rely on one order.
    EXPECT_EQ(journal, (Journal{"focus none (none)", "last exit", "unique exit B"}));
}

// A collider that never entered leaves without a word, and a destroy subscription goes with the
// exit of the collider whose enter made it, from the root it was made on.
TEST_F(ActorDetectorStateTest, UnlistedExitsAreSilentAndExitsEndTheirRootsSubscription) {
    state->CheckoutEnter(self);
    StillActor* a = MakeOwner("A");
    Exit(*MakePart(*a, "stranger"));
    EXPECT_TRUE(journal.empty());

    // Two roots naming A by an actor pointer, each with its own vanishing-object events.
    std::vector<SceneObject*> roots;
    // Both roots lead to A, so A is one actor whose colliders sit under different owning objects.
    for (const char* name : {"Shield", "Sword"}) {
        SceneObject* root = SceneObject::Create(name);
        root->AddComponent<GameObjectEvents>();
        root->AddComponent<ActorPointer>()->_safeData.Actor = a;
        roots.push_back(root);
    }
    Collider* shield = MakePart(*roots[0], "shield");
    Collider* sword = MakePart(*roots[1], "sword");
    Enter(*shield);
    // The shield's exit must drop the watch on the Shield root. Were it kept, destroying that root
    // below would remove A although the sword still holds it inside.
    Exit(*shield);
    Enter(*sword);
    journal.clear();
    platform::DestroyImmediate(roots[0]);
    EXPECT_TRUE(journal.empty()) << "A is still inside through the sword";
    EXPECT_EQ(Actors(), (std::vector<std::string>{"A"}));
}

TEST_F(ActorDetectorStateTest, LeavingTheStateForgetsEverythingSilentlyAndSwitchesTheCollider) {
    state->CheckoutEnter(self);
    EXPECT_TRUE(zone->Enabled());
    StillActor* a = MakeOwner("A");
    Collider* part = MakePart(*a, "a");
    Enter(*part);
    journal.clear();
    state->CheckoutExit();
    EXPECT_FALSE(zone->Enabled());
    EXPECT_TRUE(state->DetectedActors().empty());
    EXPECT_FALSE(state->HasFocusedActor());
    // The collider was forgotten on the way out, so its late exit and the destroy of its owner
    // announce nothing.
    Exit(*part);
    platform::DestroyImmediate(a->GetSceneObject());
    EXPECT_TRUE(journal.empty());

    // Entered again, the state starts from an empty record, so B counts as the first.
    state->CheckoutEnter(self);
    Enter(*MakePart(*MakeOwner("B"), "b"));
    EXPECT_EQ(journal, (Journal{"focus B", "unique enter B", "first enter"}));
}

// The events of the state a listener can act from, each heard on its first raise only.
enum class StateHook { FocusChange, UniqueEnter, FirstEnter, UniqueExit };

void Once(ActorDetectorState& state, StateHook hook, std::function<void()> act) {
    switch (hook) {
        case StateHook::FocusChange:
            // The action is moved in one branch, as one hook is chosen per call; returning the
            // void call ends the switch without a break.
            return testing::OnFirstRaise(state.onFocusedActorChanged(), std::move(act));
        case StateHook::UniqueEnter:
            return testing::OnFirstRaise(state.onUniqueEnter(), std::move(act));
        case StateHook::FirstEnter:
            return testing::OnFirstRaise(state.onFirstEnter(), std::move(act));
        case StateHook::UniqueExit:
            return testing::OnFirstRaise(state.onUniqueExit(), std::move(act));
    }
}

struct StateEnterCase {
    std::string name;
    StateHook hook;
    // Else the state is left.
    bool destroys;
    Journal expected;
};

class ActorDetectorStateEnterHookTest : public ActorDetectorStateTest,
                                        public ::testing::WithParamInterface<StateEnterCase> {};

// The entering actor is recorded before its enter is announced: a listener that destroys it or
// leaves the state leaves no actor behind, and the next actor is the first one again.
TEST_P(ActorDetectorStateEnterHookTest, AListenerOfTheEnterLeavesTheRecordHoldingWhatIsInside) {
    const StateEnterCase& c = GetParam();
    state->CheckoutEnter(self);
    StillActor* a = MakeOwner("A");
    // Fetched up front, and read below just for the cases where A survives; in the others it dies
    // with A's object.
    auto* events = a->GetSceneObject()->GetComponent<GameObjectEvents>();
    Once(*state, c.hook, [&] {
        if (c.destroys) {
            platform::DestroyImmediate(a->GetSceneObject());
        } else {
            state->CheckoutExit();
        }
    });
    // The listener acts inside this raise, before Enter returns, so the state has to notice what
    // has changed before it goes on announcing.
    Enter(*MakePart(*a, "a"));
    EXPECT_EQ(c.expected, journal);
    EXPECT_TRUE(state->DetectedActors().empty());
    EXPECT_TRUE(state->DetectionDictionary().empty());
    EXPECT_FALSE(state->HasFocusedActor());
    if (!c.destroys) {
        EXPECT_FALSE(events->onDestroy().HasSubscribers()) << "the state no longer watches what it forgot";
        // Entered again so that B is detected; in the destroying cases the state was never left.
        state->CheckoutEnter(self);
    }
    journal.clear();
    Enter(*MakePart(*MakeOwner("B"), "b"));
    EXPECT_EQ((Journal{"focus B", "unique enter B", "first enter"}), journal);
    EXPECT_EQ((std::vector<std::string>{"B"}), Actors());
}

// The listed journals break off the normal enter at the hook. With the destroy, the whole leaving
// of A follows at once, so a destroy at the focus change means A's unique enter is never
// announced; with the state left, nothing follows, as leaving is silent.
INSTANTIATE_TEST_SUITE_P(
    Hooks, ActorDetectorStateEnterHookTest,
    ::testing::Values(
        StateEnterCase{"FocusChangeDestroysTheEntrant",
                       StateHook::FocusChange,
                       true,
                       {"focus A", "focus none (none)", "last exit", "unique exit A"}},
        StateEnterCase{"UniqueEnterDestroysTheEntrant",
                       StateHook::UniqueEnter,
                       true,
                       {"focus A", "unique enter A", "focus none (none)", "last exit", "unique exit A"}},
        StateEnterCase{
            "FirstEnterDestroysTheEntrant",
            StateHook::FirstEnter,
            true,
            {"focus A", "unique enter A", "first enter", "focus none (none)", "last exit", "unique exit A"}},
        StateEnterCase{"FocusChangeLeavesTheState", StateHook::FocusChange, false, {"focus A"}},
        StateEnterCase{
            "UniqueEnterLeavesTheState", StateHook::UniqueEnter, false, {"focus A", "unique enter A"}},
        StateEnterCase{"FirstEnterLeavesTheState",
                       StateHook::FirstEnter,
                       false,
                       {"focus A", "unique enter A", "first enter"}}),
    [](const auto& info) { return info.param.name; });

// A and B are both inside beforehand, so the removal of A by itself would not empty the record.
struct StateLeaveCase {
    std::string name;
    // Else A's collider leaves.
    bool destroyed;
    StateHook hook;
    Journal expected;
};

class ActorDetectorStateLeaveHookTest : public ActorDetectorStateTest,
                                        public ::testing::WithParamInterface<StateLeaveCase> {};

// A listener of the focused A's leaving destroys B, the last actor inside: the last exit is
// announced once, by the removal that emptied the record.
TEST_P(ActorDetectorStateLeaveHookTest, TheLastExitIsAnnouncedOnceWhenAListenerEmptiesTheRecord) {
    const StateLeaveCase& c = GetParam();
    state->CheckoutEnter(self);
    StillActor* a = MakeOwner("A");
    StillActor* b = MakeOwner("B");
    Collider* ca = MakePart(*a, "a");
    Enter(*ca);
    Enter(*MakePart(*b, "b"));
    journal.clear();
    // Set up after both have entered, so the focus change that greeted A does not use up the one
    // action.
    Once(*state, c.hook, [&] { platform::DestroyImmediate(b->GetSceneObject()); });
    if (c.destroyed) {
        platform::DestroyImmediate(a->GetSceneObject());
    } else {
        Exit(*ca);
    }
    EXPECT_EQ(c.expected, journal);
    EXPECT_TRUE(state->DetectedActors().empty());
    EXPECT_FALSE(state->HasFocusedActor());
}

// The destroy of B runs nested in A's leaving. On the focus change, B is gone in full before A's
// unique exit is announced; on the unique exit, A's is heard first. Either way A's removal goes on
// with an empty record and does not repeat the last exit.
INSTANTIATE_TEST_SUITE_P(
    Hooks, ActorDetectorStateLeaveHookTest,
    ::testing::Values(
        StateLeaveCase{"DestroyedFocusChange",
                       true,
                       StateHook::FocusChange,
                       {"focus B", "focus none (none)", "last exit", "unique exit B", "unique exit A"}},
        StateLeaveCase{"DestroyedUniqueExit",
                       true,
                       StateHook::UniqueExit,
                       {"focus B", "unique exit A", "focus none (none)", "last exit", "unique exit B"}},
        StateLeaveCase{"ColliderLeavesFocusChange",
                       false,
                       StateHook::FocusChange,
                       {"focus B", "focus none (none)", "last exit", "unique exit B", "unique exit A"}},
        StateLeaveCase{"ColliderLeavesUniqueExit",
                       false,
                       StateHook::UniqueExit,
                       {"focus B", "unique exit A", "focus none (none)", "last exit", "unique exit B"}}),
    [](const auto& info) { return info.param.name; });

struct DestroyedContactCase {
    const char* name;
    bool wholeObject;  // the collider's object, else the collider alone
    bool otherInside;  // A's other collider stays inside
    bool bInside;      // B, entered after A, stays inside
    // What the state announces by the next physics step.
    Journal expected;
};

// Losing the collider or its object must come to the same. With another of A's colliders inside
// nothing is heard, and with B inside the focus passes on and no last exit follows.
const DestroyedContactCase kDestroyedContactCases[] = {
    {"the collider, A's only one", false, false, false, {"focus none (none)", "unique exit A", "last exit"}},
    {"its object, A's only one", true, false, false, {"focus none (none)", "unique exit A", "last exit"}},
    {"its object, A's only one, B inside", true, false, true, {"focus B", "unique exit A"}},
    {"the collider, A's other one inside", false, true, false, {}},
};

// A contact collider destroyed inside, which the physics ends without an exit while its actor's
// root stays: the actor leaves by the next physics step when it was its last collider inside.
TEST_F(ActorDetectorStateTest, ADestroyedContactColliderLetsItsActorGoWhenItWasItsLast) {
    for (const DestroyedContactCase& c : kDestroyedContactCases) {
        state->CheckoutEnter(self);
        StillActor* a = MakeOwner("A");
        StillActor* b = MakeOwner("B");
        Collider* arm = MakePart(*a, "arm");
        // The leg exists in the cases where it is not inside too, so what counts is the colliders
        // that entered, not those A owns.
        Collider* leg = MakePart(*a, "leg");
        Collider* cb = MakePart(*b, "b");
        Enter(*arm);
        if (c.otherInside) Enter(*leg);
        if (c.bInside) Enter(*cb);
        journal.clear();
        if (c.wholeObject) {
            // Either way A's root stays alive, so its destroy event cannot tell the state; the
            // loss comes to light as the frames step, which is why the journal is checked after
            // them.
            platform::DestroyImmediate(arm->GetSceneObject());
        } else {
            platform::DestroyImmediate(arm);
        }
        Step(3);
        EXPECT_EQ(c.expected, journal) << c.name;
        std::vector<std::string> inside;
        if (c.otherInside) inside.push_back("A");
        if (c.bInside) inside.push_back("B");
        EXPECT_EQ(inside, Actors()) << c.name;
        // What is still inside leaves as it goes, the last one with the last exit.
        journal.clear();
        if (c.otherInside) Exit(*leg);
        if (c.bInside) Exit(*cb);
        EXPECT_TRUE(Actors().empty()) << c.name;
        // Where nothing was left inside, the journal is empty and has no back to read.
        if (c.otherInside || c.bInside) {
            EXPECT_EQ("last exit", journal.back()) << c.name;
        }
        // The round cleans up after itself, with the actors destroyed and the state left, because
        // the cases share one state and one journal.
        platform::DestroyImmediate(a->GetSceneObject());
        platform::DestroyImmediate(b->GetSceneObject());
        state->CheckoutExit();
        journal.clear();
    }
}

// A collider heard entering while it is listed already adds nothing, so its one exit lets the
// actor go.
TEST_F(ActorDetectorStateTest, AnEnterOfAListedColliderAddsNothing) {
    state->CheckoutEnter(self);
    StillActor* a = MakeOwner("A");
    Collider* arm = MakePart(*a, "arm");
    Enter(*arm);
    journal.clear();
    Enter(*arm);
    EXPECT_TRUE(journal.empty());
    Exit(*arm);
    EXPECT_EQ((Journal{"focus none (none)", "unique exit A", "last exit"}), journal);
    EXPECT_TRUE(Actors().empty());
    auto* events = a->GetSceneObject()->GetComponent<GameObjectEvents>();
    EXPECT_FALSE(events->onDestroy().HasSubscribers()) << "one watch per listed collider";
}

// A listener of the focus moving off A, as A's last collider leaves, destroys A (its object, or
// its actor alone): nothing more is announced of A, and the record holds what is inside.
TEST_F(ActorDetectorStateTest, NothingIsAnnouncedOfAnActorAFocusListenerDestroyed) {
    for (const bool objectToo : {true, false}) {
        state->CheckoutEnter(self);
        StillActor* a = MakeOwner("A");
        StillActor* b = MakeOwner("B");
        Collider* ca = MakePart(*a, "a");
        Collider* cb = MakePart(*b, "b");
        Enter(*ca);
        Enter(*cb);
        journal.clear();
        // Armed after both enters, so its first raise is the one caused by A's last collider
        // leaving; the state is then between moving the focus and announcing the exit.
        testing::OnFirstRaise(state->onFocusedActorChanged(), [&] {
            if (objectToo) {
                platform::DestroyImmediate(a->GetSceneObject());
            } else {
                platform::DestroyImmediate(a);
            }
        });
        Exit(*ca);
        // The focus change was announced before A went, so it stands; the unique exit that would
        // follow names an actor that no longer exists and is dropped.
        EXPECT_EQ((Journal{"focus B"}), journal) << objectToo;
        EXPECT_EQ((std::vector<std::string>{"B"}), Actors()) << objectToo;
        journal.clear();
        Exit(*cb);
        EXPECT_EQ((Journal{"focus none (none)", "unique exit B", "last exit"}), journal) << objectToo;
        // With the actor component alone destroyed, its object is still there and `a` can no
        // longer lead to it, so the collider's parent is used.
        if (!objectToo) platform::DestroyImmediate(ca->GetTransform()->Parent()->GetSceneObject());
        platform::DestroyImmediate(b->GetSceneObject());
        state->CheckoutExit();
        journal.clear();
    }
}

struct StateGoneCase {
    const char* name;
    StateHook hook;
    // As A's collider leaves, else as it enters.
    bool leaving;
    Journal expected;
};

// The journals end with the event the listener hears: whatever the state had still to announce,
// such as the last exit after a unique exit, is dropped.
const StateGoneCase kStateGoneCases[] = {
    {"the focus change of the enter", StateHook::FocusChange, false, {"focus A"}},
    {"the unique enter", StateHook::UniqueEnter, false, {"focus A", "unique enter A"}},
    {"the focus change of the exit", StateHook::FocusChange, true, {"focus none (none)"}},
    {"the unique exit", StateHook::UniqueExit, true, {"focus none (none)", "unique exit A"}},
};

// A listener destroys the state's own object, the zone with it: the state, gone, announces nothing
// more and watches A no more.
TEST_F(ActorDetectorStateTest, AStateDestroyedByOneOfItsListenersAnnouncesNothingMore) {
    for (const StateGoneCase& c : kStateGoneCases) {
        // A new holder per case, since the destroy takes state, trigger detector and collider at
        // once and the fixture's zone has to survive.
        SceneObject* holder = SceneObject::Create("Holder");
        holder->AddComponent<platform::BoxCollider>()->SetIsTrigger(true);
        auto* own = holder->AddComponent<TriggerDetector>();
        auto* gone = holder->AddComponent<ActorDetectorState>();
        Journalise(*gone);
        gone->CheckoutEnter(self);
        StillActor* a = MakeOwner("A");
        Collider* part = MakePart(*a, "a");
        // The holder pointer is captured by value and the listener touches nothing of the state,
        // which is gone when the call returns.
        auto destroy = [holder] { platform::DestroyImmediate(holder); };
        // A case about leaving arms its listener after the enter, as the enter changes the focus
        // too and would set it off early.
        if (!c.leaving) Once(*gone, c.hook, destroy);
        own->onTriggerEnter().Raise(*part);
        if (c.leaving) {
            journal.clear();
            Once(*gone, c.hook, destroy);
            own->onTriggerExit().Raise(*part);
        }
        EXPECT_EQ(c.expected, journal) << c.name;
        // A outlives the state, so a subscription left on its events would call into a destroyed
        // state later.
        EXPECT_FALSE(a->GetSceneObject()->GetComponent<GameObjectEvents>()->onDestroy().HasSubscribers())
            << c.name;
        platform::DestroyImmediate(a->GetSceneObject());
        journal.clear();
    }
}

TEST_F(ActorDetectorStateTest, ACloneCarriesTheAuthoredFieldsAndStartsUninitialised) {
    state->_identifier = "Aggro";
    state->_handlesCollider = false;
    state->_triggerDetector = trigger;
    // The original is entered and holds A before it is cloned, so the empty and uninitialised copy
    // shows that running state is not carried over.
    state->CheckoutEnter(self);
    Enter(*MakePart(*MakeOwner("A"), "a"));
    auto clone = state->Clone();
    auto* copy = dynamic_cast<ActorDetectorState*>(clone.get());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->Identifier(), "Aggro");
    EXPECT_FALSE(copy->_handlesCollider);
    EXPECT_EQ(copy->_triggerDetector.Get(), trigger);
    EXPECT_EQ(copy->_allowedTagList, (std::vector<std::string>{"Enemy"}));
    EXPECT_FALSE(copy->IsInitialized());
    EXPECT_FALSE(copy->IsDetecting());
    EXPECT_TRUE(copy->DetectedActors().empty());
    EXPECT_TRUE(copy->DetectionDictionary().empty());
    EXPECT_FALSE(copy->HasFocusedActor());
}

}  // namespace
}  // namespace varnel
