#include <gtest/gtest.h>

#include <string>
#include <vector>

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
#include "platform/testing/WorldFixture.h"

namespace platform {
namespace {

using Journal = std::vector<std::string>;

// Writes every contact it hears as "<own object> <kind> <other collider's object>".
class Listener : public Cloneable<Listener>, public IContactHandler {
  public:
    void OnTriggerEnter(Collider& other) override { Note("trigger enter", other); }
    void OnTriggerExit(Collider& other) override { Note("trigger exit", other); }
    void OnCollisionEnter(const Collision& collision) override {
        Note("collision enter", *collision.collider);
        lastCollision = collision;
    }
    void OnCollisionExit(const Collision& collision) override { Note("collision exit", *collision.collider); }

    Journal* journal = nullptr;
    Collision lastCollision;

  private:
    void Note(const char* kind, const Collider& other) {
        journal->push_back(GetSceneObject()->Name() + " " + kind + " " + other.GetSceneObject()->Name());
    }
};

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
    void MoveTo(Collider* collider, Vector3 position) {
        collider->GetTransform()->SetPosition(position);
        Steps();
    }
    void Steps(int count = 1) {
        for (int i = 0; i < count; ++i) world->Physics().Step(0.02f);
    }

    Journal journal;
};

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
    for (int i = 0; i < 100 && journal.empty(); ++i) Steps();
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
        journal.clear();
        c.silence(*mover);
        Steps(2);
        EXPECT_TRUE(journal.empty()) << c.name;
        c.restore(*mover);
        Steps();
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
const SwitchedSide kSwitchedSides[] = {
    {"zone", true, true},
    {"mover", false, true},
    {"zone, off and on between two steps", true, false},
    {"mover, off and on between two steps", false, false},
};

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
            EXPECT_EQ(1u, physics.ColliderCount()) << c.name << ", " << side.name;
            if (side.stepWhileOff) {
                Steps(2);
                EXPECT_TRUE(journal.empty()) << c.name << ", " << side.name;
                const std::vector<RaycastHit> hits = physics.RaycastAll({-5, 0, 0}, Vector3::right, 20);
                EXPECT_EQ(1u, hits.size()) << c.name << ", " << side.name;
                for (const RaycastHit& hit : hits) EXPECT_NE(off, hit.collider.Get());
                const std::vector<Collider*> touched = physics.OverlapSphere({0.25f, 0, 0}, 0.1f);
                EXPECT_EQ(std::vector<Collider*>{side.zone ? mover : zone}, touched)
                    << c.name << ", " << side.name;
                RaycastHit swept;
                ASSERT_TRUE(physics.SphereCast({-5, 0, 0}, 0.1f, Vector3::right, swept, 20));
                EXPECT_NE(off, swept.collider.Get());
            }
            c.restore(*off);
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
    zone->SetSize({8, 1, 1});  // now reaching the mover
    Steps();
    zone->SetEnabled(true);
    Steps();
    EXPECT_EQ((Journal{"Zone trigger enter Mover", "Mover trigger enter Zone"}), journal);
    journal.clear();
    zone->GetSceneObject()->SetActive(false);
    zone->GetTransform()->SetPosition({20, 0, 0});
    zone->GetSceneObject()->SetActive(true);
    Steps();
    EXPECT_TRUE(journal.empty()) << "moved away while off";
    EXPECT_EQ(zone, world->Physics().OverlapSphere({20, 0, 0}, 0.1f).at(0));
}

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
    IgnoredCollisions::Set(*zone, *mover);
    Steps(2);
    EXPECT_EQ((Journal{"Zone trigger exit Mover", "Mover trigger exit Zone"}), journal)
        << "every enter heard gets its exit";
    journal.clear();
    MoveTo(mover, {5, 0, 0});
    MoveTo(mover, {0.5f, 0, 0});
    EXPECT_TRUE(journal.empty());
    IgnoredCollisions::Set(*zone, *mover, false);
    Steps(2);
    EXPECT_EQ((Journal{"Zone trigger enter Mover", "Mover trigger enter Zone"}), journal) << "given back";
}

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
            GetSceneObject()->GetComponent<BoxCollider>()->SetEnabled(false);
        }
    };
    zone->GetSceneObject()->AddComponent<Switcher>();
    BoxCollider* mover = Mover("Mover", {5, 0, 0});
    Steps();
    MoveTo(mover, {0.5f, 0, 0});
    EXPECT_EQ((Journal{"Zone trigger enter Mover"}), journal);
}

TEST_F(ContactPassTest, AMaterialGivesItsSurfaceToTheCollider) {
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
    EXPECT_EQ(0, physics.RaycastNonAlloc({}, Vector3::forward, hits, 20, 0));
    EXPECT_EQ(0, physics.SphereCastNonAlloc({}, 0.5f, Vector3::forward, hits, 20, 0));
    EXPECT_EQ(0, physics.OverlapSphereNonAlloc({0, 0, 5}, 1, overlaps, 0));
    EXPECT_EQ(0, physics.OverlapBoxNonAlloc({0, 0, 5}, Vector3::one, overlaps, Quaternion::identity, 0));
    EXPECT_EQ(1, physics.OverlapBoxNonAlloc({0, 0, 5}, Vector3::one, overlaps));
}

}  // namespace
}  // namespace platform
