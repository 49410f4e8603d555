/*
 * Drives the proximity data set by calling the trigger detector's enter and exit handlers by hand,
 * so no physics step is involved. Colliders pass through the tag filters into a list and a set of
 * detected mains, and listeners write additions and removals to a journal. The fixture connects
 * the zone's detector to the data set; a test installs that set on the main before it enters a
 * state, because the state finds it by key. The remaining tests use the same main for a hit record
 * and for a registry of named transforms.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/character/data/ProximityDetectionData.h"
#include "framework/character/tests/CharacterWorld.h"
#include "framework/mains/datasets/MBDataSetManifest.h"
#include "framework/mains/tests/StillActor.h"
#include "framework/variables/TransformKey.h"
#include "platform/objects/DataAsset.h"
#include "platform/objects/Objects.h"
#include "platform/physics/Collider.h"

namespace varnel {
namespace {

using testing::Key;

// The character's proximity trigger with its data set under "Near", and neighbours whose colliders
// enter it.
class ProximityDataTest : public testing::CharacterWorld {
  protected:
    // The detector is assigned here, ahead of any Install call, because the zone is expected to be
    // inactive straight after installing.
    ProximityDataTest() {
        platform::SceneObject* zone = platform::SceneObject::Create("Zone");
        zone->AddComponent<platform::SphereCollider>()->SetIsTrigger(true);
        trigger = zone->AddComponent<TriggerDetector>();
        near._triggerDetector = trigger;
    }
    // Kept out of the constructor so that a test can set the tag filters first, or leave the main
    // without the data set.
    void Install() { MBDataSetManifest::InstallDictionaryDataElement(*main, "Near", near); }
    // The key has to be set before CheckoutEnter, which is where a missing data set gets reported.
    // The state is returned so that a test can also leave it.
    RodiProximityDetectionState* Enter() {
        auto* state = State<RodiProximityDetectionState>("Proximity");
        state->_proximityDataKey = Key("Near");
        state->CheckoutEnter(main);
        return state;
    }
    // A neighbour main whose object carries a box and a sphere tagged `tag`.
    testing::StillActor* Neighbour(const std::string& name, const std::string& tag = "Untagged") {
        platform::SceneObject* object = platform::SceneObject::Create(name);
        object->SetTag(tag);
        // Two colliders on one object let a test send the same main in twice.
        object->AddComponent<platform::BoxCollider>();
        object->AddComponent<platform::SphereCollider>();
        auto* actor = object->AddComponent<testing::StillActor>();
        actor->InitializeIfNot();
        return actor;
    }
    static platform::Collider& Box(testing::StillActor* actor) {
        return *actor->GetSceneObject()->GetComponent<platform::BoxCollider>();
    }
    static platform::Collider& Ball(testing::StillActor* actor) {
        return *actor->GetSceneObject()->GetComponent<platform::SphereCollider>();
    }

    // Default member initialisers run before the constructor body, so the reference is already
    // usable there.
    RodiProximityDetectionDataSet& near = Keep<RodiProximityDetectionDataSet>();
    TriggerDetector* trigger = nullptr;
};

// Detection counts mains, not colliders. The second enter leaves the list at one entry, and the
// first exit empties it even though the other collider has not left.
TEST_F(ProximityDataTest, AMainWithTwoCollidersLeavesWithTheFirstOfThem) {
    Install();
    EXPECT_FALSE(trigger->GetSceneObject()->ActiveSelf()) << "off until a state runs";
    near.onDetectedAdded().Add(
        &owner, "added", [&](IMainBehaviour*, IMainBehaviour* m) { journal.push_back("+" + m->Name()); });
    near.onDetectedRemoved().Add(
        &owner, "removed", [&](IMainBehaviour*, IMainBehaviour* m) { journal.push_back("-" + m->Name()); });
    testing::StillActor* neighbour = Neighbour("Neighbour");
    auto* state = Enter();
    EXPECT_TRUE(trigger->GetSceneObject()->ActiveSelf());
    trigger->OnTriggerEnter(Box(neighbour));
    trigger->OnTriggerEnter(Ball(neighbour));
    EXPECT_EQ(1u, near.DetectedMainList().size());
    trigger->OnTriggerExit(Ball(neighbour));
    EXPECT_TRUE(near.DetectedMainList().empty()) << "though the box is still inside";
    // The main is already out of the list, so this exit must raise nothing; the journal below
    // holds a single "-" entry.
    trigger->OnTriggerExit(Box(neighbour));
    trigger->OnTriggerEnter(Box(neighbour));
    state->CheckoutExit();
    EXPECT_TRUE(trigger->GetSceneObject()->ActiveSelf()) << "left on";
    // Once the state has exited, a trigger exit no longer reaches the data set, although the zone
    // is still active. The entry from the last enter therefore stays.
    trigger->OnTriggerExit(Box(neighbour));
    EXPECT_EQ(1u, near.DetectedMainSet().size()) << "kept after leaving";
    const std::string name = neighbour->Name();
    EXPECT_EQ((testing::Journal{"+" + name, "-" + name, "+" + name}), journal);
}

// The two filters are separate and both must pass: one looks at the tag of the collider's object,
// the other at the tags of its main. The prop has the main tag but the wrong collider tag, while
// the body starts with just the collider tag.
TEST_F(ProximityDataTest, ColliderAndMainTagsFilterAndTheOwnIsNeverAdded) {
    near._acceptedTags = {"Body"};
    near._allowedMainTags = {Key("Living")};
    Install();
    testing::StillActor* body = Neighbour("Body", "Body");
    testing::StillActor* prop = Neighbour("Prop", "Prop");
    prop->AddTag("Living");
    Enter();
    trigger->OnTriggerEnter(Box(prop));
    EXPECT_TRUE(near.DetectedMainList().empty()) << "collider tag not accepted";
    trigger->OnTriggerEnter(Box(body));
    EXPECT_TRUE(near.DetectedMainList().empty()) << "no allowed main tag";
    body->AddTag("Living");
    // The same box is sent in again because gaining a tag does not add a main by itself. The
    // earlier refusal is not remembered either.
    trigger->OnTriggerEnter(Box(body));
    EXPECT_EQ(std::vector<IMainBehaviour*>{body}, near.DetectedMainList());
    near.TryAddDetected(main);
    main->AddTag("Living");
    // By now the main carries the allowed tag, so the tag filter can no longer be what keeps it
    // out.
    near.TryAddDetected(main);
    EXPECT_EQ(1u, near.DetectedMainList().size()) << "never the own main";
    // Removing a main that was refused earlier must leave the body's entry alone.
    near.TryRemoveDetected(prop);
    EXPECT_EQ(1u, near.DetectedMainList().size()) << "never added, nothing raised";
}

// The data set is deliberately not installed. The error comes on entering, and neither the later
// trigger call nor the exit may add a second one.
TEST_F(ProximityDataTest, AStateOnAMainWithoutTheDataSetReportsOnceAndDetectsNothing) {
    auto* state = Enter();
    EXPECT_EQ(std::vector<std::string>{"RodiProximityDetectionState: " + main->Name() +
                                       " has no proximity data set Near"},
              log.Errors());
    trigger->OnTriggerEnter(Box(Neighbour("Neighbour")));
    state->CheckoutExit();
    EXPECT_EQ(1u, log.Errors().size());
}

// Setting the same hit twice must raise the event twice, so a check for equality before raising
// would break this. The old points show it: the first call passes the default (0, 0, 0), the
// second passes (1, 2, 3), equal to the new value.
TEST_F(ProximityDataTest, EveryLatestHitIsReportedEqualOnesToo) {
    auto& hittable = Keep<RodiPositionalHittableObjectData>();
    MBDataSetManifest::InstallData(*main, hittable);
    std::vector<platform::Vector3> olds;
    hittable.onLatestHitDataChanged().Add(
        &owner, "hit", [&](IMainBehaviour*, const PositionalEffectData& old, const PositionalEffectData&) {
            olds.push_back(old.Point);
        });
    PositionalEffectData hit;
    hit.Point = {1, 2, 3};
    hittable.SetLatestHitData(hit);
    hittable.SetLatestHitData(hit);
    EXPECT_EQ((std::vector<platform::Vector3>{{0, 0, 0}, {1, 2, 3}}), olds);
}

TEST_F(ProximityDataTest, TheRegistryKeepsTheLaterOfTwoNamesAndAnswersNoneForAnUnknownOne) {
    platform::SceneObject* first = platform::SceneObject::Create("First");
    platform::SceneObject* second = platform::SceneObject::Create("Second");
    auto& registry = Keep<RodiTransformRegistryDataSet>();
    // The setups must be filled in before InstallData, which builds the lookup from them and
    // empties the list. With "Hand" given twice, the second transform replaces the first.
    registry._transformSetups = {{"Hand", &first->GetTransform()}, {"Hand", &second->GetTransform()}};
    MBDataSetManifest::InstallData(*main, registry);
    auto* hand = platform::DataAsset::Create<TransformKey>("Hand", [](TransformKey& k) { k.SetID("Hand"); });
    auto* foot = platform::DataAsset::Create<TransformKey>("Foot", [](TransformKey& k) { k.SetID("Foot"); });
    EXPECT_TRUE(registry._transformSetups.empty()) << "dropped once built";
    EXPECT_EQ(&second->GetTransform(), registry.Get(*hand));
    // Contains answers quietly while Get logs an error and returns null, so the single error
    // expected below belongs to Get.
    EXPECT_FALSE(registry.Contains(*foot));
    EXPECT_EQ(nullptr, registry.Get(*foot));
    EXPECT_EQ(
        std::vector<std::string>{"RodiTransformRegistryDataSet: no transform named Foot on " + main->Name()},
        log.Errors());
    // A name that was missing at installation can still be added later, and Get then finds it.
    registry.AddOrSet(*foot, &first->GetTransform());
    EXPECT_EQ(&first->GetTransform(), registry.Get(*foot));
}

TEST_F(ProximityDataTest, AuthoringListsTheWholeHierarchyOwnTransformFirst) {
    platform::SceneObject* child = platform::SceneObject::Create("Arm", main->GetTransform());
    platform::SceneObject::Create("Hand", &child->GetTransform());
    // The registry is never installed here, since ConfigureEditorData fills the setups directly
    // from the main it is given.
    RodiTransformRegistryDataSet registry;
    registry.ConfigureEditorData(main);
    std::vector<std::string> names;
    for (const auto& setup : registry._transformSetups) names.push_back(setup.TransformName);
    EXPECT_EQ((std::vector<std::string>{main->GetSceneObject()->Name(), "Arm", "Hand"}), names);
}

// A detected main that is destroyed leaves the list and the set; a new main (in an optimised build
// often at its address) is added and announced.
TEST_F(ProximityDataTest, ADetectedMainThatIsDestroyedLeavesAndANewOneIsAnnounced) {
    Install();
    near.onDetectedAdded().Add(
        &owner, "added", [&](IMainBehaviour*, IMainBehaviour* m) { journal.push_back("+" + m->Name()); });
    testing::StillActor* stays = Neighbour("Stays");
    near.TryAddDetected(stays);
    testing::Journal expected{"+Stays"};
    // Repeating the round makes it likely that a new main lands on a freed address. If the set
    // still held the old pointer, the new main would count as known and its "+Fresh" would be
    // missing.
    for (int round = 0; round < 20; ++round) {
        testing::StillActor* gone = Neighbour("Gone");
        near.TryAddDetected(gone);
        // No TryRemoveDetected comes first, so the destruction alone has to clear the entry, and
        // "Stays" must survive it.
        platform::DestroyImmediate(gone->GetSceneObject());
        EXPECT_EQ(std::vector<IMainBehaviour*>{stays}, near.DetectedMainList());
        EXPECT_EQ(1u, near.DetectedMainSet().size());
        testing::StillActor* fresh = Neighbour("Fresh");
        near.TryAddDetected(fresh);
        EXPECT_EQ((std::vector<IMainBehaviour*>{stays, fresh}), near.DetectedMainList());
        near.TryRemoveDetected(fresh);
        platform::DestroyImmediate(fresh->GetSceneObject());
        // Two entries a round give 1 + 20 * 2 = 41 in the end; removals are not journaled because
        // no listener is added for them.
        expected.insert(expected.end(), {"+Gone", "+Fresh"});
    }
    EXPECT_EQ(expected, journal);
}

}  // namespace
}  // namespace varnel
