/*
 * Tests how 2D contact callbacks reach the components of a scene object, by comparing the exact
 * order of calls with an expected journal. The fixture builds objects whose listeners append a
 * line of text for a callback, then moves colliders and steps the world; each test reads the
 * shared journal and clears it where one frame or case must be told from the next. The later tests
 * act from inside a callback: they ask for another physics step, destroy a handler or the ball, or
 * switch a collider off and on. These run from tables, and a case destroys its objects and steps
 * once more so that the next starts without old pairs.
 */
#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/objects/Cloneable.h"
#include "platform/objects/Objects.h"
#include "platform/objects/SceneObject.h"
#include "platform/objects/Transform.h"
#include "platform/objects/World.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Physics2DWorld.h"
#include "platform/physics/tests/ContactJournal.h"
#include "platform/testing/WorldFixture.h"

namespace platform {
namespace {

using Journal = testing::ContactJournal;
using testing::Heard;
using testing::Join;
using testing::Met;

class Listener2D : public Cloneable<Listener2D>, public IContactHandler2D {
  public:
    void OnTriggerEnter2D(Collider2D& other) override { Note("trigger enter", other); }
    void OnTriggerStay2D(Collider2D& other) override { Note("trigger stay", other); }
    void OnTriggerExit2D(Collider2D& other) override { Note("trigger exit", other); }
    void OnCollisionEnter2D(const Collision2D& c) override {
        Note("collision enter", *c.collider);
        last = c;
    }
    void OnCollisionStay2D(const Collision2D& c) override { Note("collision stay", *c.collider); }
    void OnCollisionExit2D(const Collision2D& c) override { Note("collision exit", *c.collider); }

    Journal* journal = nullptr;
    Collision2D last;

  private:
    // Writes listener, kind, other side, as in "Zone trigger enter Ball". The journal pointer is
    // used unchecked, so it has to be set before the first step that can report a contact.
    void Note(const char* kind, const Collider2D& other) {
        journal->push_back(GetSceneObject()->Name() + " " + kind + " " + other.GetSceneObject()->Name());
    }
};

class Contacts2DTest : public testing::WorldFixture {
  protected:
    // The scene object's name is what the journal shows, so names must differ within a test. The
    // listener is added after the shape and gets its journal at once. A component added to the
    // object later comes after this listener in the expected call order.
    template <class Shape>
    Shape* Make(const char* name, Vector3 position, bool trigger = false) {
        SceneObject* object = SceneObject::Create(name);
        object->GetTransform().SetPosition(position);
        auto* shape = object->AddComponent<Shape>();
        shape->isTrigger = trigger;
        object->AddComponent<Listener2D>()->journal = &journal;
        return shape;
    }
    void FixedSteps(int count) { Step(count, 0.02f); }
    // Sets the place before the step, so the contacts reported by that one step are those of the
    // new place.
    void MoveTo(Collider2D& collider, Vector3 position) {
        collider.GetTransform()->SetPosition(position);
        FixedSteps(1);
    }

