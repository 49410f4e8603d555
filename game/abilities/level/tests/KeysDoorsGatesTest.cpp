/*
 * Runs key collecting, locked gates, the level door and the entry and interior doors against a
 * real level flow. The fixture links a collect handler and the gates through two events: a raised
 * key event records the key in the flow's data set and adds an icon, and an opened gate's key-used
 * event takes an icon away. Gates look at their surroundings during a step, so their results are
 * checked after Step, while the door classes react within the raise or call itself. Animator
 * triggers stay set until a test resets them, which lets a test prove that something did not
 * happen again.
 */
#include <gtest/gtest.h>

#include "game/abilities/level/KeysDoorsGates.h"
#include "game/common/CollectedDataSet.h"
#include "game/shell/tests/LevelFlowWorld.h"
#include "platform/objects/Objects.h"
#include "platform/rendering/Screen.h"

namespace qv {
namespace {

using platform::SceneObject;
using platform::Vector3;

class KeysDoorsGatesTest : public testing::LevelFlowWorld {
  protected:
    KeysDoorsGatesTest() {
        // Goes into the manifest before MakeFlow, so the flow is built with the event already in
        // place.
        manifest->_collectedDataSet.KeyCollectedEvent =
            Event<varnel::GameObjectEventSignalContainer>("KeyCollected");
        keyUsed = Event("KeyUsed");
        MakeFlow();
        collect = flowObject->AddComponent<QVLevelFlowKeyCollectHandling>();
        collect->_keyUsedEvent = keyUsed;
        collect->_keyUiParent = SceneObject::Create("Keys");
        auto* iconTemplate = platform::Template::Create("KeyIcon");
        collect->_keyUiPrefab = iconTemplate;
        SceneObject* target = SceneObject::Create("KeySlot");
        // The first test expects the icon to finish its flight at exactly this point.
        target->GetTransform().SetPosition({50, 900, 0});
        collect->_keyMoveTarget = target->AddComponent<platform::RectTransform>();
        // Entering comes last, once both events, the icon parent, the template and the target are
        // filled in.
        collect->CheckoutEnter(flowMain);
    }
    CollectedDataSet& Collected() { return flowMain->GetDataSet<CollectedDataSet>(); }
    // The handler works inside the raise: the first test finds the key and its icon without a step
    // in between.
    void Collect(SceneObject* key) { manifest->_collectedDataSet.KeyCollectedEvent->Raise(key); }
    int Icons() const { return collect->_keyUiParent->GetTransform().ChildCount(); }

    struct Gate {
        QVMain* main;
        LockedGateCollisionAndRequirementCheck* check;
        platform::Animator* animator;
        SceneObject* panel;
    };
    // Builds a gate that needs all of the listed keys; an empty list is allowed. The object stays
    // inactive until its components and manifest data are in place, then the main is initialized,
    // and only then does the check enter on it.
    Gate MakeGate(const char* name, std::vector<SceneObject*> keys) {
        SceneObject* object = SceneObject::Create(name);
        object->SetActive(false);
        QVMain* main = object->AddComponent<QVMain>();
        main->_useDataSets = true;
        auto* manifest = object->AddComponent<LockedGateManifest>();
        auto* animator = object->AddComponent<platform::Animator>();
        manifest->_lockedGateData._animator = animator;
        for (SceneObject* key : keys) manifest->_lockedGateData._requiredKeysToOpen.emplace_back(key);
        auto* check = object->AddComponent<LockedGateCollisionAndRequirementCheck>();
        check->_keyUsedEvent = keyUsed;
        check->_needKeyPanel = SceneObject::Create(std::string(name) + " Needs Key");
        // Starts hidden, so a panel seen active later was shown by the check.
        check->_needKeyPanel->SetActive(false);
        object->SetActive(true);
        main->InitializeIfNot();
        check->CheckoutEnter(main);
        return {main, check, animator, check->_needKeyPanel.Get()};
    }
    // Puts the visitor straight into the gate's detected list, so no collider or distance is
    // involved. No test takes it out again: the visitor counts as near for the remaining steps.
    static void Approach(const Gate& gate, varnel::IMainBehaviour& who) {
        gate.main->GetDataSet<AgentProximityHostileDetectionData>().DetectedMainList().push_back(&who);
    }

