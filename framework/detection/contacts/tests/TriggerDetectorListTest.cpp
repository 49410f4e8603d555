#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/detection/contacts/ColliderHandler.h"
#include "framework/detection/contacts/GameObjectEvents.h"
#include "framework/detection/contacts/TriggerDetectorList.h"
#include "framework/detection/contacts/TriggerDetectors.h"
#include "framework/detection/tests/DetectionFixture.h"
#include "framework/mains/TransformPointers.h"
#include "platform/objects/Objects.h"

namespace varnel {
namespace {

using platform::SceneObject;
using testing::Journal;

// The list heard through its detector's plain events, raised here as the detector would.
class TriggerDetectorListTest : public testing::DetectionFixture {
  protected:
    TriggerDetectorListTest() {
        zone = MakeBox("Zone", {}, true);
        detector = zone->GetSceneObject()->AddComponent<TriggerDetector>();
        list = zone->GetSceneObject()->AddComponent<TriggerDetectorList>();
        list->onFirstEnter().Add(nullptr, "f", [this] { journal.push_back("first enter"); });
        list->onLastExit().Add(nullptr, "l", [this] { journal.push_back("last exit"); });
        list->onUniqueEnter().Add(nullptr, "ue",
                                  [this](SceneObject& o) { journal.push_back("unique enter " + o.Name()); });
        list->onUniqueExit().Add(nullptr, "ux",
                                 [this](SceneObject& o) { journal.push_back("unique exit " + o.Name()); });
        list->onColliderEnterAccepted().Add(nullptr, "ce", [this](SceneObject& o, platform::Collider& c) {
            journal.push_back("collider enter " + o.Name() + "/" + c.Name());
        });
        list->onColliderExitAccepted().Add(nullptr, "cx", [this](SceneObject& o, platform::Collider& c) {
            journal.push_back("collider exit " + o.Name() + "/" + c.Name());
        });
        list->onFocusedObjectChanged().Add(nullptr, "fc", [this](SceneObject* o, bool none) {
            journal.push_back(std::string("focus ") + (o ? o->Name() : "none") + (none ? " (none)" : ""));
        });
        list->onStop().Add(nullptr, "s", [this] { journal.push_back("stop"); });
    }
    void Begin(const std::vector<SceneObject*>* ignored = nullptr) {
        list->InitializeIfNot();
        list->BeginIfNot(ignored);
    }
    // An owning object with GameObjectEvents and colliders on child objects pointing at it.
    SceneObject* MakeOwner(const std::string& name) {
        SceneObject* owner = SceneObject::Create(name);
        owner->AddComponent<GameObjectEvents>();
        return owner;
    }
    platform::Collider* MakePart(SceneObject& owner, const std::string& name) {
        platform::BoxCollider* part = MakeBox(name, {50, 0, 0}, false, &owner.GetTransform());
        part->GetSceneObject()->AddComponent<TransformPointer>()->_pointedTransform = &owner.GetTransform();
        return part;
    }
    void Enter(platform::Collider& c) { detector->onTriggerEnter().Raise(c); }
    void Exit(platform::Collider& c) { detector->onTriggerExit().Raise(c); }
    std::vector<SceneObject*> Inside() const {
        std::vector<SceneObject*> objects;
        for (const auto& o : list->DetectedObjects()) objects.push_back(o.Get());
        return objects;
    }

