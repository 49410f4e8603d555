/*
 * Tests the mind of a washing machine that runs one child main at a time: walking by default, or
 * one of two abilities while someone is near. The mind and the washer's runner are joined by three
 * shared event keys, for starting, cancelling and ending a main. The tests enter the mind, edit
 * the washer's proximity data and step frames, then look up what runs in the washer's dictionary.
 */
#include <gtest/gtest.h>

#include <string>

#include "framework/character/data/CharacterManifests.h"
#include "framework/character/runner/RodiDMRManifest.h"
#include "framework/foundation/pools/GOPoolMember.h"
#include "framework/mains/datasets/KespMainUsedMainDataSet.h"
#include "game/abilities/props/OccupiableProps.h"
#include "game/abilities/props/WashingMachine.h"
#include "game/abilities/props/tests/PropsWorld.h"

namespace qv {
namespace {

class WashingMachineTest : public testing::PropsWorld {
  protected:
    WashingMachineTest() {
        // Made before the washer, because its configuring callback reads these members as soon as
        // Prop runs it.
        start = Key<varnel::RodiEventKey>("StartMain");
        cancel = Key<varnel::RodiEventKey>("CancelMain");
        ended = Key<varnel::RodiEventKey>("MainEnded");
        washer = Prop<QVBaseOccupiedObjectManifest>("Washer", [this](QVBaseOccupiedObjectManifest& m) {
            m.GetSceneObject()->AddComponent<varnel::RodiCoreManifest>();
            auto* dmr = m.GetSceneObject()->AddComponent<varnel::RodiDMRManifest>();
            dmr->_dmrData.DataSet._requestStartMain._eventKey = start;
            dmr->_dmrData.DataSet._requestCancelMain._eventKey = cancel;
            dmr->_dmrData.DataSet._eventOnCancelOrFinish._eventKey = ended;
        });
        walk = Child("Walk");
        spin = Child("Spin");
        rinse = Child("Rinse");
        mind = State<QVWashingMachineMind>("Mind");
        // These must be the same keys the runner was given above. With others, the mind's requests
        // would not reach it and the end of a main would go unnoticed.
        mind->_prefabRequester._requestStartMain._eventKey = start;
        mind->_prefabRequester._requestStopMain._eventKey = cancel;
        mind->_prefabRequester._requestID = "Washer";
        mind->_onFinishOrCancelMain._eventKey = ended;
        // Shorter than the 40 steps the tests wait, so a cooldown that runs is over by then.
        mind->_perSkillCooldown.SetDuration(0.5f);
        mind->_locomotionPrefab = walk->GetSceneObject();
        mind->_abilityPrefabs = {spin->GetSceneObject(), rinse->GetSceneObject()};
    }
    // A placed child main that runs itself, known by its name.
    QVMain* Child(const std::string& name) {
        platform::SceneObject* object = platform::SceneObject::Create(name);
        object->SetActive(false);
        auto* child = object->AddComponent<QVMain>();
        child->_useDataSets = true;
        child->_running = object->AddComponent<varnel::EmptyState>();
        object->AddComponent<varnel::RodiCoreManifest>();
        // The ID set here is the name that Runs looks up, so both must use the same text.
        object->AddComponent<varnel::GOPoolMember>()->SetPrefabID(name);
        object->SetActive(true);
        return child;
    }
    bool Runs(const std::string& id) {
        return washer->GetDataSet<varnel::RodiRunningMainDictionaryDataSet>().ContainsKey(id);
    }
    void Near(bool near) {
        // Edits the detection data directly, so no collider or physics step is involved.
        auto& proximity = washer->GetDataSet<varnel::RodiProximityDetectionDataSet>();
        if (near) {
            proximity.TryAddDetected(player);
        } else {
            proximity.TryRemoveDetected(player);
        }
    }

    varnel::RodiEventKey *start, *cancel, *ended;
    QVMain *washer, *walk, *spin, *rinse;
    QVWashingMachineMind* mind;
};

TEST_F(WashingMachineTest, ItWalksThenCastsWithSomeoneNearAndWalksAgainAfterTheAbility) {
    mind->CheckoutEnter(washer);
    EXPECT_TRUE(Runs("Walk"));
    EXPECT_TRUE(mind->IsLocomotion());
    // The wait is as long as the one that leads to a cast below. Still walking after it shows that
    // the cooldown does not count down while nobody is near.
    Step(40);
    EXPECT_TRUE(Runs("Walk")) << "nobody near: no cooldown runs";
    Near(true);
    Step(40);
    ASSERT_FALSE(mind->IsLocomotion());
    EXPECT_FALSE(Runs("Walk"));
    platform::SceneObject* ability = mind->CurrentRunning();
    // Either ability may be chosen, so the test accepts both and takes the one not running as the
    // stranger.
    ASSERT_TRUE(ability == spin->GetSceneObject() || ability == rinse->GetSceneObject());
    QVMain* other = ability == spin->GetSceneObject() ? rinse : spin;

    // Uses the real ending event with the wrong main, so the mind has to compare the main named in
    // it with the one it is running.
    mind->_onFinishOrCancelMain.Raise(
        washer, varnel::DMREventArgs{"Stray", "Default", other->GetSceneObject()->Name(), other});
    EXPECT_EQ(mind->CurrentRunning(), ability) << "another main's end changes nothing";

    // Ends the ability through its own data set. No Step follows, so the news must reach the mind
    // and walking must restart within this call.
    ability->GetComponent<QVMain>()->GetDataSet<varnel::KespMainUsedMainDataSet>().CheckoutMainFinished(
        "Done");
    EXPECT_TRUE(mind->IsLocomotion());
    EXPECT_TRUE(Runs("Walk"));
    EXPECT_TRUE(log.Errors().empty()) << (log.Errors().empty() ? "" : log.Errors()[0]);
}

TEST_F(WashingMachineTest, NobodyNearEndsTheAbilityAndLeavingCancelsWhatRuns) {
    mind->CheckoutEnter(washer);
    Near(true);
    Step(40);
    ASSERT_FALSE(mind->IsLocomotion());
    // The ability has not finished by itself here. Losing the last person nearby is enough to
    // cancel it within one frame.
    Near(false);
    Step();
    EXPECT_TRUE(mind->IsLocomotion());
    EXPECT_TRUE(Runs("Walk"));
    EXPECT_FALSE(Runs("Spin") || Runs("Rinse"));
    // Leaving the mind must cancel the walk at once, as no frame is stepped before the check.
    mind->CheckoutExit();
    EXPECT_FALSE(Runs("Walk"));
    EXPECT_TRUE(log.Errors().empty()) << (log.Errors().empty() ? "" : log.Errors()[0]);
}

}  // namespace
}  // namespace qv