    varnel::EventSignalContainer* keyUsed = nullptr;
    QVLevelFlowKeyCollectHandling* collect = nullptr;
};

TEST_F(KeysDoorsGatesTest, ACollectedKeyIsRecordedAndItsIconGrowsFliesAndShrinks) {
    // Odd sizes pin down the rounding of the screen centre: 1081 / 2 and 1921 / 2 give 540 and 960
    // in whole numbers, not 540.5 and 960.5.
    platform::Screen::SetSize(1081, 1921);
    SceneObject* key = SceneObject::Create("Red Key");
    Collect(key);
    ASSERT_EQ(1u, Collected().CollectedGateKeys().size());
    EXPECT_EQ(key, Collected().CollectedGateKeys()[0].Get());
    ASSERT_EQ(1, Icons());
    platform::Transform& icon = *collect->_keyUiParent->GetTransform().GetChild(0);
    EXPECT_EQ(Vector3(540, 960, 0), icon.Position());
    // The scale is back from its peak of 3 to 1 after 1.4 seconds in all, and by 1.7 seconds the
    // icon is at the slot.
    Step(7, 0.1f);
    EXPECT_NEAR(3.0f, icon.LocalScale().x, 1e-4f);
    Step(7, 0.1f);
    EXPECT_NEAR(1.0f, icon.LocalScale().x, 1e-4f);
    Step(3, 0.1f);
    EXPECT_NEAR(0.0f, (icon.Position() - Vector3(50, 900, 0)).Magnitude(), 1e-3f);
}

TEST_F(KeysDoorsGatesTest, AGateNeedingTwoKeysAsksOnceAndOpensForGoodWithBoth) {
    SceneObject* red = SceneObject::Create("Red");
    SceneObject* blue = SceneObject::Create("Blue");
    Gate gate = MakeGate("Gate", {red, blue});
    QVMain* player = Main("Player");
    Step();
    EXPECT_FALSE(gate.panel->ActiveSelf());  // nobody near yet
    Approach(gate, *player);
    // One key of two: the visitor is asked for the rest and the gate stays shut.
    Collect(red);
    Step();
    EXPECT_TRUE(gate.panel->ActiveSelf());
    EXPECT_FALSE(gate.animator->IsTriggerSet("Open"));
    // Hidden by hand, so that a second showing could be told from a panel that was merely left on.
    gate.panel->SetActive(false);
    Step();
    EXPECT_FALSE(gate.panel->ActiveSelf());  // the pop-up shows once
    Collect(blue);
    EXPECT_EQ(2, Icons());
    Step(2);
    EXPECT_TRUE(gate.animator->IsTriggerSet("Open"));
    EXPECT_TRUE(gate.check->DoorOpened());
    EXPECT_EQ(1, Icons());  // one icon goes, whatever the number of keys
    // The visitor is still near and both keys are still recorded, so a gate that opened repeatedly
    // would set the trigger again in the next step.
    gate.animator->ResetTrigger("Open");
    Step();
    EXPECT_FALSE(gate.animator->IsTriggerSet("Open"));
}

TEST_F(KeysDoorsGatesTest, OneKeyServesEveryGateThatListsItAndAGateWithoutKeysOpensOnSight) {
    SceneObject* red = SceneObject::Create("Red");
    Gate first = MakeGate("First", {red});
    Gate second = MakeGate("Second", {red});
    // With nothing required, nothing can be missing, so a visitor alone is enough.
    Gate open = MakeGate("Open", {});
    QVMain* player = Main("Player");
    for (const Gate* gate : {&first, &second, &open}) Approach(*gate, *player);
    Collect(red);
    // Both gates that list the red key open in this same step: opening one does not take the key
    // from the record.
    Step();
    EXPECT_TRUE(first.check->DoorOpened());
    EXPECT_TRUE(second.check->DoorOpened());
    EXPECT_TRUE(open.check->DoorOpened());
    Step();
    // Three gates opened, the keyless one included, but one key gave one icon. The first use
    // removes it and the other two each log a warning: 3 - 1 = 2.
    EXPECT_EQ(0, Icons());
    // More gates opened than icons shown: the extra use is only reported.
    EXPECT_EQ(std::vector<std::string>(2, QVLevelFlowKeyCollectHandling::kNoIconLeft), log.Warnings());
}

TEST_F(KeysDoorsGatesTest, TheLevelDoorFollowsTheFlowsEventsOnlyWhileTheGameModeRuns) {
    auto* open = Event("OpenDoor");
    auto* close = Event("CloseDoor");
    auto* cleared = Event("AllKilled");
    SceneObject* object = SceneObject::Create("Exit");
    auto* animator = object->AddComponent<platform::Animator>();
    auto* door = object->AddComponent<LevelDoor>();
    door->_openEvent = open;
    door->_closeEvent = close;
    door->_allEnemiesKilledEvent = cleared;
    door->_levelEndArrows = SceneObject::Create("Arrows");
    door->_levelEndArrows->SetActive(false);
    // The raises below reach the door only after this call.
    door->OnGameModeStart(false);
    open->Raise();
    close->Raise();
    cleared->Raise();
    EXPECT_TRUE(animator->IsTriggerSet("OpenDoor"));
    EXPECT_TRUE(animator->IsTriggerSet("CloseDoor"));
    EXPECT_TRUE(door->_levelEndArrows->ActiveSelf());
    // Cleared so that the trigger set by the first raise cannot be mistaken for a reaction after
    // the game mode has ended.
    animator->ResetTrigger("OpenDoor");
    door->OnGameModeEnd(false);
    open->Raise();
    EXPECT_FALSE(animator->IsTriggerSet("OpenDoor"));
}

TEST_F(KeysDoorsGatesTest, TheEntryDoorInstanceIsTheFirstLiveOneAndDoorsFireTheirTriggers) {
    auto* first = SceneObject::Create("Entry")->AddComponent<LevelEntryDoor>();
    // Only the first door gets an animator, and the triggers checked below are read from it.
    first->DoorAnim = first->GetSceneObject()->AddComponent<platform::Animator>();
    auto* second = SceneObject::Create("Entry 2")->AddComponent<LevelEntryDoor>();
    EXPECT_EQ(first, LevelEntryDoor::instance());
    LevelEntryDoor::instance()->OpenEntryDoor();
    LevelEntryDoor::instance()->CloseEntryDoor();
    EXPECT_TRUE(first->DoorAnim->IsTriggerSet("Open"));
    EXPECT_TRUE(first->DoorAnim->IsTriggerSet("Close"));
    // Destroys at once rather than at the end of the frame, so the next line already sees the
    // result. The second door is still alive, yet it does not take over: the instance stays null
    // until another door is created.
    platform::DestroyImmediate(first->GetSceneObject());
    EXPECT_EQ(nullptr, LevelEntryDoor::instance());
    auto* third = SceneObject::Create("Entry 3")->AddComponent<LevelEntryDoor>();
    EXPECT_EQ(third, LevelEntryDoor::instance());
    (void)second;

    // This door's trigger is named OpenDoor, while the entry door's is Open; an animator has to
    // use the matching name.
    auto* interior = SceneObject::Create("Interior")->AddComponent<InteriorDoor>();
    interior->anim = interior->GetSceneObject()->AddComponent<platform::Animator>();
    interior->OpenDoor();
    EXPECT_TRUE(interior->anim->IsTriggerSet("OpenDoor"));
}

}  // namespace
}  // namespace qv