    // Listeners hold a pointer to this member. GoogleTest builds a new fixture for each test, so
    // it starts empty there, but loops over cases must clear it themselves.
    Journal journal;
};

TEST_F(Contacts2DTest, APairReportsEnterStaysAndExitOnEachSide) {
    Make<BoxCollider2D>("Zone", {0, 0, 0}, true);
    CircleCollider2D* ball = Make<CircleCollider2D>("Ball", {3, 0, 0});
    FixedSteps(1);
    EXPECT_TRUE(journal.empty());
    ball->GetTransform()->SetPosition({0.9f, 0, 0});
    // The first of these steps gives the enters and the second the stays. The step that begins a
    // contact is expected to report no stay for it.
    FixedSteps(2);
    ball->GetTransform()->SetPosition({3, 0, 0});
    FixedSteps(1);
    EXPECT_EQ(journal,
              (Journal{"Zone trigger enter Ball", "Ball trigger enter Zone", "Zone trigger stay Ball",
                       "Ball trigger stay Zone", "Zone trigger exit Ball", "Ball trigger exit Zone"}));
}

TEST_F(Contacts2DTest, SolidPairsReportCollisionsWithTheOtherSide) {
    Make<CircleCollider2D>("A", {0, 0, 0});
    Make<CircleCollider2D>("B", {0.8f, 0, 0});
    // Far has a listener too, so a contact wrongly found with it would show up in the journal.
    Make<BoxCollider2D>("Far", {0, 5, 0});
    FixedSteps(1);
    EXPECT_EQ(journal, (Journal{"A collision enter B", "B collision enter A"}));
}

TEST_F(Contacts2DTest, ADisabledColliderEndsItsContactsWithoutAnExit) {
    Make<BoxCollider2D>("Zone", {0, 0, 0}, true);
    CircleCollider2D* ball = Make<CircleCollider2D>("Ball", {0, 0, 0});
    FixedSteps(1);
    // Drops the enters, so that whatever is noted next comes from the disabling.
    journal.clear();
    ball->SetEnabled(false);
    FixedSteps(1);
    EXPECT_TRUE(journal.empty());
    ball->SetEnabled(true);
    FixedSteps(1);
    // An enter rather than a stay shows that the pair was forgotten while the ball was disabled,
    // although the ball never moved.
    EXPECT_EQ(journal, (Journal{"Zone trigger enter Ball", "Ball trigger enter Zone"})) << "it meets again";
}

// The 2D callbacks a request can come from.
enum class Hook2D { Enter, Stay, Exit };

// Notes what it hears under its own name; the first time it hears its hook, it then calls `act`.
class NamedListener2D : public Cloneable<NamedListener2D>, public IContactHandler2D {
  public:
    void OnTriggerEnter2D(Collider2D& other) override { On(Hook2D::Enter, "enter", other); }
    void OnTriggerStay2D(Collider2D& other) override { On(Hook2D::Stay, "stay", other); }
    void OnTriggerExit2D(Collider2D& other) override { On(Hook2D::Exit, "exit", other); }

    // Kept apart from the scene object's name so that several handlers on one object can be told
    // apart.
    std::string name;
    // May stay null: the component then notes nothing but still runs its action.
    Journal* journal = nullptr;
    Hook2D hook = Hook2D::Enter;
    std::function<void(Collider2D& other)> act;

