#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "framework/detection/contacts/ColliderHandler.h"
#include "framework/detection/contacts/GameObjectEvents.h"
#include "framework/detection/contacts/TriggerDetectorList.h"
#include "framework/detection/contacts/TriggerDetectors.h"
#include "framework/detection/tests/DetectionFixture.h"
#include "framework/mains/TransformPointers.h"
#include "platform/objects/Objects.h"
#include "platform/objects/World.h"

namespace varnel {
namespace {

using platform::SceneObject;
using testing::Journal;

// The list heard through its detector's plain events, raised here as the detector would.
class TriggerDetectorListTest : public testing::DetectionFixture {
  protected:
    TriggerDetectorListTest() { MakeZone(); }
    void MakeZone() {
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
    // Frames of one fixed step each: the list's fixed update, then the physics.
    void FixedSteps(int count) { Step(count, 0.02f); }
    // A world of its own with a zone, for a case whose reports follow the order its colliders were
    // filed in.
    void FreshWorld() {
        world.reset();
        world = std::make_unique<platform::World>();
        world->MakeCurrent();
        world->SetPlaying(true);
        journal.clear();
        MakeZone();
    }
    void Exit(platform::Collider& c) { detector->onTriggerExit().Raise(c); }
    SceneObject* MakeWalker(const std::string& name);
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

// Many objects leaving in any order, by their exits or switched off unannounced, some back again:
// the rest stay in the order they first entered, the focus on the longest present, each leaving
// once, also while a listener reads the record as they go.
TEST_F(TriggerDetectorListTest, ManyObjectsLeavingInAnyOrderKeepTheRestInTheirOrderOfEntry) {
    Begin();
    std::vector<SceneObject*> owners;
    std::vector<platform::Collider*> parts;
    for (int i = 0; i < 12; ++i) {
        // Appended, not prefixed: g++ 12 sees overlapping copies in a prefix once optimising.
        std::string owner = "O";
        std::string part = "p";
        owners.push_back(MakeOwner(owner += std::to_string(i)));
        parts.push_back(MakePart(*owners.back(), part += std::to_string(i)));
        Enter(*parts.back());
    }
    std::vector<std::vector<SceneObject*>> seen;
    list->onUniqueExit().Add(nullptr, "read", [&](SceneObject&) { seen.push_back(Inside()); });
    auto names = [](const std::vector<SceneObject*>& objects) {
        std::vector<std::string> out;
        for (SceneObject* object : objects) out.push_back(object ? object->Name() : "-");
        return out;
    };
    for (int i : {0, 2, 4, 6, 8, 10}) Exit(*parts[static_cast<size_t>(i)]);
    EXPECT_EQ(names(Inside()), (std::vector<std::string>{"O1", "O3", "O5", "O7", "O9", "O11"}));
    EXPECT_EQ(owners[1], list->FocusedObject());
    EXPECT_EQ(names(seen.back()), names(Inside())) << "read as it left";
    Enter(*parts[0]);
    // Switched off inside: they leave unannounced by the next step, the first in first.
    for (int i : {9, 1, 5}) parts[static_cast<size_t>(i)]->SetEnabled(false);
    seen.clear();
    journal.clear();
    FixedSteps(1);
    EXPECT_EQ(names(Inside()), (std::vector<std::string>{"O3", "O7", "O11", "O0"}));
    EXPECT_EQ(owners[3], list->FocusedObject());
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(names(seen[0]), (std::vector<std::string>{"O3", "O5", "O7", "O9", "O11", "O0"}));
    EXPECT_EQ(names(seen[2]), names(Inside()));
    Journal exits;
    for (const std::string& line : journal)
        if (line.rfind("unique exit", 0) == 0) exits.push_back(line);
    EXPECT_EQ((Journal{"unique exit O1", "unique exit O5", "unique exit O9"}), exits);
    for (int i : {3, 7, 11, 0}) Exit(*parts[static_cast<size_t>(i)]);
    EXPECT_TRUE(Inside().empty());
    EXPECT_FALSE(list->HasFocusedObject());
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
    Enter(*arm);  // listed already: adds nothing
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

TEST_F(TriggerDetectorListTest, CollidersGivenBackAfterAnIgnoreMeetTheTriggerAgain) {
    Begin();
    auto* handler = zone->GetSceneObject()->AddComponent<ColliderHandler>();
    handler->InsertCollidersOnObject();
    for (bool ignoredInside : {false, true}) {
        SCOPED_TRACE(ignoredInside ? "ignored inside" : "ignored outside");
        // Owners walking on kinematic bodies, their colliders on parts.
        SceneObject* a = MakeOwner("A");
        SceneObject* b = MakeOwner("B");
        platform::Collider* ca = MakePart(*a, "a");
        platform::Collider* cb = MakePart(*b, "b");
        for (SceneObject* owner : {a, b}) {
            owner->AddComponent<platform::Rigidbody>()->SetIsKinematic(true);
            owner->GetTransform().SetPosition({50, 0, 0});
            owner->GetTransform().GetChild(0)->SetLocalPosition({});
        }
        Step();
        auto place = [&](platform::Vector3 position) {
            a->GetTransform().SetPosition(position);
            b->GetTransform().SetPosition(position);
            for (int i = 0; i < 3; ++i) PhysicsStep();
        };
        if (ignoredInside) place({});
        handler->AddIgnoredColliders({ca, cb});
        place({});
        if (!ignoredInside) {
            EXPECT_TRUE(Inside().empty());
        }
        handler->RestoreCurrentIgnores();
        place({50, 0, 0});
        EXPECT_TRUE(Inside().empty());
        place({});
        EXPECT_THAT(Inside(), ::testing::UnorderedElementsAre(a, b)) << "restored pairs meet again";
        place({50, 0, 0});
        EXPECT_TRUE(Inside().empty());
        platform::DestroyImmediate(a);
        platform::DestroyImmediate(b);
    }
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

// The events of the list a listener can act from, each heard on its first raise only.
enum class Hook { FocusChange, UniqueEnter, FirstEnter, ColliderEnter, UniqueExit, ColliderExit, LastExit };

void Once(TriggerDetectorList& list, Hook hook, std::function<void()> act) {
    switch (hook) {
        case Hook::FocusChange:
            return testing::OnFirstRaise(list.onFocusedObjectChanged(), std::move(act));
        case Hook::UniqueEnter:
            return testing::OnFirstRaise(list.onUniqueEnter(), std::move(act));
        case Hook::FirstEnter:
            return testing::OnFirstRaise(list.onFirstEnter(), std::move(act));
        case Hook::ColliderEnter:
            return testing::OnFirstRaise(list.onColliderEnterAccepted(), std::move(act));
        case Hook::UniqueExit:
            return testing::OnFirstRaise(list.onUniqueExit(), std::move(act));
        case Hook::ColliderExit:
            return testing::OnFirstRaise(list.onColliderExitAccepted(), std::move(act));
        case Hook::LastExit:
            return testing::OnFirstRaise(list.onLastExit(), std::move(act));
    }
}

// What the listener does while the object enters the empty zone.
enum class EnterAction { SwitchOff, Destroy, Stop, StopAndBegin };

struct EnterCase {
    std::string name;
    Hook hook;
    EnterAction action;
};

class TriggerDetectorListEnterHookTest : public TriggerDetectorListTest,
                                         public ::testing::WithParamInterface<EnterCase> {};

// The entrant is recorded before its enter is announced, so whatever a listener of that enter does
// to it or to the list leaves the list holding exactly what is inside, and nothing of the enter is
// announced after the object left or the list stopped.
TEST_P(TriggerDetectorListEnterHookTest, AListenerOfTheEnterLeavesTheListHoldingWhatIsInside) {
    const EnterCase& c = GetParam();
    Begin();
    SceneObject* a = MakeOwner("A");
    platform::Collider* ca = MakePart(*a, "a");
    auto* events = a->GetComponent<GameObjectEvents>();
    Once(*list, c.hook, [&] {
        switch (c.action) {
            case EnterAction::SwitchOff:
                a->SetActive(false);
                break;
            case EnterAction::Destroy:
                platform::DestroyImmediate(a);
                break;
            case EnterAction::Stop:
                list->StopIfNot();
                break;
            case EnterAction::StopAndBegin:
                list->StopIfNot();
                list->BeginIfNot();
                break;
        }
    });
    const bool stops = c.action == EnterAction::Stop || c.action == EnterAction::StopAndBegin;
    Journal expected{"focus A"};
    const Journal announced{"unique enter A", "first enter", "collider enter A/a"};
    // The enter's announcements up to the one heard, which come in the order of the hooks.
    expected.insert(expected.end(), announced.begin(), announced.begin() + static_cast<ptrdiff_t>(c.hook));
    const Journal after =
        stops ? Journal{"stop"}
              : Journal{"focus none (none)", "last exit", "collider exit A/a", "unique exit A"};
    expected.insert(expected.end(), after.begin(), after.end());

    Enter(*ca);
    EXPECT_EQ(expected, journal);
    EXPECT_TRUE(Inside().empty());
    EXPECT_TRUE(list->DetectionDictionary().empty());
    EXPECT_FALSE(list->HasFocusedObject());
    EXPECT_EQ(nullptr, list->FocusedObject());
    if (c.action != EnterAction::Destroy) {
        EXPECT_FALSE(events->onDisable().HasSubscribers()) << "the list no longer watches what it forgot";
        EXPECT_FALSE(events->onDestroy().HasSubscribers());
    }
    EXPECT_EQ(c.action != EnterAction::Stop, list->IsRunning());

    // A later body entering the empty zone is its first object.
    journal.clear();
    SceneObject* b = MakeOwner("B");
    Enter(*MakePart(*b, "b"));
    if (c.action == EnterAction::Stop) {
        EXPECT_TRUE(journal.empty()) << "a stopped list does not listen";
    } else {
        EXPECT_EQ((Journal{"focus B", "unique enter B", "first enter", "collider enter B/b"}), journal);
        EXPECT_EQ((std::vector<SceneObject*>{b}), Inside());
    }
}

std::vector<EnterCase> EnterCases() {
    std::vector<EnterCase> cases;
    const std::pair<Hook, const char*> hooks[] = {{Hook::FocusChange, "FocusChange"},
                                                  {Hook::UniqueEnter, "UniqueEnter"},
                                                  {Hook::FirstEnter, "FirstEnter"},
                                                  {Hook::ColliderEnter, "ColliderEnter"}};
    const std::pair<EnterAction, const char*> actions[] = {
        {EnterAction::SwitchOff, "SwitchesTheEntrantOff"},
        {EnterAction::Destroy, "DestroysTheEntrant"},
        {EnterAction::Stop, "StopsTheList"},
        {EnterAction::StopAndBegin, "StopsAndBeginsTheList"}};
    for (const auto& [hook, hookName] : hooks)
        for (const auto& [action, actionName] : actions)
            cases.push_back({std::string(hookName) + actionName, hook, action});
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Hooks, TriggerDetectorListEnterHookTest, ::testing::ValuesIn(EnterCases()),
                         [](const auto& info) { return info.param.name; });

// How the focused object A leaves while B is inside too.
enum class Leaving { SwitchedOff, Destroyed, ColliderLeaves };

struct LeaveCase {
    std::string name;
    Leaving leaving;
    Hook hook;
    Journal expected;
};

class TriggerDetectorListLeaveHookTest : public TriggerDetectorListTest,
                                         public ::testing::WithParamInterface<LeaveCase> {};

// A listener of A's leaving destroys B, the last object inside: the list is empty and its last
// exit is announced once, by the removal that emptied it.
TEST_P(TriggerDetectorListLeaveHookTest, TheLastExitIsAnnouncedOnceWhenAListenerEmptiesTheList) {
    const LeaveCase& c = GetParam();
    Begin();
    SceneObject* a = MakeOwner("A");
    SceneObject* b = MakeOwner("B");
    platform::Collider* ca = MakePart(*a, "a");
    Enter(*ca);
    Enter(*MakePart(*b, "b"));
    journal.clear();
    Once(*list, c.hook, [&] { platform::DestroyImmediate(b); });
    switch (c.leaving) {
        case Leaving::SwitchedOff:
            a->SetActive(false);
            break;
        case Leaving::Destroyed:
            platform::DestroyImmediate(a);
            break;
        case Leaving::ColliderLeaves:
            Exit(*ca);
            break;
    }
    EXPECT_EQ(c.expected, journal);
    EXPECT_TRUE(Inside().empty());
    EXPECT_TRUE(list->DetectionDictionary().empty());
    EXPECT_FALSE(list->HasFocusedObject());
}

const Journal kBRemoved{"focus none (none)", "last exit", "collider exit B/b", "unique exit B"};

Journal Join(std::initializer_list<Journal> parts) {
    Journal joined;
    for (const Journal& part : parts) joined.insert(joined.end(), part.begin(), part.end());
    return joined;
}

INSTANTIATE_TEST_SUITE_P(
    Hooks, TriggerDetectorListLeaveHookTest,
    ::testing::Values(LeaveCase{"SwitchedOffFocusChange", Leaving::SwitchedOff, Hook::FocusChange,
                                Join({{"focus B"}, kBRemoved, {"collider exit A/a", "unique exit A"}})},
                      LeaveCase{"SwitchedOffColliderExit", Leaving::SwitchedOff, Hook::ColliderExit,
                                Join({{"focus B", "collider exit A/a"}, kBRemoved, {"unique exit A"}})},
                      LeaveCase{"SwitchedOffUniqueExit", Leaving::SwitchedOff, Hook::UniqueExit,
                                Join({{"focus B", "collider exit A/a", "unique exit A"}, kBRemoved})},
                      LeaveCase{"DestroyedFocusChange", Leaving::Destroyed, Hook::FocusChange,
                                Join({{"focus B"}, kBRemoved, {"collider exit A/a", "unique exit A"}})},
                      LeaveCase{"ColliderLeavesFocusChange", Leaving::ColliderLeaves, Hook::FocusChange,
                                Join({{"focus B"}, kBRemoved, {"unique exit A", "collider exit A/a"}})},
                      LeaveCase{"ColliderLeavesUniqueExit", Leaving::ColliderLeaves, Hook::UniqueExit,
                                Join({{"focus B", "unique exit A"}, kBRemoved, {"collider exit A/a"}})},
                      LeaveCase{"ColliderLeavesColliderExit", Leaving::ColliderLeaves, Hook::ColliderExit,
                                Join({{"focus B", "unique exit A", "collider exit A/a"}, kBRemoved})}),
    [](const auto& info) { return info.param.name; });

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

// An owner on a kinematic body far from the zone, its collider on a part pointing at it.
SceneObject* TriggerDetectorListTest::MakeWalker(const std::string& name) {
    SceneObject* owner = MakeOwner(name);
    owner->AddComponent<platform::Rigidbody>()->SetIsKinematic(true);
    owner->GetTransform().SetPosition({50, 0, 0});
    MakePart(*owner, name + "/part")->GetTransform()->SetLocalPosition({});
    return owner;
}

// Through the physics: a pickup zone switches off what it picks up as it enters; the zone is empty
// again, and a later body is its first object.
TEST_F(TriggerDetectorListTest, APickupZoneThatSwitchesItsEntrantOffIsEmptyForTheNextBody) {
    Begin();
    SceneObject* a = MakeWalker("A");
    SceneObject* b = MakeWalker("B");
    list->onUniqueEnter().Add(nullptr, "pickup", [a](SceneObject& o) {
        if (&o == a) o.SetActive(false);
    });
    Step();
    a->GetTransform().SetPosition({});
    PhysicsStep();
    EXPECT_TRUE(Inside().empty());
    EXPECT_TRUE(list->DetectionDictionary().empty());
    journal.clear();
    b->GetTransform().SetPosition({});
    PhysicsStep();
    EXPECT_EQ((Journal{"focus B", "unique enter B", "first enter", "collider enter B/B/part"}), journal);
    EXPECT_EQ((std::vector<SceneObject*>{b}), Inside());
}

// Through the physics: the list begins anew from the enter of an object while another is inside;
// the bodies are reported again to the fresh record and leave it when they go.
TEST_F(TriggerDetectorListTest, AListBegunAnewFromAnEnterForgetsTheBodiesThatLeave) {
    Begin();
    SceneObject* a = MakeWalker("A");
    SceneObject* b = MakeWalker("B");
    Step();
    b->GetTransform().SetPosition({});
    PhysicsStep();
    ASSERT_EQ((std::vector<SceneObject*>{b}), Inside());
    Once(*list, Hook::UniqueEnter, [&] {
        list->StopIfNot();
        list->BeginIfNot();
    });
    a->GetTransform().SetPosition({});
    for (int i = 0; i < 3; ++i) PhysicsStep();
    EXPECT_THAT(Inside(), ::testing::UnorderedElementsAre(a, b));
    for (const TriggerDetectorList::Entry& entry : list->DetectionDictionary())
        EXPECT_EQ(1u, entry.colliders.size()) << entry.object->Name();
    a->GetTransform().SetPosition({50, 0, 0});
    b->GetTransform().SetPosition({50, 0, 0});
    for (int i = 0; i < 3; ++i) PhysicsStep();
    EXPECT_TRUE(Inside().empty());
    EXPECT_TRUE(list->DetectionDictionary().empty());
}

class TriggerDetectorListRestartHookTest : public TriggerDetectorListTest,
                                           public ::testing::WithParamInterface<Hook> {};

// Through the physics: A and B enter in one step and the list stops and begins from a listener of
// A's enter, which switches the zone off and on again meanwhile. The fresh record takes both in
// once at the next step and lets both go when they leave.
TEST_P(TriggerDetectorListRestartHookTest, AListBegunAnewWhileBodiesEnterTogetherListsEachOnceAndLetsThemGo) {
    const Hook hook = GetParam();
    Begin();
    SceneObject* a = MakeWalker("A");
    SceneObject* b = MakeWalker("B");
    Step();
    journal.clear();
    Once(*list, hook, [&] {
        list->StopIfNot();
        list->BeginIfNot();
    });
    a->GetTransform().SetPosition({});
    b->GetTransform().SetPosition({});
    for (int i = 0; i < 3; ++i) PhysicsStep();
    EXPECT_EQ((std::vector<SceneObject*>{a, b}), Inside());
    for (const TriggerDetectorList::Entry& entry : list->DetectionDictionary())
        EXPECT_EQ(1u, entry.colliders.size()) << entry.object->Name();
    // The enter's announcements up to the one heard, then the stop and the fresh record's.
    const Journal announced{"focus A", "unique enter A", "first enter", "collider enter A/A/part"};
    const Journal fresh{"stop",
                        "focus A",
                        "unique enter A",
                        "first enter",
                        "collider enter A/A/part",
                        "unique enter B",
                        "collider enter B/B/part"};
    Journal expected(announced.begin(), announced.begin() + static_cast<ptrdiff_t>(hook) + 1);
    expected.insert(expected.end(), fresh.begin(), fresh.end());
    EXPECT_EQ(expected, journal);
    journal.clear();
    a->GetTransform().SetPosition({50, 0, 0});
    b->GetTransform().SetPosition({50, 0, 0});
    for (int i = 0; i < 3; ++i) PhysicsStep();
    EXPECT_TRUE(Inside().empty());
    EXPECT_TRUE(list->DetectionDictionary().empty());
    EXPECT_EQ((Journal{"focus B", "unique exit A", "collider exit A/A/part", "focus none (none)",
                       "unique exit B", "last exit", "collider exit B/B/part"}),
              journal);
}

std::string EnterHookName(const ::testing::TestParamInfo<Hook>& info) {
    const char* names[] = {"FocusChange", "UniqueEnter", "FirstEnter", "ColliderEnter"};
    return names[static_cast<int>(info.param)];
}

INSTANTIATE_TEST_SUITE_P(Hooks, TriggerDetectorListRestartHookTest,
                         ::testing::Values(Hook::FocusChange, Hook::UniqueEnter, Hook::FirstEnter,
                                           Hook::ColliderEnter),
                         EnterHookName);

// How the object leaves, and what a listener of its leaving destroys.
enum class Leave { ColliderLeaves, SwitchedOff };
enum class Gone { Owner, FirstCollider, SecondCollider };

struct GoneCase {
    const char* name;
    Leave leave;
    Hook hook;
    Gone gone;
    Journal expected;
};

// A leaves with Arm and Leg listed (only Arm when its collider leaves). Nothing more is announced
// of what the listener destroyed.
const GoneCase kGoneCases[] = {
    {"the owner, from the focus change of an exit",
     Leave::ColliderLeaves,
     Hook::FocusChange,
     Gone::Owner,
     {"focus none (none)", "last exit"}},
    {"the owner, from the unique exit",
     Leave::ColliderLeaves,
     Hook::UniqueExit,
     Gone::Owner,
     {"focus none (none)", "unique exit A", "last exit"}},
    {"the owner, from the last exit",
     Leave::ColliderLeaves,
     Hook::LastExit,
     Gone::Owner,
     {"focus none (none)", "unique exit A", "last exit"}},
    {"the collider, from the focus change of an exit",
     Leave::ColliderLeaves,
     Hook::FocusChange,
     Gone::FirstCollider,
     {"focus none (none)", "unique exit A", "last exit"}},
    {"the collider, from the unique exit",
     Leave::ColliderLeaves,
     Hook::UniqueExit,
     Gone::FirstCollider,
     {"focus none (none)", "unique exit A", "last exit"}},
    {"the owner, from the focus change of a switch-off",
     Leave::SwitchedOff,
     Hook::FocusChange,
     Gone::Owner,
     {"focus none (none)", "last exit"}},
    {"the owner, from the last exit of a switch-off",
     Leave::SwitchedOff,
     Hook::LastExit,
     Gone::Owner,
     {"focus none (none)", "last exit"}},
    {"the owner, from a collider exit of a switch-off",
     Leave::SwitchedOff,
     Hook::ColliderExit,
     Gone::Owner,
     {"focus none (none)", "last exit", "collider exit A/Arm"}},
    {"the next collider, from a collider exit of a switch-off",
     Leave::SwitchedOff,
     Hook::ColliderExit,
     Gone::SecondCollider,
     {"focus none (none)", "last exit", "collider exit A/Arm", "unique exit A"}},
};

TEST_F(TriggerDetectorListTest, NothingIsAnnouncedOfWhatAListenerOfTheLeavingDestroyed) {
    for (const GoneCase& c : kGoneCases) {
        Begin();
        SceneObject* a = MakeOwner("A");
        platform::Collider* arm = MakePart(*a, "Arm");
        platform::Collider* leg = MakePart(*a, "Leg");
        Enter(*arm);
        if (c.leave == Leave::SwitchedOff) Enter(*leg);
        journal.clear();
        Once(*list, c.hook, [&] {
            switch (c.gone) {
                case Gone::Owner:
                    return platform::DestroyImmediate(a);
                case Gone::FirstCollider:
                    return platform::DestroyImmediate(arm->GetSceneObject());
                case Gone::SecondCollider:
                    return platform::DestroyImmediate(leg->GetSceneObject());
            }
        });
        const platform::Ref<SceneObject> owner = a;
        if (c.leave == Leave::ColliderLeaves) {
            Exit(*arm);
        } else {
            a->SetActive(false);
        }
        EXPECT_EQ(c.expected, journal) << c.name;
        EXPECT_TRUE(Inside().empty()) << c.name;
        EXPECT_TRUE(list->DetectionDictionary().empty()) << c.name;
        EXPECT_FALSE(list->HasFocusedObject()) << c.name;
        if (SceneObject* left = owner.Get()) platform::DestroyImmediate(left);
        list->StopIfNot();
        journal.clear();
    }
}

struct DestroyedColliderCase {
    const char* name;
    bool wholeObject;  // the collider's object, else the collider alone
    bool legInside;    // A's other collider stays inside
    bool bInside;      // B, entered after A, stays inside
    // What the list announces by the next physics step, and then as what is inside leaves.
    Journal expected;
    Journal exits;
};

const Journal kLegLast{"focus none (none)", "unique exit A", "last exit", "collider exit A/Leg"};
const Journal kBLast{"focus none (none)", "unique exit B", "last exit", "collider exit B/b"};

const DestroyedColliderCase kDestroyedColliderCases[] = {
    {"the collider, its owner's only one",
     false,
     false,
     false,
     {"focus none (none)", "unique exit A", "last exit"},
     {}},
    {"its object, its owner's only one",
     true,
     false,
     false,
     {"focus none (none)", "unique exit A", "last exit"},
     {}},
    {"its object, its owner's only one, B inside", true, false, true, {"focus B", "unique exit A"}, kBLast},
    {"the collider, its owner's other one inside", false, true, false, {}, kLegLast},
    {"its object, its owner's other one inside, B inside",
     true,
     true,
     true,
     {},
     Join({{"focus B", "unique exit A", "collider exit A/Leg"}, kBLast})},
};

// A collider destroyed inside the zone leaves the list by the next physics step, though the physics
// reports no exit for it: its owner leaves with it when it has no other collider inside.
TEST_F(TriggerDetectorListTest, ADestroyedColliderLeavesTheListWithItsOwnerWhenItWasItsLastInside) {
    for (const DestroyedColliderCase& c : kDestroyedColliderCases) {
        Begin();
        SceneObject* a = MakeOwner("A");
        SceneObject* b = MakeOwner("B");
        platform::Collider* arm = MakePart(*a, "Arm");
        platform::Collider* leg = MakePart(*a, "Leg");
        platform::Collider* cb = MakePart(*b, "b");
        Enter(*arm);
        if (c.legInside) Enter(*leg);
        if (c.bInside) Enter(*cb);
        journal.clear();
        if (c.wholeObject) {
            platform::DestroyImmediate(arm->GetSceneObject());
        } else {
            platform::DestroyImmediate(arm);
        }
        Step(3);
        EXPECT_EQ(c.expected, journal) << c.name;
        std::vector<SceneObject*> inside;
        if (c.legInside) inside.push_back(a);
        if (c.bInside) inside.push_back(b);
        EXPECT_EQ(inside, Inside()) << c.name;
        for (const TriggerDetectorList::Entry& entry : list->DetectionDictionary()) {
            EXPECT_EQ(1u, entry.colliders.size()) << c.name;
            for (const TriggerDetectorList::Listed& listed : entry.colliders)
                EXPECT_TRUE(listed.collider) << c.name;
        }
        // The last one out is the last exit; A coming back is a unique enter.
        journal.clear();
        if (c.legInside) Exit(*leg);
        if (c.bInside) Exit(*cb);
        EXPECT_EQ(c.exits, journal) << c.name;
        EXPECT_TRUE(Inside().empty()) << c.name;
        journal.clear();
        platform::Collider* back = MakePart(*a, "Back");
        Enter(*back);
        EXPECT_EQ((Journal{"focus A", "unique enter A", "first enter", "collider enter A/Back"}), journal)
            << c.name;
        platform::DestroyImmediate(a);
        platform::DestroyImmediate(b);
        list->StopIfNot();
        journal.clear();
    }
}

// A listener of a destroyed collider's owner leaving destroys the only collider of the next owner
// inside: that one leaves in the same step, as the last one out.
TEST_F(TriggerDetectorListTest, AColliderDestroyedWhileADestroyedOnesOwnerLeavesLeavesInTheSameStep) {
    Begin();
    platform::Collider* ca = MakePart(*MakeOwner("A"), "a");
    platform::Collider* cb = MakePart(*MakeOwner("B"), "b");
    Enter(*ca);
    Enter(*cb);
    journal.clear();
    testing::OnFirstRaise(list->onUniqueExit(), [&] { platform::DestroyImmediate(cb->GetSceneObject()); });
    platform::DestroyImmediate(ca->GetSceneObject());
    Step(3);
    EXPECT_EQ((Journal{"focus B", "unique exit A", "focus none (none)", "unique exit B", "last exit"}),
              journal);
    EXPECT_TRUE(Inside().empty());
    EXPECT_TRUE(list->DetectionDictionary().empty());
}

// How a walker's contacts read in the journal: its part entering the empty zone, and leaving it.
Journal Entered(const std::string& owner, const std::string& part) {
    return {"focus " + owner, "unique enter " + owner, "first enter", "collider enter " + owner + "/" + part};
}
Journal Left(const std::string& owner, const std::string& part) {
    return {"focus none (none)", "unique exit " + owner, "last exit", "collider exit " + owner + "/" + part};
}

// When the zone, or an entrant's part, is switched off: between two steps, or from a listener of
// the entrant's enter.
enum class SwitchedAt { BetweenSteps, UniqueEnter, ColliderEnter };

struct ZoneSwitchCase {
    const char* name;
    bool wholeObject;  // the zone's object, else its collider alone
    SwitchedAt at;
    // Steps the zone stays off; A walks out meanwhile, when asked, before it is on again.
    int offSteps;
    bool leavesWhileOff;
    Journal expected;
};

const Journal kAPart = Entered("A", "A/part");
const Journal kAPartLeft = Left("A", "A/part");

const ZoneSwitchCase kZoneSwitchCases[] = {
    {"the collider, off and on between steps", false, SwitchedAt::BetweenSteps, 0, false,
     Join({kAPart, kAPartLeft, kAPart, kAPartLeft})},
    {"the collider, off for steps", false, SwitchedAt::BetweenSteps, 3, false,
     Join({kAPart, kAPartLeft, kAPart, kAPartLeft})},
    {"the collider, off and on while A walks out", false, SwitchedAt::BetweenSteps, 0, true,
     Join({kAPart, kAPartLeft})},
    {"the collider, off for steps while A walks out", false, SwitchedAt::BetweenSteps, 3, true,
     Join({kAPart, kAPartLeft})},
    {"the collider, off and on from the unique enter", false, SwitchedAt::UniqueEnter, 0, false,
     Join({kAPart, kAPartLeft, kAPart, kAPartLeft})},
    {"the collider, off and on from the collider enter", false, SwitchedAt::ColliderEnter, 0, false,
     Join({kAPart, kAPartLeft, kAPart, kAPartLeft})},
    {"the object, off and on between steps", true, SwitchedAt::BetweenSteps, 0, false,
     Join({kAPart, kAPartLeft, kAPart, kAPartLeft})},
    {"the object, off for steps", true, SwitchedAt::BetweenSteps, 3, false,
     Join({kAPart, kAPartLeft, kAPart, kAPartLeft})},
    {"the object, off for steps while A walks out", true, SwitchedAt::BetweenSteps, 3, true,
     Join({kAPart, kAPartLeft})},
    {"the object, off and on from the unique enter", true, SwitchedAt::UniqueEnter, 0, false,
     Join({kAPart, kAPartLeft, kAPart, kAPartLeft})},
};

// Through the physics, the zone switched off and on without a stop: the physics ends its contacts
// without exits and meets what it touches afresh, and the list follows it, each enter followed by
// one exit, with A listed once and nothing left once A has gone.
TEST_F(TriggerDetectorListTest, AZoneSwitchedOffAndOnWithoutAStopListsWhatIsInsideOnce) {
    for (const ZoneSwitchCase& c : kZoneSwitchCases) {
        FreshWorld();
        Begin();
        SceneObject* a = MakeWalker("A");
        FixedSteps(1);
        auto switchZone = [&](bool on) {
            if (c.wholeObject) {
                zone->GetSceneObject()->SetActive(on);
            } else {
                zone->SetEnabled(on);
            }
        };
        if (c.at != SwitchedAt::BetweenSteps)
            Once(*list, c.at == SwitchedAt::UniqueEnter ? Hook::UniqueEnter : Hook::ColliderEnter, [&] {
                switchZone(false);
                switchZone(true);
            });
        a->GetTransform().SetPosition({});
        FixedSteps(3);
        if (c.at == SwitchedAt::BetweenSteps) {
            switchZone(false);
            if (c.leavesWhileOff) a->GetTransform().SetPosition({50, 0, 0});
            FixedSteps(c.offSteps);
            switchZone(true);
            FixedSteps(3);
        }
        if (!c.leavesWhileOff) {
            EXPECT_EQ((std::vector<SceneObject*>{a}), Inside()) << c.name;
            for (const TriggerDetectorList::Entry& entry : list->DetectionDictionary())
                EXPECT_EQ(1u, entry.colliders.size()) << c.name;
            a->GetTransform().SetPosition({50, 0, 0});
            FixedSteps(3);
        }
        EXPECT_EQ(c.expected, journal) << c.name;
        EXPECT_TRUE(Inside().empty()) << c.name;
        EXPECT_TRUE(list->DetectionDictionary().empty()) << c.name;
        EXPECT_FALSE(list->HasFocusedObject()) << c.name;
    }
}

struct PartSwitchCase {
    const char* name;
    SwitchedAt at;
    // Switched on again at once, or after the steps that follow.
    bool onAtOnce;
    bool onLater;
    // A's leg, its second part, is inside too and stays on.
    bool legInside;
    Journal expected;
};

const Journal kLegToo{"first enter", "collider enter A/A/leg"};

const PartSwitchCase kPartSwitchCases[] = {
    {"off between steps", SwitchedAt::BetweenSteps, false, false, false, Join({kAPart, kAPartLeft})},
    {"off and on between steps", SwitchedAt::BetweenSteps, true, false, false,
     Join({kAPart, kAPartLeft, kAPart, kAPartLeft})},
    {"off between steps, on after steps", SwitchedAt::BetweenSteps, false, true, false,
     Join({kAPart, kAPartLeft, kAPart, kAPartLeft})},
    {"off from the unique enter", SwitchedAt::UniqueEnter, false, false, false, Join({kAPart, kAPartLeft})},
    {"off and on from the unique enter", SwitchedAt::UniqueEnter, true, false, false,
     Join({kAPart, kAPartLeft, kAPart, kAPartLeft})},
    {"off from the collider enter, on after steps", SwitchedAt::ColliderEnter, false, true, false,
     Join({kAPart, kAPartLeft, kAPart, kAPartLeft})},
    {"off between steps, the leg inside", SwitchedAt::BetweenSteps, false, false, true,
     Join({kAPart, kLegToo, {"collider exit A/A/part"}, Left("A", "A/leg")})},
    {"off and on between steps, the leg inside", SwitchedAt::BetweenSteps, true, false, true,
     Join({kAPart,
           kLegToo,
           {"collider exit A/A/part"},
           {"first enter", "collider enter A/A/part"},
           {"collider exit A/A/part"},
           Left("A", "A/leg")})},
};

// Through the physics, a part's collider switched off on its own (no collider handler) while inside:
// the physics ends its contact without an exit, and the part leaves the list by the next step; on
// again inside, it enters once more, and it is listed once.
TEST_F(TriggerDetectorListTest, APartSwitchedOffOnItsOwnLeavesAndEntersOnceWhenBack) {
    for (const PartSwitchCase& c : kPartSwitchCases) {
        FreshWorld();
        Begin();
        SceneObject* a = MakeWalker("A");
        platform::Collider* part =
            a->GetTransform().GetChild(0)->GetSceneObject()->GetComponent<platform::Collider>();
        if (c.legInside) MakePart(*a, "A/leg")->GetTransform()->SetLocalPosition({});
        FixedSteps(1);
        if (c.at != SwitchedAt::BetweenSteps)
            Once(*list, c.at == SwitchedAt::UniqueEnter ? Hook::UniqueEnter : Hook::ColliderEnter, [&] {
                part->SetEnabled(false);
                if (c.onAtOnce) part->SetEnabled(true);
            });
        a->GetTransform().SetPosition({});
        FixedSteps(3);
        if (c.at == SwitchedAt::BetweenSteps) {
            part->SetEnabled(false);
            if (c.onAtOnce) part->SetEnabled(true);
            FixedSteps(3);
        }
        if (c.onLater) {
            part->SetEnabled(true);
            FixedSteps(3);
        }
        for (const TriggerDetectorList::Entry& entry : list->DetectionDictionary())
            EXPECT_EQ(part->Enabled() ? (c.legInside ? 2u : 1u) : 1u, entry.colliders.size()) << c.name;
        a->GetTransform().SetPosition({50, 0, 0});
        FixedSteps(3);
        EXPECT_EQ(c.expected, journal) << c.name;
        EXPECT_TRUE(Inside().empty()) << c.name;
        EXPECT_TRUE(list->DetectionDictionary().empty()) << c.name;
    }
}

// A collider heard entering while it is listed already adds nothing, and its one exit lets it go.
// A collider heard entering twice (two zone colliders of one detector object) is listed twice and
// leaves with its second exit; the zone switched off and on in between still lets both go.
TEST_F(TriggerDetectorListTest, AColliderHeardEnteringTwiceLeavesWithItsSecondExit) {
    Begin();
    SceneObject* a = MakeOwner("A");
    platform::Collider* arm = MakePart(*a, "Arm");
    Enter(*arm);
    journal.clear();
    Enter(*arm);
    EXPECT_EQ((Journal{"first enter", "collider enter A/Arm"}), journal);
    ASSERT_EQ(1u, list->DetectionDictionary().size());
    EXPECT_EQ(2u, list->DetectionDictionary()[0].colliders.size());
    journal.clear();
    Exit(*arm);
    EXPECT_EQ((Journal{"collider exit A/Arm"}), journal) << "still inside through the other zone";
    EXPECT_EQ(1u, Inside().size());
    journal.clear();
    Exit(*arm);
    EXPECT_EQ((Journal{"focus none (none)", "unique exit A", "last exit", "collider exit A/Arm"}), journal);
    EXPECT_TRUE(Inside().empty());
}

struct ListGoneCase {
    const char* name;
    Hook hook;
    // As A leaves, else as it enters.
    bool leaving;
    Journal expected;
};

const ListGoneCase kListGoneCases[] = {
    {"the focus change of the enter", Hook::FocusChange, false, {"focus A"}},
    {"the unique enter", Hook::UniqueEnter, false, {"focus A", "unique enter A"}},
    {"the first enter", Hook::FirstEnter, false, {"focus A", "unique enter A", "first enter"}},
    {"the focus change of the exit", Hook::FocusChange, true, Join({kAPart, {"focus none (none)"}})},
    {"the unique exit", Hook::UniqueExit, true, Join({kAPart, {"focus none (none)", "unique exit A"}})},
    {"the last exit", Hook::LastExit, true,
     Join({kAPart, {"focus none (none)", "unique exit A", "last exit"}})},
};

// A listener destroys the list's own object, the zone with it, as A enters or leaves: the list,
// gone, announces nothing more and watches A no more.
TEST_F(TriggerDetectorListTest, AListDestroyedByOneOfItsListenersAnnouncesNothingMore) {
    for (const ListGoneCase& c : kListGoneCases) {
        FreshWorld();
        Begin();
        SceneObject* a = MakeWalker("A");
        FixedSteps(1);
        if (!c.leaving) Once(*list, c.hook, [&] { platform::DestroyImmediate(zone->GetSceneObject()); });
        a->GetTransform().SetPosition({});
        FixedSteps(3);
        if (c.leaving) Once(*list, c.hook, [&] { platform::DestroyImmediate(zone->GetSceneObject()); });
        a->GetTransform().SetPosition({50, 0, 0});
        FixedSteps(3);
        EXPECT_EQ(c.expected, journal) << c.name;
        auto* events = a->GetComponent<GameObjectEvents>();
        EXPECT_FALSE(events->onDisable().HasSubscribers()) << c.name;
        EXPECT_FALSE(events->onDestroy().HasSubscribers()) << c.name;
    }
}

// The zone's collider is destroyed while A is inside, the list staying: A leaves by the next step,
// and nothing more is heard of it.
TEST_F(TriggerDetectorListTest, ADestroyedZoneColliderLetsWhatItHeldGo) {
    for (const bool fromEnter : {false, true}) {
        FreshWorld();
        // Not switched by the list, so the zone never left the physics before it was destroyed.
        list->_handlesCollider = false;
        Begin();
        SceneObject* a = MakeWalker("A");
        FixedSteps(1);
        if (fromEnter) Once(*list, Hook::UniqueEnter, [&] { platform::DestroyImmediate(zone); });
        a->GetTransform().SetPosition({});
        FixedSteps(3);
        if (!fromEnter) platform::DestroyImmediate(zone);
        FixedSteps(3);
        EXPECT_TRUE(Inside().empty()) << fromEnter;
        a->GetTransform().SetPosition({50, 0, 0});
        FixedSteps(3);
        EXPECT_EQ(Join({kAPart, kAPartLeft}), journal) << fromEnter;
        EXPECT_TRUE(list->DetectionDictionary().empty()) << fromEnter;
    }
}

// A level replayed with the same pooled walkers: the list stops with the level and the walkers go
// back to their pool (switched off), then the list begins again and the walkers come back, before
// or after the begin. Each is listed once and leaves when it goes, as in the first run.
TEST_F(TriggerDetectorListTest, AReplayedLevelListsItsPooledWalkersOnceEachRunAsTheFirstTime) {
    for (const bool backBeforeTheBegin : {false, true}) {
        FreshWorld();
        SceneObject* a = MakeWalker("A");
        SceneObject* b = MakeWalker("B");
        Journal runs[2];
        for (Journal& run : runs) {
            Begin();
            FixedSteps(1);
            if (!backBeforeTheBegin || &run == &runs[0]) {
                a->SetActive(true);
                b->SetActive(true);
            }
            a->GetTransform().SetPosition({});
            FixedSteps(2);
            b->GetTransform().SetPosition({});
            FixedSteps(2);
            EXPECT_EQ((std::vector<SceneObject*>{a, b}), Inside()) << backBeforeTheBegin;
            for (const TriggerDetectorList::Entry& entry : list->DetectionDictionary())
                EXPECT_EQ(1u, entry.colliders.size()) << backBeforeTheBegin;
            a->GetTransform().SetPosition({50, 0, 0});
            FixedSteps(2);
            EXPECT_EQ((std::vector<SceneObject*>{b}), Inside()) << backBeforeTheBegin;
            run = std::exchange(journal, {});
            // The level ends with B inside: the list stops and both go back to the pool.
            list->StopIfNot();
            for (SceneObject* walker : {a, b}) {
                walker->SetActive(false);
                walker->GetTransform().SetPosition({50, 0, 0});
            }
            FixedSteps(1);
            if (backBeforeTheBegin) {
                a->SetActive(true);
                b->SetActive(true);
                FixedSteps(1);
            }
            journal.clear();
        }
        EXPECT_EQ(runs[0], runs[1]) << backBeforeTheBegin;
        EXPECT_EQ(Join({Entered("A", "A/part"),
                        {"unique enter B", "collider enter B/B/part", "focus B", "unique exit A",
                         "collider exit A/A/part"}}),
                  runs[1])
            << backBeforeTheBegin;
    }
}

}  // namespace
}  // namespace varnel