    platform::BoxCollider* zone;
    TriggerDetector* detector;
    TriggerDetectorList* list;
    Journal journal;
};

TEST_F(TriggerDetectorListTest, TwoCollidersOfOneObjectMakeOneUniqueEnterAndExit) {
    Begin();
    SceneObject* enemy = MakeOwner("Enemy");
    platform::Collider* arm = MakePart(*enemy, "Arm");
    platform::Collider* leg = MakePart(*enemy, "Leg");
    Enter(*arm);
    Enter(*leg);
    EXPECT_EQ((Journal{"focus Enemy", "unique enter Enemy", "first enter", "collider enter Enemy/Arm",
                       "first enter", "collider enter Enemy/Leg"}),
              journal);
    journal.clear();
    Exit(*arm);
    EXPECT_EQ((Journal{"collider exit Enemy/Arm"}), journal);
    journal.clear();
    Exit(*leg);
    EXPECT_EQ((Journal{"focus none (none)", "unique exit Enemy", "last exit", "collider exit Enemy/Leg"}),
              journal);
    EXPECT_TRUE(Inside().empty());
    EXPECT_FALSE(list->HasFocusedObject());
}

TEST_F(TriggerDetectorListTest, TheFocusStaysWithTheLongestPresentObject) {
    Begin();
    SceneObject* a = MakeOwner("A");
    SceneObject* b = MakeOwner("B");
    platform::Collider* ca = MakePart(*a, "a");
    platform::Collider* cb = MakePart(*b, "b");
    Enter(*ca);
    Enter(*cb);
    EXPECT_EQ(a, list->FocusedObject()) << "an object entering does not take the focus";
    journal.clear();
    Exit(*ca);
    EXPECT_EQ(b, list->FocusedObject());
    EXPECT_EQ((Journal{"focus B", "unique exit A", "collider exit A/a"}), journal);
    journal.clear();
    Exit(*cb);
    EXPECT_EQ((Journal{"focus none (none)", "unique exit B", "last exit", "collider exit B/b"}), journal);
}

TEST_F(TriggerDetectorListTest, ADisabledObjectLeavesAtOnceAndItsLaterExitsSayNothing) {
    Begin();
    SceneObject* a = MakeOwner("A");
    platform::Collider* arm = MakePart(*a, "Arm");
    platform::Collider* leg = MakePart(*a, "Leg");
    Enter(*arm);
    Enter(*leg);
    journal.clear();
    a->SetActive(false);
    EXPECT_EQ((Journal{"focus none (none)", "last exit", "collider exit A/Arm", "collider exit A/Leg",
                       "unique exit A"}),
              journal);
    journal.clear();
    Exit(*arm);
    Exit(*leg);
    EXPECT_TRUE(journal.empty()) << "colliders no longer listed leave silently";
}

TEST_F(TriggerDetectorListTest, ADestroyedObjectLeaves) {
    Begin();
    SceneObject* a = MakeOwner("A");
    Enter(*MakePart(*a, "Arm"));
    journal.clear();
    platform::DestroyImmediate(a);
    EXPECT_EQ((Journal{"focus none (none)", "last exit", "collider exit A/Arm", "unique exit A"}), journal);
}

TEST_F(TriggerDetectorListTest, TheRemovalSubscriptionIsOnePerObjectAndEndsWhenItLeaves) {
    Begin();
    SceneObject* a = MakeOwner("A");
    auto* events = a->GetComponent<GameObjectEvents>();
    platform::Collider* arm = MakePart(*a, "Arm");
    platform::Collider* leg = MakePart(*a, "Leg");
    Enter(*arm);
    Enter(*leg);
    Enter(*arm);  // listed twice, still one object
    EXPECT_EQ(1, events->onDisable().Count());
    EXPECT_EQ(1, events->onDestroy().Count());
    Exit(*arm);
    Exit(*arm);
    Exit(*leg);
    EXPECT_FALSE(events->onDisable().HasSubscribers()) << "dropped when it leaves";
    Enter(*arm);
    a->SetActive(false);
    EXPECT_FALSE(events->onDisable().HasSubscribers()) << "dropped when it is removed";
    a->SetActive(true);
    Enter(*arm);
    list->StopIfNot();
    EXPECT_FALSE(events->onDestroy().HasSubscribers()) << "dropped when the list stops";
}

TEST_F(TriggerDetectorListTest, AHandlerSwitchingItsCollidersOffMakesThemLeave) {
    Begin();
    SceneObject* a = MakeOwner("A");
    platform::Collider* arm = MakePart(*a, "Arm");
    // The handler sits on the collider's own object, with a second collider that never entered.
    arm->GetSceneObject()->AddComponent<platform::SphereCollider>()->SetRadius(0.1f);
    auto* handler = arm->GetSceneObject()->AddComponent<ColliderHandler>();
    handler->InsertCollidersOnObject();
    Enter(*arm);
    journal.clear();
    handler->DisableColliders();
    EXPECT_EQ((Journal{"focus none (none)", "unique exit A", "last exit", "collider exit A/Arm"}), journal)
        << "the collider that never entered raises nothing";
    journal.clear();
    handler->EnableColliders();
    handler->DisableColliders();
    EXPECT_TRUE(journal.empty()) << "nothing listed, nothing heard";
    EXPECT_FALSE(handler->onDisableColliders().HasSubscribers());
}

TEST_F(TriggerDetectorListTest, AnExitWithoutAnEnterSaysNothing) {
    Begin();
    SceneObject* a = MakeOwner("A");
    platform::Collider* arm = MakePart(*a, "Arm");
    platform::Collider* leg = MakePart(*a, "Leg");
    Exit(*arm);
    Enter(*arm);
    journal.clear();
    Exit(*leg);
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ((std::vector<SceneObject*>{a}), Inside());
}

TEST_F(TriggerDetectorListTest, StoppingForgetsEverythingWithoutExits) {
    Begin();
    Enter(*MakePart(*MakeOwner("A"), "Arm"));
    journal.clear();
    list->StopIfNot();
    EXPECT_EQ((Journal{"stop"}), journal);
    EXPECT_TRUE(Inside().empty());
    EXPECT_FALSE(list->HasFocusedObject());
    EXPECT_FALSE(list->IsRunning());
    journal.clear();
    Enter(*MakePart(*MakeOwner("B"), "Leg"));
    EXPECT_TRUE(journal.empty()) << "a stopped list does not listen";
}

TEST_F(TriggerDetectorListTest, TagsIgnoredObjectsAndFiltersKeepCollidersOut) {
    struct RejectNamed : platform::Cloneable<RejectNamed, TriggerDetectorListFilter> {
        bool Evaluate(platform::Collider& other, platform::Transform* root) override {
            return other.Name() != "Rejected" && root != nullptr;
        }
    };
    SceneObject* ignored = MakeOwner("Ignored");
    list->_allowedTagList = {"Enemy"};
    list->_extraFilters = {zone->GetSceneObject()->AddComponent<RejectNamed>()};
    std::vector<SceneObject*> ignoredObjects{ignored};
    Begin(&ignoredObjects);
    platform::Collider* untagged = MakePart(*MakeOwner("Plain"), "Untagged");
    platform::Collider* rejected = MakePart(*MakeOwner("Filtered"), "Rejected");
    platform::Collider* skipped = MakePart(*ignored, "Skipped");
    platform::Collider* accepted = MakePart(*MakeOwner("Foe"), "Accepted");
    for (platform::Collider* c : {rejected, skipped, accepted}) c->GetSceneObject()->SetTag("Enemy");
    for (platform::Collider* c : {untagged, rejected, skipped, accepted}) Enter(*c);
    EXPECT_EQ((std::vector<SceneObject*>{accepted->GetTransform()->Parent()->GetSceneObject()}), Inside());

    // Without GameObjectEvents on the owning object the collider is logged and ignored.
    SceneObject* bare = SceneObject::Create("Bare");
    platform::Collider* loose = MakePart(*bare, "Loose");
    loose->GetSceneObject()->SetTag("Enemy");
    Enter(*loose);
    EXPECT_EQ(1u, Inside().size());
    EXPECT_TRUE(log.Contains("Tag check passed but object doesn't have gameobject events"));
}

TEST_F(TriggerDetectorListTest, TheListSwitchesItsDetectorsColliderWhenItHandlesIt) {
    for (bool handles : {true, false}) {
        auto* other = MakeBox("Other", {}, true);
        auto* otherDetector = other->GetSceneObject()->AddComponent<TriggerDetector>();
        auto* otherList = other->GetSceneObject()->AddComponent<TriggerDetectorList>();
        otherList->_triggerDetector = otherDetector;
        otherList->_handlesCollider = handles;
        otherList->InitializeIfNot();
        EXPECT_EQ(!handles, other->Enabled()) << handles;
        otherList->BeginIfNot();
        EXPECT_TRUE(other->Enabled()) << handles;
        otherList->StopIfNot();
        EXPECT_EQ(!handles, other->Enabled()) << handles;
    }
}

// End to end: the physics reports the contacts of a moving object's collider.
TEST_F(TriggerDetectorListTest, ContactsOfTheDetectorsColliderReachTheList) {
    Begin();
    SceneObject* owner = MakeOwner("Walker");
    platform::BoxCollider* body = MakeMover("Body", {9, 0, 0});
    body->GetTransform()->SetParent(&owner->GetTransform());
    body->GetSceneObject()->AddComponent<TransformPointer>()->_pointedTransform = &owner->GetTransform();
    PhysicsStep();
    MoveTo(*body, {0.5f, 0, 0});
    EXPECT_EQ((std::vector<SceneObject*>{owner}), Inside());
    MoveTo(*body, {9, 0, 0});
    EXPECT_TRUE(Inside().empty());
}

}  // namespace
}  // namespace varnel