  private:
    // The note is made for whichever callback arrives, and before the action, so a handler that
    // destroys itself is still recorded as having heard that call. Only the action depends on the
    // hook.
    void On(Hook2D heard, const char* kind, Collider2D& other) {
        if (journal) journal->push_back(name + " " + kind + " " + other.GetSceneObject()->Name());
        if (heard != hook || !act) return;
        // The action may destroy this component.
        const std::function<void(Collider2D&)> once = std::exchange(act, nullptr);
        // The action was moved into a local first, so it outlives this component if it destroys
        // it, and no member is touched after the call. As the member is already empty, a second
        // call of the hook does nothing unless the action stored a new one.
        once(other);
    }
};

struct NestedStep2DCase {
    const char* name;
    Hook2D hook;
    // What the frame of the ball's enter, the next one and the one of its exit report.
    Journal frames[3];
};

// These two lines stand next to each other in the expected frames: the step asked for returns to
// the callback before any contact of that step is reported.
const Journal kAsked{"Zone steps at Ball", "Zone's step returned"};

// In the "enter" case the Zone hears Ball, asks for a step, and Ball still hears its own enter.
// Only then does the extra step report: enters of the three new balls, then the stay of Ball,
// though Ball's pair is older. The next outer frame therefore finds four pairs that stay. kAsked
// must be defined above this table, since its value is copied in here at start-up.
const NestedStep2DCase kNestedStep2DCases[] = {
    {"enter",
     Hook2D::Enter,
     {Join({{"Zone trigger enter Ball"},
            kAsked,
            {"Ball trigger enter Zone"},
            Met("Zone", "enter", {"Extra1", "Extra2", "Extra3"}),
            Met("Zone", "stay", {"Ball"})}),
      Met("Zone", "stay", {"Ball", "Extra1", "Extra2", "Extra3"}),
      Join({Met("Zone", "exit", {"Ball"}), Met("Zone", "stay", {"Extra1", "Extra2", "Extra3"})})}},
    {"stay",
     Hook2D::Stay,
     {Met("Zone", "enter", {"Ball"}),
      Join({{"Zone trigger stay Ball"},
            kAsked,
            {"Ball trigger stay Zone"},
            Met("Zone", "enter", {"Extra1", "Extra2", "Extra3"}),
            Met("Zone", "stay", {"Ball"})}),
      Join({Met("Zone", "exit", {"Ball"}), Met("Zone", "stay", {"Extra1", "Extra2", "Extra3"})})}},
    {"exit",
     Hook2D::Exit,
     {Met("Zone", "enter", {"Ball"}), Met("Zone", "stay", {"Ball"}),
      Join({{"Zone trigger exit Ball"},
            kAsked,
            {"Ball trigger exit Zone"},
            Met("Zone", "enter", {"Extra1", "Extra2", "Extra3"})})}},
};

TEST_F(Contacts2DTest, AStepAskedForFromAContactCallbackRunsOnceTheReportInHandIsDone) {
    for (const NestedStep2DCase& c : kNestedStep2DCases) {
        SceneObject* zone = Make<BoxCollider2D>("Zone", {0, 0, 0}, true)->GetSceneObject();
        // It brings three small balls into the zone, apart, so the step has more pairs to report.
        auto* stepper = zone->AddComponent<NamedListener2D>();
        // The journal of this component is left unset, so the Zone's entries come from the
        // listener that Make added, which is called before it.
        stepper->hook = c.hook;
        // Collects what the case creates, including the balls made inside the callback, so that it
        // can be destroyed at the end.
        std::vector<SceneObject*> made{zone};
        stepper->act = [&](Collider2D& other) {
            journal.push_back("Zone steps at " + other.GetSceneObject()->Name());
            for (int i = 0; i < 3; ++i) {
                const std::string name = "Extra" + std::to_string(i + 1);
                // The centres lie at y = -0.4, 0 and 0.4. With a radius of 0.1 they keep a gap of
                // 0.2, so the extra balls report no contact with one another.
                auto* extra = Make<CircleCollider2D>(name.c_str(), {-0.4f, -0.4f + 0.4f * i, 0});
                extra->radius = 0.1f;
                made.push_back(extra->GetSceneObject());
            }
            world->Physics2D().Step();
            journal.push_back("Zone's step returned");
        };
        CircleCollider2D* ball = Make<CircleCollider2D>("Ball", {3, 0, 0});
        made.push_back(ball->GetSceneObject());
        FixedSteps(1);
        // The place is repeated so that the second frame holds the contact and gives a stay; the
        // third moves the ball away for the exit.
        const Vector3 places[3] = {{0.9f, 0, 0}, {0.9f, 0, 0}, {3, 0, 0}};
        for (int frame = 0; frame < 3; ++frame) {
            MoveTo(*ball, places[frame]);
            EXPECT_EQ(c.frames[frame], journal) << c.name << ", frame " << frame;
            journal.clear();
        }
        for (SceneObject* object : made) DestroyImmediate(object);
        // The journal is not cleared after this step, so an exit reported for the destroyed
        // objects would fail the first frame of the next case.
        FixedSteps(1);
    }
}

// A stay that asks for a step on every call: each held step's report asks for one more. One outer
// step runs a bounded number of them, says so once and returns, as in 3D.
TEST_F(Contacts2DTest, AStayThatAsksForAStepOnEveryCallEndsItsStepAtTheBoundWithOneError) {
    SceneObject* zone = Make<BoxCollider2D>("Zone", {0, 0, 0}, true)->GetSceneObject();
    auto* stepper = zone->AddComponent<NamedListener2D>();
    stepper->hook = Hook2D::Stay;
    int asked = 0;
    bool armed = true;
    // Held in a named std::function so that it can put a copy of itself back into the listener.
    std::function<void(Collider2D&)> ask = [&](Collider2D&) {
        ++asked;
        // The listener emptied its action before calling it, so without this the request would be
        // made only once.
        if (armed) stepper->act = ask;
        world->Physics2D().Step();
    };
    stepper->act = ask;
    Make<CircleCollider2D>("Ball", {0.9f, 0, 0});
    FixedSteps(1);
    ASSERT_EQ(asked, 0) << "the first step reports the enter";
    const std::string bound =
        "Physics2D ran 64 steps asked for during its contact reports in one step and dropped the rest";
    for (int outer = 1; outer <= 2; ++outer) {
        SCOPED_TRACE(outer);
        // One stay from the outer step plus 64 from the steps it ran make 65 requests, so the
        // count stands at 65 and then 130. The last request of each round is the one dropped.
        FixedSteps(1);
        // The outer step's stay and those of the 64 steps it ran each asked.
        EXPECT_EQ(asked, 65 * outer);
        EXPECT_EQ(log.Errors().size(), static_cast<size_t>(outer));
        EXPECT_EQ(log.Errors().back(), bound);
    }
    // Nothing dropped waits for a later step.
    armed = false;
    // The last stay put the action back. Left there, it would ask once more in the next step and
    // raise the count to 131.
    stepper->act = nullptr;
    journal.clear();
    FixedSteps(1);
    EXPECT_EQ(asked, 130);
    // Exactly one stay for each side means that a single step ran.
    EXPECT_EQ(journal, (Journal{"Zone trigger stay Ball", "Ball trigger stay Zone"}));
    EXPECT_EQ(log.Errors().size(), 2u);
}

struct HandlerChange2DCase {
    const char* name;
    Hook2D hook;
    bool destroysBall;  // else itself
    // Who hears the enter, the stay and the exit, the ball's own listener among them.
    std::string heard[3];
};

// A handler notes a call before it acts, so "first" still appears in the call in which it destroys
// itself and is missing from the next one. When it destroys the ball in the enter, the pair goes
// with it: "second", "third" and the ball's listener hear nothing, and the later frames are empty.
const HandlerChange2DCase kHandlerChange2DCases[] = {
    {"destroys itself in the enter",
     Hook2D::Enter,
     false,
     {"first second third Ball", "second third Ball", "second third Ball"}},
    {"destroys itself in the stay",
     Hook2D::Stay,
     false,
     {"first second third Ball", "first second third Ball", "second third Ball"}},
    {"destroys itself in the exit",
     Hook2D::Exit,
     false,
     {"first second third Ball", "first second third Ball", "first second third Ball"}},
    {"destroys the ball in the enter", Hook2D::Enter, true, {"first", "", ""}},
};

TEST_F(Contacts2DTest, EveryHandlerStillPresentHearsEachCallOnceWhileAnEarlierOneChangesTheList) {
    for (const HandlerChange2DCase& c : kHandlerChange2DCases) {
        SceneObject* zone = SceneObject::Create("Zone");
        zone->AddComponent<BoxCollider2D>()->isTrigger = true;
        std::vector<NamedListener2D*> handlers;
        for (const char* name : {"first", "second", "third"}) {
            auto* handler = zone->AddComponent<NamedListener2D>();
            handler->name = name;
            handler->journal = &journal;
            handlers.push_back(handler);
        }
        // The reference is tested before each move, because the action may have destroyed the ball
        // by then.
        Ref<SceneObject> ball = Make<CircleCollider2D>("Ball", {3, 0, 0})->GetSceneObject();
        handlers[0]->hook = c.hook;
        handlers[0]->act = [&](Collider2D&) {
            // The cast gives both branches of the conditional a common type, as a scene object and
            // a component pointer have none by themselves.
            DestroyImmediate(c.destroysBall ? static_cast<Object*>(ball.Get()) : handlers[0]);
        };
        FixedSteps(1);
        for (const Vector3 place : {Vector3{0.9f, 0, 0}, Vector3{0.9f, 0, 0}, Vector3{3, 0, 0}}) {
            if (ball) ball->GetTransform().SetPosition(place);
            FixedSteps(1);
        }
        // The journal runs on over the three frames, so this one comparison covers the enter, the
        // stay and the exit, and a handler called twice would fail it.
        EXPECT_EQ(Heard(c.heard, "Zone", "Ball"), journal) << c.name;
        DestroyImmediate(zone);
        DestroyImmediate(ball.Get());
        FixedSteps(1);
        journal.clear();
    }
}

// Both sides of the zone's pairs with each of `others`, the other side heard first, as pairs made
// after the zone was filed again report them.
Journal MetFromTheOtherSide(const char* kind, std::initializer_list<const char*> others) {
    Journal met;
    for (const char* other : others) {
        // For "enter" with B1 this gives "B1 trigger enter Zone", then "Zone trigger enter B1",
        // and then the same two lines for B2.
        met.push_back(std::string(other) + " trigger " + kind + " Zone");
        met.push_back(std::string("Zone trigger ") + kind + " " + other);
    }
    return met;
}

struct SwitchOffAndOn2DCase {
    const char* name;
    // The collider switched off and on again, and whose handler does it on which hook; none: between
    // the frame of the enters and the next.
    const char* switched;
    // When null, the hook below plays no part and the test does the switching itself after the
    // first frame.
    const char* by;
    Hook2D hook;
    // What the frame of the enters, the two after it and the frame of the exits report.
    Journal frames[4];
};

const Journal kEnters2D = Met("Zone", "enter", {"B1", "B2"});
const Journal kStays2D = Met("Zone", "stay", {"B1", "B2"});
// What remains once B1's pair has been cut: B2 goes on staying and B1 gives no exit.
const Journal kStay2D2 = Met("Zone", "stay", {"B2"});
// The new enter comes before the stay of the older pair. It is built from the constant above, so
// their order in the file matters.
const Journal kEnter2D1ThenStay2 = Join({Met("Zone", "enter", {"B1"}), kStay2D2});
// Indexed by phase: 0 for the enters, 1 for the stays, 2 for the exits.
const Journal kZoneAnew[3] = {MetFromTheOtherSide("enter", {"B1", "B2"}),
                              MetFromTheOtherSide("stay", {"B1", "B2"}),
                              MetFromTheOtherSide("exit", {"B1", "B2"})};

// A pair whose collider was switched off during the report hears no more of that report, and the
// switched collider meets what it touches again at the next step, filed after the others.
const SwitchOffAndOn2DCase kSwitchOffAndOn2DCases[] = {
    {"the zone, from its enter",
     "Zone",
     "Zone",
     Hook2D::Enter,
     {{}, kZoneAnew[0], kZoneAnew[1], kZoneAnew[2]}},
    {"the zone, from its stay", "Zone", "Zone", Hook2D::Stay, {kEnters2D, {}, kZoneAnew[0], kZoneAnew[2]}},
    {"the zone, from its exit", "Zone", "Zone", Hook2D::Exit, {kEnters2D, kStays2D, kStays2D, {}}},
    {"the zone, from B1's enter",
     "Zone",
     "B1",
     Hook2D::Enter,
     {{"Zone trigger enter B1"}, kZoneAnew[0], kZoneAnew[1], kZoneAnew[2]}},
    {"B1, from the zone's enter",
     "B1",
     "Zone",
     Hook2D::Enter,
     {Met("Zone", "enter", {"B2"}), kEnter2D1ThenStay2, Met("Zone", "stay", {"B2", "B1"}),
      Met("Zone", "exit", {"B2", "B1"})}},
    {"B1, from the zone's stay",
     "B1",
     "Zone",
     Hook2D::Stay,
     {kEnters2D, kStay2D2, kEnter2D1ThenStay2, Met("Zone", "exit", {"B2", "B1"})}},
    {"B1, from the zone's exit",
     "B1",
     "Zone",
     Hook2D::Exit,
     {kEnters2D, kStays2D, kStays2D, Met("Zone", "exit", {"B2"})}},
    {"the zone, between two frames",
     "Zone",
     nullptr,
     Hook2D::Enter,
     {kEnters2D, kZoneAnew[0], kZoneAnew[1], kZoneAnew[2]}},
    {"B1, between two frames",
     "B1",
     nullptr,
     Hook2D::Enter,
     {kEnters2D, kEnter2D1ThenStay2, Met("Zone", "stay", {"B2", "B1"}), Met("Zone", "exit", {"B2", "B1"})}},
};

// Switching the Zone cuts both pairs. From its own enter, the acting handler runs before the
// Zone's listener, so that frame is empty. From B1's enter, the Zone has already noted B1, so one
// line remains. Switching B1 cuts only its own pair: B2's enter is still heard, the next frame
// enters B1 anew, and from then on B2 is reported before B1.
TEST_F(Contacts2DTest,
       AColliderSwitchedOffAndOnDuringTheReportHearsNoMoreOfItAndMeetsWhatItTouchesNextFrame) {
    // Disabling the collider and deactivating its whole object are held to the same expected
    // frames.
    const std::pair<const char*, void (*)(Collider2D&, bool)> ways[] = {
        {"enabled", [](Collider2D& c, bool on) { c.SetEnabled(on); }},
        {"activated", [](Collider2D& c, bool on) { c.GetSceneObject()->SetActive(on); }},
    };
    for (const auto& [way, setWay] : ways) {
        // Before C++20 a lambda cannot capture a structured binding, hence the plain copy.
        const auto set = setWay;  // a lambda below captures it
        for (const SwitchOffAndOn2DCase& c : kSwitchOffAndOn2DCases) {
            const std::string name = std::string(way) + " off and on: " + c.name;
            // Index 0 is the Zone, 1 is B1 and 2 is B2. The actions capture this list by
            // reference, since they are created before the colliders are in it.
            std::vector<Collider2D*> colliders;
            // The acting handler goes before the object's listener, and notes nothing itself.
            auto make = [&](const char* object, Vector3 position) {
                SceneObject* made = SceneObject::Create(object);
                made->GetTransform().SetPosition(position);
                if (c.by && std::string(c.by) == object) {
                    auto* action = made->AddComponent<NamedListener2D>();
                    action->hook = c.hook;
                    action->act = [&, set](Collider2D&) {
                        // A name other than "Zone" means B1 here; the table never switches B2.
                        Collider2D& switched = *colliders[std::string(c.switched) == "Zone" ? 0 : 1];
                        set(switched, false);
                        set(switched, true);
                    };
                }
                return made;
            };
            SceneObject* zone = make("Zone", {0, 0, 0});
            auto* zoneBox = zone->AddComponent<BoxCollider2D>();
            zoneBox->isTrigger = true;
            // Wide enough to hold both movers at x = 1 and -1. These stay 2 apart while their
            // radii add up to 0.6, so they never touch each other.
            zoneBox->size = {4, 1};
            zone->AddComponent<Listener2D>()->journal = &journal;
            colliders.push_back(zoneBox);
            SceneObject* movers[2];
            for (int i = 0; i < 2; ++i) {
                movers[i] = make(i == 0 ? "B1" : "B2", {i == 0 ? 1.0f : -1.0f, 5, 0});
                movers[i]->AddComponent<CircleCollider2D>()->radius = 0.3f;
                movers[i]->AddComponent<Listener2D>()->journal = &journal;
                colliders.push_back(movers[i]->GetComponent<CircleCollider2D>());
            }
            // Moves both balls before the single step, so that both pairs begin or end in the same
            // report.
            auto place = [&](float y) {
                movers[0]->GetTransform().SetPosition({1, y, 0});
                movers[1]->GetTransform().SetPosition({-1, y, 0});
                FixedSteps(1);
            };
            // The movers are still at y = 5. A contact found here would spill into the comparison
            // for the enters.
            FixedSteps(1);
            place(0);
            EXPECT_EQ(c.frames[0], journal) << name << ", the enters";
            journal.clear();
            // No step runs between off and on, yet the next frame must report enters for the
            // switched collider instead of stays.
            if (!c.by) {
                Collider2D& switched = *colliders[std::string(c.switched) == "Zone" ? 0 : 1];
                set(switched, false);
                set(switched, true);
            }
            for (int frame = 1; frame < 3; ++frame) {
                FixedSteps(1);
                EXPECT_EQ(c.frames[frame], journal) << name << ", frame " << frame + 1;
                journal.clear();
            }
            place(5);
            EXPECT_EQ(c.frames[3], journal) << name << ", the exits";
            journal.clear();
            // Exits cut off by a switch must not turn up late, and the switched collider now
            // touches nothing that it could meet again.
            FixedSteps(1);
            EXPECT_TRUE(journal.empty()) << name << ", after the exits";
            // The names are used again by the next case, so these objects and their pairs have to
            // be gone before it starts.
            for (SceneObject* object : {zone, movers[0], movers[1]}) DestroyImmediate(object);
            FixedSteps(1);
            journal.clear();
        }
    }
}

}  // namespace
}  // namespace platform
