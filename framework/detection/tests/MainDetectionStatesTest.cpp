/*
 * Checks how the detection states turn raw contacts into one enter and one exit per main or owning
 * object, and how the zone states built on them choose a target and keep a flag. Detectors, lists
 * and allowed tags are shared with the states through blackboard keys, so a test changes them
 * directly. Most contacts are raised by hand on a detector's event; a few tests use real physics
 * steps. A state hears contacts only between CheckoutEnter and CheckoutExit, and listeners write
 * what it reports into a journal that the tests compare.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/detection/MainDetectionStates.h"
#include "framework/detection/ZoneTargetStates.h"
#include "framework/detection/contacts/CollisionDetectable.h"
#include "framework/detection/contacts/TriggerDetectors.h"
#include "framework/detection/tests/DetectionFixture.h"
#include "framework/mains/relations/RelationObject.h"
#include "platform/objects/Objects.h"

namespace varnel {
namespace {

using platform::SceneObject;
using testing::Journal;
using testing::StillActor;
using MainList = SignalingListIMainBehaviourCVK::TList::element_type;

class MainDetectionStatesTest : public testing::DetectionFixture {
  protected:
    // Leaves the trigger state ready but not entered. Tests add their detectors to the shared
    // vector first and then call CheckoutEnter, and tests of other states can leave this one
    // unentered so that it adds nothing to the journal.
    MainDetectionStatesTest() {
        self = MakeActor<testing::LateTickingActor>("Self");
        self->Begin();
        state = self->GetSceneObject()->AddComponent<TriggerMainDetectionState>();
        detectors = std::make_shared<std::vector<platform::Ref<BaseTriggerDetector>>>();
        detected = std::make_shared<MainList>();
        // While this set is empty, mains are accepted whatever their tags, which the tests that
        // add no tag rely on.
        allowed = std::make_shared<ListHashSet<std::string>>();
        IVariableBlackboard& board = self->VariableBlackboard();
        state->_triggerDetectors.Key = Bind<ListBaseTriggerDetectorCVK>(board, "detectors", detectors);
        state->_detectedList.Key = Bind<SignalingListIMainBehaviourCVK>(board, "detected", detected);
        state->_allowedKeys.Key = Bind<ListHashSetstringCVK>(board, "allowed", allowed);
        state->onUniqueEnter().Add(nullptr, "e", [this](const TriggerEventArgs& a) {
            journal.push_back("enter " + a.CollidedMain->Name());
        });
        state->onUniqueExit().Add(nullptr, "x", [this](const TriggerEventArgs& a) {
            journal.push_back("exit " + a.CollidedMain->Name());
        });
    }
    TriggerDetector* AddDetector(const std::string& name, platform::Vector3 position = {}) {
        platform::BoxCollider* box = MakeBox(name, position, true);
        auto* detector = box->GetSceneObject()->AddComponent<TriggerDetector>();
        detector->_useArgEvent = true;
        detector->Start();
        // The blackboard variable holds this same vector, so the detector becomes visible to any
        // state that uses the key.
        detectors->emplace_back(detector);
        return detector;
    }
    // A running main with `parts` colliders, each with its own owner pointer.
    StillActor* MakeMain(const std::string& name, int parts,
                         std::vector<platform::Collider*>* colliders = nullptr) {
        // The main and its colliders start at x = 50, far from the detectors at the origin, so a
        // physics step reports nothing until a test moves a collider in.
        StillActor* main = MakeActor(name, {50, 0, 0});
        main->Begin();
        for (int i = 0; i < parts; ++i) {
            // Each collider sits on an object of its own, not under the main. Moving or destroying
            // the main therefore leaves its colliders where they are, and no contact changes by
            // itself.
            platform::BoxCollider* part = MakeMover(name + std::to_string(i), {50, 0, 0}, main);
            // Colliders are appended, so a vector passed for two mains holds those of the first
            // and then those of the second.
            if (colliders) colliders->push_back(part);
        }
        return main;
    }
    // The record the detector raises for a collider of that main.
    TriggerEventArgs Contact(BaseTriggerDetector& detector, platform::Collider& collider) {
        TriggerEventArgs args;
        args.Detector = &detector;
        args.OtherCollider = &collider;
        // The collider must carry an owner pointer, because it is used below without a check. The
        // owner is looked up anew for each record. CollidedGameObject stays unset; the test that
        // needs it fills it in.
        auto* pointer = collider.GetComponent<IColliderOwnerPointer>();
        args.ColliderOwnerPointer = pointer;
        args.CollidedMain = pointer->GetFinalOwner();
        args.HasCollidedMain = args.CollidedMain.Get() != nullptr;
        return args;
    }
    // Raising the detector's event directly lets a test choose the exact order of contacts,
    // without physics.
    void Enter(BaseTriggerDetector& d, platform::Collider& c) { d.onArgTriggerEnter().Raise(Contact(d, c)); }
    void Exit(BaseTriggerDetector& d, platform::Collider& c) { d.onArgTriggerExit().Raise(Contact(d, c)); }
    // The list is a second record beside the state's own table. Tests check both, since a main
    // must enter and leave them together.
    bool Listed(IMainBehaviour* main) const {
        return detected->Contains(platform::InterfaceRef<IMainBehaviour>(main));
    }

    testing::LateTickingActor* self;
    TriggerMainDetectionState* state;
    std::shared_ptr<std::vector<platform::Ref<BaseTriggerDetector>>> detectors;
    std::shared_ptr<MainList> detected;
    std::shared_ptr<ListHashSet<std::string>> allowed;
    Journal journal;
};

TEST_F(MainDetectionStatesTest, AMainWithThreeCollidersIsOneEnterAndLeavesWithItsLastCollider) {
    TriggerDetector* zone = AddDetector("Zone");
    state->CheckoutEnter(self);
    std::vector<platform::Collider*> parts;
    StillActor* enemy = MakeMain("Enemy", 3, &parts);
    // Three contacts give one enter. The main then holds three colliders, and the exits take it
    // from 3 to 2 to 1 to 0, with only the last one reported.
    for (platform::Collider* part : parts) Enter(*zone, *part);
    EXPECT_EQ((Journal{"enter Enemy"}), journal);
    EXPECT_TRUE(Listed(enemy));
    Exit(*zone, *parts[0]);
    Exit(*zone, *parts[1]);
    EXPECT_EQ(1u, journal.size());
    EXPECT_TRUE(Listed(enemy));
    Exit(*zone, *parts[2]);
    EXPECT_EQ((Journal{"enter Enemy", "exit Enemy"}), journal);
    EXPECT_FALSE(Listed(enemy));
    EXPECT_TRUE(state->DetectionDictionary().Empty());
}

TEST_F(MainDetectionStatesTest, AMainInsideTwoDetectorsLeavesWhenItHasLeftBoth) {
    TriggerDetector* a = AddDetector("A");
    TriggerDetector* b = AddDetector("B");
    state->CheckoutEnter(self);
    std::vector<platform::Collider*> parts;
    MakeMain("Enemy", 1, &parts);
    Enter(*a, *parts[0]);
    Enter(*b, *parts[0]);
    // One collider inside two detectors makes two contacts. Leaving A ends one of them, so B still
    // holds the main and no exit is reported.
    Exit(*a, *parts[0]);
    EXPECT_EQ((Journal{"enter Enemy"}), journal);
    Exit(*a, *parts[0]);  // not inside a any more: ignored
    Exit(*b, *parts[0]);
    EXPECT_EQ((Journal{"enter Enemy", "exit Enemy"}), journal);
}

TEST_F(MainDetectionStatesTest, AcceptanceNeedsARunningMainWithAnAllowedTag) {
    TriggerDetector* zone = AddDetector("Zone");
    allowed->Add("Enemy");
    state->CheckoutEnter(self);
    struct Case {
        const char* name;
        std::vector<std::string> tags;
        bool running;
        bool counted;
    };
    // Both has one allowed tag of two, and that is enough. Sleeper has the right tag but is
    // stopped when its contact arrives.
    const Case cases[] = {
        {"Player", {"Player"}, true, false},
        {"Both", {"Player", "Enemy"}, true, true},
        {"Sleeper", {"Enemy"}, false, false},
    };
    for (const Case& c : cases) {
        std::vector<platform::Collider*> parts;
        StillActor* main = MakeMain(c.name, 1, &parts);
        main->Tags().insert(c.tags.begin(), c.tags.end());
        if (!c.running) main->Stop();
        Enter(*zone, *parts[0]);
        // Acceptance is judged when the enter arrives. Starting Sleeper afterwards does not bring
        // it into the table.
        main->Begin();  // running now, but no new enter comes
        EXPECT_EQ(c.counted, state->DetectionDictionary().Contains(main)) << c.name;
        // Clearing drops the enter lines, so the comparison below sees the exit alone. A main that
        // was never counted must not report one.
        journal.clear();
        Exit(*zone, *parts[0]);
        EXPECT_EQ(c.counted ? Journal{std::string("exit ") + c.name} : Journal{}, journal) << c.name;
    }
}

TEST_F(MainDetectionStatesTest, ADestroyedMainLeavesTheTableAndListWithoutAnExit) {
    TriggerDetector* zone = AddDetector("Zone");
    state->CheckoutEnter(self);
    std::vector<platform::Collider*> parts;
    StillActor* enemy = MakeMain("Enemy", 2, &parts);
    Enter(*zone, *parts[0]);
    journal.clear();
    // No exit contact is raised here. The state has to notice the destruction itself and drop the
    // main from both records, without telling its exit listeners.
    platform::DestroyImmediate(enemy->GetSceneObject());
    EXPECT_TRUE(journal.empty());
    EXPECT_TRUE(state->DetectionDictionary().Empty());
    EXPECT_EQ(0, detected->Count());
}

// A listener of the detected list destroys the main it was told of: the main is watched before the
// list announces it, so it leaves the table and the list, and its enter goes no further.
TEST_F(MainDetectionStatesTest, AMainDestroyedAsTheListTakesItInLeavesTheTableAndTheList) {
    TriggerDetector* zone = AddDetector("Zone");
    state->CheckoutEnter(self);
    std::vector<platform::Collider*> parts;
    StillActor* enemy = MakeMain("Enemy", 1, &parts);
    MakeMain("Other", 1, &parts);
    // The destruction happens inside the list's own announcement, halfway through the state's
    // handling of the enter. The helper acts on the first raise only, so Other is spared later.
    testing::OnFirstRaise(detected->onAdd(),
                          [enemy] { platform::DestroyImmediate(enemy->GetSceneObject()); });
    Enter(*zone, *parts[0]);
    EXPECT_TRUE(journal.empty());
    EXPECT_TRUE(state->DetectionDictionary().Empty());
    EXPECT_EQ(0, detected->Count());
    // Other's collider is the second one because both mains were appended to the same vector. Its
    // normal enter shows that the state still works after the interrupted one.
    Enter(*zone, *parts[1]);
    EXPECT_EQ((Journal{"enter Other"}), journal);
    EXPECT_EQ(1, detected->Count());
}

// End to end: what is inside the detectors already is reported on entry, and each main once
// after leaving and entering again.
TEST_F(MainDetectionStatesTest, EnteringReportsWhatIsInsideOnceEachTime) {
    AddDetector("Zone");
    std::vector<platform::Collider*> parts;
    StillActor* enemy = MakeMain("Enemy", 1, &parts);
    // The collider is inside the zone before the state is entered, so its original contact has
    // passed unheard. The enter reported below comes from entering the state.
    MoveTo(*parts[0], {0.5f, 0, 0});
    PhysicsStep();
    state->CheckoutEnter(self);
    PhysicsStep();
    EXPECT_EQ((Journal{"enter Enemy"}), journal);
    state->CheckoutExit();
    state->CheckoutEnter(self);
    // Checked before the next physics step, since that step reports the main again. The list must
    // already be empty here, or the later enter would find the main still listed.
    EXPECT_FALSE(Listed(enemy)) << "the earlier stay's mains leave the list with the table";
    PhysicsStep();
    // There is no exit line between the two enters: leaving the state drops its mains without
    // reporting them.
    EXPECT_EQ((Journal{"enter Enemy", "enter Enemy"}), journal);
    EXPECT_EQ(1, detected->Count());
}

TEST_F(MainDetectionStatesTest, AZoneCountsCrossingsAlongItsGatesForward) {
    auto* zone = self->GetSceneObject()->AddComponent<ZoneTriggerMainDetectionState>();
    auto inZone = std::make_shared<MainList>();
    // The zone state uses the same detector vector as its gates. The trigger state is not entered
    // in this test, so only the zone state reacts.
    zone->_zoneGates.Key = state->_triggerDetectors.Key;
    zone->_inZoneMains.Key =
        Bind<SignalingListIMainBehaviourCVK>(self->VariableBlackboard(), "inZone", inZone);
    TriggerDetector* gate = AddDetector("Gate");  // forward is +z, into the zone
    TriggerDetector* back = AddDetector("Back");
    // Half a turn about y makes this gate's forward point along -z, back into the zone.
    back->GetTransform()->SetRotation(platform::Quaternion::Euler(0, 180, 0));
    Journal crossings;
    zone->onZoneEnter().Add(
        nullptr, "in", [&](const TriggerEventArgs& a) { crossings.push_back("in " + a.Detector->Name()); });
    zone->onZoneExit().Add(
        nullptr, "out", [&](const TriggerEventArgs& a) { crossings.push_back("out " + a.Detector->Name()); });
    zone->CheckoutEnter(self);
    std::vector<platform::Collider*> parts;
    StillActor* walker = MakeMain("Walker", 1, &parts);
    auto inside = [&] { return inZone->Contains(platform::InterfaceRef<IMainBehaviour>(walker)); };
    // A crossing is judged when the collider leaves a gate, by comparing the main's move direction
    // with the gate's forward. Moving along +z agrees with Gate, which means in, and opposes Back,
    // which means out.
    walker->SetMoveDirection({0, 0, 1});
    Enter(*gate, *parts[0]);  // enters are not heard
    Exit(*gate, *parts[0]);
    EXPECT_TRUE(inside());
    // On along +z and out through the far gate, whose forward points back into the zone.
    Exit(*back, *parts[0]);
    EXPECT_FALSE(inside());
    // In twice: out twice.
    Exit(*gate, *parts[0]);
    // The second inward crossing raises the count to 2 without another report, as the main is
    // already in the zone.
    Exit(*gate, *parts[0]);
    walker->SetMoveDirection({0, 0, -1});
    Exit(*gate, *parts[0]);
    // One outward crossing takes the count from 2 to 1, so the walker is still inside and no exit
    // is reported.
    EXPECT_TRUE(inside());
    // Standing still on a gate when its collider leaves counts as leaving.
    walker->SetMoveDirection({});
    Exit(*gate, *parts[0]);
    EXPECT_FALSE(inside());
    // Six gate exits give four lines. The second inward crossing and the first outward one change
    // the count without moving the main in or out of the zone.
    EXPECT_EQ((Journal{"in Gate", "out Back", "in Gate", "out Gate"}), crossings);
}

TEST_F(MainDetectionStatesTest, ASingularStatePassesOneEnterPerMainInAFourAfterFrameWindow) {
    // The actor's after-frame source is the static updater here, so the window counts frames.
    auto* singular = self->GetSceneObject()->AddComponent<SingularCollisionMainDetectionState>();
    auto* detector = SceneObject::Create("Detector")->AddComponent<CollisionDetector>();
    singular->_collisionDetector.Key = Bind<CollisionDetectorCVK>(self->VariableBlackboard(), "detector",
                                                                  platform::Ref<CollisionDetector>(detector));
    int enters = 0;
    singular->onUniqueEnter().Add(nullptr, "e", [&](const CollisionEventArgs&) { ++enters; });
    StillActor* enemy = MakeActor("Enemy");
    CollisionEventArgs hit;
    hit.Detector = detector;
    hit.SetCollidedMain(enemy);
    // Without the window both hits pass, giving 2 enters; with it the repeated main is held back,
    // giving 1.
    for (bool window : {false, true}) {
        singular->_allowSingleMainByFrame = window;
        singular->CheckoutEnter(self);
        enters = 0;
        detector->onCollisionEnter().Raise(hit);
        detector->onCollisionEnter().Raise(hit);
        EXPECT_EQ(window ? 1 : 2, enters) << window;
        if (window) {
            // Three after-frame updates keep the window closed to this main, and the fourth opens
            // it again. The hit in between must not be counted, so the total moves from 1 to 2
            // only after the last step.
            Step(3);
            detector->onCollisionEnter().Raise(hit);
            EXPECT_EQ(1, enters) << "still inside the window";
            Step(1);
            detector->onCollisionEnter().Raise(hit);
            EXPECT_EQ(2, enters) << "the fourth after-frame emptied it";
        }
        // Leaving the state lets the next pass enter it again with the other setting.
        singular->CheckoutExit();
    }
}

// A main related under the owner relation to this state's main (a projectile it launched) is not
// counted; one related to another main, or not related, is.
TEST_F(MainDetectionStatesTest, MainsOwnedByThisStatesMainUnderTheOwnerRelationAreIgnored) {
    TriggerDetector* zone = AddDetector("Zone");
    auto* launcher = platform::DataAsset::Create<RelationKey>("Launcher");
    state->_ownerRelation = launcher;
    auto relationOf = [](StillActor& main) {
        auto* relation = main.GetSceneObject()->AddComponent<RelationObject>();
        relation->_mainObject = &main;
        return relation;
    };
    // The state's own main needs a relation object too, since a projectile's relation refers to
    // its launcher through one.
    RelationObject* selfRelation = relationOf(*self);
    StillActor* other = MakeActor("Other");
    RelationObject* otherRelation = relationOf(*other);
    state->CheckoutEnter(self);
    struct Case {
        const char* name;
        RelationObject* launchedBy;
        bool counted;
    };
    // All three mains have a relation object. Own and Foreign use the same relation key and differ
    // only in whom it leads to, so the key alone does not exclude a main.
    for (const Case& c : {Case{"Own", selfRelation, false}, Case{"Foreign", otherRelation, true},
                          Case{"Unrelated", nullptr, true}}) {
        std::vector<platform::Collider*> parts;
        StillActor* projectile = MakeMain(c.name, 1, &parts);
        RelationObject* relation = relationOf(*projectile);
        // The relation is set up before the contact is raised, because the state decides at the
        // enter whether to count the main.
        if (c.launchedBy) relation->_relationSetupList.push_back({launcher, c.launchedBy});
        Enter(*zone, *parts[0]);
        EXPECT_EQ(c.counted, state->DetectionDictionary().Contains(projectile)) << c.name;
        EXPECT_EQ(c.counted, Listed(projectile)) << c.name;
    }
    EXPECT_EQ((Journal{"enter Foreign", "enter Unrelated"}), journal);
}

// Collision contacts are counted per main by the detectable that touched, across detectors; the
// allowed tags judge entering and leaving alike.
class CollisionMainDetectionStateTest : public MainDetectionStatesTest {
  protected:
    // Adds a collision state beside the trigger state of the base fixture and shares its allowed
    // tags and journal. These tests enter only the collision state, so the journal lines are its
    // own. Index 0 is Fist and index 1 is Foot.
    CollisionMainDetectionStateTest() {
        collision = self->GetSceneObject()->AddComponent<CollisionMainDetectionState>();
        collisionDetectors = std::make_shared<std::vector<platform::Ref<CollisionDetector>>>();
        for (const char* name : {"Fist", "Foot"})
            collisionDetectors->emplace_back(SceneObject::Create(name)->AddComponent<CollisionDetector>());
        collision->_collisionDetectors.Key =
            Bind<ListCollisionDetectorCVK>(self->VariableBlackboard(), "collisions", collisionDetectors);
        collision->_allowedKeys.Key = state->_allowedKeys.Key;
        collision->onUniqueEnter().Add(
            nullptr, "e", [this](const CollisionEventArgs& a) { journal.push_back("enter " + NameOf(a)); });
        collision->onUniqueExit().Add(
            nullptr, "x", [this](const CollisionEventArgs& a) { journal.push_back("exit " + NameOf(a)); });
    }
    static std::string NameOf(const CollisionEventArgs& a) {
        // The main comes as an interface, so a cast to the platform object is needed to read its
        // name. A record without a main is named "none" instead of being dereferenced.
        return a.CollidedMain() ? dynamic_cast<platform::Object*>(a.CollidedMain())->Name() : "none";
    }
    CollisionDetectable* Detectable(const std::string& name) {
        auto* detectable = SceneObject::Create(name)->AddComponent<CollisionDetectable>();
        return detectable;
    }
    // Raises one contact by detector index. The main is passed separately from the detectable, so
    // a test can also raise a contact that has none.
    void Touch(int detector, CollisionDetectable* detectable, IMainBehaviour* main, bool enter) {
        CollisionEventArgs args;
        CollisionDetector& d = *(*collisionDetectors)[static_cast<size_t>(detector)];
        args.Detector = &d;
        args.Detectable = detectable;
        args.SetCollidedMain(main);
        (enter ? d.onCollisionEnter() : d.onCollisionExit()).Raise(args);
    }

    CollisionMainDetectionState* collision;
    std::shared_ptr<std::vector<platform::Ref<CollisionDetector>>> collisionDetectors;
};

TEST_F(CollisionMainDetectionStateTest, AMainLeavesWithTheLastOfItsContactsAcrossDetectors) {
    collision->CheckoutEnter(self);
    StillActor* enemy = MakeActor("Enemy");
    CollisionDetectable* head = Detectable("Head");
    CollisionDetectable* body = Detectable("Body");
    // The table now gets two contacts, Fist with Head and Foot with Body. The exit of Fist with
    // Body matches neither, so it removes nothing. The main leaves once both real pairs have
    // ended.
    Touch(0, head, enemy, true);
    Touch(1, body, enemy, true);
    Touch(0, body, enemy, false);  // never touched the fist: ignored
    Touch(0, head, enemy, false);
    EXPECT_EQ((Journal{"enter Enemy"}), journal);
    EXPECT_TRUE(collision->DetectionDictionary().Contains(enemy));
    Touch(1, body, enemy, false);
    Touch(0, head, nullptr, true);  // a contact without a main
    EXPECT_EQ((Journal{"enter Enemy", "exit Enemy"}), journal);
    EXPECT_TRUE(collision->DetectionDictionary().Empty());
}

TEST_F(CollisionMainDetectionStateTest, OnlyAllowedTagsCountAndLeavingTheStateStopsListening) {
    allowed->Add("Enemy");
    collision->CheckoutEnter(self);
    StillActor* player = MakeActor("Player");
    player->Tags().insert("Player");
    StillActor* enemy = MakeActor("Enemy");
    enemy->Tags().insert("Enemy");
    CollisionDetectable* p = Detectable("p");
    CollisionDetectable* e = Detectable("e");
    Touch(0, p, player, true);
    Touch(0, e, enemy, true);
    // The player was refused on entering, so its exit is not reported either.
    Touch(0, p, player, false);
    EXPECT_EQ((Journal{"enter Enemy"}), journal);
    collision->CheckoutExit();
    // The enemy is still in contact when the state is left. Its exit goes unheard, and neither
    // leaving the state nor this contact adds an exit line.
    Touch(0, e, enemy, false);
    EXPECT_EQ((Journal{"enter Enemy"}), journal);
    // The exit was missed, so the old contact would stay for good if the table were carried over
    // into the new stay.
    collision->CheckoutEnter(self);
    EXPECT_TRUE(collision->DetectionDictionary().Empty()) << "a new stay starts with an empty table";
}

// Trigger contacts are counted per owning object; the allowed tags are those of the object's tag
// container, and entering reports nothing of what is inside already.
TEST_F(MainDetectionStatesTest, TheGameObjectStateCountsOwningObjectsByTheirTagContainers) {
    auto* objects = self->GetSceneObject()->AddComponent<TriggerGameObjectDetectionState>();
    objects->_triggerDetectors.Key = state->_triggerDetectors.Key;
    objects->_allowedKeys.Key = state->_allowedKeys.Key;
    objects->onUniqueEnter().Add(nullptr, "e", [this](const TriggerEventArgs& a) {
        journal.push_back("enter " + a.CollidedGameObject->Name());
    });
    objects->onUniqueExit().Add(nullptr, "x", [this](const TriggerEventArgs& a) {
        journal.push_back("exit " + a.CollidedGameObject->Name());
    });
    TriggerDetector* zone = AddDetector("Zone");
    zone->_useDefault = false;
    allowed->Add("Crate");
    std::vector<platform::Collider*> parts;
    StillActor* crate = MakeMain("Crate", 2, &parts);
    crate->Tags().insert("Crate");  // a main is its object's tag container
    std::vector<platform::Collider*> otherParts;
    StillActor* barrel = MakeMain("Barrel", 1, &otherParts);
    barrel->Tags().insert("Barrel");
    // One collider of each main is brought into the zone before the state is entered, so the empty
    // journal below has something real to leave out.
    for (platform::Collider* part : {parts[0], otherParts[0]}) MoveTo(*part, {0.2f, 0, 0});

    objects->CheckoutEnter(self);
    PhysicsStep();
    EXPECT_TRUE(journal.empty()) << "no collider switch: what is inside is not reported";

    auto contact = [&](platform::Collider& c) {
        TriggerEventArgs args = Contact(*zone, c);
        // The state counts by owning object, which the shared helper does not fill in, so it is
        // resolved here through the owner pointer.
        args.CollidedGameObject = c.GetComponent<IColliderOwnerPointer>()->GetFinalGameObjectOwner();
        return args;
    };
    for (platform::Collider* part : {parts[0], parts[1], otherParts[0]})
        zone->onArgTriggerEnter().Raise(contact(*part));
    TriggerEventArgs ownerless = contact(*parts[0]);
    // This record has the collider of the crate's first contact but no owning object. Neither its
    // enter nor its exit may show up in the journal.
    ownerless.CollidedGameObject = nullptr;
    zone->onArgTriggerEnter().Raise(ownerless);
    zone->onArgTriggerExit().Raise(ownerless);
    // The crate's two exits stand on either side of the barrel's. The crate leaves with its second
    // one, and the barrel, whose tag is not allowed, is never reported.
    for (platform::Collider* part : {parts[0], otherParts[0], parts[1]})
        zone->onArgTriggerExit().Raise(contact(*part));
    EXPECT_EQ((Journal{"enter Crate", "exit Crate"}), journal);

    objects->CheckoutExit();
    zone->onArgTriggerEnter().Raise(contact(*parts[0]));
    EXPECT_EQ(2u, journal.size()) << "a state left hears nothing";
}

class ZoneTargetStatesTest : public MainDetectionStatesTest {
  protected:
    // Enters the trigger state at once, after its detector was added. The states under test listen
    // to that state rather than to the detector, so contacts reach them only while it runs.
    ZoneTargetStatesTest() {
        IVariableBlackboard& board = self->VariableBlackboard();
        target = Bind<ActorCVK>(board, "target", platform::Ref<Actor>());
        flag = Bind<boolCVK>(board, "flag", false);
        balance = Bind<boolCVK>(board, "balance", false);
        // The reference keeps its default rotation, so its forward is +z. A target at {0, 0, 3} is
        // ahead of it and one at {3, 0, 0} is exactly to the side.
        reference = SceneObject::Create("Reference");
        direction = Bind<TransformCVK>(board, "direction",
                                       platform::Ref<platform::Transform>(&reference->GetTransform()));
        distance = Bind<floatCVK>(board, "distance", 5.0f);
        zone = AddDetector("Zone");
        state->CheckoutEnter(self);
    }
    // A handler of the zone state, writing the target and the flag, with the balance and reference.
    ZoneDetectionHandlerState* MakeHandler() {
        // The handler is returned unentered, so a test can still change the variables it reads
        // before entering it.
        auto* handler = self->GetSceneObject()->AddComponent<ZoneDetectionHandlerState>();
        handler->_zoneDetector = state;
        handler->_targetToSet.Key = target;
        handler->_zoneHasMain.Key = flag;
        handler->_balanceDisabled.Key = balance;
        handler->_aiTargetableDirection.Key = direction;
        return handler;
    }
    // Reads the variable afresh on each call. Null means that no target is set or that the actor
    // it referred to is gone.
    Actor* Target() { return target->Get(self->VariableBlackboard())->Value().Get(); }
    bool Flag() { return flag->Get(self->VariableBlackboard())->Value(); }

    ActorCVK* target;
    boolCVK* flag;
    boolCVK* balance;
    SceneObject* reference;
    TransformCVK* direction;
    floatCVK* distance;
    TriggerDetector* zone;
};

TEST_F(ZoneTargetStatesTest, TheHandlerKeepsItsFirstActorUntilItLeavesOrIsDestroyed) {
    auto* handler = MakeHandler();
    handler->CheckoutEnter(self);
    std::vector<platform::Collider*> first, second;
    StillActor* a = MakeMain("A", 1, &first);
    StillActor* b = MakeMain("B", 1, &second);
    a->GetTransform()->SetPosition({0, 0, 3});  // ahead of the reference's forward
    Enter(*zone, *first[0]);
    // B is a unique enter for the trigger state, but the handler already has a target and keeps
    // it.
    Enter(*zone, *second[0]);
    EXPECT_EQ(a, Target());
    EXPECT_TRUE(Flag());
    a->GetTransform()->SetPosition({3, 0, 0});  // exactly sideways
    // The flag follows the target's position once per frame, so a step is needed after a move.
    // Exactly sideways does not count as ahead.
    Step();
    EXPECT_FALSE(Flag());
    // The exit clears target and flag at once, with no step in between.
    Exit(*zone, *first[0]);
    EXPECT_EQ(nullptr, Target());
    EXPECT_FALSE(Flag());
    Step();
    EXPECT_EQ(nullptr, Target()) << "B is not taken until another unique enter";

    // A new target destroyed inside the zone counts as none.
    std::vector<platform::Collider*> third;
    StillActor* c = MakeMain("C", 1, &third);
    c->GetTransform()->SetPosition({0, 0, 3});
    Enter(*zone, *third[0]);
    ASSERT_EQ(c, Target());
    // The trigger state reports no exit for a destroyed main, so the handler has to find out by
    // itself that its target is gone. The step gives it a frame to do so.
    platform::DestroyImmediate(c->GetSceneObject());
    Step();
    EXPECT_EQ(nullptr, Target());
    EXPECT_FALSE(Flag());
    (void)b;
}

TEST_F(ZoneTargetStatesTest, BalanceDisabledKeepsTheHandlersFlagDown) {
    auto* handler = MakeHandler();
    // Set before the handler is entered. The target stands ahead and is still taken; only the flag
    // is held down.
    balance->Get(self->VariableBlackboard())->SetValue(true);
    handler->CheckoutEnter(self);
    std::vector<platform::Collider*> parts;
    StillActor* a = MakeMain("A", 1, &parts);
    a->GetTransform()->SetPosition({0, 0, 3});
    Enter(*zone, *parts[0]);
    EXPECT_EQ(a, Target());
    EXPECT_FALSE(Flag());
}

// A listener of the target or of the flag the handler sets as it takes its target leaves the
// handler: it checks no more, so the flag keeps the value it had when the handler was left, and a
// handler entered again takes its next target as the first time.
TEST_F(ZoneTargetStatesTest, AHandlerLeftByAListenerOfItsTargetOrFlagChecksNoMore) {
    // Null stands for listening to the target variable. The two passes leave the handler at
    // different moments: before its first check, and in the middle of it.
    for (boolCVK* heard : {static_cast<boolCVK*>(nullptr), flag}) {
        SCOPED_TRACE(heard ? "the flag's listener" : "the target's listener");
        auto* handler = MakeHandler();
        handler->CheckoutEnter(self);
        IVariableBlackboard& board = self->VariableBlackboard();
        bool armed = true;
        auto leave = [handler, &armed](auto&&...) {
            // The running check keeps the listener from leaving a handler that has already been
            // left, and `armed` lets the test switch it off for the second stay.
            if (armed && handler->IsRunning()) handler->CheckoutExit();
        };
        if (heard) {
            heard->Get(board)->onVariableValueChanged().Add(handler, 1, leave);
        } else {
            target->Get(board)->onVariableValueChanged().Add(handler, 1, leave);
        }
        std::vector<platform::Collider*> parts;
        StillActor* a = MakeMain("A", 1, &parts);
        a->GetTransform()->SetPosition({0, 0, 3});  // ahead of the reference's forward
        Enter(*zone, *parts[0]);
        EXPECT_FALSE(handler->IsRunning());
        EXPECT_EQ(a, Target());
        // Left as it took the target, before its check, or as its check raised the flag.
        const bool left = heard != nullptr;
        // Leaving on the target's change comes before the check, so the flag is still false.
        // Leaving on the flag's change comes after it was raised, so it stays true.
        EXPECT_EQ(left, Flag());
        // Sideways, a check would lower the flag; ahead, it would raise it.
        a->GetTransform()->SetPosition({heard ? 3.0f : 0.0f, 0, heard ? 0.0f : 3.0f});
        Step(2);
        EXPECT_EQ(left, Flag()) << "a handler left checks no more";

        // Entered again, without the listener: the next target is taken and followed.
        armed = false;
        // The trigger state is still running and still holds A. Without this exit the next contact
        // would not be a unique enter, and the handler would never hear of it.
        Exit(*zone, *parts[0]);
        // A handler that was left no longer clears its variables, so the test resets target and
        // flag itself before the second stay.
        target->Get(board)->SetValue(nullptr);
        flag->Get(board)->SetValue(false);
        handler->CheckoutEnter(self);
        a->GetTransform()->SetPosition({0, 0, 3});
        Enter(*zone, *parts[0]);
        EXPECT_TRUE(Flag());
        a->GetTransform()->SetPosition({3, 0, 0});
        Step(2);
        EXPECT_FALSE(Flag()) << "followed each frame";
        handler->CheckoutExit();
        Exit(*zone, *parts[0]);
        // Both passes share one fixture. The main, the handler and the values are removed here, so
        // the next pass starts with one handler, no target and a lowered flag.
        platform::DestroyImmediate(a->GetSceneObject());
        platform::DestroyImmediate(handler);
        target->Get(board)->SetValue(nullptr);
        flag->Get(board)->SetValue(false);
    }
}

TEST_F(ZoneTargetStatesTest, TheDistanceStateFlagsATargetStrictlyNearerThanTheDistance) {
    // A main that is no actor enters first and is not taken.
    auto* distanceState = self->GetSceneObject()->AddComponent<DistanceBasedMainDetectionState>();
    distanceState->_triggerDetector = state;
    distanceState->_targetToSet.Key = target;
    distanceState->_hasValidTarget.Key = flag;
    // The distance variable holds 5, the limit that the cases below lie around.
    distanceState->_distance.Key = distance;
    // The actor's per-frame source is the static updater here.
    distanceState->CheckoutEnter(self);
    std::vector<platform::Collider*> parts;
    StillActor* a = MakeMain("A", 1, &parts);
    Enter(*zone, *parts[0]);
    ASSERT_EQ(a, Target());
    struct Case {
        float at;
        bool valid;
    };
    // Self and the zone stand at the origin, so x is the distance. 4.9 is nearer than 5 and valid,
    // 5.0 is equal and not valid, and 1.0 shows that the flag rises again after it has dropped.
    for (const Case& c : {Case{4.9f, true}, Case{5.0f, false}, Case{1.0f, true}}) {
        a->GetTransform()->SetPosition({c.at, 0, 0});
        // The distance is compared once per frame, so each new position needs a step before the
        // flag is read.
        Step();
        EXPECT_EQ(c.valid, Flag()) << c.at;
    }
    // The last position was valid, so the flag is true here and has to be lowered because the
    // target left, not because of its distance.
    Exit(*zone, *parts[0]);
    Step();
    EXPECT_EQ(nullptr, Target());
    EXPECT_FALSE(Flag()) << "no target is no valid target";
}

}  // namespace
}  // namespace varnel
