/*
 * Drives grabbing, holding, throwing and dropping through real agents, data sets and states in a
 * test world. A hold is recorded twice, as the grabber's held object and as the box's grabber, and
 * the tests read both sides to see that they agree. Detect starts a grab inside its own call, so a
 * Step is needed only where frames, cooldowns or deferred destruction matter. Order of
 * subscription matters too: a test that wants its listener to hear a change before a state does
 * adds it first and enters the state afterwards.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "framework/blackboards/ConfigurableBlackboard.h"
#include "framework/detection/contacts/CollisionDetectable.h"
#include "framework/states/StateComponents.h"
#include "game/abilities/grab/GrabAndThrow.h"
#include "game/abilities/tests/AbilityScene.h"
#include "game/agents/AgentPerceptionData.h"
#include "game/content/TwoAgentsScene.h"
#include "platform/core/Boxed.h"
#include "platform/math/Quaternion.h"
#include "platform/objects/Objects.h"
#include "platform/physics/IgnoredCollisions.h"
#include "platform/physics/Rigidbody.h"
#include "platform/testing/WorldFixture.h"

namespace qv {
namespace {

using platform::Vector3;

// Free objects on the plane and grabbers that detect them through their grab proximity; every
// grabber has a hand pivot one unit up.
class GrabAndThrowTest : public platform::testing::WorldFixture {
  protected:
    // The keys have to exist before any agent is built: Grabber and Object copy these pointers
    // into their data, and Detect finds the data set through the proximity key's ID.
    GrabAndThrowTest() {
        proximityKey = SceneKey("GrabProximity");
        pivotKey = SceneKey<varnel::TransformCVK>("Hand");
    }
    // The grabber comes back ready to take what it detects, with its assignment state already
    // entered. Passing false for withHandling leaves GrabHandlingState out, either to see what
    // happens without it or to enter it later, behind a test's own listeners.
    PooledAgent* Grabber(const std::string& name, Vector3 at, bool withHandling = true) {
        PooledAgent* grabber = scene.Agent(name, at, "Enemy", [this](AgentManifest& m) {
            // The held-object test expects collisions between this collider and the box's own to
            // be ignored, so the agent data must point at the collider that really stands on the
            // grabber.
            m._agentReferenceData.Collider = m.GetSceneObject()->GetComponent<platform::BoxCollider>();
            auto* manifest = m.GetSceneObject()->AddComponent<ObjectGrabberAndThrowerManifest>();
            manifest->_grabObjectDetectionData.Key = proximityKey;
            manifest->_grabObjectDetectionData.DataSet =
                varnel::detail::OwnedDataSet::Of<varnel::RodiProximityDetectionDataSet>();
            manifest->_grabberData._canGrab = true;
            manifest->_grabberData._canGrabTag = SceneKey("CanGrab");
            manifest->_grabberData._grabbingObjectTag = SceneKey("Grabbing");
        });
        platform::SceneObject* hand = platform::SceneObject::Create(name + " Hand", grabber->GetTransform());
        hand->GetTransform().SetLocalPosition({0, 1, 0});
        // Object puts the same key into the box's grab data, so a box finds the hand of whichever
        // grabber takes it by looking on that grabber's blackboard.
        grabber->GetComponent<varnel::ConfigurableBlackboard>()->SetValueOrCreateNewAndSet(
            *pivotKey, platform::Boxed(platform::Ref<platform::Transform>(&hand->GetTransform())));
        auto* assign = Made<GrabbingAssignState>(name + " Assign");
        // Set before the state is entered, and equal to the key in the manifest above, so that the
        // state watches the very data set that Detect fills.
        assign->_proximityDataKey = proximityKey;
        assign->CheckoutEnter(grabber);
        assigns.push_back(assign);
        if (withHandling) Made<GrabHandlingState>(name + " Handling")->CheckoutEnter(grabber);
        return grabber;
    }
    // A grabbable box with its state machine running; its internal cooldown lasts 3 s. The machine
    // and its states stand on objects of their own, or below the box, going with it.
    PooledAgent* Object(const std::string& name, Vector3 at, bool machineBelow = false) {
        platform::SceneObject* object = platform::SceneObject::Create(name);
        // The object stays inactive while its components are added and wired to each other, and is
        // switched on only once the fields they read are filled in.
        object->SetActive(false);
        object->GetTransform().SetPosition(at);
        auto* box = object->AddComponent<platform::BoxCollider>();
        auto* body = object->AddComponent<platform::Rigidbody>();
        auto* main = object->AddComponent<PooledAgent>();
        main->pool = scene.keeper;
        main->_useDataSets = true;
        main->_blackboard = object->AddComponent<varnel::ConfigurableBlackboard>();
        main->_running = object->AddComponent<varnel::EmptyState>();
        auto* manifest = object->AddComponent<QVGrabObjectManifest>();
        manifest->_movementData._moveTransform = &object->GetTransform();
        manifest->_movementData._rigidbody = body;
        GrabObjectDataSet& data = manifest->_grabObjectData;
        data._physicalColliders = {box};
        data._grabPivotCVK = pivotKey;
        data._gotGrabbedTag = SceneKey("GotGrabbed");
        data._canBeGrabbedTag = SceneKey("CanBeGrabbed");
        data._internalGrabCooldown.SetDuration(3.0f);
        platform::SceneObject* offset =
            platform::SceneObject::Create(name + " Offset", &object->GetTransform());
        // A held box is placed at the negated offset, here (0, -0.25, 0), which brings this child
        // exactly to the hand's pivot: -0.25 + 0.25 = 0.
        offset->GetTransform().SetLocalPosition({0, 0.25f, 0});
        data._grabOffsetDefiner = &offset->GetTransform();
        object->SetActive(true);
        // The main is initialized and begun before the machine enters on it further down, because
        // the machine and its states work on the main's data sets.
        main->InitializeIfNot();
        main->BeginIfNot();
        platform::Transform* below = machineBelow ? &object->GetTransform() : nullptr;
        auto* machine = MadeBelow<GrabObjectSMC>(name + " Machine", below);
        machine->_isManualUpdate = true;
        machine->_initial.MonoState = MadeBelow<GrabObjectInitialState>(name + " Initial", below);
        machine->_grabbed.MonoState = MadeBelow<GrabObjectGrabbedState>(name + " Grabbed", below);
        auto* free = MadeBelow<GrabObjectNotGrabbedState>(name + " Free", below);
        // The detector sits on the box itself, not on the state's object, and the last test
        // fetches it from there to raise a collision by hand.
        free->_detector = object->AddComponent<varnel::CollisionDetector>();
        machine->_notGrabbed.MonoState = free;
        // By now the three state slots are filled; the machine is initialized first, then entered
        // on the box, then evaluated once, so a test receives a box whose machine has already run.
        machine->Initialize(nullptr);
        machine->CheckoutEnter(main);
        machine->Evaluate();
        return main;
    }
    // With a null parent the new object stands at the root of the scene and outlives the agent it
    // serves; with a parent it is destroyed together with it.
    template <class T>
    static T* MadeBelow(const std::string& name, platform::Transform* parent) {
        return platform::SceneObject::Create(name, parent)->AddComponent<T>();
    }
    static GrabObjectDataSet& Data(PooledAgent* object) { return object->GetDataSet<GrabObjectDataSet>(); }
    static ObjectGrabberDataSet& Hands(PooledAgent* grabber) {
        return grabber->GetDataSet<ObjectGrabberDataSet>();
    }
    // Writes straight into the detected list instead of waiting for an overlap, so distances don't
    // decide a grab in these tests: a box three units away is taken as readily as one beside the
    // grabber.
    void Detect(PooledAgent* grabber, PooledAgent* object) {
        grabber->GetDataSet<varnel::RodiProximityDetectionDataSet>(proximityKey->ID()).TryAddDetected(object);
    }
    static platform::Rigidbody& Body(PooledAgent* object) {
        return *object->GetComponent<platform::Rigidbody>();
    }

    TwoAgentsScene scene;
    varnel::GenericKey* proximityKey = nullptr;
    varnel::TransformCVK* pivotKey = nullptr;
    // Holds one entry for each call of Grabber, in call order, so back() is the assignment state
    // of the grabber made last.
    std::vector<GrabbingAssignState*> assigns;
    // Passed as the owner of the listeners the tests add. Where two listeners stand on one event
    // they share this token and differ by key, such as 1 and 2.
    platform::LifetimeToken token;
};

// There is no Step between the two detections. The first one completes the grab, so when the
// second grabber detects the box it already has a holder and the second hand stays empty.
TEST_F(GrabAndThrowTest, OfTwoGrabbersInOneFrameTheFirstTakesTheObject) {
    PooledAgent* first = Grabber("First", {1, 0.5f, 0});
    PooledAgent* second = Grabber("Second", {-1, 0.5f, 0});
    PooledAgent* box = Object("Box", {0, 0.5f, 0});
    Detect(first, box);
    Detect(second, box);
    EXPECT_EQ(first, Data(box).Grabber());
    EXPECT_EQ(box, Hands(first).GrabbedObject());
    EXPECT_EQ(nullptr, Hands(second).GrabbedObject());
    EXPECT_TRUE(first->ContainsTag("Grabbing"));
    EXPECT_TRUE(box->ContainsTag("GotGrabbed"));
}

TEST_F(GrabAndThrowTest, AHeldObjectSitsInTheHandWithoutPhysicsAndItsPoseIsForcedEveryFrame) {
    PooledAgent* grabber = Grabber("Grabber", {0, 0.5f, 0});
    PooledAgent* box = Object("Box", {3, 0.5f, 0});
    Detect(grabber, box);
    platform::Transform& own = *box->GetTransform();
    EXPECT_EQ("Grabber Hand", own.Parent()->GetSceneObject()->Name());
    // Right after the grab the box is only parented to the hand, at local zero. The offset is
    // applied by the frame that follows, which is why the expected position changes after Step.
    EXPECT_EQ(Vector3(), own.LocalPosition()) << "at the pivot";
    Step();
    EXPECT_EQ(Vector3(0, -0.25f, 0), own.LocalPosition()) << "the offset definer's pose, negated";
    EXPECT_TRUE(Body(box).IsKinematic());
    EXPECT_FALSE(Body(box).UseGravity());
    EXPECT_FALSE(box->GetComponent<platform::BoxCollider>()->Enabled());
    EXPECT_TRUE(platform::IgnoredCollisions::IsIgnored(*box->GetComponent<platform::BoxCollider>(),
                                                       *grabber->GetComponent<platform::BoxCollider>()));
    // Pushes the held box out of place and turns it, to show that the pose is written again on the
    // next frame and not just once at the grab.
    own.SetLocalPosition({5, 5, 5});
    own.SetLocalRotation(platform::Quaternion::Euler(0, 90, 0));
    Step();
    EXPECT_EQ(Vector3(0, -0.25f, 0), own.LocalPosition());
    EXPECT_TRUE(platform::Quaternion::identity == own.LocalRotation());
}

TEST_F(GrabAndThrowTest, AThrowFreesTheObjectAlongTheAimAndItsCooldownsEndWithoutADrop) {
    PooledAgent* grabber = Grabber("Grabber", {0, 0.5f, 0});
    PooledAgent* box = Object("Box", {0, 0.5f, 1});
    // Mass and throw force are both 1000, so a force applied as one impulse gives a speed of about
    // 1. Spread over a single step of 0.02 s it would give only 0.02 and fail the speed check
    // below.
    Body(box).SetMass(1000);
    Detect(grabber, box);
    grabber->GetDataSet<AgentTargetingDataSet>().SetTargetPosition({0, 0, 4});

    platform::SceneObject* object = platform::SceneObject::Create("Throw");
    object->SetActive(false);
    auto* main = object->AddComponent<AbilityMain>();
    main->_blackboard = object->AddComponent<varnel::ConfigurableBlackboard>();
    main->_useDataSets = true;
    object->AddComponent<QVThrowGrabbedObjectAbilityManifest>()->_objectThrowAbilityData._throwForce =
        1000.0f;
    auto* thrower = object->AddComponent<ThrowMomentHandlerState>();
    object->SetActive(true);
    main->InitializeIfNot();
    // This is the only link the test makes between the ability and the grabber, and it is set
    // before the throwing state is entered.
    main->GetDataSet<varnel::RodiGeneralAbilityDataSet>().SetAbilityUser(grabber);
    thrower->Initialize(nullptr);
    thrower->CheckoutEnter(main);

    std::vector<std::pair<bool, bool>> changes;
    // Subscribed after the grab, so the list holds only what the throw and the cooldowns after it
    // report, as pairs of old and new value.
    Data(box).onCanBeGrabbedChanged().Add(
        &token, 1, [&](varnel::IMainBehaviour*, bool old, bool value) { changes.emplace_back(old, value); });
    varnel::AnimPlayMoment moment;
    // Called by hand in place of a playing animation; the throw happens within this call, as the
    // checks before the next Step show.
    thrower->OnMomentPassed(moment);
    EXPECT_EQ(nullptr, Hands(grabber).GrabbedObject());
    EXPECT_EQ(nullptr, Data(box).Grabber()) << "freed through the handling state";
    EXPECT_FALSE(Body(box).IsKinematic());
    // Both points are taken at height 0.5, so the difference is (0, 0, 4) and the aim (0, 0, 1).
    // The speed along z must therefore pass 0.5, half of what the impulse gives, which leaves room
    // for losses.
    const Vector3 aim = (Vector3(0, 0.5f, 4) - Vector3(0, 0.5f, 0)).Normalized();
    Step(1, 0.02f);
    EXPECT_GT(Body(box).Velocity().z, 0.5f * aim.z);

    // Together with the step above this makes 105 steps of 0.02 s, or 2.1 s, still short of the 3
    // s internal cooldown. The one expected report goes from true to true: listeners are told
    // although the value stays the same, and no false ever appears that would make a holder drop
    // the box.
    Step(104, 0.02f);
    EXPECT_EQ((std::vector<std::pair<bool, bool>>{{true, true}}), changes)
        << "the grab cooldown ends while the internal one runs";
    EXPECT_TRUE(Data(box).CanBeGrabbed());
    // The hand is empty by now, so a second throw must leave the box alone and add no further
    // report.
    thrower->OnMomentPassed(moment);
    EXPECT_EQ(1u, changes.size()) << "nothing held, nothing thrown";
}

// Leaving the assignment clears the hand's side in both rounds. The box's side is cleared by
// GrabHandlingState in answer to that, so in the round without it the box still names its grabber.
TEST_F(GrabAndThrowTest, LeavingTheAssignmentDropsButOnlyTheHandlingStateFreesTheObject) {
    for (bool handling : {true, false}) {
        SCOPED_TRACE(handling);
        assigns.clear();
        PooledAgent* grabber = Grabber(handling ? "Handler" : "Plain", {0, 0.5f, 0}, handling);
        PooledAgent* box = Object(handling ? "BoxH" : "BoxP", {1, 0.5f, 0});
        Detect(grabber, box);
        assigns.back()->CheckoutExit();
        EXPECT_EQ(nullptr, Hands(grabber).GrabbedObject());
        EXPECT_EQ(handling ? nullptr : grabber, Data(box).Grabber());
    }
}

// Runs without the handling state, and still both sides are cleared: withdrawing the permission
// frees the box by itself, unlike leaving the assignment in the test above.
TEST_F(GrabAndThrowTest, ForbiddingTheGrabReleasesAndAllowingItAgainTakesNothingUntilANewDetection) {
    PooledAgent* grabber = Grabber("Grabber", {0, 0.5f, 0}, false);
    PooledAgent* box = Object("Box", {1, 0.5f, 0});
    Detect(grabber, box);
    Hands(grabber).SetCanGrab(false);
    EXPECT_EQ(nullptr, Data(box).Grabber());
    EXPECT_EQ(nullptr, Hands(grabber).GrabbedObject());
    EXPECT_FALSE(grabber->ContainsTag("Grabbing"));
    EXPECT_FALSE(grabber->ContainsTag("CanGrab"));
    // The test never takes the first box out of the detected list, yet allowing the grab doesn't
    // go back to it. Only the detection of another box fills the hand.
    Hands(grabber).SetCanGrab(true);
    EXPECT_EQ(nullptr, Hands(grabber).GrabbedObject());
    PooledAgent* other = Object("Other", {2, 0.5f, 0});
    Detect(grabber, other);
    EXPECT_EQ(other, Hands(grabber).GrabbedObject());
}

TEST_F(GrabAndThrowTest, AGrabForbiddenAndAllowedAgainByAnEarlierListenerKeepsTheObject) {
    PooledAgent* grabber = Grabber("Grabber", {0, 0.5f, 0});
    // Leaving the assignment and entering it again below puts its subscription behind the test's
    // listener, which then hears the change first.
    assigns.back()->CheckoutExit();
    Hands(grabber).onCanGrabChanged().Add(&token, "again",
                                          [grabber](varnel::IMainBehaviour*, bool, bool now) {
                                              // Runs inside the outer SetCanGrab(false) and starts
                                              // a nested change to true. The check on now ends the
                                              // recursion, since the nested call arrives with
                                              // true. When the assignment state hears of the outer
                                              // change the data already says true again, so acting
                                              // on the reported false would wrongly drop the box.
                                              if (!now) Hands(grabber).SetCanGrab(true);
                                          });
    assigns.back()->CheckoutEnter(grabber);
    PooledAgent* box = Object("Box", {1, 0.5f, 0});
    Detect(grabber, box);
    Hands(grabber).SetCanGrab(false);
    EXPECT_TRUE(Hands(grabber).CanGrab());
    EXPECT_TRUE(grabber->ContainsTag("CanGrab"));
    EXPECT_EQ(box, Hands(grabber).GrabbedObject());
    EXPECT_EQ(grabber, Data(box).Grabber());
    EXPECT_TRUE(grabber->ContainsTag("Grabbing"));
}

TEST_F(GrabAndThrowTest, AnObjectThatMayNotBeHeldIsDroppedAndIgnored) {
    PooledAgent* grabber = Grabber("Grabber", {0, 0.5f, 0});
    PooledAgent* box = Object("Box", {1, 0.5f, 0});
    Detect(grabber, box);
    // The refusal works in both directions: it ends the present hold on both sides, and it makes
    // the later detection by the second grabber take nothing.
    Data(box).SetCanBeGrabbed(false);
    EXPECT_EQ(nullptr, Hands(grabber).GrabbedObject());
    EXPECT_EQ(nullptr, Data(box).Grabber());
    PooledAgent* second = Grabber("Second", {-1, 0.5f, 0});
    Detect(second, box);
    EXPECT_EQ(nullptr, Hands(second).GrabbedObject());
}

// An earlier listener changes what is held while box A is taken, or lets A be held again as it is
// refused: the hand ends with the box held once the change is over, both sides of the pairing agree,
// and only a refusal of the box held drops it.
TEST_F(GrabAndThrowTest, TheHandFollowsTheObjectHeldOnceAChangeIsOver) {
    struct Boxes {
        PooledAgent* grabber;
        PooledAgent* a;
        PooledAgent* b;
    };
    struct Case {
        const char* name;
        std::function<void(const Boxes&)> listen;
        // The box expected in the hand at the end: 'A', 'B', or any other character, here '-', for
        // an empty hand.
        char held;
    };
    // Runs act only when the object newly held is A. The nested change made by act reports B or
    // null, so it doesn't call act again. The listener outlives this call and therefore keeps
    // copies of boxes and act.
    auto onTaken = [this](const Boxes& boxes, std::function<void()> act) {
        Hands(boxes.grabber)
            .onGrabbedObjectChanged()
            .Add(&token, "earlier",
                 [boxes, act](varnel::IMainBehaviour*, varnel::IMainBehaviour*, varnel::IMainBehaviour* now) {
                     if (now == boxes.a) act();
                 });
    };
    const Case cases[] = {
        {"swaps A for B as A is taken",
         [&](const Boxes& boxes) {
             onTaken(boxes, [boxes] {
                 // The pairing is written by hand on both sides, the box's first and then the
                 // hand's, while the change that brought in A is still being reported.
                 Data(boxes.b).SetGrabber(boxes.grabber);
                 Hands(boxes.grabber).SetGrabbedObject(boxes.b);
             });
         },
         'B'},
        {"drops A as it is taken",
         [&](const Boxes& boxes) {
             onTaken(boxes, [boxes] { Hands(boxes.grabber).SetGrabbedObject(nullptr); });
         },
         '-'},
        {"lets A be held again as it is refused",
         [this](const Boxes& boxes) {
             Data(boxes.a).onCanBeGrabbedChanged().Add(&token, "again",
                                                       [boxes](varnel::IMainBehaviour*, bool, bool now) {
                                                           // Reverses the refusal before the handling state
                                                           // hears of it, so by then A may be held again and
                                                           // must stay in the hand.
                                                           if (!now) Data(boxes.a).SetCanBeGrabbed(true);
                                                       });
         },
         'A'},
    };
    float x = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Objects of earlier cases stay in the scene, so the cases are set 10 units apart, with
        // the boxes only one unit from their grabber.
        x += 10;
        const std::string name = c.name;
        Boxes boxes{Grabber(name, {x, 0.5f, 0}, false), Object(name + " A", {x + 1, 0.5f, 0}),
                    Object(name + " B", {x - 1, 0.5f, 0})};
        // The case's listener goes in before the handling state is entered, which makes it the
        // earlier one. This is why Grabber was called with false above.
        c.listen(boxes);
        Made<GrabHandlingState>(name + " Handling")->CheckoutEnter(boxes.grabber);
        Detect(boxes.grabber, boxes.a);
        // A is refused in every case, but that may matter only while A is held. In the swap case
        // the hand has B by now, and A's refusal must leave B there.
        Data(boxes.a).SetCanBeGrabbed(false);
        PooledAgent* held = c.held == 'A' ? boxes.a : c.held == 'B' ? boxes.b : nullptr;
        EXPECT_EQ(Hands(boxes.grabber).GrabbedObject(), held);
        EXPECT_EQ(boxes.grabber->ContainsTag("Grabbing"), held != nullptr);
        for (PooledAgent* box : {boxes.a, boxes.b}) {
            SCOPED_TRACE(box->GetSceneObject()->Name());
            EXPECT_EQ(Data(box).Grabber(), box == held ? boxes.grabber : nullptr);
            EXPECT_EQ(Data(box).IsGotGrabbed(), box == held);
        }
        // Only the swap case goes on. B came into the hand through a nested change, and this shows
        // that the handling state follows B's refusals all the same.
        if (held != boxes.b) continue;
        Data(boxes.b).SetCanBeGrabbed(false);
        EXPECT_EQ(Hands(boxes.grabber).GrabbedObject(), nullptr) << "B's refusal drops B";
        EXPECT_EQ(Data(boxes.b).Grabber(), nullptr);
    }
}

// The handling state left while it holds a box, entered again, or holding a box that is destroyed:
// the hand and the box agree on the pairing after every change, and each box held is followed once.
TEST_F(GrabAndThrowTest, ThePairingAgreesAfterTheHandlingStateIsLeftOrEnteredAgainOrItsBoxIsGone) {
    enum class Gone { Not, AtOnce, AtTheFrameEnd };
    struct Case {
        const char* name;
        bool reentered;  // the state is entered again while A is still held
        Gone gone;       // what becomes of A while it is held
    };
    // Compares two answers: does the hand hold this box, and does the box name this grabber. Both
    // yes or both no counts as agreement, so a box that was properly let go passes as well as one
    // properly held.
    auto agrees = [](PooledAgent* grabber, PooledAgent* box) {
        return (Hands(grabber).GrabbedObject() == box) == (Data(box).Grabber() == grabber);
    };
    float x = 0;
    for (const Case& c : {Case{"left, then A refused", false, Gone::Not},
                          Case{"entered again, then A swapped for B", true, Gone::Not},
                          Case{"A destroyed at once", true, Gone::AtOnce},
                          Case{"A destroyed at the frame's end", true, Gone::AtTheFrameEnd}}) {
        SCOPED_TRACE(c.name);
        x += 10;
        const std::string name = c.name;
        PooledAgent* grabber = Grabber(name, {x, 0.5f, 0}, false);
        PooledAgent* a = Object(name + " A", {x + 1, 0.5f, 0});
        PooledAgent* b = Object(name + " B", {x - 1, 0.5f, 0});
        // Taken before the handling state exists, so it counts only the listeners B already has
        // from its own set-up. Later checks can then ask for exactly one more.
        const int bListeners = Data(b).onCanBeGrabbedChanged().Count();
        auto* handling = Made<GrabHandlingState>(name + " Handling");
        handling->CheckoutEnter(grabber);
        Detect(grabber, a);
        ASSERT_EQ(Hands(grabber).GrabbedObject(), a);
        // The state is left while A is still in the hand. What follows must hold whether the state
        // comes back or not.
        handling->CheckoutExit();
        if (!c.reentered) {
            Data(a).SetCanBeGrabbed(false);
            EXPECT_TRUE(agrees(grabber, a)) << "the box's refusal frees it";
            EXPECT_EQ(grabber->ContainsTag("Grabbing"), Hands(grabber).GrabbedObject() != nullptr);
            continue;
        }
        handling->CheckoutEnter(grabber);
        // The reference turns false once the agent is destroyed, while the plain pointer a would
        // dangle. From here on it decides whether a may still be used.
        const platform::Ref<PooledAgent> first = a;
        if (c.gone == Gone::AtOnce) platform::DestroyImmediate(a->GetSceneObject());
        if (c.gone == Gone::AtTheFrameEnd) {
            // Destroy takes effect only at the end of the frame, so a Step has to pass before the
            // box is gone; DestroyImmediate above needs none.
            platform::Destroy(a->GetSceneObject());
            Step();
        }
        EXPECT_EQ(static_cast<bool>(first), c.gone == Gone::Not);
        // The hand takes B.
        if (first) Data(a).SetGrabber(nullptr);
        Data(b).SetGrabber(grabber);
        Hands(grabber).SetGrabbedObject(b);
        // Entering the state a second time must not leave a subscription behind: following B twice
        // would give two more listeners than at the start instead of one.
        EXPECT_EQ(Data(b).onCanBeGrabbedChanged().Count(), bListeners + 1) << "B followed once";
        if (first) {
            // A was let go by hand, so this refusal shows that the state stopped following A when
            // B took its place.
            Data(a).SetCanBeGrabbed(false);
            EXPECT_EQ(Hands(grabber).GrabbedObject(), b) << "a box no longer held drops nothing";
            EXPECT_TRUE(agrees(grabber, a));
        }
        Data(b).SetCanBeGrabbed(false);
        EXPECT_EQ(Hands(grabber).GrabbedObject(), nullptr) << "B's refusal drops B";
        EXPECT_TRUE(agrees(grabber, b));
        EXPECT_FALSE(grabber->ContainsTag("Grabbing"));
        handling->CheckoutExit();
    }
    EXPECT_TRUE(log.Errors().empty());
}

// A listener of a grab change destroys the data's owner at once, outside a frame: the change ends
// cleanly, reading nothing freed, and what it reports after that still goes out.
TEST_F(GrabAndThrowTest, AListenerThatDestroysTheOwnerAtOnceLeavesTheGrabChangeToEndCleanly) {
    using Journal = std::vector<std::string>;
    struct Case {
        const char* name;
        bool boxGoes;  // the box is the owner destroyed, else the grabber
        // Subscribes the destroying listener and the journal, then runs the change.
        std::function<void(PooledAgent*, PooledAgent*, const std::function<void()>&, Journal&)> run;
        // What the journal must contain at the end. The comparison is exact, so a report that is
        // missing or goes out twice fails the case.
        Journal heard;
    };
    const Case cases[] = {
        {"the held object's change",
         false,
         [this](PooledAgent* grabber, PooledAgent* box, const std::function<void()>& destroy, Journal& j) {
             // Key 1 is subscribed before key 2, so the grabber is already destroyed when the
             // second listener's turn comes, and that one must still be called.
             Hands(grabber).onGrabbedObjectChanged().Add(&token, 1, [destroy](auto&&...) { destroy(); });
             Hands(grabber).onGrabbedObjectChanged().Add(&token, 2,
                                                         [&j](auto&&...) { j.push_back("later"); });
             Data(box).SetGrabber(grabber);
             Hands(grabber).SetGrabbedObject(box);
         },
         {"later"}},
        {"the grab's permission",
         false,
         [this](PooledAgent* grabber, PooledAgent*, const std::function<void()>& destroy, Journal& j) {
             Hands(grabber).onCanGrabChanged().Add(&token, 1, [destroy](auto&&...) { destroy(); });
             Hands(grabber).onCanGrabChanged().Add(&token, 2, [&j](auto&&...) { j.push_back("later"); });
             Hands(grabber).SetCanGrab(false);
         },
         {"later"}},
        {"the held box's refusal",
         true,
         [this](PooledAgent* grabber, PooledAgent* box, const std::function<void()>& destroy, Journal& j) {
             // The grab is made before the journal subscribes to the grabber's changes, so the
             // journal records only the box being let go and not the taking.
             Detect(grabber, box);
             Data(box).onCanBeGrabbedChanged().Add(&token, 1, [destroy](auto&&...) { destroy(); });
             Data(box).onGrabberChanged().Add(&token, 2, [&j](auto&&...) { j.push_back("let go"); });
             Data(box).SetCanBeGrabbed(false);
         },
         {"let go"}},
    };
    float x = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        x += 10;
        const std::string name = c.name;
        PooledAgent* grabber = Grabber(name, {x, 0.5f, 0}, false);
        // The machine stands below the box here, so destroying the box also destroys the machine
        // and its states in the middle of the change they take part in.
        PooledAgent* box = Object(name + " Box", {x + 1, 0.5f, 0}, true);
        platform::SceneObject* owner = (c.boxGoes ? box : grabber)->GetSceneObject();
        const platform::Ref<platform::SceneObject> alive(owner);
        Journal journal;
        c.run(
            grabber, box, [owner] { platform::DestroyImmediate(owner); }, journal);
        EXPECT_FALSE(alive) << "gone with its owner";
        EXPECT_EQ(journal, c.heard);
    }
    EXPECT_TRUE(log.Errors().empty());
}

TEST_F(GrabAndThrowTest, AFreeObjectFallingOutOfTheLevelReturnsToWhereItStarted) {
    PooledAgent* box = Object("Box", {1, 0.5f, 2});
    // The move comes after Object has built the box, so the place it returns to is the one it was
    // built at, (1, 0.5, 2), and not this one.
    box->GetTransform()->SetPosition({30, -20, 0});
    auto* detector = box->GetComponent<varnel::CollisionDetector>();
    struct Case {
        const char* tag;
        Vector3 after;
    };
    // The order of the cases matters: "Ground" must leave the box where it fell, and "Outlevel"
    // then brings it back. The other way round, the box would already be at its start when
    // "Ground" is checked.
    for (const Case& c : {Case{"Ground", {30, -20, 0}}, Case{"Outlevel", {1, 0.5f, 2}}}) {
        SCOPED_TRACE(c.tag);
        platform::SceneObject* zone = platform::SceneObject::Create(c.tag);
        zone->SetTag(c.tag);
        varnel::CollisionEventArgs args;
        args.Detectable = zone->AddComponent<varnel::CollisionDetectable>();
        // The collision is raised by hand, so no physics step is needed and the position can be
        // checked at once.
        detector->onCollisionEnter().Raise(args);
        EXPECT_EQ(c.after, box->GetTransform()->Position());
    }
}

}  // namespace
}  // namespace qv
