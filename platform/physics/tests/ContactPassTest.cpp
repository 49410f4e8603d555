/*
 * Drives the physics one fixed step at a time and compares the journal of trigger and collision
 * callbacks with the exact lines expected, in order. Listener components append to the fixture's
 * shared journal, so their journal pointer must be set before a step can report to them, and tests
 * clear the journal once the reports of their setup are out of the way. Kinematic movers are
 * placed in and out of zones, while handlers switch off, destroy, ignore or step again in the
 * middle of a report. Table-driven tests either destroy their objects after a case or start a
 * fresh world.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Lifetime.h"
#include "platform/objects/Cloneable.h"
#include "platform/objects/DataAsset.h"
#include "platform/objects/Objects.h"
#include "platform/objects/SceneObject.h"
#include "platform/objects/Transform.h"
#include "platform/objects/World.h"
#include "platform/physics/Collider.h"
#include "platform/physics/ContactHandler.h"
#include "platform/physics/IgnoredCollisions.h"
#include "platform/physics/PhysicsMaterial.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/tests/ContactJournal.h"
#include "platform/testing/WorldFixture.h"

namespace platform {
namespace {

using Journal = testing::ContactJournal;
using testing::Heard;
using testing::Join;
using testing::Met;

// Writes every contact it hears as "<own object> <kind> <other collider's object>".
class Listener : public Cloneable<Listener>, public IContactHandler {
  public:
    void OnTriggerEnter(Collider& other) override { Note("trigger enter", other); }
    void OnTriggerExit(Collider& other) override { Note("trigger exit", other); }
    void OnTriggerStay(Collider& other) override { Note("trigger stay", other); }
    void OnCollisionEnter(const Collision& collision) override {
        Note("collision enter", *collision.collider);
        // Kept past the callback so that a test can look at the other side, the contacts and the
        // velocity after the step has returned.
        lastCollision = collision;
    }
    void OnCollisionExit(const Collision& collision) override { Note("collision exit", *collision.collider); }

    Journal* journal = nullptr;
    Collision lastCollision;

  private:
    // Dereferences the journal unchecked, so whoever adds a Listener must point it at a journal
    // before the next step.
    void Note(const char* kind, const Collider& other) {
        journal->push_back(GetSceneObject()->Name() + " " + kind + " " + other.GetSceneObject()->Name());
    }
};

// While one lives, the physics reports the pairs that stay.
struct StaysWanted : Cloneable<StaysWanted>, ContactStayListener {};

// Every box made here gets a Listener writing to the one journal, so the order of lines across
// objects is the order of the calls. The distances in the tests suit boxes one unit wide: centres
// 0.5 apart overlap, centres 5 apart do not.
class ContactPassTest : public testing::WorldFixture {
  protected:
    BoxCollider* Box(const char* name, Vector3 position, bool trigger = false) {
        SceneObject* object = SceneObject::Create(name);
        object->GetTransform().SetPosition(position);
        auto* box = object->AddComponent<BoxCollider>();
        box->SetIsTrigger(trigger);
        object->AddComponent<Listener>()->journal = &journal;
        return box;
    }
    // A kinematic body that moves where it is put.
    BoxCollider* Mover(const char* name, Vector3 position) {
        BoxCollider* box = Box(name, position);
        box->GetSceneObject()->AddComponent<Rigidbody>()->SetIsKinematic(true);
        return box;
    }
    // Steps once after placing the collider, so the reports of the move are in the journal when
    // this returns.
    void MoveTo(Collider* collider, Vector3 position) {
        collider->GetTransform()->SetPosition(position);
        Steps();
    }
    void Steps(int count = 1) {
        // Steps the physics directly, without the rest of the world's update, so a count of steps
        // is a count of contact passes.
        for (int i = 0; i < count; ++i) world->Physics().Step(0.02f);
    }
    // A world of its own for a case whose reports follow the order its colliders were filed in.
    void FreshWorld() {
        // The old world is destroyed before the new one is built; assigning directly would
        // construct the second while the first still lived. Pointers to the old world's objects
        // are dead afterwards. The journal is not cleared here, so callers do that themselves.
        world.reset();
        world = std::make_unique<World>();
        world->MakeCurrent();
        world->SetPlaying(true);
    }

    Journal journal;
};

// The mover starts clear of the zone, enters, rests for three steps, leaves and rests again. The
// resting steps must add no line: nothing here carries a StaysWanted, so stays are not reported
// either.
TEST_F(ContactPassTest, EachSideHearsOneEnterAndOneExitPerTriggerPair) {
    Box("Zone", {0, 0, 0}, true);
    BoxCollider* mover = Mover("Mover", {5, 0, 0});
    Steps();
    MoveTo(mover, {0.5f, 0, 0});
    Steps(3);
    MoveTo(mover, {5, 0, 0});
    Steps(3);
    EXPECT_EQ((Journal{"Zone trigger enter Mover", "Mover trigger enter Zone", "Zone trigger exit Mover",
                       "Mover trigger exit Zone"}),
              journal);
}

// The mover goes from x 0.5 to 10.5 in one step, which ends the pair with First and starts the one
// with Second. Both land in the same report, which fixes their order.
TEST_F(ContactPassTest, ExitsComeFirstThenEntersInTheOrderThePairsWereMade) {
    Box("First", {0, 0, 0}, true);
    Box("Second", {10, 0, 0}, true);
    BoxCollider* mover = Mover("Mover", {0.5f, 0, 0});
    Steps();
    journal.clear();
    // One step: out of First, into Second.
    MoveTo(mover, {10.5f, 0, 0});
    EXPECT_EQ((Journal{"First trigger exit Mover", "Mover trigger exit First", "Second trigger enter Mover",
                       "Mover trigger enter Second"}),
              journal);
}

// Root has the body but no collider, and Child has the collider but no body. Child's own listener
// is told first, then the one beside the body, and both are given the zone as the other side. The
// zone hears one enter, naming Child rather than Root.
TEST_F(ContactPassTest, AHandlerBesideTheBodyHearsTheContactsOfItsChildColliders) {
    Box("Zone", {0, 0, 0}, true);
    SceneObject* root = SceneObject::Create("Root");
    root->GetTransform().SetPosition({5, 0, 0});
    root->AddComponent<Rigidbody>()->SetIsKinematic(true);
    root->AddComponent<Listener>()->journal = &journal;
    SceneObject* child = SceneObject::Create("Child", &root->GetTransform());
    child->AddComponent<BoxCollider>();
    child->AddComponent<Listener>()->journal = &journal;
    Steps();
    root->GetTransform().SetPosition({0.5f, 0, 0});
    Steps();
    EXPECT_EQ((Journal{"Zone trigger enter Child", "Child trigger enter Zone", "Root trigger enter Zone"}),
              journal);
}

TEST_F(ContactPassTest, ATriggerRidingABodyBesideASolidColliderReportsItsContacts) {
    Box("Wall", {0, 0, 0});
    BoxCollider* mover = Mover("Mover", {5, 0, 0});
    SceneObject* sensor = SceneObject::Create("Sensor", mover->GetTransform());
    sensor->AddComponent<SphereCollider>()->SetRadius(2.2f);
    sensor->GetComponent<SphereCollider>()->SetIsTrigger(true);
    sensor->AddComponent<Listener>()->journal = &journal;
    Steps();
    EXPECT_TRUE(journal.empty());
    MoveTo(mover, {2.5f, 0, 0});  // the sensor reaches the wall, the box does not
    EXPECT_EQ((Journal{"Wall trigger enter Sensor", "Sensor trigger enter Wall", "Mover trigger enter Wall"}),
              journal);
}

TEST_F(ContactPassTest, ACollisionCarriesTheOtherSideItsBodyAndContacts) {
    BoxCollider* ground = Box("Ground", {0, 0, 0});
    ground->SetSize({10, 1, 10});
    SceneObject* ball = SceneObject::Create("Ball");
    ball->GetTransform().SetPosition({0, 2, 0});
    ball->AddComponent<BoxCollider>();
    auto* body = ball->AddComponent<Rigidbody>();
    auto* listener = ball->AddComponent<Listener>();
    listener->journal = &journal;
    // The ball's underside starts one unit above the ground's top, so the contact takes a number
    // of steps to come. The loop stops at the first report and gives up after 100 steps, two
    // seconds of simulated time.
    for (int i = 0; i < 100 && journal.empty(); ++i) Steps();
    // Asserted rather than expected, because the checks below read a collision that is recorded
    // only if the ball's listener was called.
    ASSERT_EQ((Journal{"Ground collision enter Ball", "Ball collision enter Ground"}), journal);
    EXPECT_EQ(ground, listener->lastCollision.collider.Get());
    EXPECT_EQ(nullptr, listener->lastCollision.rigidbody.Get()) << "the ground has no body";
    EXPECT_FALSE(listener->lastCollision.contacts.empty());
    EXPECT_GT(listener->lastCollision.relativeVelocity.Magnitude(), 0.0f) << "falling onto it";
    (void)body;
}

// The ways a contact is taken away without an exit, and whether the contact comes back.
struct SilenceCase {
    const char* name;
    void (*silence)(Collider& mover);
    void (*restore)(Collider& mover);
};
// The lambdas capture nothing, which lets them convert to plain function pointers. Each pair must
// undo itself fully, since the tests go on using the collider after restoring it.
const SilenceCase kSilenceCases[] = {
    {"disable", [](Collider& c) { c.SetEnabled(false); }, [](Collider& c) { c.SetEnabled(true); }},
    {"deactivate", [](Collider& c) { c.GetSceneObject()->SetActive(false); },
     [](Collider& c) { c.GetSceneObject()->SetActive(true); }},
};

TEST_F(ContactPassTest, LeavingThePhysicsEndsContactsWithoutAnExitAndJoiningReportsThemAgain) {
    for (const SilenceCase& c : kSilenceCases) {
        SceneObject* zone = Box("Zone", {0, 0, 0}, true)->GetSceneObject();
        BoxCollider* mover = Mover("Mover", {0.5f, 0, 0});
        Steps(2);
        // Drops the enter of the setup, so whatever is in the journal afterwards comes from
        // silencing and restoring.
        journal.clear();
        c.silence(*mover);
        Steps(2);
        EXPECT_TRUE(journal.empty()) << c.name;
        c.restore(*mover);
        Steps();
        // The mover has not moved, yet restoring it gives a new enter: the old contact was
        // forgotten when it left, not paused.
        EXPECT_EQ((Journal{"Zone trigger enter Mover", "Mover trigger enter Zone"}), journal) << c.name;
        DestroyImmediate(zone);
        DestroyImmediate(mover->GetSceneObject());
        journal.clear();
    }
}

// Which side of a touching trigger pair is switched off: the static zone or the body.
struct SwitchedSide {
    const char* name;
    bool zone;
    bool stepWhileOff;
};
// The last two rows give the physics no step in which to notice the collider missing. The contact
// must end all the same, so they expect the same fresh enter as the rows that step while it is
// off.
const SwitchedSide kSwitchedSides[] = {
    {"zone", true, true},
    {"mover", false, true},
    {"zone, off and on between two steps", true, false},
    {"mover, off and on between two steps", false, false},
};

// Runs both ways of switching off against the four rows, eight combinations in all, and checks
// queries as well as callbacks.
TEST_F(ContactPassTest, ASwitchedOffColliderMeetsNothingAndOnAgainMeetsWhatItOverlapsOnce) {
    PhysicsWorld& physics = world->Physics();
    for (const SilenceCase& c : kSilenceCases) {
        for (const SwitchedSide& side : kSwitchedSides) {
            BoxCollider* zone = Box("Zone", {0, 0, 0}, true);
            BoxCollider* mover = Mover("Mover", {0.5f, 0, 0});
            Collider* off = side.zone ? static_cast<Collider*>(zone) : mover;
            Steps(2);
            journal.clear();
            c.silence(*off);
            // Checked before any step: switching off takes the collider out of the count at once.
            EXPECT_EQ(1u, physics.ColliderCount()) << c.name << ", " << side.name;
            if (side.stepWhileOff) {
                Steps(2);
                EXPECT_TRUE(journal.empty()) << c.name << ", " << side.name;
                // The ray runs along x through the middle of both boxes, so with both filed it
                // would give two hits. One hit that is not the switched-off collider shows that
                // the other is still found.
                const std::vector<RaycastHit> hits = physics.RaycastAll({-5, 0, 0}, Vector3::right, 20);
                EXPECT_EQ(1u, hits.size()) << c.name << ", " << side.name;
                for (const RaycastHit& hit : hits) EXPECT_NE(off, hit.collider.Get());
                // The sphere spans x 0.15 to 0.35, inside both the zone (-0.5 to 0.5) and the
                // mover (0 to 1). Whichever collider is on must therefore be the single result,
                // and both are found again after restoring.
                const std::vector<Collider*> touched = physics.OverlapSphere({0.25f, 0, 0}, 0.1f);
                EXPECT_EQ(std::vector<Collider*>{side.zone ? mover : zone}, touched)
                    << c.name << ", " << side.name;
                RaycastHit swept;
                ASSERT_TRUE(physics.SphereCast({-5, 0, 0}, 0.1f, Vector3::right, swept, 20));
                EXPECT_NE(off, swept.collider.Get());
            }
            c.restore(*off);
            // Three steps rather than one, so that an enter repeated on a later step would show up
            // as extra lines.
            Steps(3);
            EXPECT_EQ(2u, physics.ColliderCount()) << c.name << ", " << side.name;
            EXPECT_EQ((Journal{"Zone trigger enter Mover", "Mover trigger enter Zone"}), journal)
                << c.name << ", " << side.name;
            EXPECT_EQ(2u, physics.OverlapSphere({0.25f, 0, 0}, 0.1f).size()) << c.name << ", " << side.name;
            DestroyImmediate(zone->GetSceneObject());
            DestroyImmediate(mover->GetSceneObject());
            journal.clear();
        }
    }
}

TEST_F(ContactPassTest, AColliderChangedWhileOffIsFiledAsItStandsWhenOn) {
    BoxCollider* zone = Box("Zone", {0, 0, 0}, true);
    Mover("Mover", {3, 0, 0});
    Steps(2);
    zone->SetEnabled(false);
    // Half of 8 reaches x 4, past the mover's near face at 2.5. The size is set while the zone is
    // out of the physics, so the enter below proves that the new size was taken up on its return.
    zone->SetSize({8, 1, 1});  // now reaching the mover
    Steps();
    zone->SetEnabled(true);
    Steps();
    EXPECT_EQ((Journal{"Zone trigger enter Mover", "Mover trigger enter Zone"}), journal);
    journal.clear();
    zone->GetSceneObject()->SetActive(false);
    // The zone was touching the mover when it was deactivated. Moved to x 20 while off, it comes
    // back touching nothing, and the contact it left behind must not turn into a late exit.
    zone->GetTransform()->SetPosition({20, 0, 0});
    zone->GetSceneObject()->SetActive(true);
    Steps();
    EXPECT_TRUE(journal.empty()) << "moved away while off";
    // Using at(0) makes an empty result throw, which fails the test instead of reading past the
    // end.
    EXPECT_EQ(zone, world->Physics().OverlapSphere({20, 0, 0}, 0.1f).at(0));
}

// Covers destroying the component alone and destroying the whole object, both while the collider
// is already off. Each removal must count once: 1 is left after the zone, 0 after the mover, and
// the later steps and ray find nothing of either.
TEST_F(ContactPassTest, AColliderDestroyedWhileOffLeavesThePhysics) {
    BoxCollider* zone = Box("Zone", {0, 0, 0}, true);
    BoxCollider* mover = Mover("Mover", {0.5f, 0, 0});
    Steps();
    zone->SetEnabled(false);
    DestroyImmediate(zone);
    EXPECT_EQ(1u, world->Physics().ColliderCount());
    mover->SetEnabled(false);
    DestroyImmediate(mover->GetSceneObject());
    EXPECT_EQ(0u, world->Physics().ColliderCount());
    Steps(2);
    EXPECT_EQ(0u, world->Physics().RaycastAll({-5, 0, 0}, Vector3::right, 20).size());
}

TEST_F(ContactPassTest, ADestroyedObjectEndsItsContactsWithoutAnExit) {
    Box("Zone", {0, 0, 0}, true);
    BoxCollider* mover = Mover("Mover", {0.5f, 0, 0});
    // Steps through the fixture here, not through the physics alone, and removes the object with
    // Destroy instead of DestroyImmediate. The assertion makes sure that there was a contact to
    // end.
    Step(3);
    ASSERT_FALSE(journal.empty());
    journal.clear();
    Destroy(mover->GetSceneObject());
    Step(3);
    EXPECT_TRUE(journal.empty());
}

TEST_F(ContactPassTest, IgnoringATouchingPairEndsItThenReportsNothingUntilItIsGivenBack) {
    BoxCollider* zone = Box("Zone", {0, 0, 0}, true);
    BoxCollider* mover = Mover("Mover", {0.5f, 0, 0});
    Steps();
    journal.clear();
    // Ignoring differs from switching off: both colliders stay in the physics and the pair gets a
    // proper exit. Two steps follow so that a second exit would be caught.
    IgnoredCollisions::Set(*zone, *mover);
    Steps(2);
    EXPECT_EQ((Journal{"Zone trigger exit Mover", "Mover trigger exit Zone"}), journal)
        << "every enter heard gets its exit";
    journal.clear();
    // Out and back in while ignored: neither the leaving nor the new overlap may write a line.
    MoveTo(mover, {5, 0, 0});
    MoveTo(mover, {0.5f, 0, 0});
    EXPECT_TRUE(journal.empty());
    // The pair already overlaps when it is given back, so the enter comes without any movement.
    IgnoredCollisions::Set(*zone, *mover, false);
    Steps(2);
    EXPECT_EQ((Journal{"Zone trigger enter Mover", "Mover trigger enter Zone"}), journal) << "given back";
}

// A shooter ignores each of its bullets: pairs whose colliders are gone do not pile up, while a live
// pair stays ignored throughout.
TEST_F(ContactPassTest, IgnoredPairsOfGoneCollidersAreLetGo) {
    BoxCollider* zone = Box("Zone", {0, 0, 0}, true);
    BoxCollider* mover = Mover("Mover", {0.5f, 0, 0});
    IgnoredCollisions::Set(*zone, *mover);
    for (int shot = 0; shot < 1000; ++shot) {
        BoxCollider* bullet = Box("Bullet", {20, 0, 0}, false);
        // Each bullet adds one pair and is destroyed at once, so the loop sets 1000 pairs that no
        // longer matter beside the one that does.
        IgnoredCollisions::Set(*mover, *bullet);
        DestroyImmediate(bullet->GetSceneObject());
    }
    // The limit tolerates some leftover pairs of destroyed bullets but not a count that grows with
    // the shots. The next check matters as much: clearing out leftovers must not drop the pair
    // whose colliders both live.
    EXPECT_LE(IgnoredCollisions::Count(), 64);
    EXPECT_TRUE(IgnoredCollisions::IsIgnored(*zone, *mover));
    journal.clear();
    Steps(2);
    EXPECT_TRUE(journal.empty());
}

// At x 0.5 the mover spans 0 to 1, touching First (up to 0.5) and Second (from 0.7), so both pairs
// are met in one pass. First's pair is reported first, and its handler then ignores Second's pair
// before that enter goes out. Since nobody heard the enter, leaving must not produce an exit for
// it.
TEST_F(ContactPassTest, APairIgnoredBeforeItsEnterWasHeardEndsSilently) {
    BoxCollider* first = Box("First", {0, 0, 0}, true);
    BoxCollider* second = Box("Second", {1.2f, 0, 0}, true);
    BoxCollider* mover = Mover("Mover", {5, 0, 0});
    // The first pair's handler makes the second pair, met in the same pass, ignored.
    struct Ignorer : Cloneable<Ignorer>, IContactHandler {
        void OnTriggerEnter(Collider& other) override { IgnoredCollisions::Set(*pairedWith, other); }
        Collider* pairedWith = nullptr;
    };
    first->GetSceneObject()->AddComponent<Ignorer>()->pairedWith = second;
    Steps();
    MoveTo(mover, {0.5f, 0, 0});
    Steps(2);
    MoveTo(mover, {5, 0, 0});
    Steps(2);
    EXPECT_EQ((Journal{"First trigger enter Mover", "Mover trigger enter First", "First trigger exit Mover",
                       "Mover trigger exit First"}),
              journal)
        << "no exit for the enter nobody heard";
}

TEST_F(ContactPassTest, ADisabledHandlerHearsNothing) {
    // The handler is disabled, not the collider, so the contact still exists and the mover's side
    // is told as usual.
    Box("Zone", {0, 0, 0}, true)->GetSceneObject()->GetComponent<Listener>()->SetEnabled(false);
    BoxCollider* mover = Mover("Mover", {5, 0, 0});
    Steps();
    MoveTo(mover, {0.5f, 0, 0});
    EXPECT_EQ((Journal{"Mover trigger enter Zone"}), journal);
}

TEST_F(ContactPassTest, AHandlerThatSwitchesItsColliderOffEndsTheRestOfThatPairsReport) {
    BoxCollider* zone = Box("Zone", {0, 0, 0}, true);
    // Zone's listener is asked first; this second one takes the zone out.
    struct Switcher : Cloneable<Switcher>, IContactHandler {
        void OnTriggerEnter(Collider&) override {
            // The listener added by Box has already written its line when this runs. Switching the
            // zone off ends the contact, so the mover's side of the same enter is not called and
            // one line remains.
            GetSceneObject()->GetComponent<BoxCollider>()->SetEnabled(false);
        }
    };
    zone->GetSceneObject()->AddComponent<Switcher>();
    BoxCollider* mover = Mover("Mover", {5, 0, 0});
    Steps();
    MoveTo(mover, {0.5f, 0, 0});
    EXPECT_EQ((Journal{"Zone trigger enter Mover"}), journal);
}

// The trigger callbacks a request can come from.
enum class Hook { Enter, Stay, Exit };

// Calls `act` on its hook, the first `times` times it hears it.
class HookAction : public Cloneable<HookAction>, public IContactHandler {
  public:
    void OnTriggerEnter(Collider& other) override { On(Hook::Enter, other); }
    void OnTriggerStay(Collider& other) override { On(Hook::Stay, other); }
    void OnTriggerExit(Collider& other) override { On(Hook::Exit, other); }

    Hook hook = Hook::Enter;
    int times = 1;
    std::function<void(HookAction& self, Collider& other)> act;

  private:
    // The count goes down before the action runs and the action runs from a local copy. An action
    // that destroys this component would otherwise destroy the function object while it is
    // executing.
    void On(Hook heard, Collider& other) {
        if (heard != hook || times == 0) return;
        --times;
        // The action may destroy this component.
        auto action = act;
        // Must stay the last statement: after the call this object may be gone, so no member can
        // be read or written.
        action(*this, other);
    }
};

// The number of asks becomes the action's times, and the expected lines cover the whole run from
// the first step to the mover leaving.
struct NestedStepCase {
    const char* name;
    Hook hook;
    int asks;
    Journal expected;
};

// In the first row the request returns before the mover's side has heard its enter, so the new
// step waits. Once that report is finished the held step runs and reports Extra1 to Extra3. The
// second row asks again from Extra1's enter, which brings in Extra4 to Extra6 through one more
// held step. The stay row also fixes the order inside a step: exits, then enters, then stays, with
// a pair that has just entered not yet staying.
const NestedStepCase kNestedStepCases[] = {
    {"enter", Hook::Enter, 1,
     Join({{"Zone trigger enter Mover", "Zone steps at Mover", "Zone's step returned",
            "Mover trigger enter Zone"},
           Met("Zone", "enter", {"Extra1", "Extra2", "Extra3"}),
           Met("Zone", "exit", {"Mover"})})},
    {"enter, and again from the asked step's enter", Hook::Enter, 2,
     Join({{"Zone trigger enter Mover", "Zone steps at Mover", "Zone's step returned",
            "Mover trigger enter Zone"},
           {"Zone trigger enter Extra1", "Zone steps at Extra1", "Zone's step returned",
            "Extra1 trigger enter Zone"},
           Met("Zone", "enter", {"Extra2", "Extra3", "Extra4", "Extra5", "Extra6"}),
           Met("Zone", "exit", {"Mover"})})},
    {"stay", Hook::Stay, 1,
     Join({Met("Zone", "enter", {"Mover"}),
           {"Zone trigger stay Mover", "Zone steps at Mover", "Zone's step returned",
            "Mover trigger stay Zone"},
           Met("Zone", "enter", {"Extra1", "Extra2", "Extra3"}),
           Met("Zone", "stay", {"Mover"}),
           Met("Zone", "exit", {"Mover"}),
           Met("Zone", "stay", {"Extra1", "Extra2", "Extra3"})})},
    {"exit", Hook::Exit, 1,
     Join({Met("Zone", "enter", {"Mover"}),
           {"Zone trigger exit Mover", "Zone steps at Mover", "Zone's step returned",
            "Mover trigger exit Zone"},
           Met("Zone", "enter", {"Extra1", "Extra2", "Extra3"})})},
};

TEST_F(ContactPassTest, AStepAskedForFromAContactCallbackRunsOnceTheReportInHandIsDone) {
    for (const NestedStepCase& c : kNestedStepCases) {
        // The extras are not destroyed after a case, and the order of the reports depends on the
        // order of filing, so each case needs an empty world.
        FreshWorld();
        SceneObject* zone = Box("Zone", {0, 0, 0}, true)->GetSceneObject();
        // Added for the stay row alone; in the other rows stay lines would appear between the
        // expected ones.
        if (c.hook == Hook::Stay) zone->AddComponent<StaysWanted>();
        // Each ask brings three more movers into the zone first, so the step has more pairs to report.
        int extras = 0;
        // Added after the zone's Listener, so the plain enter, stay or exit line comes before the
        // line saying that the zone steps.
        auto* stepper = zone->AddComponent<HookAction>();
        stepper->hook = c.hook;
        stepper->times = c.asks;
        stepper->act = [&](HookAction& self, Collider& other) {
            journal.push_back("Zone steps at " + other.GetSceneObject()->Name());
            // The extras overlap one another and the mover as well, but they are solid kinematic
            // bodies and the expected journals hold no lines for those pairs. Only their pairs
            // with the zone show.
            for (int i = 0; i < 3; ++i) Mover(("Extra" + std::to_string(++extras)).c_str(), {-0.3f, 0, 0});
            self.GetWorld()->Physics().Step(0.02f);
            journal.push_back("Zone's step returned");
        };
        BoxCollider* mover = Mover("Mover", {5, 0, 0});
        Steps();
        MoveTo(mover, {0.5f, 0, 0});
        Steps();
        MoveTo(mover, {5, 0, 0});
        EXPECT_EQ(c.expected, journal) << c.name;
        journal.clear();
    }
}

// A stay that asks for a step on every call: each held step's report asks for one more. One outer
// step runs a bounded number of them, says so once and returns.
TEST_F(ContactPassTest, AStayThatAsksForAStepOnEveryCallEndsItsStepAtTheBoundWithOneError) {
    SceneObject* zone = Box("Zone", {0, 0, 0}, true)->GetSceneObject();
    zone->AddComponent<StaysWanted>();
    int asked = 0;
    auto* stepper = zone->AddComponent<HookAction>();
    stepper->hook = Hook::Stay;
    // Well above the 130 calls made over the two outer steps, so the physics' own bound stops the
    // chain and not this count.
    stepper->times = 1000;
    stepper->act = [&asked](HookAction& self, Collider&) {
        ++asked;
        self.GetWorld()->Physics().Step(0.02f);
    };
    // Placed inside the zone from the start: the first step reports an enter, which the hook does
    // not listen for, so the count of requests is still 0.
    Mover("Mover", {0.5f, 0, 0});
    Steps();
    ASSERT_EQ(asked, 0) << "the first step reports the enter";
    const std::string bound =
        "Physics ran 64 steps asked for during its contact reports in one step and dropped the rest";
    for (int outer = 1; outer <= 2; ++outer) {
        SCOPED_TRACE(outer);
        // The stay of the outer step asks once, and each of the 64 held steps reports a stay that
        // asks again, giving 65. The request made by the last of them is dropped with one error.
        // The second round doing the same shows that the bound starts anew for each outer step.
        Steps();
        // The outer step's stay and those of the 64 steps it ran each asked.
        EXPECT_EQ(asked, 65 * outer);
        EXPECT_EQ(log.Errors().size(), static_cast<size_t>(outer));
        EXPECT_EQ(log.Errors().back(), bound);
    }
    // Nothing dropped waits for a later step.
    stepper->times = 0;
    journal.clear();
    Steps();
    EXPECT_EQ(asked, 130);
    EXPECT_EQ(journal, (Journal{"Zone trigger stay Mover", "Mover trigger stay Zone"}));
    EXPECT_EQ(log.Errors().size(), 2u);
}

// Notes what it hears under its own name; the first time it hears its hook, it then calls `change`.
class NamedListener : public Cloneable<NamedListener>, public IContactHandler {
  public:
    void OnTriggerEnter(Collider& other) override { On(Hook::Enter, "enter", other); }
    void OnTriggerStay(Collider& other) override { On(Hook::Stay, "stay", other); }
    void OnTriggerExit(Collider& other) override { On(Hook::Exit, "exit", other); }

    std::string name;
    Journal* journal = nullptr;
    Hook hook = Hook::Enter;
    std::function<void()> change;

  private:
    void On(Hook heard, const char* kind, const Collider& other) {
        journal->push_back(name + " " + kind + " " + other.GetSceneObject()->Name());
        if (heard != hook || !change) return;
        // The change may destroy this component.
        const std::function<void()> once = std::exchange(change, nullptr);
        // Nothing may follow this call that touches a member, for the same reason.
        once();
    }
};

// Each of the three strings holds names separated by spaces, in the order they are called. Heard
// splits them and turns them into journal lines; an empty string means that nobody hears that
// phase.
struct HandlerChangeCase {
    const char* name;
    Hook hook;
    // What the first of the zone's three handlers does on its hook.
    void (*change)(std::vector<NamedListener*>& handlers, SceneObject& mover);
    // Who hears the enter, the stay and the exit, the mover's own listener among them.
    std::string heard[3];
};

// These run from inside a callback of h[0], so destroying h[0] removes the handler being called.
// The vector keeps the stale pointer, which is fine only because each case runs its change once.
void DestroyFirst(std::vector<NamedListener*>& h, SceneObject&) { DestroyImmediate(h[0]); }
void DestroySecond(std::vector<NamedListener*>& h, SceneObject&) { DestroyImmediate(h[1]); }
// Takes out a handler still waiting to be called and then the one running, so the list loses two
// entries during one call and the third must still be reached.
void DestroySecondAndFirst(std::vector<NamedListener*>& h, SceneObject&) {
    DestroyImmediate(h[1]);
    DestroyImmediate(h[0]);
}
void DestroyMover(std::vector<NamedListener*>&, SceneObject& mover) { DestroyImmediate(&mover); }
void AddFourth(std::vector<NamedListener*>& h, SceneObject&) {
    // The new handler is given no change and just notes what it hears. It is set up fully here,
    // before the physics can call it.
    auto* fourth = h[0]->GetSceneObject()->AddComponent<NamedListener>();
    fourth->name = "fourth";
    fourth->journal = h[0]->journal;
}

// Removing the first handler shifts the others forward, so a walk by plain index would skip the
// second in the first row. Removing the second must drop it from the call in progress, while an
// added fourth waits for the next phase. When the mover is destroyed, the rest of the zone's
// handlers hear nothing more, not even an exit.
const HandlerChangeCase kHandlerChangeCases[] = {
    {"destroys itself in the enter",
     Hook::Enter,
     DestroyFirst,
     {"first second third Mover", "second third Mover", "second third Mover"}},
    {"destroys itself in the stay",
     Hook::Stay,
     DestroyFirst,
     {"first second third Mover", "first second third Mover", "second third Mover"}},
    {"destroys itself in the exit",
     Hook::Exit,
     DestroyFirst,
     {"first second third Mover", "first second third Mover", "first second third Mover"}},
    {"destroys the second in the enter",
     Hook::Enter,
     DestroySecond,
     {"first third Mover", "first third Mover", "first third Mover"}},
    {"destroys the second in the exit",
     Hook::Exit,
     DestroySecond,
     {"first second third Mover", "first second third Mover", "first third Mover"}},
    {"destroys the second and itself in the enter",
     Hook::Enter,
     DestroySecondAndFirst,
     {"first third Mover", "third Mover", "third Mover"}},
    {"destroys the mover in the enter", Hook::Enter, DestroyMover, {"first", "", ""}},
    {"destroys the mover in the stay", Hook::Stay, DestroyMover, {"first second third Mover", "first", ""}},
    // One added meanwhile hears from the next call on.
    {"adds a fourth in the enter",
     Hook::Enter,
     AddFourth,
     {"first second third Mover", "first second third fourth Mover", "first second third fourth Mover"}},
};

TEST_F(ContactPassTest, EveryHandlerStillPresentHearsEachCallOnceWhileAnEarlierOneChangesTheList) {
    for (const HandlerChangeCase& c : kHandlerChangeCases) {
        // Built by hand, not with Box, so the zone has no Listener of its own and its three named
        // handlers are the only ones on that side.
        SceneObject* zone = SceneObject::Create("Zone");
        zone->AddComponent<BoxCollider>()->SetIsTrigger(true);
        zone->AddComponent<StaysWanted>();
        std::vector<NamedListener*> handlers;
        for (const char* name : {"first", "second", "third"}) {
            auto* handler = zone->AddComponent<NamedListener>();
            handler->name = name;
            handler->journal = &journal;
            handlers.push_back(handler);
        }
        // Held through a Ref because two rows destroy the mover halfway; moveTo then skips the
        // placing but still steps, so all phases run in every row.
        Ref<SceneObject> mover = Mover("Mover", {5, 0, 0})->GetSceneObject();
        handlers[0]->hook = c.hook;
        handlers[0]->change = [&] { c.change(handlers, *mover); };
        auto moveTo = [&](Vector3 position) {
            if (mover) mover->GetTransform().SetPosition(position);
            Steps();
        };
        // One step apart, then one each for the enter, the stay and the exit. This matches the
        // three strings of a row.
        Steps();
        moveTo({0.5f, 0, 0});
        Steps();
        moveTo({5, 0, 0});
        EXPECT_EQ(Heard(c.heard, "Zone", "Mover"), journal) << c.name;
        DestroyImmediate(zone);
        DestroyImmediate(mover.Get());
        journal.clear();
    }
}

// Gives the object a body, or takes the one it has away.
void SwitchBody(SceneObject& object) {
    if (auto* body = object.GetComponent<Rigidbody>()) {
        DestroyImmediate(body);
    } else {
        // The new body keeps its default settings, unlike the movers' bodies, which are made
        // kinematic.
        object.AddComponent<Rigidbody>();
    }
}

// With no side named, the hook is not used and the test switches the body itself.
struct BodySwitchCase {
    const char* name;
    bool zoneHasBody;
    // Which side's handler switches the zone's body, on which hook; none: between the enter's step and
    // the next.
    const char* side;
    Hook hook;
};

const BodySwitchCase kBodySwitchCases[] = {
    {"added in the zone's enter", false, "Zone", Hook::Enter},
    {"added in the zone's stay", false, "Zone", Hook::Stay},
    {"added in the mover's enter", false, "Mover", Hook::Enter},
    {"added between two steps", false, nullptr, Hook::Enter},
    {"taken away in the zone's enter", true, "Zone", Hook::Enter},
    {"taken away in the mover's stay", true, "Mover", Hook::Stay},
    {"taken away between two steps", true, nullptr, Hook::Enter},
};

// The timeline is one enter, two stays and one exit, whatever the row. If the switch made the
// physics treat the pair as new, an additional exit or enter would break the sequence.
TEST_F(ContactPassTest, ABodyGivenToOrTakenFromATouchingZoneKeepsThePairOneContact) {
    for (const BodySwitchCase& c : kBodySwitchCases) {
        SceneObject* zone = Box("Zone", {0, 0, 0}, true)->GetSceneObject();
        zone->AddComponent<StaysWanted>();
        if (c.zoneHasBody) zone->AddComponent<Rigidbody>()->SetIsKinematic(true);
        BoxCollider* mover = Mover("Mover", {5, 0, 0});
        if (c.side) {
            // Compared as std::string because the field is a character pointer, and comparing
            // pointers would not compare the text.
            SceneObject* side = std::string(c.side) == "Zone" ? zone : mover->GetSceneObject();
            auto* switcher = side->AddComponent<HookAction>();
            switcher->hook = c.hook;
            switcher->act = [zone](HookAction&, Collider&) { SwitchBody(*zone); };
        }
        Steps();
        MoveTo(mover, {0.5f, 0, 0});
        if (!c.side) SwitchBody(*zone);
        Steps(2);
        MoveTo(mover, {5, 0, 0});
        Steps();
        EXPECT_EQ(Join({Met("Zone", "enter", {"Mover"}), Met("Zone", "stay", {"Mover"}),
                        Met("Zone", "stay", {"Mover"}), Met("Zone", "exit", {"Mover"})}),
                  journal)
            << c.name;
        // Confirms that the switch really happened, and an odd number of times: a second switch
        // would bring back the starting state.
        EXPECT_EQ(!c.zoneHasBody, zone->GetComponent<Rigidbody>() != nullptr) << c.name;
        DestroyImmediate(zone);
        DestroyImmediate(mover->GetSceneObject());
        journal.clear();
    }
}

// The pairs of a zone with two movers, M1 filed before M2, in the phases the steps report.
const Journal kEnter1 = Met("Zone", "enter", {"M1"});
// These journals are built when the program starts, in the order written. The tables below copy
// them, so they must stay above those tables in this file. A single-mover journal holds two lines,
// the zone's and then the mover's; one for both movers holds four.
const Journal kEnter2 = Met("Zone", "enter", {"M2"});
const Journal kEnters = Met("Zone", "enter", {"M1", "M2"});
const Journal kStay2 = Met("Zone", "stay", {"M2"});
const Journal kStays = Met("Zone", "stay", {"M1", "M2"});
const Journal kExit2 = Met("Zone", "exit", {"M2"});
const Journal kExits = Met("Zone", "exit", {"M1", "M2"});

// A zone holding two movers, and the handler that acts on one side's first call of its hook, placed
// before that side's listener.
class ZoneAndMovers : public ContactPassTest {
  protected:
    // The zone is 4 wide and spans x -2 to 2, which takes in M1 at 1 and M2 at -1 without the two
    // movers touching. They start at z 5, clear of it. Zone, M1, M2 is the order of creation, and
    // the expected journals rely on M1's pair coming before M2's.
    void Build(const char* actingSide, Hook hook, std::function<void(HookAction&, Collider&)> act) {
        FreshWorld();
        zone = Side("Zone", {0, 0, 0}, actingSide, hook, act);
        zone->SetIsTrigger(true);
        zone->SetSize({4, 1, 1});
        zone->GetSceneObject()->AddComponent<StaysWanted>();
        m1 = Side("M1", {1, 0, 5}, actingSide, hook, act);
        m1->GetSceneObject()->AddComponent<Rigidbody>()->SetIsKinematic(true);
        m2 = Mover("M2", {-1, 0, 5});
        // The objects are kept apart from the colliders, because a test may destroy just the
        // collider and the object left behind is still moved.
        movers[0] = m1->GetSceneObject();
        movers[1] = m2->GetSceneObject();
    }
    // Each journal: what the step of the enters, the two after it and the step of the exits report;
    // `between` runs after the step of the enters.
    void Run(const Journal (&expected)[4], const std::string& name, const std::function<void()>& between) {
        // Files everything while the movers are still away, so the next step reports the enters
        // alone.
        Steps();
        journal.clear();
        Place(0);
        EXPECT_EQ(expected[0], journal) << name << ", the enters";
        journal.clear();
        // May be empty, for the cases where a handler does the acting during a report.
        if (between) between();
        for (int step = 1; step < 3; ++step) {
            Steps();
            EXPECT_EQ(expected[step], journal) << name << ", step " << step + 1;
            journal.clear();
        }
        Place(5);
        EXPECT_EQ(expected[3], journal) << name << ", the exits";
        journal.clear();
        // One more step with everything apart catches an exit that comes late or a contact that
        // was not let go.
        Steps();
        EXPECT_TRUE(journal.empty()) << name << ", after the exits";
    }
    // Looks the collider up at the time of the call, so it gives null once that collider has been
    // destroyed. Any name but the zone's yields M1.
    Collider* Named(const char* name) const { return std::string(name) == "Zone" ? zone.Get() : m1.Get(); }

    Ref<BoxCollider> zone, m1, m2;

  private:
    BoxCollider* Side(const char* name, Vector3 position, const char* actingSide, Hook hook,
                      const std::function<void(HookAction&, Collider&)>& act) {
        SceneObject* object = SceneObject::Create(name);
        object->GetTransform().SetPosition(position);
        // The action goes on before the Listener, so it runs first on its side. An action that
        // ends the contact therefore keeps its own side's line out of the journal too.
        if (actingSide && std::string(actingSide) == name) {
            auto* action = object->AddComponent<HookAction>();
            action->hook = hook;
            action->act = act;
        }
        auto* box = object->AddComponent<BoxCollider>();
        object->AddComponent<Listener>()->journal = &journal;
        return box;
    }
    // Moves whichever objects still exist and then steps once, so z 0 brings the enters and z 5
    // the exits.
    void Place(float z) {
        if (SceneObject* mover = movers[0].Get()) mover->GetTransform().SetPosition({1, 0, z});
        if (SceneObject* mover = movers[1].Get()) mover->GetTransform().SetPosition({-1, 0, z});
        Steps();
    }

    Ref<SceneObject> movers[2];
};

struct SwitchOffAndOnCase {
    const char* name;
    // The collider switched off and on again, and whose handler does it on which hook; none: between
    // the step of the enters and the next.
    const char* switched;
    const char* by;
    Hook hook;
    Journal steps[4];
};

// A pair whose collider was switched off during the report hears no more of that report, as with a
// switch-off that stays, and the switched collider meets what it touches again at the next step.
const SwitchOffAndOnCase kSwitchOffAndOnCases[] = {
    {"the zone, from its enter", "Zone", "Zone", Hook::Enter, {{}, kEnters, kStays, kExits}},
    {"the zone, from its stay", "Zone", "Zone", Hook::Stay, {kEnters, {}, kEnters, kExits}},
    {"the zone, from its exit", "Zone", "Zone", Hook::Exit, {kEnters, kStays, kStays, {}}},
    {"the zone, from M1's enter",
     "Zone",
     "M1",
     Hook::Enter,
     {{"Zone trigger enter M1"}, kEnters, kStays, kExits}},
    {"the zone, from M1's stay",
     "Zone",
     "M1",
     Hook::Stay,
     {kEnters, {"Zone trigger stay M1"}, kEnters, kExits}},
    {"the zone, from M1's exit",
     "Zone",
     "M1",
     Hook::Exit,
     {kEnters, kStays, kStays, {"Zone trigger exit M1"}}},
    {"M1, from the zone's enter",
     "M1",
     "Zone",
     Hook::Enter,
     {kEnter2, Join({kEnter1, kStay2}), kStays, kExits}},
    {"M1, from the zone's stay",
     "M1",
     "Zone",
     Hook::Stay,
     {kEnters, kStay2, Join({kEnter1, kStay2}), kExits}},
    {"M1, from the zone's exit", "M1", "Zone", Hook::Exit, {kEnters, kStays, kStays, kExit2}},
    {"M1, from its enter",
     "M1",
     "M1",
     Hook::Enter,
     {Join({{"Zone trigger enter M1"}, kEnter2}), Join({kEnter1, kStay2}), kStays, kExits}},
    {"M1, from its stay",
     "M1",
     "M1",
     Hook::Stay,
     {kEnters, Join({{"Zone trigger stay M1"}, kStay2}), Join({kEnter1, kStay2}), kExits}},
    {"M1, from its exit",
     "M1",
     "M1",
     Hook::Exit,
     {kEnters, kStays, kStays, Join({{"Zone trigger exit M1"}, kExit2})}},
    {"the zone, between two steps", "Zone", nullptr, Hook::Enter, {kEnters, kEnters, kStays, kExits}},
    {"M1, between two steps", "M1", nullptr, Hook::Enter, {kEnters, Join({kEnter1, kStay2}), kStays, kExits}},
};

TEST_F(ZoneAndMovers,
       AColliderSwitchedOffAndOnDuringTheReportHearsNoMoreOfItAndMeetsWhatItTouchesAtTheNextStep) {
    for (const SilenceCase& way : kSilenceCases) {
        for (const SwitchOffAndOnCase& c : kSwitchOffAndOnCases) {
            // Finds the collider when it runs, not when it is created, because Build makes the
            // objects afterwards.
            auto switchOffAndOn = [this, &way, &c] {
                Collider& switched = *Named(c.switched);
                way.silence(switched);
                way.restore(switched);
            };
            Build(c.by, c.hook, [&](HookAction&, Collider&) { switchOffAndOn(); });
            // When no side acts, Build attaches no action and the switch is passed to Run instead,
            // to happen between the enters and the next step.
            Run(c.steps, std::string(way.name) + " " + c.name,
                c.by ? nullptr : std::function<void()>(switchOffAndOn));
            // Switching off and on must leave each collider filed exactly once, neither lost nor
            // doubled.
            EXPECT_EQ(3u, world->Physics().ColliderCount()) << way.name << " " << c.name;
        }
    }
}

struct DestroyedSideCase {
    const char* name;
    // What the zone's handler destroys at once on its hook: its own side or M1.
    const char* destroyed;
    Hook hook;
    Journal steps[4];
};

// Destroying the zone silences both pairs, so each step from then on is empty. Destroying M1
// removes just its own pair, and M2 goes on through enter, stays and exit as if alone.
const DestroyedSideCase kDestroyedSideCases[] = {
    {"the zone, in its enter", "Zone", Hook::Enter, {{}, {}, {}, {}}},
    {"the zone, in its stay", "Zone", Hook::Stay, {kEnters, {}, {}, {}}},
    {"the zone, in its exit", "Zone", Hook::Exit, {kEnters, kStays, kStays, {}}},
    {"M1, in the zone's enter", "M1", Hook::Enter, {kEnter2, kStay2, kStay2, kExit2}},
    {"M1, in the zone's stay", "M1", Hook::Stay, {kEnters, kStay2, kStay2, kExit2}},
    {"M1, in the zone's exit", "M1", Hook::Exit, {kEnters, kStays, kStays, kExit2}},
};

TEST_F(ZoneAndMovers, AColliderDestroyedAtOnceByAHandlerOfAStepRunOutsideAnyEngineCallIsReadNoMore) {
    // The test is about a step with no engine call around it, so it stops here if the fixture
    // already holds such a scope open.
    ASSERT_FALSE(detail::EngineScope::Active()) << "the steps below are the outermost engine call";
    for (const bool wholeObject : {false, true}) {
        for (const DestroyedSideCase& c : kDestroyedSideCases) {
            const std::string name = std::string(wholeObject ? "its object: " : "the collider: ") + c.name;
            Build("Zone", c.hook, [&](HookAction&, Collider&) {
                Collider* destroyed = Named(c.destroyed);
                // The cast gives both branches the common type Object*, as a scene object and a
                // collider pointer do not convert to each other. With the collider alone
                // destroyed, its object lives on and still carries the handlers.
                DestroyImmediate(wholeObject ? static_cast<Object*>(destroyed->GetSceneObject()) : destroyed);
            });
            Run(c.steps, name, nullptr);
            EXPECT_EQ(nullptr, Named(c.destroyed)) << name;
            // Three colliders were built and one destroyed, so two remain whichever it was and
            // however it went.
            EXPECT_EQ(2u, world->Physics().ColliderCount()) << name;
        }
    }
}

struct EndedCountCase {
    const char* name;
    void (*change)(BoxCollider& mover);
    // Whether the mover's contact with the zone ends without an exit, so its count rises once, and
    // whether an exit is heard instead.
    bool endsUnannounced;
    bool exitHeard;
};

void SwitchOff(BoxCollider& mover) { mover.SetEnabled(false); }
// Off and on counts as a single ended contact, although the mover touches the zone again at the
// next step.
void SwitchOffAndOn(BoxCollider& mover) {
    mover.SetEnabled(false);
    mover.SetEnabled(true);
}
void Deactivate(BoxCollider& mover) { mover.GetSceneObject()->SetActive(false); }
void ScaleToNothing(BoxCollider& mover) { mover.GetTransform()->SetLocalScale({0, 0, 0}); }
void MoveOut(BoxCollider& mover) { mover.GetTransform()->SetPosition({5, 0, 0}); }
// At x -0.5 the mover spans -1 to 0 and still overlaps the zone, so the contact simply continues:
// no count and no exit.
void MoveWithin(BoxCollider& mover) { mover.GetTransform()->SetPosition({-0.5f, 0, 0}); }

const EndedCountCase kEndedCountCases[] = {
    {"switched off", SwitchOff, true, false},
    {"switched off and on", SwitchOffAndOn, true, false},
    {"its object deactivated", Deactivate, true, false},
    {"a scale it cannot stand", ScaleToNothing, true, false},
    {"moved out", MoveOut, false, true},
    {"moved within the zone", MoveWithin, false, false},
};

// A record of contacts can tell when the physics ended them without the exit it otherwise reports.
TEST_F(ContactPassTest, AColliderCountsTheTimesItsContactsEndedWithoutAnExit) {
    for (const EndedCountCase& c : kEndedCountCases) {
        FreshWorld();
        BoxCollider* zone = Box("Zone", {0, 0, 0}, true);
        BoxCollider* mover = Mover("Mover", {0.5f, 0, 0});
        Steps();
        // Taken as a baseline after the enter, so the check measures what the change adds.
        const uint32_t before = mover->ContactsEnded();
        journal.clear();
        c.change(*mover);
        Steps();
        EXPECT_EQ(before + (c.endsUnannounced ? 1u : 0u), mover->ContactsEnded()) << c.name;
        // The zone loses the same contact but was not the one to leave, so its own count stays at
        // zero.
        EXPECT_EQ(0u, zone->ContactsEnded()) << c.name;
        // Looks at the first line because a mover switched off and on writes a new enter, which
        // must not be taken for an exit.
        const bool exitHeard = !journal.empty() && journal.front() == "Zone trigger exit Mover";
        EXPECT_EQ(c.exitHeard, exitHeard) << c.name;
    }
}

TEST_F(ContactPassTest, AMaterialGivesItsSurfaceToTheCollider) {
    // The collider has no material at first. Once one is shared with it, its friction and
    // bounciness read as the asset's values.
    auto* ice = DataAsset::Create<PhysicsMaterial>("Ice", [](PhysicsMaterial& m) {
        m.friction = 0.05f;
        m.bounciness = 0.25f;
    });
    BoxCollider* box = Box("Box", {0, 0, 0});
    EXPECT_EQ(nullptr, box->SharedMaterial());
    box->SetSharedMaterial(ice);
    EXPECT_EQ(ice, box->SharedMaterial());
    EXPECT_FLOAT_EQ(0.05f, box->Friction());
    EXPECT_FLOAT_EQ(0.25f, box->Bounciness());
}

TEST_F(ContactPassTest, AnEmptyMaskHitsNothing) {
    Box("Box", {0, 0, 5});
    RaycastHit hits[4];
    Collider* overlaps[4];
    PhysicsWorld& physics = world->Physics();
    // The trailing 0 in these calls is the mask. The box's near face is at z 4.5, within the
    // distance of 20, so geometry alone would give a hit.
    EXPECT_EQ(0, physics.RaycastNonAlloc({}, Vector3::forward, hits, 20, 0));
    EXPECT_EQ(0, physics.SphereCastNonAlloc({}, 0.5f, Vector3::forward, hits, 20, 0));
    EXPECT_EQ(0, physics.OverlapSphereNonAlloc({0, 0, 5}, 1, overlaps, 0));
    EXPECT_EQ(0, physics.OverlapBoxNonAlloc({0, 0, 5}, Vector3::one, overlaps, Quaternion::identity, 0));
    // The same overlap with the default mask finds the box, which shows that the zeros above come
    // from the mask and not from a missed shape.
    EXPECT_EQ(1, physics.OverlapBoxNonAlloc({0, 0, 5}, Vector3::one, overlaps));
}

}  // namespace
}  // namespace platform
