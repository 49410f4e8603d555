/*
 * Moves box colliders through trigger zones and drops balls onto boxes, then compares what the
 * detectors announced with an expected journal. Listeners write a line as they are called, so one
 * equality check covers which events came and in what order. Both fixtures also keep the latest
 * argument record in `last`, for checks on its fields. Tests that loop over cases share one scene
 * and one journal, so each round has to clear the journal and keep its objects from meeting those
 * of the next.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/detection/TagContainer.h"
#include "framework/detection/contacts/CollisionDetectable.h"
#include "framework/detection/contacts/CollisionDetectors.h"
#include "framework/detection/contacts/TriggerDetectors.h"
#include "framework/detection/hits/DetectionRecords.h"
#include "framework/detection/tests/DetectionFixture.h"
#include "platform/objects/Objects.h"

namespace varnel {
namespace {

using platform::SceneObject;
using testing::Journal;
using testing::StillActor;

class ContactDetectorsTest : public testing::DetectionFixture {
  protected:
    // A trigger zone with its detector, writing both forms of its events into the journal.
    TriggerDetector* MakeZone(bool useDefault, bool useArgEvent) {
        // The zone sits at the origin, so a mover at x = 9 is outside it and one at x = 0.5 is
        // inside.
        platform::BoxCollider* zone = MakeBox("Zone", {}, true);
        auto* detector = zone->GetSceneObject()->AddComponent<TriggerDetector>();
        detector->_useDefault = useDefault;
        detector->_useArgEvent = useArgEvent;
        detector->onTriggerEnter().Add(
            nullptr, "e", [this](platform::Collider& c) { journal.push_back("enter " + c.Name()); });
        detector->onTriggerExit().Add(
            nullptr, "x", [this](platform::Collider& c) { journal.push_back("exit " + c.Name()); });
        detector->onArgTriggerEnter().Add(nullptr, "ae", [this](const TriggerEventArgs& a) {
            journal.push_back("arg enter " + a.OtherCollider->Name());
            // Only the enter stores its record. The exit listener leaves `last` alone, so after a
            // whole pass it still describes the enter.
            last = a;
        });
        detector->onArgTriggerExit().Add(nullptr, "ax", [this](const TriggerEventArgs& a) {
            journal.push_back("arg exit " + a.OtherCollider->Name());
        });
        return detector;
    }
    // Goes in for the enter and out again for the exit. The mover must already stand outside, with
    // a physics step taken there, so that the first move is a real entry.
    void PassThrough(platform::Collider& mover) {
        MoveTo(mover, {0.5f, 0, 0});
        MoveTo(mover, {9, 0, 0});
    }

    Journal journal;
    TriggerEventArgs last;
};

TEST_F(ContactDetectorsTest, TheSwitchesChooseWhichFormsATriggerDetectorRaises) {
    struct Case {
        bool useDefault, useArgEvent;
        Journal expected;
    };
    // With both switches on, the two forms alternate per contact, plain before argument: enter,
    // arg enter, exit, arg exit.
    const Case cases[] = {
        {true, false, {"enter Mover", "exit Mover"}},
        {false, true, {"arg enter Mover", "arg exit Mover"}},
        {true, true, {"enter Mover", "arg enter Mover", "exit Mover", "arg exit Mover"}},
    };
    for (const Case& c : cases) {
        TriggerDetector* zone = MakeZone(c.useDefault, c.useArgEvent);
        platform::BoxCollider* mover = MakeMover("Mover", {9, 0, 0});
        PhysicsStep();
        PassThrough(*mover);
        EXPECT_EQ(c.expected, journal) << c.useDefault << c.useArgEvent;
        // A zone left behind would still cover the origin and write to the same journal, so the
        // next case's mover would be reported twice.
        platform::DestroyImmediate(zone->GetSceneObject());
        platform::DestroyImmediate(mover->GetSceneObject());
        journal.clear();
    }
}

TEST_F(ContactDetectorsTest, AnIgnoredColliderRaisesNothing) {
    TriggerDetector* zone = MakeZone(true, true);
    platform::BoxCollider* mover = MakeMover("Mover", {9, 0, 0});
    // Both forms are switched on and the ignore is set before the first physics step, so an empty
    // journal speaks for either form and for the whole pass.
    zone->SetIgnoredColliders({mover});
    PhysicsStep();
    PassThrough(*mover);
    EXPECT_TRUE(journal.empty());
}

// A listener of the plain enter destroys the entering collider's object, or the zone: the argument
// form tells of nothing that is gone.
TEST_F(ContactDetectorsTest, ThePlainEventsListenersDestroyingEitherSideSilenceTheArgumentEvent) {
    for (const bool destroysZone : {false, true}) {
        SCOPED_TRACE(destroysZone ? "zone" : "mover");
        TriggerDetector* zone = MakeZone(true, true);
        platform::BoxCollider* mover = MakeMover("Mover", {9, 0, 0});
        SceneObject* doomed = destroysZone ? zone->GetSceneObject() : mover->GetSceneObject();
        // The journal's own listener was added in MakeZone, ahead of this one, and reads the
        // collider's name before the object goes. Both switches are on, so a surviving pair would
        // add "arg enter Mover" after the plain line.
        testing::OnFirstRaise(zone->onTriggerEnter(), [doomed] { platform::DestroyImmediate(doomed); });
        // Through the frame, as the engine steps the physics.
        Step(1, 0.02f);
        mover->GetTransform()->SetPosition({0.5f, 0, 0});
        Step(1, 0.02f);
        EXPECT_EQ((Journal{"enter Mover"}), journal);
        EXPECT_EQ(std::vector<std::string>{}, log.Errors());
        // The doomed side went in the listener and its raw pointer must not be used again, so only
        // the survivor is destroyed here: the mover in the zone round, the zone in the mover
        // round.
        platform::DestroyImmediate(destroysZone ? mover->GetSceneObject() : zone->GetSceneObject());
        journal.clear();
    }
}

TEST_F(ContactDetectorsTest, TheArgumentRecordSaysWhoOwnsTheCollider) {
    TriggerDetector* zone = MakeZone(false, true);
    // No owner pointer: only the detector and the collider.
    platform::BoxCollider* stray = MakeMover("Stray", {9, 0, 0});
    PhysicsStep();
    MoveTo(*stray, {0.5f, 0, 0});
    EXPECT_EQ(zone, last.Detector.Get());
    EXPECT_EQ(stray, last.OtherCollider.Get());
    EXPECT_FALSE(last.HasCollidedMain);
    EXPECT_FALSE(last.ColliderOwnerPointer.Get());
    EXPECT_FALSE(last.CollidedGameObject.Get());

    // A pointer through a rider to its mount: the final owner, its object.
    StillActor* mount = MakeActor("Mount", {50, 0, 0});
    StillActor* rider = MakeActor("Rider", {50, 0, 0});
    // The chain runs Limb, Rider, Mount: Limb's pointer names Rider, and this one on Rider's
    // object names Mount. The record must follow it to the end and report Mount.
    rider->GetSceneObject()->AddComponent<ColliderOwnerPointer>()->SetInitialOwner(mount);
    platform::BoxCollider* limb = MakeMover("Limb", {9, 0, 0}, rider);
    PhysicsStep();
    // Stray still rests in the zone, but its enter has been raised already, so the record now in
    // `last` is Limb's.
    MoveTo(*limb, {0.5f, 0, 0});
    EXPECT_TRUE(last.HasCollidedMain);
    EXPECT_EQ(mount, last.CollidedMain.Get());
    EXPECT_EQ(mount->GetSceneObject(), last.CollidedGameObject.Get());
    // The record keeps the pointer found on the touched collider, not the one on Rider through
    // which the chain went on.
    EXPECT_EQ(limb->GetComponent<ColliderOwnerPointer>(), last.ColliderOwnerPointer.Get());
}

TEST_F(ContactDetectorsTest, AnOwnerWithoutMainIsAMainOnlyToTheInverseDetector) {
    SceneObject* crate = SceneObject::Create("Crate");
    auto* tags = crate->AddComponent<TagContainer>();
    // Makes the pointer name a plain object instead of a main. The crate carries a TagContainer
    // but no main, which is the case both halves of this test examine.
    auto pointTo = [&](platform::Collider& collider) {
        auto* pointer = collider.GetSceneObject()->AddComponent<ColliderOwnerPointer>();
        pointer->_useGameObject = true;
        pointer->_initialGameObjectOwner = crate;
    };
    MakeZone(false, true);
    platform::BoxCollider* board = MakeMover("Board", {9, 0, 0});
    pointTo(*board);
    PhysicsStep();
    MoveTo(*board, {0.5f, 0, 0});
    ASSERT_EQ((Journal{"arg enter Board"}), journal);
    EXPECT_FALSE(last.HasCollidedMain);
    EXPECT_EQ(crate, last.CollidedGameObject.Get());
    EXPECT_EQ(tags, last.OwnerTagContainer.Get());

    // A zone owned the same way, told through its notifier to the board's inverse detector.
    platform::BoxCollider* gate = MakeBox("Gate", {20, 0, 0}, true);
    pointTo(*gate);
    gate->GetSceneObject()->AddComponent<TriggerDetector>();
    gate->GetSceneObject()->AddComponent<TriggerDetectorInverseNotifier>()->_allowedTagList = {"Cargo"};
    // The tag must match the notifier's allowed list, or the inverse detector is told nothing.
    board->GetSceneObject()->SetTag("Cargo");
    auto* inverse = board->GetSceneObject()->AddComponent<TriggerDetectorInverse>();
    inverse->_useArgEvent = true;
    Journal told;
    TriggerEventArgs heard;
    inverse->onTriggerEnter().Add(nullptr, "e",
                                  [&](platform::Collider& c) { told.push_back("enter " + c.Name()); });
    inverse->onArgTriggerEnter().Add(nullptr, "a", [&](const TriggerEventArgs& a) { heard = a; });
    inverse->onTriggerExit().Add(nullptr, "x",
                                 [&](platform::Collider& c) { told.push_back("exit " + c.Name()); });
    Step(2);  // the notifier starts and subscribes
    MoveTo(*board, {20.5f, 0, 0});
    MoveTo(*board, {40, 0, 0});
    // The inverse detector sits on the board and hears of the zone, so the lines name Gate and not
    // Board.
    EXPECT_EQ((Journal{"enter Gate", "exit Gate"}), told);
    // Here the flag means that a pointer was found, not that a main was: it is true while
    // CollidedMain is null. Code that reads the main must check the reference itself.
    EXPECT_TRUE(heard.HasCollidedMain) << "a pointer was found on the zone";
    EXPECT_EQ(nullptr, heard.CollidedMain.Get());
    EXPECT_FALSE(heard.OwnerTagContainer.Get());
    EXPECT_FALSE(heard.CollidedGameObject.Get());
    EXPECT_EQ(gate, heard.OtherCollider.Get()) << "the zone's collider";
}

TEST_F(ContactDetectorsTest, ANotifierTellsOnlyObjectsWithAnAllowedTag) {
    platform::BoxCollider* gate = MakeBox("Gate", {}, true);
    gate->GetSceneObject()->AddComponent<TriggerDetector>();
    gate->GetSceneObject()->AddComponent<TriggerDetectorInverseNotifier>()->_allowedTagList = {"Cargo"};
    platform::BoxCollider* board = MakeMover("Board", {9, 0, 0});
    auto* inverse = board->GetSceneObject()->AddComponent<TriggerDetectorInverse>();
    int told = 0;
    inverse->onTriggerEnter().Add(nullptr, "e", [&](platform::Collider&) { ++told; });
    // The notifier needs these frames to start and subscribe. Without them the count would be 0
    // whatever the tag, and the test would prove nothing.
    Step(2);
    PassThrough(*board);
    EXPECT_EQ(0, told);
}

class CollisionDetectorTest : public testing::DetectionFixture {
  protected:
    // A resting body with a collision detector, falling onto `target`.
    CollisionDetector* DropOnto(platform::BoxCollider& target, MainBehaviour* self) {
        SceneObject* ball = SceneObject::Create("Ball");
        ball->GetTransform().SetPosition(target.GetTransform()->Position() + platform::Vector3{0, 1.5f, 0});
        ball->AddComponent<platform::BoxCollider>();
        ball->AddComponent<platform::Rigidbody>();
        auto* detector = ball->AddComponent<CollisionDetector>();
        // The owner decides which detectables count as foreign: one belonging to `self` is not
        // detected. Null gives the detector no main of its own.
        detector->SetOwnerBehaviour(self);
        detector->onAnyCollisionEnter().Add(nullptr, "a", [this](const platform::Collision& c) {
            journal.push_back("any " + c.collider->Name());
        });
        detector->onCollisionEnter().Add(nullptr, "d", [this](const CollisionEventArgs& a) {
            journal.push_back("detected " + a.Detectable->Name());
            last = a;
        });
        return detector;
    }
    void Fall() {
        // Enough steps for the ball to drop from 1.5 above the target's centre and come to rest.
        // The journals expect a single enter per landing.
        for (int i = 0; i < 60; ++i) PhysicsStep();
    }

    Journal journal;
    CollisionEventArgs last;
};

TEST_F(CollisionDetectorTest, OnlyDetectableCollidersOfOtherMainsAreDetected) {
    StillActor* self = MakeActor("Self", {100, 0, 0});
    StillActor* enemy = MakeActor("Enemy", {100, 0, 0});
    struct Case {
        const char* name;
        MainBehaviour* owner;  // none: no detectable at all
        Journal expected;
    };
    // Rock has no detectable, Own has one that belongs to the detector's own main, and Foe has one
    // of another main. All three raise the any event, and Foe alone adds the detected one, after
    // it.
    const Case cases[] = {
        {"Rock", nullptr, {"any Rock"}},
        {"Own", self, {"any Own"}},
        {"Foe", enemy, {"any Foe", "detected Foe"}},
    };
    float x = 0;
    for (const Case& c : cases) {
        platform::BoxCollider* target = MakeBox(c.name, {x, 0, 0});
        target->SetSize({2, 1, 2});
        if (c.owner) {
            PointAt(*target, *c.owner);
            target->GetSceneObject()->AddComponent<CollisionDetectable>();
        }
        CollisionDetector* detector = DropOnto(*target, self);
        Fall();
        EXPECT_EQ(c.expected, journal) << c.name;
        if (c.owner == enemy) {
            EXPECT_EQ(detector, last.Detector.Get());
            EXPECT_EQ(enemy, last.CollidedMain());
            EXPECT_EQ(target, last.Collision.collider.Get());
        }
        // Collider() is the detector's own collider, the ball's, not the one it hit.
        EXPECT_EQ(detector->GetComponent<platform::BoxCollider>(), detector->Collider());
        journal.clear();
        // Earlier targets and balls stay in the scene, so each case is set 10 further along x, at
        // 0, 10 and 20, out of reach of the last.
        x += 10;
    }
}

// A listener of the any-collision event destroys the detector's own object: the detectable form is
// not raised for a detector that is gone.
TEST_F(CollisionDetectorTest, ADetectorDestroyedByItsAnyCollisionListenerRaisesNoMore) {
    StillActor* enemy = MakeActor("Enemy", {100, 0, 0});
    platform::BoxCollider* target = MakeBox("Foe", {});
    target->SetSize({2, 1, 2});
    PointAt(*target, *enemy);
    target->GetSceneObject()->AddComponent<CollisionDetectable>();
    CollisionDetector* detector = DropOnto(*target, nullptr);
    // Foe is detectable and has another owner, so "detected Foe" would follow if the detector
    // lived. After the landing `detector` dangles, which is why only the journal is checked.
    testing::OnFirstRaise(detector->onAnyCollisionEnter(),
                          [detector] { platform::DestroyImmediate(detector->GetSceneObject()); });
    // Through the frames, as the engine steps the physics.
    Step(60, 0.02f);
    EXPECT_EQ((Journal{"any Foe"}), journal);
}

TEST_F(CollisionDetectorTest, ASenderPassesOnEveryCollision) {
    platform::BoxCollider* ground = MakeBox("Ground", {});
    ground->SetSize({4, 1, 4});
    auto* sender = ground->GetSceneObject()->AddComponent<CollisionEventSender>();
    sender->onCollisionEnter().Add(nullptr, "s", [this](const platform::Collision& c) {
        journal.push_back("sent " + c.collider->Name());
    });
    DropOnto(*ground, nullptr);
    Fall();
    // Each side names the other's collider: the ground's sender reports Ball and the ball's
    // detector reports Ground. The ground has no detectable, so no detected line follows.
    EXPECT_EQ((Journal{"sent Ball", "any Ground"}), journal);
}

}  // namespace
}  // namespace varnel
